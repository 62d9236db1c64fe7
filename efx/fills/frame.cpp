// The bevelled frame: an outer bevelled band, a flat middle band and an inner bevelled
// band, drawn as one-pixel rings from the rectangle's edge inwards.
#include "fills/frame.h"

#include "core/scoped.h"
#include "fills/draw.h"

#include <zefx/fills.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zefx::fills {

bool DrawFrameRing(HDC hdc, int64_t x, int64_t y, int64_t cx, int64_t cy, COLORREF crTopLeft,
                   COLORREF crBottomRight) {
    if (cx <= 0 || cy <= 0) return true;
    const OwnedBrush topLeft(CreateSolidBrush(crTopLeft));
    const OwnedBrush bottomRight(CreateSolidBrush(crBottomRight));
    // Painting with a missing brush would paint in whatever brush the surface holds.
    if (!topLeft || !bottomRight) return false;
    Selected brush(hdc, topLeft.get());
    FillBox(hdc, x, y, cx - 1, 1);
    FillBox(hdc, x, y, 1, cy - 1);
    // The top-right and bottom-left corners go to the right column and the bottom row.
    brush.Switch(bottomRight.get());
    FillBox(hdc, x + cx - 1, y, 1, cy);
    FillBox(hdc, x, y + cy - 1, cx, 1);
    return true;
}

bool DrawFrameBand(HDC hdc, const RECT *pRect, uint32_t nRings, COLORREF crTopLeft, COLORREF crBottomRight) {
    if (hdc == nullptr || IsRectEmpty(pRect)) return true;
    const int64_t x = pRect->left, y = pRect->top;
    const int64_t cx = int64_t{pRect->right} - pRect->left;
    const int64_t cy = int64_t{pRect->bottom} - pRect->top;  // not negative: the rectangle is not empty
    Box c = VisibleBox(hdc);
    if (c.empty()) return true;
    // Ring k is the edge of [x + k, x + cx - k) x [y + k, y + cy - k). It shows on the
    // visible box c once c no longer fits inside its interior, and until the ring has
    // moved past c or vanished; the rings in between are the only ones to draw.
    int64_t kInsideUpTo = std::min({c.left - x - 1, x + cx - 1 - c.right, c.top - y - 1, y + cy - 1 - c.bottom});
    int64_t kFirst = std::max<int64_t>(0, kInsideUpTo + 1);
    int64_t kEnd = std::min({c.right - x, x + cx - c.left, c.bottom - y, y + cy - c.top, (cx + 1) / 2, (cy + 1) / 2,
                             int64_t{nRings}});
    for (int64_t k = kFirst; k < kEnd; k++)
        if (!DrawFrameRing(hdc, x + k, y + k, cx - 2 * k, cy - 2 * k, crTopLeft, crBottomRight)) return false;
    return true;
}

}  // namespace zefx::fills

using namespace zefx::fills;

extern "C" int32_t WINAPI Z_EfxDrawFrame(HDC hdc, RECT *pRect, uint32_t uFlags, uint32_t nMiddleWidth,
                                          COLORREF crMiddle, uint32_t nInnerWidth, COLORREF crInnerTopLeft,
                                          COLORREF crInnerBottomRight, uint32_t nOuterWidth,
                                          COLORREF crOuterTopLeft, COLORREF crOuterBottomRight) {
    if (pRect == nullptr) return EFX_ERR_PARAMETER;
    switch (uFlags & 0x0F) {
        case 0: break;
        case EFX_FRAME_SWAP_INNER: std::swap(crInnerTopLeft, crInnerBottomRight); break;
        default: return EFX_ERR_PARAMETER;
    }
    switch (uFlags & 0xF0) {
        case 0: break;
        case EFX_FRAME_SWAP_OUTER: std::swap(crOuterTopLeft, crOuterBottomRight); break;
        default: return EFX_ERR_PARAMETER;
    }
    // A null surface only computes the inside rectangle; a surface that is not there is a
    // caller's mistake, not a request to draw nothing.
    if (hdc != nullptr && !IsDrawableSurface(hdc)) return EFX_ERR_PARAMETER;

    // Each band shrinks the rectangle by its width whether or not it drew anything; the
    // platform's rectangle arithmetic leaves an inverted rectangle past the centre. The
    // insets are also taken wide: once an edge would pass the 32-bit range the rectangle is
    // far past the centre (or beyond the plane), so the bands after it draw nothing rather
    // than on a rectangle wrapped somewhere else, and it cannot be written back.
    auto fits = [pRect](int64_t nInset) {
        for (int64_t edge : {pRect->left + nInset, pRect->top + nInset, pRect->right - nInset, pRect->bottom - nInset})
            if (edge < INT32_MIN || edge > INT32_MAX) return false;
        return true;
    };
    size_t nBandsInRange = 0;
    int64_t nTotalInset = 0;
    for (uint32_t nWidth : {nOuterWidth, nMiddleWidth, nInnerWidth}) {
        if (!fits(nTotalInset)) break;
        nBandsInRange++;
        nTotalInset -= static_cast<int32_t>(0u - nWidth);  // the inset below, taken wide
    }
    const bool bLeftInRange = nBandsInRange == 3 && fits(nTotalInset);
    if ((uFlags & EFX_FRAME_WRITE_BACK) && !bLeftInRange) return EFX_ERR_PARAMETER;

    RECT working = *pRect;
    struct BandLook {
        uint32_t nWidth;
        COLORREF crTopLeft, crBottomRight;
    };
    const BandLook bands[3] = {{nOuterWidth, crOuterTopLeft, crOuterBottomRight},
                               {nMiddleWidth, crMiddle, crMiddle},
                               {nInnerWidth, crInnerTopLeft, crInnerBottomRight}};
    for (size_t i = 0; i < nBandsInRange; i++) {
        const BandLook &band = bands[i];
        if (!DrawFrameBand(hdc, &working, band.nWidth, band.crTopLeft, band.crBottomRight)) return EFX_ERR_RESOURCE;
        int nInset = static_cast<int>(0u - band.nWidth);  // -width, wrapping as a 32-bit value
        InflateRect(&working, nInset, nInset);
    }
    if (uFlags & EFX_FRAME_WRITE_BACK) *pRect = working;
    return EFX_SUCCESS;
}
