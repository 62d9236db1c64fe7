// The area a wide pen covers. Each segment is a parallelogram, the segment moved sideways by
// two whole-pixel offsets, and every point of the outline carries a round end: the pen's
// disc, which has exactly the pixels of the elliptic region of a w x w box. The outline's
// pixels are the union of these pieces, collected as row spans and made into one region.
//
// Dashed styles make no difference: a pen wider than one pixel always draws solid.
#include "gdi/engine/widestroke.h"

#include "gdi/engine/ellipse.h"
#include "gdi/engine/widestroke_spans.h"
#include "gdi/engine/widestroke_within.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace zefx::gdi {
namespace {

using u128 = unsigned __int128;
using i128 = __int128;

struct Offset {
    int64_t x, y;
};

// How many pixels the stroke reaches across one axis: floor(w * c / |d|) + 1, at most w, and 0
// when the segment runs along the other axis (c is the perpendicular's extent on this axis).
// Exact in integers: w <= 2^20 and c <= 2^41 keep every product below 2^124.
int64_t Reach(int64_t w, int64_t c, u128 lengthSquared) {
    if (c == 0) return 0;
    const u128 target = u128(uint64_t(w * w)) * (u128(uint64_t(c)) * uint64_t(c));
    const long double guess = static_cast<long double>(w) * c / std::sqrt(static_cast<long double>(lengthSquared));
    int64_t k = std::clamp<int64_t>(static_cast<int64_t>(std::floor(guess)), 0, w);
    while (k > 0 && u128(uint64_t(k * k)) * lengthSquared > target) k--;
    while (k < w && u128(uint64_t((k + 1) * (k + 1))) * lengthSquared <= target) k++;
    return std::min(w, k + 1);
}

// The two sideways offsets of a segment's edges. The side toward +x (toward +y for a
// horizontal segment) takes the larger half of an odd reach.
void SideOffsets(int64_t dx, int64_t dy, int64_t w, Offset &plus, Offset &minus) {
    int64_t px = -dy, py = dx;  // a perpendicular, turned to the +x (or +y) side
    if (px < 0 || (px == 0 && py < 0)) px = -px, py = -py;
    const u128 lengthSquared = u128(i128(dx) * dx) + u128(i128(dy) * dy);
    const int64_t reachX = Reach(w, px, lengthSquared);
    const int64_t reachY = Reach(w, py < 0 ? -py : py, lengthSquared);
    const int64_t sy = py < 0 ? -1 : 1;
    plus = {(reachX + 1) / 2, sy * ((reachY + 1) / 2)};
    minus = {-(reachX / 2), -sy * (reachY / 2)};
}

// ceil(a / b) for b > 0.
int64_t CeilDiv(i128 a, i128 b) {
    i128 q = a / b;
    if (a % b != 0 && a > 0) q++;
    return static_cast<int64_t>(q);
}

// Where an edge crosses each row from `top` down: the first pixel at or right of the crossing,
// ceil(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y)), stepped row by row without dividing.
struct EdgeWalker {
    int64_t top = 0, bottom = 0;  // rows [top, bottom) the edge crosses
    int64_t x = 0;                // the crossing's pixel on the current row
    int64_t rest = 0;             // x * dy - exact crossing * dy, in [0, dy)
    int64_t dy = 1, stepX = 0, stepRest = 0;

    void start(const StrokePoint &p, const StrokePoint &q, int64_t firstRow) {
        top = firstRow;
        bottom = q.y;
        dy = q.y - p.y;
        const i128 dx = i128(q.x) - p.x;
        const i128 along = dx * (firstRow - p.y);
        x = p.x + CeilDiv(along, dy);
        rest = static_cast<int64_t>(i128(x - p.x) * dy - along);
        stepX = static_cast<int64_t>(dx >= 0 ? dx / dy : -((-dx + dy - 1) / dy));  // floor(dx / dy)
        stepRest = static_cast<int64_t>(dx - i128(stepX) * dy);                     // in [0, dy)
    }
    void step() {
        x += stepX;
        rest -= stepRest;
        if (rest < 0) {
            rest += dy;
            x++;
        }
    }
};

class StrokeBuilder {
public:
    StrokeBuilder(int64_t width, const RECT &bound) : w_(width), bound_(bound) {}

    bool prepareCap() {
        const int64_t half = w_ / 2;
        return EllipseBands(-half, -half, w_, w_, cap_);
    }

    // The rows of [top, bottom) inside the bound, counted without walking them; the range of
    // rows all pieces take grows to include them.
    int64_t rowsInside(int64_t top, int64_t bottom) {
        top = std::max<int64_t>(top, bound_.top);
        bottom = std::min<int64_t>(bottom, bound_.bottom);
        if (top >= bottom) return 0;
        rowsTop_ = std::min(rowsTop_, top);
        rowsBottom_ = std::max(rowsBottom_, bottom);
        return bottom - top;
    }
    int64_t capRows(const StrokePoint &p) {
        return cap_.empty() ? 0 : rowsInside(p.y + cap_.front().top, p.y + cap_.back().bottom);
    }
    int64_t bodyRows(const StrokePoint &a, const StrokePoint &b) {
        Offset plus, minus;
        if (a.x == b.x && a.y == b.y) return 0;
        SideOffsets(b.x - a.x, b.y - a.y, w_, plus, minus);
        const int64_t top = std::min(a.y, b.y) + std::min(plus.y, minus.y);
        const int64_t bottom = std::max(a.y, b.y) + std::max(plus.y, minus.y);
        return rowsInside(top, bottom);
    }
    // Once every piece's rows are counted: the rows the spans will take.
    void expectCountedRows() { spans_.expectRows(rowsTop_, rowsBottom_); }

