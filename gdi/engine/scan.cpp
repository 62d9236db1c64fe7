// The edge walker. A pixel (x, y) is inside when its top-left corner is: an edge crossing row
// y at the exact x = x1 + (y - y1) * dx / dy takes the pixels from ceil(x) rightwards, an
// edge spans the rows from its upper end down to, not including, its lower end, and
// horizontal edges take no part. Spans lie between the crossings of each row, paired in
// order (ALTERNATE) or wherever the crossings' winding count is not zero (WINDING).
//
// The crossing x of an edge is stepped row by row as an exact quotient and remainder, so no
// rounding ever drifts; where a run of rows starts it is computed once in 128-bit arithmetic,
// as x1 * dy can pass 64 bits for points far beyond the 32-bit plane.
#include "gdi/engine/scan.h"

#include "gdi/engine/region.h"
#include "gdi/engine/scan_window.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace zefx::gdi {

namespace {

struct Edge {
    int64_t x1, y1, x2, y2;  // y1 < y2
    int dir;                 // +1 when the ring runs downward along it, -1 upward
    bool vertical() const { return x1 == x2; }
};

// An edge's crossing of the current row: x = ceil(exact), exact = x - rem / dy.
struct Crossing {
    const Edge *edge;
    int64_t x, rem;     // 0 <= rem < dy
    int64_t step, frac; // dx = step * dy + frac, 0 <= frac < dy
    int64_t dy;

    void start(const Edge &e, int64_t y) {
        edge = &e;
        dy = e.y2 - e.y1;
        const int64_t dx = e.x2 - e.x1;
        step = dx / dy;
        frac = dx % dy;
        if (frac < 0) {
            frac += dy;
            step -= 1;
        }
        // exact * dy = x1 * dy + (y - y1) * dx, which can pass 64 bits; within a figure's
        // reach (all below 2^30) it cannot, and the 64-bit division needs no library call.
        constexpr int64_t kSmall = int64_t{1} << 30;
        const int64_t along = y - e.y1;
        if (e.x1 > -kSmall && e.x1 < kSmall && dx > -kSmall && dx < kSmall && dy < kSmall && along >= 0 &&
            along < kSmall) {
            const int64_t num = e.x1 * dy + along * dx;
            int64_t q = num / dy, r = num % dy;
            if (r > 0) {
                q += 1;
                r -= dy;
            }
            x = q;
            rem = -r;
            return;
        }
        const __int128 num = static_cast<__int128>(e.x1) * dy + static_cast<__int128>(y - e.y1) * dx;
        __int128 q = num / dy, r = num % dy;
        if (r > 0) {
            q += 1;
            r -= dy;
        }
        // here num = q * dy + r with -dy < r <= 0
        x = static_cast<int64_t>(q);
        rem = static_cast<int64_t>(-r);
    }
    void next() {
        x += step;
        rem -= frac;
        if (rem < 0) {
            rem += dy;
            x += 1;
        }
    }
};

struct Span {
    int64_t x1, x2;
    bool operator==(const Span &o) const { return x1 == o.x1 && x2 == o.x2; }
};

// Collects the boxes of the region row by row, folding a row equal to the one above into
// the band above, and hands them to pixman once.
class BandBuilder {
public:
    // The boxes go into `out`, the previous row's spans into `last`. `rows` and `spansPerRow`
    // size the storage once, so that no row pays for growing it.
    BandBuilder(const RECT &window, int64_t rows, size_t spansPerRow, std::vector<pixman_box32_t> &out,
                std::vector<Span> &last)
        : win_(window), boxes_(out), last_(last) {
        boxes_.clear();
        last_.clear();
        boxes_.reserve(static_cast<size_t>(std::min<int64_t>(rows, 4096)) * std::min<size_t>(spansPerRow, 2) + 4);
        last_.reserve(spansPerRow);
    }

    void addRow(int64_t y, int64_t rows, std::vector<Span> &spans) {
        clip(spans);
        if (!spans.empty() && spans == last_ && lastBottom_ == y) {
            for (size_t i = lastFirst_; i < boxes_.size(); i++) boxes_[i].y2 = static_cast<int32_t>(y + rows);
        } else {
            lastFirst_ = boxes_.size();
            for (const Span &s : spans)
                boxes_.push_back(pixman_box32_t{static_cast<int32_t>(s.x1), static_cast<int32_t>(y),
                                                static_cast<int32_t>(s.x2), static_cast<int32_t>(y + rows)});
            last_.swap(spans);
        }
        lastBottom_ = y + rows;
    }

private:
    // Cuts the spans to the window's columns, dropping those left empty.
    void clip(std::vector<Span> &spans) const {
        size_t k = 0;
        for (const Span &s : spans) {
            const int64_t a = std::max<int64_t>(s.x1, win_.left), b = std::min<int64_t>(s.x2, win_.right);
            if (a < b) spans[k++] = Span{a, b};
        }
        spans.resize(k);
    }

