// The counting walk: one run of a plane's transition on the calling thread that counts its
// reports and keeps what the end rule needs, the finished destination and whether it
// differs from the frame of the last report.
#pragma once

#include "api/plane_walk.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zefx::api {

struct PlaneCount {
    int32_t result = 1;  // EFX_SUCCESS, or why the run failed
    int64_t reports = 0;
    std::vector<uint32_t> end;  // the destination once the run returned
    // The end differs from the last report's frame (or nothing was reported), so the
    // animation takes one more frame to finish on it.
    bool endDiffers = false;
};

// The surfaces of the run are handed to *surfaces for the walks that serve the frames.
PlaneCount CountPlane(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> *surfaces);

}  // namespace zefx::api
