// The ring of an ellipse's edge pixels, two ways. The general way gives every pixel its
// quarters and angle, puts each quarter in the order a walk round it meets its rows, and sorts
// any quarter whose angles break that order. The fast way relies on the edge of a quarter
// being a staircase: going round, its rows come one after another and each row's pixels run
// one way, so reading the rows in the walk's order gives the angles in order; it checks every
// step as it goes and hands any shape that breaks the pattern to the general way, so both
// always give the same ring.
#include "gdi/engine/cut_ring.h"

#include "gdi/engine/reference_paths.h"

#include <algorithm>
#include <type_traits>

namespace zefx::gdi {

namespace {

// The quarter's axes, turned back onto the screen's x and y (y downwards).
void QuarterAxes(int quarter, int64_t x, int64_t y, int64_t &s, int64_t &t) {
    switch (quarter & 3) {
    case 0: s = x, t = -y; break;
    case 1: s = -y, t = -x; break;
    case 2: s = -x, t = y; break;
    default: s = y, t = x; break;
    }
}

struct Entry {
    StrokePoint p;
    int quarter;
    int64_t s, t;
};

// The order of the angles of two directions of one quarter. s and t are both at least 0
// within a quarter and stay within a figure's largest side (2^20), so the cross product
// orders them exactly; along an axis a quarter walks inwards along its first axis and
// outwards along its second.
bool AngleBefore(int64_t as, int64_t at, int64_t bs, int64_t bt) {
    const int64_t cross = as * bt - at * bs;
    if (cross != 0) return cross > 0;
    if (at == 0 && bt == 0) return as > bs;
    return at < bt;
}

// A pixel's offset from the middle of [lo, hi) in whole pixels.
int64_t MiddleOffset(int64_t v, int64_t lo, int64_t hi) {
    int64_t twice = 2 * v + 1 - (lo + hi);
    if ((hi - lo) % 2 == 0) twice -= twice > 0 ? 1 : -1;
    return twice / 2;
}

// The angle a ring pixel stands at. A pixel on the quarter's second axis lies where the next
// quarter begins. One at the middle itself (a side of two pixels) lies where the walk of its
// quarter puts it: at the end of an upper quarter, at the start of a lower one.
Turn RingTurn(int quarter, int64_t s, int64_t t) {
    if (s == 0 && t == 0) return quarter < 2 ? Turn{quarter + 1, 1, 0} : Turn{quarter, 1, 0};
    return s == 0 ? Turn{quarter + 1, t, 0} : Turn{quarter, s, t};
}

// Puts a quarter's pixels, given row by row from the top and left to right along each row,
// in the order a walk round that quarter meets them: its rows towards the next quarter, and
// each row's pixels in the direction the walk crosses it (the first quarter runs up from the
// right tip, the second down from the top, the third right from the left tip, the fourth up
// from the bottom).
void ArrangeQuarter(std::vector<Entry> &q) {
    if (q.size() < 2) return;
    const int quarter = q.front().quarter;
    const bool rowsUp = quarter == 0 || quarter == 3, leftwards = quarter == 0 || quarter == 1;
    // Rows may come in several runs from separate bands: group them by row, keeping each
    // row's pixels in the order they came, then each row left to right.
    auto rowMajor = [](const Entry &a, const Entry &b) { return a.p.y < b.p.y || (a.p.y == b.p.y && a.p.x < b.p.x); };
    if (!std::is_sorted(q.begin(), q.end(), rowMajor)) std::stable_sort(q.begin(), q.end(), rowMajor);
    if (rowsUp) std::reverse(q.begin(), q.end());  // rows and each row's pixels turned round
    if (rowsUp != leftwards) {
        // Each row's pixels turned round again, the rows kept.
        for (size_t i = 0; i < q.size();) {
            size_t j = i + 1;
            while (j < q.size() && q[j].p.y == q[i].p.y) j++;
            std::reverse(q.begin() + static_cast<std::ptrdiff_t>(i), q.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
}

// One row of the edge: at most two runs of pixels, left to right.
struct RowEdge {
    int64_t left[2], right[2];
    int runs;
};

// Rows a thread's ring reads through a table; taller figures (a side of more than 65,536
// pixels) take the general way rather than a table of megabytes.
constexpr int64_t kMaxTableRows = int64_t{1} << 16;

// Storage a thread's rings reuse, so that a figure drawn over and over does not allocate and
// free (and fault in) the same large blocks each time.
struct RingScratch {
    std::vector<Entry> quarters[4];
    std::vector<RowEdge> rows;

    // Enough for the edge of a 4K frame's ellipse in every vector.
    static constexpr size_t kKeptBytes = size_t{512} << 10;
    void trim() {
        auto keep = [](auto &v) {
            if (v.capacity() * sizeof(v[0]) > kKeptBytes) std::remove_reference_t<decltype(v)>().swap(v);
        };
        for (auto &q : quarters) keep(q);
        keep(rows);
    }
};

RingScratch &Scratch() {
    thread_local RingScratch scratch;
    return scratch;
}

void PrepareRing(const CurveShape &edge, CutRing &ring) {
    ring.pixels.clear();
    ring.at.clear();
    size_t pixels = 0;
    for (const CurveBand &band : edge.bands)
        pixels += static_cast<size_t>((band.bottom - band.top) * (band.right - band.left));
    ring.pixels.reserve(pixels + 8);  // a few axis pixels come twice
    ring.at.reserve(pixels + 8);
}

void RingBySorting(const CurveBox &box, const CurveShape &edge, CutRing &ring) {
    std::vector<Entry>(&quarters)[4] = Scratch().quarters;
    const int64_t mx = box.left + box.right, my = box.top + box.bottom;
    const bool narrow = box.width() <= 2;
    for (auto &q : quarters) q.clear();
    PrepareRing(edge, ring);
    for (auto &q : quarters) q.reserve(ring.pixels.capacity() / 4 + 16);  // a quarter of the ring, roughly
    for (const CurveBand &band : edge.bands)
        for (int64_t y = band.top; y < band.bottom; y++)
            for (int64_t x = band.left; x < band.right; x++) {
                const int64_t ox = MiddleOffset(x, box.left, box.right), oy = MiddleOffset(y, box.top, box.bottom);
                // An ellipse at most two pixels wide has no quarter to walk up from its middle
                // row: its ring is that row alone.
                if (narrow && oy != 0) continue;
                const bool right = 2 * x + 1 >= mx, left = 2 * x + 1 <= mx;
                const bool upper = 2 * y + 1 <= my, lower = 2 * y + 1 >= my;
                const bool in[4] = {right && upper, left && upper, left && lower, right && lower};
                for (int q = 0; q < 4; q++) {
                    if (!in[q]) continue;
                    // Built where it is stored: copying a finished entry in stalls on the
                    // halves just written.
                    int64_t es, et;
                    QuarterAxes(q, ox, oy, es, et);
                    Entry &e = quarters[q].emplace_back();
                    e.p = StrokePoint{x, y};
                    e.quarter = q;
                    e.s = es;
                    e.t = et;
                }
            }
    auto byAngle = [](const Entry &a, const Entry &b) { return AngleBefore(a.s, a.t, b.s, b.t); };
    for (auto &q : quarters) {
        ArrangeQuarter(q);
        if (!std::is_sorted(q.begin(), q.end(), byAngle)) std::sort(q.begin(), q.end(), byAngle);
        for (const Entry &e : q) {
            ring.pixels.push_back(e.p);
            ring.at.push_back(RingTurn(e.quarter, e.s, e.t));
        }
    }
}

// One row's span; left >= right when there is none.
struct RowSpan {
    int64_t left, right;
    bool empty() const { return right <= left; }
};

// The part of row `s` whose four neighbours all lie in the shape, given the rows above and
// below: what is not edge.
RowSpan Inner(RowSpan s, RowSpan up, RowSpan down) {
    if (up.empty() || down.empty()) return RowSpan{0, 0};
    const RowSpan in{std::max({s.left + 1, up.left, down.left}), std::min({s.right - 1, up.right, down.right})};
    return in.empty() ? RowSpan{0, 0} : in;
}

// The edge pixels of `shape` (what ShapeEdge gives) as a table of `count` rows from `top`,
// read straight from the shape's rows; false for a shape it does not take (too tall, or bands
// that are not one span a row, row after row going down).
bool EdgeRows(const CurveShape &shape, std::vector<RowEdge> &rows, int64_t &top, int64_t &count, size_t &pixels) {
    const auto &bands = shape.bands;
    top = bands.front().top;
    count = bands.back().bottom - top;
    if (count > kMaxTableRows) return false;
    for (size_t i = 0; i < bands.size(); i++)
        if (bands[i].left >= bands[i].right || bands[i].top >= bands[i].bottom ||
            (i > 0 && bands[i].top != bands[i - 1].bottom))
            return false;
    // Every row is written below before it is read: the table only grows.
    if (rows.size() < static_cast<size_t>(count)) rows.resize(static_cast<size_t>(count));
    pixels = 0;
    auto edgeOf = [&](int64_t y, RowSpan s, RowSpan in) {
        RowEdge &r = rows[static_cast<size_t>(y - top)];
        r.runs = 0;
        auto add = [&](int64_t left, int64_t right) {
            r.left[r.runs] = left;
            r.right[r.runs] = right;
            r.runs++;
            pixels += static_cast<size_t>(right - left);
        };
        if (in.empty()) return add(s.left, s.right);
        if (in.left > s.left) add(s.left, in.left);
        if (in.right < s.right) add(in.right, s.right);
    };
    for (size_t i = 0; i < bands.size(); i++) {
        const CurveBand &b = bands[i];
        const RowSpan s{b.left, b.right};
        const RowSpan none{0, 0};
        const RowSpan above = i > 0 && bands[i - 1].bottom == b.top ? RowSpan{bands[i - 1].left, bands[i - 1].right} : none;
        const RowSpan below =
            i + 1 < bands.size() && bands[i + 1].top == b.bottom ? RowSpan{bands[i + 1].left, bands[i + 1].right} : none;
        if (b.bottom - b.top == 1) {
            edgeOf(b.top, s, Inner(s, above, below));
            continue;
        }
        edgeOf(b.top, s, Inner(s, above, s));
        const RowSpan middle = Inner(s, s, s);
        for (int64_t y = b.top + 1; y < b.bottom - 1; y++) edgeOf(y, s, middle);
        edgeOf(b.bottom - 1, s, Inner(s, s, below));
    }
    return true;
}

// The quarter's axes for a pixel at offsets (ox, oy), the quarter known when compiled.
template <int Q>
void QuarterAxesOf(int64_t ox, int64_t oy, int64_t &s, int64_t &t) {
    if constexpr (Q == 0) s = ox, t = -oy;
    else if constexpr (Q == 1) s = -oy, t = -ox;
    else if constexpr (Q == 2) s = -ox, t = oy;
    else s = oy, t = ox;
}

// Appends quarter Q of the ring read from the row table in its walking order; false where a
// step goes back in angle, which the general way would have sorted.
template <int Q>
bool QuarterFromRows(const CurveBox &box, const std::vector<RowEdge> &rows, int64_t top, int64_t count, CutRing &ring) {
    constexpr bool rowsUp = Q == 0 || Q == 3, leftwards = Q == 0 || Q == 1;
    constexpr bool upperQuarter = Q < 2, rightQuarter = Q == 0 || Q == 3;
    const int64_t mx = box.left + box.right, my = box.top + box.bottom;
    const bool narrow = box.width() <= 2;
    // The columns of this quarter's half: 2x + 1 >= mx on the right, <= mx on the left (the
    // shifts round towards minus infinity, as negative coordinates need). Within a half the
    // offset from the middle grows one a column.
    const int64_t edgeColumn = rightQuarter ? -((1 - mx) >> 1) : (mx - 1) >> 1;
    const int64_t edgeOffset = MiddleOffset(edgeColumn, box.left, box.right);
    // The rows of this quarter's half: 2y + 1 <= my above, >= my below.
    const int64_t first = upperQuarter ? top : std::max(top, -((1 - my) >> 1));
    const int64_t last = upperQuarter ? std::min(top + count - 1, (my - 1) >> 1) : top + count - 1;
    bool any = false;
    int64_t lastS = 0, lastT = 0;
    for (int64_t k = 0; k <= last - first; k++) {
        const int64_t y = rowsUp ? last - k : first + k;
        const int64_t oy = MiddleOffset(y, box.top, box.bottom);
        if (narrow && oy != 0) continue;
        const RowEdge &r = rows[static_cast<size_t>(y - top)];
        for (int j = 0; j < r.runs; j++) {
            const int run = leftwards ? r.runs - 1 - j : j;
            const int64_t from = rightQuarter ? std::max(r.left[run], edgeColumn) : r.left[run];
            const int64_t to = rightQuarter ? r.right[run] : std::min(r.right[run], edgeColumn + 1);
            for (int64_t i = 0; i < to - from; i++) {
                const int64_t x = leftwards ? to - 1 - i : from + i;
                int64_t s, t;
                QuarterAxesOf<Q>(edgeOffset + (x - edgeColumn), oy, s, t);
                if (any && AngleBefore(s, t, lastS, lastT)) return false;
                any = true;
                lastS = s;
                lastT = t;
                ring.pixels.push_back(StrokePoint{x, y});
                ring.at.push_back(RingTurn(Q, s, t));
            }
        }
    }
    return true;
}

bool RingFromRows(const CurveBox &box, const CurveShape &shape, CutRing &ring) {
    std::vector<RowEdge> &rows = Scratch().rows;
    int64_t top = 0, count = 0;
    size_t pixels = 0;
    if (!EdgeRows(shape, rows, top, count, pixels)) return false;
    ring.pixels.clear();
    ring.at.clear();
    ring.pixels.reserve(pixels + 8);  // a few axis pixels come twice
    ring.at.reserve(pixels + 8);
    return QuarterFromRows<0>(box, rows, top, count, ring) && QuarterFromRows<1>(box, rows, top, count, ring) &&
           QuarterFromRows<2>(box, rows, top, count, ring) && QuarterFromRows<3>(box, rows, top, count, ring);
}

}  // namespace

Turn TurnOf(int64_t x, int64_t y) {
    for (int q = 0; q < 4; q++) {
        int64_t s, t;
        QuarterAxes(q, x, y, s, t);
        if (s > 0 && t >= 0) return Turn{q, s, t};
    }
    return Turn{0, 1, 0};  // not reached
}

void MakeCutRingBySorting(const CurveBox &box, const CurveShape &shape, CutRing &ring) {
    RingBySorting(box, ShapeEdge(shape), ring);
}

bool MakeCutRingFromRows(const CurveBox &box, const CurveShape &shape, CutRing &ring) {
    if (shape.empty()) {
        ring.pixels.clear();
        ring.at.clear();
        return true;
    }
    return RingFromRows(box, shape, ring);
}

void MakeCutRing(const CurveBox &box, const CurveShape &shape, CutRing &ring) {
    if (ReferencePaths() || !MakeCutRingFromRows(box, shape, ring)) MakeCutRingBySorting(box, shape, ring);
}

void TrimCutRingStorage() { Scratch().trim(); }

}  // namespace zefx::gdi
