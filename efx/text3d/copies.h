// Drawing a style's offset copies of the text under its face.
#pragma once

#include "text3d/box.h"
#include "text3d/styles.h"

#include <zefx/platform.h>

namespace zefx::text {

// Draws the text laid out in a rectangle and clipped to it: DrawTextA for upright text,
// ExtTextOutA from an origin inside the rectangle for turned text.
class TextPen {
public:
    virtual ~TextPen() = default;
    virtual void Draw(HDC hdc, const Box &at) const = 0;
};

// Where copies can show: the text's pixels lie within `ink` (inside `work`) when it is laid
// out in `work`, and only what falls in `visible` reaches the surface.
struct CopyScene {
    Box work, ink, visible;
};

// How far a glyph's pixels may reach beyond the measured extent of the text in the
// surface's current font (overhangs, bearings), with room to spare.
int64_t InkMargin(HDC hdc);

// Draws the plan's copies in order, each laid out in `work` moved by its offset, in
// crShade1 or crShade2 (the text colour is set once for a run of copies in one colour).
// Copies that cannot show are skipped.
void DrawStyleCopies(HDC hdc, const StylePlan &plan, const CopyScene &scene, COLORREF crShade1, COLORREF crShade2,
                     const TextPen &pen);

}  // namespace zefx::text
