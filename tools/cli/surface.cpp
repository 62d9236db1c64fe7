#include "tools/cli/surface.h"

#include "tools/cli/error.h"

#include <algorithm>
#include <cstring>

namespace zefx::cli {

DibSurface::DibSurface(int32_t width, int32_t height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPicturePixels)
        throw Error("picture size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range");
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    if (dc_ == nullptr) throw Error("cannot make a drawing surface");
    void *bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap_ == nullptr || bits == nullptr) {
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
        DeleteDC(dc_);
        throw Error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " bitmap");
    }
    bits_ = static_cast<uint32_t *>(bits);
    old_ = SelectObject(dc_, bitmap_);
}

DibSurface::DibSurface(const Picture &picture) : DibSurface(picture.width, picture.height) { Load(picture); }

DibSurface::~DibSurface() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

const uint32_t *DibSurface::bits() const {
    GdiFlush();
    return bits_;
}

uint32_t *DibSurface::bits() {
    GdiFlush();
    return bits_;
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
