// What a zefx_transition holds: the planes it runs on, its frame count, its end picture and
// the paused walks that serve frames in increasing order.
#pragma once

#include "api/paused_walk.h"
#include "api/plane_walk.h"

#include <zefx/transition.h>

#include <cstdint>
#include <memory>
#include <vector>

struct zefx_transition {
    int32_t width = 0, height = 0;
    bool translucent = false;  // the alpha plane runs beside the colours
    std::vector<uint32_t> colourFrom, colourTo;
    std::vector<uint32_t> alphaFrom, alphaTo, alphaEnd;  // only when translucent
    zefx::api::PlaneInput colour, alpha;
    int64_t colourReports = 0, alphaReports = 0;
    int32_t frameCount = 0;
    std::vector<uint32_t> end;  // the last frame, 0xAARRGGBB
    // The surfaces of the last run that ended, for the next walk to start on.
    std::unique_ptr<zefx::api::PlaneSurfaces> colourSurfaces, alphaSurfaces;
    std::unique_ptr<zefx::api::PausedWalk> colourWalk, alphaWalk;
};
