#include "api/plane_surface.h"

#include <cstring>

namespace zefx::api {

PlaneSurface::~PlaneSurface() { Release(); }

void PlaneSurface::Release() {
    if (dc_ == nullptr) return;
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    bits_ = nullptr;
}

bool PlaneSurface::Create(int32_t width, int32_t height, const uint32_t *pixels) {
    Release();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return false;
    void *bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        DeleteDC(dc);
        return false;
    }
    dc_ = dc;
    bitmap_ = bitmap;
    bits_ = static_cast<uint32_t *>(bits);
    width_ = width;
    height_ = height;
    old_ = SelectObject(dc_, bitmap_);
    Load(pixels);
    return true;
}

void PlaneSurface::Load(const uint32_t *pixels) { std::memcpy(bits_, pixels, pixelCount() * sizeof(uint32_t)); }

}  // namespace zefx::api
