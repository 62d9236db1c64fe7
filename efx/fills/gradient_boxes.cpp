// Bands that are plain rectangles: straight strips (1000..1003), strips mirrored about the
// centre line (1008..1011) and concentric rectangles (3000, 3001). The mirrored and
// concentric bands nest, each inside the one before, so a band is painted only where the
// next one will not paint over it: every pixel is written once.
#include "fills/gradient.h"

#include <algorithm>

namespace zefx::fills {

namespace {

// The rectangle band i covers, in surface coordinates.
Box BandBox(const GradientArea &a, int64_t i) {
    const int64_t W = a.width, H = a.height, N = a.bands;
    switch (a.style) {
        case 1000:
        case 1001:
            return Box{a.left + i * W / N, a.top, a.left + (i + 1) * W / N, a.top + H};
        case 1002:
        case 1003:
            return Box{a.left, a.top + i * H / N, a.left + W, a.top + (i + 1) * H / N};
        case 1008:
        case 1009: {
            int64_t x0 = i * W / (2 * N);
            return Box{a.left + x0, a.top, a.left + W - x0, a.top + H};
        }
        case 1010:
        case 1011: {
            int64_t y0 = i * H / (2 * N);
            return Box{a.left, a.top + y0, a.left + W, a.top + H - y0};
        }
        default: {  // 3000, 3001
            int64_t x0 = i * W / (2 * N), y0 = i * H / (2 * N);
            return Box{a.left + x0, a.top + y0, a.left + W - x0, a.top + H - y0};
        }
    }
}

bool BandsNest(uint32_t style) { return style >= 1008; }  // 1008..1011, 3000, 3001

// Rows are copied in blocks whose heights and offsets are multiples of this, so a brush
// pattern (a dithered colour) stays aligned to the surface as if painted in place.
constexpr int64_t kSeedRows = 8;

}  // namespace

void PlanStripRows(GradientArea &a) {
    // The strips that run the full height: straight (1000, 1001) and mirrored (1008, 1009).
    if (a.style != 1000 && a.style != 1001 && a.style != 1008 && a.style != 1009) return;
    // Only a memory surface can read back what it was just given; a window may be covered.
    if (GetObjectType(a.hdc) != OBJ_MEMDC || a.width <= 0) return;
    int64_t first = std::max(a.top, a.visible.top), end = std::min(a.top + a.height, a.visible.bottom);
    if (end - first < 2 * kSeedRows) return;
    a.seed = Box{a.left, first, a.left + a.width, first + kSeedRows};
    a.seedCopyEnd = end;
}

void FinishStripRows(const GradientArea &a, int64_t bandsPainted) {
    if (a.seed.empty() || bandsPainted == 0) return;
    // Straight strips lie side by side from the left edge; mirrored ones cover the whole
    // width once a band has been painted whole. Columns the surface does not show are
    // not copied.
    bool straight = a.style == 1000 || a.style == 1001;
    int64_t x0 = std::max(a.left, a.visible.left);
    int64_t x1 = std::min(straight ? BandBox(a, bandsPainted - 1).right : a.left + a.width, a.visible.right);
    if (x0 >= x1) return;
    // Doubling: rows [first, first + h) are done, and go to [first + h, first + 2h).
    const int64_t first = a.seed.top;
    for (int64_t h = kSeedRows; first + h < a.seedCopyEnd; h *= 2) {
        int64_t n = std::min(h, a.seedCopyEnd - (first + h));
        BitBlt(a.hdc, static_cast<int>(x0), static_cast<int>(first + h), static_cast<int>(x1 - x0), static_cast<int>(n),
               a.hdc, static_cast<int>(x0), static_cast<int>(first), SRCCOPY);
    }
}

void PaintBoxBand(const GradientArea &a, int64_t i, bool nextFollows) {
    // With seed rows, a band is painted in those rows only.
    auto rows = [&a](Box b) {
        if (!a.seed.empty()) {
            b.top = a.seed.top;
            b.bottom = a.seed.bottom;
        }
        return b;
    };
    Box band = rows(BandBox(a, i));
    if (nextFollows && BandsNest(a.style))
        FillBoxAround(a.hdc, band, rows(BandBox(a, i + 1)));
    else
        FillBox(a.hdc, band);
}

}  // namespace zefx::fills
