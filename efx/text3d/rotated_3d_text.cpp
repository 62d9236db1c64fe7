// Turned 3D text: one line drawn with ExtTextOutA in a turned copy of the font, its
// bounding box aligned in the working rectangle; the copies keep their screen offsets.
#include "core/scoped.h"
#include "text3d/box.h"
#include "text3d/copies.h"
#include "text3d/face.h"
#include "text3d/handles.h"
#include "text3d/rotated_font.h"
#include "text3d/rotated_layout.h"
#include "text3d/styles.h"

#include <zefx/text3d.h>

#include <cmath>

using namespace zefx::text;

namespace {

constexpr double kTenthsOfDegree = 0.0017453292519444444;  // 3.1415926535 / 1800

// Draws from the text's reference point, an offset from the rectangle's top-left corner,
// clipped to the rectangle.
class ExtTextOutPen final : public TextPen {
public:
    ExtTextOutPen(LPCSTR text, UINT length, int64_t originX, int64_t originY)
        : text_(text), length_(length), originX_(originX), originY_(originY) {}
    void Draw(HDC hdc, const Box &at) const override {
        RECT rc;
        const int64_t x = at.left + originX_, y = at.top + originY_;
        if (!ToRect(at, &rc) || !Fits32(x) || !Fits32(y)) return;
        ExtTextOutA(hdc, static_cast<int>(x), static_cast<int>(y), ETO_CLIPPED, &rc, text_, length_, nullptr);
    }

private:
    LPCSTR text_;
    UINT length_;
    int64_t originX_, originY_;
};

}  // namespace

extern "C" int32_t WINAPI Z_EfxDrawRotated3dText(HDC hdc, LPCSTR lpszText, const RECT *pRect, int32_t nAngle,
                                                 uint32_t uFlags, int32_t nDepthX, int32_t nDepthY, COLORREF crText,
                                                 COLORREF crShade1, COLORREF crShade2, HFONT hFont,
                                                 HDC hdcTexture) {
    const double sine = std::sin(nAngle * kTenthsOfDegree), cosine = std::cos(nAngle * kTenthsOfDegree);
    if (nAngle == 0)
        return Z_EfxDraw3dText(hdc, lpszText, pRect, uFlags, nDepthX, nDepthY, crText, crShade1, crShade2, hFont,
                               hdcTexture);
    if (lpszText == nullptr || pRect == nullptr || hdc == nullptr) return EFX_ERR_PARAMETER;
    // The same checks as upright text, so that both calls refuse the same flags.
    TextLayout layout;
    if (!ParseFlags(uFlags, &layout)) return EFX_ERR_PARAMETER;
    if (!IsSurface(hdc) || (hFont != nullptr && !IsFont(hFont)) || (hdcTexture != nullptr && !IsSurface(hdcTexture)))
        return EFX_ERR_PARAMETER;

    int32_t angle = nAngle;
    const zefx::OwnedFont rotated(CreateRotatedFont(hdc, hFont, &angle));
    if (!rotated) return EFX_ERR_RESOURCE;  // upright letters would be a wrong picture
    const zefx::SavedTextState saved(hdc);  // put back before the turned font is deleted
    SelectObject(hdc, rotated.get());
    SetBkMode(hdc, TRANSPARENT);
    SetTextAlign(hdc, TA_LEFT | TA_TOP);

    const StylePlan plan = PlanStyle(layout.style, nDepthX, nDepthY);
    const Box caller = Box::Of(*pRect);
    const Box work = plan.adjust(caller);
    // Nothing can show in a rectangle with no room left for the text and its copies.
    if (work.empty()) return EFX_SUCCESS;

    const int length = lstrlenA(lpszText);
    SIZE extent{};
    GetTextExtentPoint32A(hdc, lpszText, length, &extent);
    const RotatedPlacement place =
        PlaceRotatedText(sine, cosine, extent.cx, extent.cy, work, layout.horizontal, layout.vertical);

    const ExtTextOutPen pen(lpszText, static_cast<UINT>(length), place.originX, place.originY);
    const Box box{work.left + place.boxX, work.top + place.boxY, work.left + place.boxX + place.boxWidth,
                  work.top + place.boxY + place.boxHeight};
    const CopyScene scene{work, box.grown(InkMargin(hdc)).intersect(work), VisibleBox(hdc)};
    return DrawCopiesAndFace(hdc, plan, scene, pen, FaceColours{crText, crShade1, crShade2}, hdcTexture, caller);
}
