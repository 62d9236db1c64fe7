/*
 * Runs a plane once to its end on the calling thread, then settles the end; the surfaces go back
 * even when the run fails.
 */
#include "api/count_walk.h"

#include <zefx/efx.h>

namespace zefx::api {

int32_t CountPlane(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> *surfaces, PlaneEnd *end) {
    *surfaces = SurfacesForRun(input, std::move(*surfaces));
    if (*surfaces == nullptr) return EFX_ERR_RESOURCE;
    ClaimedFrame notes;
    if (int32_t result = RunNoting(input, **surfaces, &notes); result != EFX_SUCCESS) return result;
    return SettleEnd(input, std::move(notes), **surfaces, end);
}

}  // namespace zefx::api
