// Concentric ellipses (4000, 4001): band 0 is the whole rectangle, so the corners outside
// every ellipse keep the first colour; each later band is a filled ellipse inside the one
// before, drawn with the null pen so that only its inside is painted.
//
// Each ellipse would paint over almost all of the one before. So while a band is painted,
// the clip also leaves out a staircase of rows that lies well inside the next band's
// ellipse: those pixels are painted by the next band anyway, and every pixel ends as if
// each band had been painted whole.
#include "core/scoped.h"
#include "fills/gradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zefx::fills {

namespace {

// The box Ellipse is given for band i >= 1.
Box EllipseBox(const GradientArea &a, int64_t i) {
    const int64_t W = a.width, H = a.height, N = a.bands;
    int64_t x0 = i * W / (2 * N), y0 = i * H / (2 * N);
    int64_t x1 = a.left + x0, y1 = a.top + y0;
    return Box{x1, y1, x1 + (W - 2 * x0), y1 + (H - 2 * y0)};
}

// At most this many steps in the staircase, so building it stays cheap beside the fill.
constexpr int64_t kMaxSteps = 64;
// How far inside the ideal ellipse of the box the staircase keeps, in pixels: room for
// any rasterisation of the ellipse's edge (the fill without a pen stops up to a pixel
// short on the right and bottom) and for where rows are sampled.
constexpr double kAxisMargin = 1.5, kRowMargin = 1.0, kColumnMargin = 2.0;

// A region inside the pixels Ellipse fills for `box`, or null when there is none worth
// leaving out (or it could not be made).
HRGN InsideStaircase(const Box &box, const Box &visible) {
    const int64_t w = box.right - box.left, h = box.bottom - box.top;
    if (w < 8 || h < 8) return nullptr;
    const double cx = (static_cast<double>(box.left) + static_cast<double>(box.right)) / 2;
    const double cy = (static_cast<double>(box.top) + static_cast<double>(box.bottom)) / 2;
    const double ra = static_cast<double>(w) / 2 - kAxisMargin, rb = static_cast<double>(h) / 2 - kAxisMargin;
    // Only the rows the surface shows matter.
    const int64_t rowFirst = std::max(box.top, visible.top), rowEnd = std::min(box.bottom, visible.bottom);
    if (rowEnd - rowFirst < 2) return nullptr;
    const int64_t step = std::max<int64_t>(1, (rowEnd - rowFirst + kMaxSteps - 1) / kMaxSteps);
    std::vector<POINT> right, left;
    for (int64_t ya = rowFirst; ya < rowEnd; ya += step) {
        int64_t yb = std::min(ya + step, rowEnd);
        // The row of the step farthest from the centre decides its width.
        double dy = std::max(std::fabs(static_cast<double>(ya) + 0.5 - cy), std::fabs(static_cast<double>(yb) - 0.5 - cy)) +
                    kRowMargin;
        if (dy >= rb) continue;
        double hw = ra * std::sqrt(1 - (dy / rb) * (dy / rb)) - kColumnMargin;
        if (hw <= 0) continue;
        int64_t xl = static_cast<int64_t>(std::ceil(cx - hw - 0.5));
        int64_t xr = static_cast<int64_t>(std::floor(cx + hw - 0.5)) + 1;  // exclusive
        xl = std::max(xl, visible.left - 1);
        xr = std::min(xr, visible.right + 1);
        if (xl >= xr) continue;
        // The steps that qualify are contiguous (the width only shrinks away from the
        // centre), so their corners trace one staircase outline.
        right.push_back(POINT{static_cast<LONG>(xr), static_cast<LONG>(ya)});
        right.push_back(POINT{static_cast<LONG>(xr), static_cast<LONG>(yb)});
        left.push_back(POINT{static_cast<LONG>(xl), static_cast<LONG>(ya)});
        left.push_back(POINT{static_cast<LONG>(xl), static_cast<LONG>(yb)});
    }
    if (right.empty()) return nullptr;
    // Down the right side, back up the left.
    std::vector<POINT> outline(right);
    outline.insert(outline.end(), left.rbegin(), left.rend());
    return CreatePolygonRgn(outline.data(), static_cast<int>(outline.size()), ALTERNATE);
}

// Paints with the band's brush, leaving out what the next band will cover.
template <typename Paint>
void PaintOutside(const GradientArea &a, int64_t next, bool nextFollows, Paint paint) {
    const OwnedRegion inside(nextFollows && a.clip != nullptr ? InsideStaircase(EllipseBox(a, next), a.visible)
                                                              : nullptr);
    const OwnedRegion clip(inside ? CreateRectRgn(0, 0, 0, 0) : nullptr);
    if (clip && CombineRgn(clip.get(), a.clip, inside.get(), RGN_DIFF) != ERROR) {
        SelectClipRgn(a.hdc, clip.get());
        paint();
        SelectClipRgn(a.hdc, a.clip);
    } else {
        paint();
    }
}

}  // namespace

void PaintEllipseBand(const GradientArea &a, int64_t i, bool nextFollows) {
    if (i == 0) {
        PaintOutside(a, 1, nextFollows, [&] { FillBox(a.hdc, a.left, a.top, a.width, a.height); });
        return;
    }
    Box b = EllipseBox(a, i);
    // Only a rectangle given bottom above top reaches outside the 32-bit range here (its
    // bands hang below the clip); such an ellipse shows nothing.
    if (b.top > INT32_MAX || b.bottom > INT32_MAX) return;
    PaintOutside(a, i + 1, nextFollows, [&] {
        Ellipse(a.hdc, static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right),
                static_cast<int>(b.bottom));
    });
}

}  // namespace zefx::fills
