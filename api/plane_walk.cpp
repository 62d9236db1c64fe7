/*
 * Prepares the surfaces of a run, draws its passes in order and compares pixel runs. The
 * destination is loaded with FROM once, before the first pass, so each later pass draws over what
 * the one before it left. Reports go to the callback a CallbackScope has set on the same thread.
 */
#include "api/plane_walk.h"

#include <zefx/efx.h>

#include <new>

namespace zefx::api {

std::unique_ptr<PlaneSurfaces> SurfacesForRun(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> spare) {
    if (spare != nullptr) {
        // The last run left its own drawing here; the source needs no reload.
        spare->destination.Load(input.from);
        return spare;
    }
    std::unique_ptr<PlaneSurfaces> surfaces(new (std::nothrow) PlaneSurfaces);
    if (surfaces == nullptr || !surfaces->Create(input)) return nullptr;
    return surfaces;
}

int32_t RunPasses(PlaneSurfaces &surfaces, const PlaneInput &input, uint32_t *current) {
    const EffectCall &c = input.call;
    // Zero passes count as one, as in PausedWalk::Note, which divides by the same number.
    const uint32_t passes = c.passes == 0 ? 1u : c.passes;
    for (uint32_t pass = 1; pass <= passes; pass++) {
        if (current != nullptr) *current = pass;
        // No delay: the frames are taken at the reports, and their pacing is the caller's.
        int32_t result = Z_EfxEffectBlt(surfaces.destination.dc(), 0, 0, input.width, input.height,
                                        surfaces.source->dc(), 0, 0, c.effect, c.step, 0, pass, passes, c.colorKeyOn,
                                        c.colorKey, c.barWidth, c.bar, c.rop);
        if (result != EFX_SUCCESS) return result;
    }
    return EFX_SUCCESS;
}

CallbackScope::CallbackScope(StatusCallback callback, void *userData) {
    // Read before the new callback replaces it, so nested scopes unwind in order.
    oldCallback_ = Z_KrnGetStatusCallback(&oldData_);
    Z_KrnSetStatusCallback(callback, userData);
}

CallbackScope::~CallbackScope() { Z_KrnSetStatusCallback(oldCallback_, oldData_); }

bool ColoursDiffer(const uint32_t *a, const uint32_t *b, size_t count) {
    uint32_t differ = 0;
    // Whole rows at a time without an early exit, so the loop vectorises.
    constexpr size_t kChunk = 4096;
    for (size_t start = 0; start < count; start += kChunk) {
        const size_t end = start + kChunk < count ? start + kChunk : count;
        for (size_t i = start; i < end; i++) differ |= a[i] ^ b[i];
        // The top byte is ignored. For 10000 pixels this test runs after 4096, 8192 and 10000.
        if ((differ & 0xFFFFFFu) != 0) return true;
    }
    return false;
}

}  // namespace zefx::api
