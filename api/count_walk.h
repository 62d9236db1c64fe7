// The counting walk: one run of a plane's transition on the calling thread that counts its
// reports and keeps what the end rule needs (api/end_rule.h), for a transition asked its
// frame count before a walk that serves its frames has reached the end.
#pragma once

#include "api/end_rule.h"
#include "api/plane_walk.h"

#include <cstdint>
#include <memory>

namespace zefx::api {

// Runs the plane on `surfaces` (of an earlier run of the same input, FROM loaded again; new
// ones when null): EFX_SUCCESS with *end filled in, or why the run failed. The surfaces are
// handed back in *surfaces for a later run.
int32_t CountPlane(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> *surfaces, PlaneEnd *end);

}  // namespace zefx::api
