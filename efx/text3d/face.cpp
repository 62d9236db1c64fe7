#include "text3d/face.h"

#include "core/maskcopy.h"

#include <zefx/efx.h>

#include <algorithm>

namespace zefx::text {

namespace {

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

TexturedFace::~TexturedFace() {
    if (dc_ == nullptr) return;
    if (oldFont_ != nullptr) SelectObject(dc_, oldFont_);
    if (oldBitmap_ != nullptr) SelectObject(dc_, oldBitmap_);
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
    DeleteDC(dc_);
}

bool TexturedFace::Prepare(HDC hdc, const Box &face, const Box &work, const TextPen &pen) {
    face_ = face;
    if (!Fits32(face.width()) || !Fits32(face.height())) return false;
    const int cx = static_cast<int>(face.width()), cy = static_cast<int>(face.height());
    dc_ = CreateCompatibleDC(hdc);
    if (dc_ == nullptr) return false;
    bitmap_ = CreateBitmap(cx, cy, 1, 1, nullptr);
    if (bitmap_ == nullptr) return false;
    oldBitmap_ = SelectObject(dc_, bitmap_);
    PatBlt(dc_, 0, 0, cx, cy, WHITENESS);
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP);
    // The letters must be those drawn on the surface, so the mask takes the surface's font
    // whether the caller passed one or not.
    oldFont_ = SelectObject(dc_, GetCurrentObject(hdc, OBJ_FONT));
    pen.Draw(dc_, work.moved(-face.left, -face.top));
    return true;
}

int32_t TexturedFace::Paint(HDC hdc, HDC hdcTexture, const Box &caller) const {
    // Beyond 32 bits the texture offset lies outside any picture; the clamp keeps it there.
    return MaskedCopy(hdc, static_cast<int32_t>(face_.left), static_cast<int32_t>(face_.top),
                      static_cast<int32_t>(face_.width()), static_cast<int32_t>(face_.height()), hdcTexture,
                      Clamp32(face_.left - caller.left), Clamp32(face_.top - caller.top), dc_, 0, 0, SRCCOPY);
}

int32_t DrawCopiesAndFace(HDC hdc, const StylePlan &plan, const CopyScene &scene, const TextPen &pen,
                          const FaceColours &colours, HDC hdcTexture, const Box &caller) {
    // The letters lie inside the ink box, so the mask and the masked copy need cover only
    // the part of it on the surface, however large the rectangle.
    const Box face = scene.ink.intersect(scene.work).intersect(scene.visible);
    TexturedFace textured;
    const bool useTexture = hdcTexture != nullptr && !face.empty();
    if (useTexture && !textured.Prepare(hdc, face, scene.work, pen)) return EFX_ERR_RESOURCE;

    DrawStyleCopies(hdc, plan, scene, colours.crShade1, colours.crShade2, pen);

    if (hdcTexture == nullptr) {
        SetTextColor(hdc, colours.crText);
        pen.Draw(hdc, scene.work);
    } else if (useTexture) {
        return textured.Paint(hdc, hdcTexture, caller);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::text
