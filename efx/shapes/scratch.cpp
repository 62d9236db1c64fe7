/*
 * Pairs a memory surface with its bitmap and remembers the displaced one, which Release needs to
 * undo the selection.
 */
#include "shapes/scratch.h"

namespace zefx::shapes {

bool ScratchSurface::Make(HDC like, int64_t width, int64_t height, Depth depth) {
    Release();
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return false;
    auto w = static_cast<int>(width), h = static_cast<int>(height);
    dc_ = CreateCompatibleDC(like);
    if (dc_ == nullptr) return false;
    // Made from `like`, not dc_: a new memory surface holds a monochrome bitmap, so kLike would
    // lose its colours.
    bitmap_ = depth == Depth::kMono ? CreateBitmap(w, h, 1, 1, nullptr) : CreateCompatibleBitmap(like, w, h);
    if (bitmap_ == nullptr) {
        Release();
        return false;
    }
    old_ = SelectObject(dc_, bitmap_);
    return true;
}

void ScratchSurface::Release() {
    // A bitmap cannot be deleted while selected.
    if (dc_ != nullptr && old_ != nullptr) SelectObject(dc_, old_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    if (dc_ != nullptr) DeleteDC(dc_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    old_ = nullptr;
}

}  // namespace zefx::shapes
