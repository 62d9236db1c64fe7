// One plane of a transition (the colours, or the alpha bytes as grey) and the run of the
// effect over it: the destination starts as FROM, the source is TO, and every pass runs in
// order, each report going to the calling thread's status callback.
#pragma once

#include "api/plane_surface.h"

#include <zefx/kernel.h>
#include <zefx/platform.h>

#include <cstdint>
#include <memory>

namespace zefx::api {

// The arguments of Z_EfxEffectBlt beyond the area, which is always the whole picture.
struct EffectCall {
    int32_t effect = 2000;
    int32_t step = 8;
    uint32_t passes = 1;
    BOOL colorKeyOn = FALSE;
    COLORREF colorKey = 0;
    int32_t barWidth = 0;
    COLORREF bar = 0;
    DWORD rop = SRCCOPY;
};

// A plane's pictures and its call: FROM (width * height pixels 0x00RRGGBB, rows packed) and
// TO as a surface no run draws on, both owned by the transition, which outlives every run.
struct PlaneInput {
    int32_t width = 0, height = 0;
    const uint32_t *from = nullptr;
    const PlaneSurface *to = nullptr;
    EffectCall call;
};

// The destination and source surfaces of one run, the destination loaded with FROM. No run
// draws on the source, so every run of a plane reads TO from the one surface, and a later
// run only loads FROM into the destination again.
struct PlaneSurfaces {
    PlaneSurface destination;
    const PlaneSurface *source = nullptr;
    // A copy of TO for a run beside one of the same plane paused part way: the paused call
    // may have changed the shared surface's attributes for the time it runs.
    PlaneSurface ownSource;

    // FROM in a new destination; the source is `to` (null: the input's).
    bool Create(const PlaneInput &input, const PlaneSurface *to = nullptr) {
        source = to != nullptr ? to : input.to;
        return destination.Create(input.width, input.height, input.from);
    }
    // As Create, with TO copied into a source of the run's own.
    bool CreateApart(const PlaneInput &input) {
        if (!ownSource.Create(input.width, input.height, input.to->bits())) return false;
        return Create(input, &ownSource);
    }
};

// The surfaces of a new run: `spare`, from an earlier run of the same input, with FROM loaded
// into its destination again, or new ones; null when they cannot be had.
std::unique_ptr<PlaneSurfaces> SurfacesForRun(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> spare);

// The status callback's answer that ends a run nobody wants any more: the routine unwinds
// and releases what it made.
constexpr int32_t kRunStopped = 0x5A0F;

// Runs every pass of the plane's transition on the surfaces; the first result that is not
// EFX_SUCCESS ends the run and is returned. *pass, when given, holds the pass (from 1) being
// drawn, for the status callback on the same thread.
int32_t RunPasses(PlaneSurfaces &surfaces, const PlaneInput &input, uint32_t *pass = nullptr);

// Sets the calling thread's status callback and puts the previous one back on every path.
class CallbackScope {
public:
    CallbackScope(StatusCallback callback, void *userData);
    ~CallbackScope();
    CallbackScope(const CallbackScope &) = delete;
    CallbackScope &operator=(const CallbackScope &) = delete;

private:
    StatusCallback oldCallback_ = nullptr;
    void *oldData_ = nullptr;
};

// True when the low 24 bits of the two pixel runs differ anywhere.
bool ColoursDiffer(const uint32_t *a, const uint32_t *b, size_t count);

}  // namespace zefx::api
