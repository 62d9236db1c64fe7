/*
 * Makes a plane's 32-bit memory surface and copies packed pixels straight into its bits.
 */
#include "api/plane_surface.h"

#include <cstring>

namespace zefx::api {

bool PlaneSurface::Make(int32_t width, int32_t height) {
    if (!surface_.Make(nullptr, width, height, ScratchSurface::Depth::kTrue)) return false;
    // Set only on success, so a surface never made has a pixelCount of 0.
    width_ = width;
    height_ = height;
    return true;
}

bool PlaneSurface::Create(int32_t width, int32_t height, const uint32_t *pixels) {
    if (!Make(width, height)) return false;
    Load(pixels);
    return true;
}

void PlaneSurface::Load(const uint32_t *pixels) { std::memcpy(surface_.bits(), pixels, pixelCount() * sizeof(uint32_t)); }

}  // namespace zefx::api
