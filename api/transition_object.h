// What a zefx_transition holds: the planes it runs on, the paused walks that serve frames
// in increasing order, and what is known of its end: each plane's, once a walk has reached
// it or the count was asked for, and then the frame count and the last frame.
#pragma once

#include "api/end_rule.h"
#include "api/paused_walk.h"
#include "api/plane_walk.h"

#include <zefx/transition.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct zefx_transition {
    int32_t width = 0, height = 0;
    bool translucent = false;  // the alpha plane runs beside the colours
    // FROM's planes, packed, for frame 0 and each run's destination; TO's are the surfaces
    // every run reads. The alpha planes only when translucent.
    std::unique_ptr<uint32_t[]> colourFrom, alphaFrom;
    zefx::api::PlaneSurface colourTo, alphaTo;
    zefx::api::PlaneInput colour, alpha;
    std::optional<zefx::api::PlaneEnd> colourEnd, alphaEnd;
    // 0 until both planes' ends are known; the last frame is then made of them.
    int32_t frameCount = 0;
    double progress = 0;  // of the frame written last
    // The surfaces of the last run that ended, for the next walk to start on.
    std::unique_ptr<zefx::api::PlaneSurfaces> colourSurfaces, alphaSurfaces;
    std::unique_ptr<zefx::api::PausedWalk> colourWalk, alphaWalk;
};
