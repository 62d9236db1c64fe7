// A memory surface of the drawing layer with a 32-bpp top-down DIB section selected, whose
// pixels the command reads and writes directly.
#pragma once

#include "core/scoped.h"
#include "tools/cli/picture.h"

#include <zefx/gdi.h>

namespace zefx::cli {

class DibSurface {
public:
    // Throws Error when the surface or its bitmap cannot be made.
    DibSurface(int32_t width, int32_t height);
    explicit DibSurface(const Picture &picture);
    DibSurface(const DibSurface &) = delete;
    DibSurface &operator=(const DibSurface &) = delete;

    HDC dc() const { return surface_.dc(); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    // The pixels, after every pending drawing call has finished.
    const uint32_t *bits() const;
    uint32_t *bits();
    void Load(const Picture &picture);
    // The pixels as an opaque picture (the drawing layer leaves the top byte undefined).
    Picture ToPicture() const;

private:
    int32_t width_, height_;
    ScratchSurface surface_;
};

}  // namespace zefx::cli
