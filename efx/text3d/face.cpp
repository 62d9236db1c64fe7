#include "text3d/face.h"

#include "core/maskcopy.h"

#include <zefx/efx.h>

#include <algorithm>

namespace zefx::text {

namespace {

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

bool TexturedFace::Prepare(HDC hdc, const Box &face, const Box &work, const TextPen &pen) {
    face_ = face;
    if (!mask_.Make(hdc, face.width(), face.height(), ScratchSurface::Depth::kMono)) return false;
    HDC dc = mask_.dc();
    PatBlt(dc, 0, 0, static_cast<int>(face.width()), static_cast<int>(face.height()), WHITENESS);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // The letters must be those drawn on the surface, so the mask takes the surface's font
    // whether the caller passed one or not.
    font_.Select(dc, GetCurrentObject(hdc, OBJ_FONT));
    pen.Draw(dc, work.moved(-face.left, -face.top));
    return true;
}

int32_t TexturedFace::Paint(HDC hdc, HDC hdcTexture, const Box &caller) const {
    // Beyond 32 bits the texture offset lies outside any picture; the clamp keeps it there.
    return core::MaskedCopy(hdc, static_cast<int32_t>(face_.left), static_cast<int32_t>(face_.top),
                            static_cast<int32_t>(face_.width()), static_cast<int32_t>(face_.height()), hdcTexture,
                            Clamp32(face_.left - caller.left), Clamp32(face_.top - caller.top), mask_.dc(), 0, 0,
                            SRCCOPY);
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
