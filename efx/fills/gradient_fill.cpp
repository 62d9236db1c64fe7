// The gradient fill: argument checks, the clip equal to the rectangle, and the band loop
// with one solid brush per band.
#include "core/scoped.h"
#include "fills/band_colours.h"
#include "fills/gradient.h"

#include <zefx/fills.h>

#include <utility>

using namespace zefx::fills;

namespace {

struct GradientStyle {
    BandPainter paint = nullptr;
    bool reversed = false;  // band 0 takes crEnd
};

// The painter and colour order of a style code; no painter for codes that are not styles.
GradientStyle FindStyle(uint32_t uStyle) {
    if (uStyle >= 1000 && uStyle <= 1015) {
        bool diagonal = (uStyle >= 1004 && uStyle <= 1007) || uStyle >= 1012;
        return {diagonal ? PaintDiagonalBand : PaintBoxBand, (uStyle & 1) != 0};
    }
    if (uStyle >= 2000 && uStyle <= 2007) return {PaintCornerBand, uStyle >= 2004};
    if (uStyle == 3000 || uStyle == 3001) return {PaintBoxBand, uStyle == 3001};
    if (uStyle == 4000 || uStyle == 4001) return {PaintEllipseBand, uStyle == 4001};
    if (uStyle >= 5000 && uStyle <= 5007) return {PaintSweepBand, false};
    return {};
}

}  // namespace

extern "C" int32_t WINAPI Z_EfxGradientFillRect(HDC hdc, const RECT *pRect, uint32_t uStyle, COLORREF crStart,
                                                 COLORREF crEnd, int32_t nBands) {
    uint32_t uBands = static_cast<uint32_t>(nBands);
    if (hdc == nullptr || pRect == nullptr || uBands < EFX_GRADIENT_MIN_BANDS || uBands > EFX_GRADIENT_MAX_BANDS)
        return EFX_ERR_PARAMETER;
    if (!IsDrawableSurface(hdc)) return EFX_ERR_PARAMETER;

    GradientArea area;
    area.hdc = hdc;
    area.style = uStyle;
    area.left = pRect->left;
    area.top = pRect->top;
    area.right = pRect->right;
    area.bottom = pRect->bottom;
    area.width = area.right - area.left;
    area.height = area.bottom >= area.top ? area.bottom - area.top : area.top - area.bottom;
    area.bands = uBands;
    // Nothing to paint comes before the style test: an unknown style on an empty
    // rectangle succeeds.
    if (area.width == 0 || area.height == 0) return EFX_SUCCESS;
    GradientStyle style = FindStyle(uStyle);
    if (style.paint == nullptr) return EFX_ERR_PARAMETER;
    if (style.reversed) std::swap(crStart, crEnd);
    if (style.paint == PaintSweepBand) area.base = SweepBaseAngle(uStyle, area.width, area.height);

    // The caller's clip, brush and pen come back with the saved state. Without the saved
    // state or the clip region the bands would change the caller's clip or spill out of
    // the rectangle, so either failing is a resource failure before anything is painted.
    const zefx::SavedState saved(hdc);
    if (!saved.ok()) return EFX_ERR_RESOURCE;
    const zefx::OwnedRegion clip(CreateRectRgn(pRect->left, pRect->top, pRect->right, pRect->bottom));
    if (!clip) return EFX_ERR_RESOURCE;
    SelectClipRgn(hdc, clip.get());
    area.clip = clip.get();
    area.visible = VisibleBox(hdc);
    PlanStripRows(area);

    // Each band's brush is made before the band before it is painted: when it cannot be
    // made, that band is painted whole (as if nothing came after it) and the call ends
    // with the bands so far painted, exactly as a band-by-band loop would leave them.
    BandColours colours(crStart, crEnd, area.bands);
    int32_t nResult = EFX_SUCCESS;
    int64_t bandsPainted = 0;
    zefx::OwnedBrush next(CreateSolidBrush(colours.Next()));
    if (!next) nResult = EFX_ERR_RESOURCE;
    for (int64_t i = 0; i < area.bands && nResult == EFX_SUCCESS; i++) {
        const zefx::OwnedBrush band = std::move(next);
        bool nextFollows = i + 1 < area.bands;
        if (nextFollows) {
            next.Reset(CreateSolidBrush(colours.Next()));
            if (!next) {
                nResult = EFX_ERR_RESOURCE;
                nextFollows = false;
            }
        }
        const zefx::Selected brush(hdc, band.get());
        const zefx::Selected pen(hdc, GetStockObject(NULL_PEN));
        if (!area.visible.empty()) style.paint(area, i, nextFollows);
        bandsPainted = i + 1;
    }
    FinishStripRows(area, bandsPainted);
    // The saved state puts back the caller's clip.
    return nResult;
}
