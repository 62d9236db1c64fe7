// A memory surface holding one plane of a transition (its colours, or its alpha as grey),
// with a 32-bpp top-down DIB section whose pixels are read and written directly.
#pragma once

#include "core/scoped.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::api {

class PlaneSurface {
public:
    // Makes the surface with its pixels undefined, for the caller to fill through bits();
    // false when the surface or its bitmap cannot be had.
    bool Make(int32_t width, int32_t height);
    // Makes the surface and copies `pixels` (width * height, 0x00RRGGBB in the low bits)
    // into it; false as Make.
    bool Create(int32_t width, int32_t height, const uint32_t *pixels);
    // Copies `pixels` in again (pixelCount() of them).
    void Load(const uint32_t *pixels);

    HDC dc() const { return surface_.dc(); }
    uint32_t *bits() const { return surface_.bits(); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    size_t pixelCount() const { return static_cast<size_t>(width_) * static_cast<size_t>(height_); }

private:
    int32_t width_ = 0, height_ = 0;
    ScratchSurface surface_;
};

}  // namespace zefx::api