    RECT win_;
    std::vector<pixman_box32_t> &boxes_;
    std::vector<Span> &last_;
    size_t lastFirst_ = 0;
    int64_t lastBottom_ = INT64_MIN;
};

// The spans of one row from its crossings, sorted by x.
void RowSpans(const std::vector<Crossing> &xs, bool winding, std::vector<Span> &spans) {
    spans.clear();
    if (!winding) {
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            if (xs[i].x < xs[i + 1].x) spans.push_back(Span{xs[i].x, xs[i + 1].x});
        return;
    }
    int count = 0;
    for (size_t i = 0; i + 1 < xs.size(); i++) {
        count += xs[i].edge->dir;
        if (count != 0 && xs[i].x < xs[i + 1].x) {
            if (!spans.empty() && spans.back().x2 == xs[i].x) spans.back().x2 = xs[i + 1].x;
            else spans.push_back(Span{xs[i].x, xs[i + 1].x});
        }
    }
}

void SortCrossings(std::vector<Crossing> &xs) {
    // Crossings keep their order from row to row except where edges cross, so an insertion
    // sort costs one pass in nearly every row.
    for (size_t i = 1; i < xs.size(); i++) {
        if (xs[i - 1].x <= xs[i].x) continue;
        Crossing c = xs[i];
        size_t j = i;
        while (j > 0 && xs[j - 1].x > c.x) {
            xs[j] = xs[j - 1];
            j--;
        }
        xs[j] = c;
    }
}

}  // namespace

namespace {

// Calls visit(a, b, active) for each run of rows [a, b) between consecutive stops, cut to
// [top, bottom), with the edges crossing it; stops early when visit returns false.
template <class Visit>
void ForEachRun(const std::vector<int64_t> &stops, const std::vector<Edge> &edges, int64_t top, int64_t bottom,
                std::vector<const Edge *> &active, Visit &&visit) {
    active.clear();
    active.reserve(edges.size());
    size_t next = 0;
    for (size_t s = 0; s + 1 < stops.size(); s++) {
        const int64_t ya = stops[s], yb = stops[s + 1];
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Edge *e) { return e->y2 <= ya; }),
                     active.end());
        while (next < edges.size() && edges[next].y1 <= ya) active.push_back(&edges[next++]);
        const int64_t a = std::max(ya, top), b = std::min(yb, bottom);
        if (a >= b) continue;
        if (!visit(a, b, active)) return;
    }
}

bool AnySloped(const std::vector<const Edge *> &active) {
    return std::any_of(active.begin(), active.end(), [](const Edge *e) { return !e->vertical(); });
}

// Sorts the stop rows (keeping each once) and the edges by their top row. A curve passed as
// a chain of pixels has thousands of edges over a few thousand rows: then one counting pass
// over the rows does it; far-flung polygons take the comparison sort.
void SortRowsAndEdges(std::vector<int64_t> &stops, std::vector<Edge> &edges, std::vector<uint32_t> &count,
                      std::vector<Edge> &sorted) {
    const auto [lo, hi] = std::minmax_element(stops.begin(), stops.end());
    const int64_t first = *lo, span = *hi - *lo + 1;
    if (span > static_cast<int64_t>(4 * stops.size()) + 1024) {
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.y1 < b.y1; });
        return;
    }
    count.assign(static_cast<size_t>(span) + 1, 0);
    for (int64_t y : stops) count[static_cast<size_t>(y - first)] = 1;
    stops.clear();
    for (int64_t i = 0; i < span; i++)
        if (count[static_cast<size_t>(i)]) stops.push_back(first + i);
    std::fill(count.begin(), count.end(), 0);
    for (const Edge &e : edges) count[static_cast<size_t>(e.y1 - first) + 1]++;
    for (size_t i = 1; i < count.size(); i++) count[i] += count[i - 1];
    sorted.resize(edges.size());
    for (const Edge &e : edges) sorted[count[static_cast<size_t>(e.y1 - first)]++] = e;
    edges.swap(sorted);
}

// What the walker works in, kept by each thread between calls: a figure drawn over and over
// (a pie's outline is hundreds of edges) allocates nothing; what a huge one grew is let go.
struct WalkScratch {
    std::vector<Edge> edges, sorted;
    std::vector<int64_t> stops;
    std::vector<uint32_t> count;
    std::vector<const Edge *> active;
    std::vector<Crossing> xs;
    std::vector<Span> spans, last;

    // Enough for the outline of a 4K frame's pie in every vector, a few megabytes at most.
    static constexpr size_t kKeptBytes = size_t{512} << 10;
    void trim() {
        auto keep = [](auto &v) {
            if (v.capacity() * sizeof(v[0]) > kKeptBytes) std::remove_reference_t<decltype(v)>().swap(v);
        };
        keep(edges), keep(sorted), keep(stops), keep(count), keep(active), keep(xs), keep(spans), keep(last);
    }
};

}  // namespace

