#include "tools/cli/surface.h"

#include "tools/cli/error.h"

#include <algorithm>
#include <cstring>

namespace zefx::cli {

DibSurface::DibSurface(int32_t width, int32_t height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPicturePixels)
        throw Error("picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
    if (!surface_.Make(nullptr, width, height, ScratchSurface::Depth::kTrue))
        throw Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " drawing surface");
}

DibSurface::DibSurface(const Picture &picture) : DibSurface(picture.width, picture.height) { Load(picture); }

const uint32_t *DibSurface::bits() const {
    GdiFlush();
    return surface_.bits();
}

uint32_t *DibSurface::bits() {
    GdiFlush();
    return surface_.bits();
}

void DibSurface::Load(const Picture &picture) {
    if (picture.width != width_ || picture.height != height_) throw Error("internal: picture size mismatch");
    std::memcpy(bits(), picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t));
}

Picture DibSurface::ToPicture() const {
    Picture p(width_, height_);
    const uint32_t *src = bits();
    std::transform(src, src + p.pixels.size(), p.pixels.begin(), [](uint32_t v) { return v | 0xFF000000u; });
    return p;
}

}  // namespace zefx::cli
