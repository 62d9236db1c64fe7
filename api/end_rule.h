// The end rule of a plane's run: the finished destination is one more frame when it differs
// from the frame of the last report (or nothing was reported). Copying every report's frame
// to compare would cost a copy a report, so a run keeps only the frame of the latest report
// that claimed the routine done (100 percent), which is the last report for nearly every
// code; for a run whose last report fell short, a second run keeps that report's frame.
// A frame whose colours are TO's, as most ends are, is not copied: TO's surface stands for it.
#pragma once

#include "api/plane_walk.h"

#include <zefx/efx.h>

#include <cstdint>
#include <vector>

namespace zefx::api {

// The status callback's answer when a report's frame could not be kept: the run ends, and
// reports it was short of resources.
constexpr int32_t kFrameNotKept = EFX_ERR_RESOURCE;

// What a run notes at its reports for the end rule; used on the run's own thread.
struct ClaimedFrame {
    int64_t reports = 0;      // reports noted so far
    int64_t captureAt = -1;   // a report whose frame is kept whatever its percent
    int64_t keptReport = -1;  // the report whose frame `kept` holds, or -1
    bool keptIsTo = false;    // that frame's colours are TO's, and `kept` is empty
    std::vector<uint32_t> kept;
    // Called at every report, the run's destination as the report shows it: false when
    // the frame could not be kept for want of memory.
    bool Note(int32_t percent, const PlaneSurfaces &surfaces);
    // The kept frame's colours; `source` is the run's.
    const uint32_t *KeptPixels(const PlaneSurface &source) const { return keptIsTo ? source.bits() : kept.data(); }
};

// Runs every pass of the plane on `surfaces` on the calling thread, noting each report into
// *notes; the run's result (EFX_ERR_RESOURCE when a frame could not be kept).
int32_t RunNoting(const PlaneInput &input, PlaneSurfaces &surfaces, ClaimedFrame *notes);

// What a plane's run told of its end.
struct PlaneEnd {
    int64_t reports = 0;
    // The end differs from the last report's frame (or nothing was reported), so the
    // animation takes one more frame to finish on it.
    bool endDiffers = false;
    // The destination once the run returned; empty when its colours are TO's.
    std::vector<uint32_t> end;
    // The end's colours (0x00RRGGBB in the low bits) for the plane `input`.
    const uint32_t *Pixels(const PlaneInput &input) const { return end.empty() ? input.to->bits() : end.data(); }
};

// The end of a run on `ran` that returned having noted `notes`, its destination finished:
// EFX_SUCCESS with *end filled in, or why the second run (when the last
// report's frame was not kept) failed. `notes.kept`'s memory is reused for an end that
// is not TO.
int32_t SettleEnd(const PlaneInput &input, ClaimedFrame &&notes, const PlaneSurfaces &ran, PlaneEnd *end);

}  // namespace zefx::api