    void addCap(const StrokePoint &p) {
        // Bands wholly above the bound are skipped without a look (a huge disc has many).
        auto band0 = std::partition_point(cap_.begin(), cap_.end(),
                                          [&](const EllipseBand &b) { return p.y + b.bottom <= bound_.top; });
        for (auto it = band0; it != cap_.end() && p.y + it->top < bound_.bottom; ++it) {
            const EllipseBand &band = *it;
            const int64_t top = std::max<int64_t>(p.y + band.top, bound_.top);
            const int64_t bottom = std::min<int64_t>(p.y + band.bottom, bound_.bottom);
            for (int64_t y = top; y < bottom; y++) addSpan(y, p.x + band.left, p.x + band.right);
        }
    }

    // The parallelogram of one segment, with the polygon rule: a pixel is in when its
    // coordinates lie inside, on a left or top edge, but not on a right or bottom edge.
    void addBody(const StrokePoint &a, const StrokePoint &b) {
        if (a.x == b.x && a.y == b.y) return;
        Offset plus, minus;
        SideOffsets(b.x - a.x, b.y - a.y, w_, plus, minus);
        const StrokePoint corners[4] = {{a.x + plus.x, a.y + plus.y},
                                        {b.x + plus.x, b.y + plus.y},
                                        {b.x + minus.x, b.y + minus.y},
                                        {a.x + minus.x, a.y + minus.y}};
        int64_t top = INT64_MAX, bottom = INT64_MIN;
        for (const StrokePoint &c : corners) top = std::min(top, c.y), bottom = std::max(bottom, c.y);
        top = std::max<int64_t>(top, bound_.top);
        bottom = std::min<int64_t>(bottom, bound_.bottom);
        if (top >= bottom) return;
        EdgeWalker edges[4];
        int count = 0;
        for (int e = 0; e < 4; e++) {
            StrokePoint p = corners[e], q = corners[(e + 1) % 4];
            if (p.y == q.y) continue;
            if (p.y > q.y) std::swap(p, q);
            if (q.y <= top || p.y >= bottom) continue;
            edges[count++].start(p, q, std::max(top, p.y));
        }
        for (int64_t y = top; y < bottom; y++) {
            int64_t first = INT64_MAX, last = INT64_MIN;
            for (int e = 0; e < count; e++) {
                EdgeWalker &edge = edges[e];
                if (y < edge.top || y >= edge.bottom) continue;
                first = std::min(first, edge.x);
                last = std::max(last, edge.x);
                edge.step();
            }
            // A convex outline crosses each row it covers exactly twice.
            if (first < last) addSpan(y, first, last);
        }
    }

    bool build(Rgn &out) { return spans_.build(out); }

private:
    void addSpan(int64_t y, int64_t x0, int64_t x1) {
        x0 = std::max<int64_t>(x0, bound_.left);
        x1 = std::min<int64_t>(x1, bound_.right);
        if (x0 < x1) spans_.add(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1));
    }

    int64_t w_;
    RECT bound_;
    int64_t rowsTop_ = INT64_MAX, rowsBottom_ = INT64_MIN;
    std::vector<EllipseBand> cap_;
    RowSpans spans_;
};

bool Fail(Rgn &out) {
    out = Rgn();
    return false;
}

}  // namespace

bool WideStrokeRegionWithin(const PenUse &pen, const StrokePoint *pts, size_t n, bool closed, const RECT &bound,
                            Rgn &out) {
    if (!pts || n == 0 || bound.left >= bound.right || bound.top >= bound.bottom) {
        out = Rgn();
        return true;
    }
    const int64_t width = std::max<int64_t>(pen.width, 1);
    if (width > kWideMaxWidth) return Fail(out);
    for (size_t i = 0; i < n; i++)
        if (pts[i].x > kWideMaxCoordinate || pts[i].x < -kWideMaxCoordinate || pts[i].y > kWideMaxCoordinate ||
            pts[i].y < -kWideMaxCoordinate)
            return Fail(out);

    StrokeBuilder builder(width, bound);
    if (!builder.prepareCap()) return Fail(out);
    const size_t segments = closed && n > 1 ? n : n - 1;
    auto next = [&](size_t i) -> const StrokePoint & { return pts[(i + 1) % n]; };
    // A point repeated in a row adds nothing: its end is drawn once.
    auto repeats = [&](size_t i) { return i > 0 && pts[i].x == pts[i - 1].x && pts[i].y == pts[i - 1].y; };

    int64_t work = 0;
    for (size_t i = 0; i < n && work <= kWideMaxRowWork; i++)
        if (!repeats(i)) work += builder.capRows(pts[i]);
    for (size_t i = 0; i < segments && work <= kWideMaxRowWork; i++) work += builder.bodyRows(pts[i], next(i));
    if (work > kWideMaxRowWork) return Fail(out);

    builder.expectCountedRows();

    // Pieces in the order of the path, so that each one mostly widens its neighbour's spans.
    for (size_t i = 0; i < n; i++) {
        if (!repeats(i)) builder.addCap(pts[i]);
        if (i < segments) builder.addBody(pts[i], next(i));
    }
    if (!builder.build(out)) return Fail(out);
    return true;
}

bool WideStrokeRegion(const PenUse &pen, const StrokePoint *pts, size_t n, bool closed, Rgn &out) {
    // Everything a region can hold: the last row and column stay free so that every edge fits.
    const RECT all{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    return WideStrokeRegionWithin(pen, pts, n, closed, all, out);
}

}  // namespace zefx::gdi
