// Upright 3D text: DrawTextA lays out every copy and the face in the working rectangle,
// which the style shrinks and the vertical alignment fits to the text's height.
#include "core/scoped.h"
#include "text3d/box.h"
#include "text3d/copies.h"
#include "text3d/face.h"
#include "text3d/handles.h"
#include "text3d/styles.h"

#include <zefx/text3d.h>

#include <algorithm>

using namespace zefx::text;

namespace {

class DrawTextPen final : public TextPen {
public:
    DrawTextPen(LPCSTR text, UINT format) : text_(text), format_(format) {}
    void Draw(HDC hdc, const Box &at) const override {
        RECT rc;
        if (ToRect(at, &rc)) DrawTextA(hdc, text_, -1, &rc, format_);
    }

private:
    LPCSTR text_;
    UINT format_;
};

struct Measured {
    Box work;       // the working rectangle, now as high as the text (at most its own height)
    int64_t width;  // of the widest line
};

// DrawTextA measures the text in the working rectangle (which lies inside the caller's, so
// it fits in 32 bits); the rectangle keeps its top, centre or bottom and takes the text's
// height, never more than its own, so text taller than it is cut at the bottom.
Measured FitVertically(HDC hdc, LPCSTR text, const Box &work, const TextLayout &layout) {
    RECT measure;
    ToRect(work, &measure);
    DrawTextA(hdc, text, -1, &measure, layout.format | DT_CALCRECT);
    const int64_t measuredHeight = int64_t{measure.bottom} - measure.top;
    const int64_t h = std::min(work.height(), measuredHeight < 0 ? -measuredHeight : measuredHeight);
    Box fitted = work;
    if (layout.vertical == EFX_TEXT3D_TOP) {
        fitted.bottom = fitted.top + h;
    } else if (layout.vertical == EFX_TEXT3D_VCENTER) {
        fitted.top = (work.top - h + work.bottom) / 2;  // truncated toward zero
        fitted.bottom = fitted.top + h;
    } else {
        fitted.top = fitted.bottom - h;
    }
    return {fitted, int64_t{measure.right} - measure.left};
}

// Where the letters can lie in the fitted rectangle: the lines are aligned in it and are
// no wider than the widest.
Box InkOf(const Measured &m, const TextLayout &layout, int64_t margin) {
    Box ink = m.work;
    if (layout.horizontal == EFX_TEXT3D_LEFT) {
        ink.right = ink.left + m.width;
    } else if (layout.horizontal == EFX_TEXT3D_RIGHT) {
        ink.left = ink.right - m.width;
    } else {
        ink.left = (m.work.left + m.work.right - m.width) / 2;
        ink.right = ink.left + m.width;
    }
    return ink.grown(margin).intersect(m.work);
}

}  // namespace

extern "C" int32_t WINAPI Z_EfxDraw3dText(HDC hdc, LPCSTR lpszText, const RECT *pRect, uint32_t uFlags,
                                          int32_t nDepthX, int32_t nDepthY, COLORREF crText, COLORREF crShade1,
                                          COLORREF crShade2, HFONT hFont, HDC hdcTexture) {
    if (lpszText == nullptr || pRect == nullptr || hdc == nullptr) return EFX_ERR_PARAMETER;
    TextLayout layout;
    if (!ParseFlags(uFlags, &layout)) return EFX_ERR_PARAMETER;
    if (!IsSurface(hdc) || (hFont != nullptr && !IsFont(hFont)) || (hdcTexture != nullptr && !IsSurface(hdcTexture)))
        return EFX_ERR_PARAMETER;

    const zefx::SavedTextState saved(hdc);
    if (hFont != nullptr) SelectObject(hdc, hFont);
    SetBkMode(hdc, TRANSPARENT);

    const StylePlan plan = PlanStyle(layout.style, nDepthX, nDepthY);
    const Box caller = Box::Of(*pRect);
    const Box adjusted = plan.adjust(caller);
    // A rectangle with no room left for the text and its copies shows nothing, as DrawTextA
    // draws nothing into an inverted rectangle.
    if (adjusted.empty()) return EFX_SUCCESS;
    const Measured measured = FitVertically(hdc, lpszText, adjusted, layout);
    if (measured.work.empty()) return EFX_SUCCESS;  // an empty text

    const DrawTextPen pen(lpszText, layout.format);
    const CopyScene scene{measured.work, InkOf(measured, layout, InkMargin(hdc)), VisibleBox(hdc)};
    return DrawCopiesAndFace(hdc, plan, scene, pen, FaceColours{crText, crShade1, crShade2}, hdcTexture, caller);
}
