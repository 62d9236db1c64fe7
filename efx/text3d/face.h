// The textured face: a one-bit mask of the letters, black on white, over the part of the
// surface where they can lie, and the texture copied onto the surface through it.
#pragma once

#include "core/scoped.h"
#include "text3d/box.h"
#include "text3d/copies.h"
#include "text3d/styles.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::text {

class TexturedFace {
public:
    // Makes the mask for `face` (a non-empty box of the surface hdc) and draws into it,
    // with the surface's current font, the text that `pen` lays out in `work`. False when
    // the mask's surface or bitmap cannot be made; what was made goes with the object.
    bool Prepare(HDC hdc, const Box &face, const Box &work, const TextPen &pen);

    // Copies hdcTexture onto hdc through the mask, the texture's (0, 0) at the top-left
    // corner of `caller`. Returns what the masked copy returns.
    int32_t Paint(HDC hdc, HDC hdcTexture, const Box &caller) const;

private:
    Box face_;
    ScratchSurface mask_;
    Selected font_;  // after mask_: selected out before the mask goes
};

// The copies of the style's plan, then the face on top: in crText, or, with a texture, the
// texture through the letters. The mask is made before anything is drawn, so that failing to
// make it (EFX_ERR_RESOURCE) leaves the surface as it was.
struct FaceColours {
    COLORREF crText, crShade1, crShade2;
};
int32_t DrawCopiesAndFace(HDC hdc, const StylePlan &plan, const CopyScene &scene, const TextPen &pen,
                          const FaceColours &colours, HDC hdcTexture, const Box &caller);

}  // namespace zefx::text