bool PolygonRegionWithin(const std::vector<std::vector<StrokePoint>> &rings, int fillMode, const RECT &window,
                         Rgn &out) {
    std::vector<pixman_box32_t> boxes;
    if (!PolygonBoxesWithin(rings, fillMode, window, boxes)) {
        out = Rgn();
        return false;
    }
    RgnFromBands(boxes.data(), boxes.size(), out);
    return true;
}

bool PolygonBoxesWithin(const std::vector<std::vector<StrokePoint>> &rings, int fillMode, const RECT &window,
                        std::vector<pixman_box32_t> &out) {
    out.clear();
    const int64_t top = window.top, bottom = window.bottom;
    if (window.left >= window.right || top >= bottom) return true;

    thread_local WalkScratch scratch;
    struct Trim {
        WalkScratch &s;
        ~Trim() { s.trim(); }
    } trimAfter{scratch};
    std::vector<Edge> &edges = scratch.edges;
    edges.clear();
    size_t points = 0;
    for (const auto &ring : rings) points += ring.size();
    edges.reserve(points);
    for (const auto &ring : rings) {
        const size_t n = ring.size();
        if (n < 3) continue;  // one or two points enclose nothing
        for (size_t i = 0; i < n; i++) {
            const StrokePoint &a = ring[i], &b = ring[(i + 1) % n];
            if (a.y == b.y) continue;
            if (a.y < b.y) edges.push_back(Edge{a.x, a.y, b.x, b.y, 1});
            else edges.push_back(Edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    if (edges.empty()) return true;

    // The rows where the set of crossing edges changes.
    std::vector<int64_t> &stops = scratch.stops;
    stops.clear();
    stops.reserve(edges.size() * 2);
    for (const Edge &e : edges) {
        stops.push_back(e.y1);
        stops.push_back(e.y2);
    }
    SortRowsAndEdges(stops, edges, scratch.count, scratch.sorted);

    // Runs of rows crossed only by vertical edges repeat one row; every other row is walked.
    // Count the walked rows first, so that a region too large to describe costs nothing.
    // A window of no more rows than that cannot hold too many.
    if (bottom - top > kMaxWalkedRows) {
        int64_t walked = 0;
        ForEachRun(stops, edges, top, bottom, scratch.active, [&](int64_t a, int64_t b, const std::vector<const Edge *> &active) {
            if (AnySloped(active)) walked += b - a;
            return walked <= kMaxWalkedRows;
        });
        if (walked > kMaxWalkedRows) return false;
    }

    const bool winding = fillMode == WINDING;
    // Every row crossed by an edge takes at most half as many spans as there are edges.
    const int64_t rowsCrossed = std::min(stops.back(), bottom) - std::max(stops.front(), top);
    BandBuilder bands(window, std::max<int64_t>(rowsCrossed, 1), edges.size() / 2 + 1, out, scratch.last);
    std::vector<Crossing> &xs = scratch.xs;
    xs.clear();
    xs.reserve(edges.size());
    std::vector<Span> &spans = scratch.spans;
    spans.clear();
    spans.reserve(edges.size() / 2 + 1);
    ForEachRun(stops, edges, top, bottom, scratch.active, [&](int64_t a, int64_t b, const std::vector<const Edge *> &active) {
        xs.resize(active.size());
        for (size_t i = 0; i < active.size(); i++) xs[i].start(*active[i], a);
        if (!AnySloped(active)) {
            SortCrossings(xs);
            RowSpans(xs, winding, spans);
            bands.addRow(a, b - a, spans);
            return true;
        }
        for (int64_t y = a; y < b; y++) {
            if (y > a)
                for (Crossing &c : xs) c.next();
            SortCrossings(xs);
            RowSpans(xs, winding, spans);
            bands.addRow(y, 1, spans);
        }
        return true;
    });
    return true;
}

void DropPointsAlongRuns(const std::vector<StrokePoint> &ring, std::vector<StrokePoint> &out) {
    out.clear();
    out.reserve(ring.size());
    for (const StrokePoint &p : ring) {
        const size_t k = out.size();
        if (k >= 2) {
            const StrokePoint &a = out[k - 2], &b = out[k - 1];
            const __int128 ux = b.x - a.x, uy = b.y - a.y, vx = p.x - b.x, vy = p.y - b.y;
            // b lies on the line from a to p, between them: the two edges are one.
            if (ux * vy == uy * vx && ux * vx + uy * vy > 0) {
                out.back() = p;
                continue;
            }
        }
        out.push_back(p);
    }
}

bool PolygonRegion(const std::vector<std::vector<StrokePoint>> &rings, int fillMode, Rgn &out) {
    // A region holds 32-bit coordinates; what lies beyond them is cut off.
    const RECT plane{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    return PolygonRegionWithin(rings, fillMode, plane, out);
}

}  // namespace zefx::gdi
