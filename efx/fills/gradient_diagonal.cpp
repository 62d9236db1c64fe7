// Diagonal strips (1004..1007) and diagonal strips mirrored about the other diagonal
// (1012..1015). The pixel in column c and row r of the area has the diagonal number c + r
// (1004, 1007, 1012, 1013) or (W - 1 - c) + r (the others); band i covers a run of
// diagonal numbers and is painted one row segment at a time. Rows the surface cannot show
// are skipped, so the work is bounded by the surface, not by the rectangle.
#include "fills/gradient.h"

#include <algorithm>

namespace zefx::fills {

namespace {

bool MirroredLeftRight(uint32_t style) { return style == 1005 || style == 1006 || style == 1014 || style == 1015; }

}  // namespace

void PaintDiagonalBand(const GradientArea &a, int64_t i, bool) {
    const int64_t W = a.width, H = a.height, N = a.bands;
    const bool halfTurn = a.style >= 1012;  // the mirrored styles paint each segment twice
    const bool mirror = MirroredLeftRight(a.style);
    int64_t t0 = i * (W + H) / (2 * N), t1 = (i + 1) * (W + H) / (2 * N);
    // The straight styles take every band two diagonals wide; the mirrored ones cover
    // only the first half of the diagonals and reach the rest through the half turn.
    int64_t d = halfTurn ? t0 : 2 * t0;
    int64_t bw = halfTurn ? t1 - t0 : 2 * (t1 - t0);
    // Row y holds the segment starting at column d - y; the band starts in the row where
    // that column comes inside the area and ends where the segment has left it.
    int64_t yFirst = d >= W ? d - W + 1 : 0;
    int64_t yEnd = std::min(H, d + bw);
    // Rows of the area the surface shows.
    int64_t visFirst = a.visible.top - a.top, visEnd = a.visible.bottom - a.top;

    auto segment = [&](int64_t y, int64_t &xs, int64_t &len) {
        int64_t x = d - y;
        xs = std::max<int64_t>(x, 0);
        len = std::min(x + bw, W) - xs;
        if (mirror) xs = W - len - xs;
    };
    int64_t xs = 0, len = 0;
    for (int64_t y = std::max(yFirst, visFirst); y < std::min(yEnd, visEnd); y++) {
        segment(y, xs, len);
        FillBox(a.hdc, a.left + xs, a.top + y, len, 1);
    }
    if (!halfTurn) return;
    // The half-turn image of row y is row H - 1 - y; walk the rows whose image is shown.
    for (int64_t y = std::max(yFirst, H - visEnd); y < std::min(yEnd, H - visFirst); y++) {
        segment(y, xs, len);
        FillBox(a.hdc, a.left + (W - len - xs), a.top + H - y - 1, len, 1);
    }
}

}  // namespace zefx::fills
