// L-shaped bands round a corner (2000..2007). Band i is a horizontal and a vertical arm,
// each reaching as far as the band before it, so it also covers the two blocks of that
// band next to its corner square; the clip trims the arms that run past the rectangle.
#include "fills/gradient.h"

namespace zefx::fills {

void PaintCornerBand(const GradientArea &a, int64_t i, bool) {
    const int64_t W = a.width, H = a.height, N = a.bands;
    int64_t x0 = i * W / N, bw = (i + 1) * W / N - x0;
    int64_t y0 = i * H / N, bh = (i + 1) * H / N - y0;
    int64_t px = i > 0 ? (i - 1) * W / N : 0, py = i > 0 ? (i - 1) * H / N : 0;
    // Bands 0.. run away from the bottom (2000, 2002) or the top edge, and from the right
    // (2000, 2001) or the left edge; the last band meets at the opposite corner.
    bool fromBottom = a.style % 2 == 0;
    bool fromRight = a.style % 4 < 2;
    if (fromBottom)
        FillBox(a.hdc, fromRight ? a.left : a.left + px, a.bottom - bh - y0, fromRight ? W - px : W, bh);
    else
        FillBox(a.hdc, fromRight ? a.left : a.left + px, a.top + y0, fromRight ? W - px : W, bh);
    int64_t armX = fromRight ? a.right - bw - x0 : a.left + x0;
    if (fromBottom)
        FillBox(a.hdc, armX, a.top, bw, H - py);
    else
        FillBox(a.hdc, armX, a.top + py, bw, H);
}

}  // namespace zefx::fills
