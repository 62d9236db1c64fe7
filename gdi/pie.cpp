// Pies, chords and arcs: the part of an ellipse swept anticlockwise (on the screen) from the
// radial through one point to the radial through another; the same radial twice sweeps the
// whole ellipse. The arc is cut from the ellipse's own edge pixels, so a pie's curved edge is
// exactly the ellipse's; the brush fills the polygon through the arc (and, for a pie, the
// centre) within the ellipse.
//
// The edge pixels form a ring of four quarters, each walked from one axis to the next as the
// quarter of an ellipse is traced, and each pixel stands at its offset from the middle in
// whole pixels (a side of even length has two middle pixels, both at offset 0). The arc runs
// from the first pixel of the ring at or after the start radial to the last one at or before
// the end radial.
#include "gdi/curve_call.h"
#include "gdi/engine/curves.h"
#include "gdi/dclock.h"
#include "gdi/engine/figure.h"
#include "gdi/engine/raster/figure_fill.h"
#include "gdi/handles.h"
#include "gdi/engine/scan.h"
#include "gdi/engine/scan_draw.h"
#include "gdi/engine/scan_window.h"

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace zefx::gdi;

namespace {

using i128 = __int128;

enum class Cut { Pie, Chord, Arc };

// An angle anticlockwise on the screen, as the quarter turn it lies in (0 from straight right
// to straight up, 1 to straight left, 2 to straight down, 3 back to straight right; 4 is the
// full turn) and a direction within that quarter: `s` along the quarter's first axis and `t`
// along its second, s > 0 and t >= 0.
struct Turn {
    int quarter;
    int64_t s, t;
};

// <0, 0 or >0 as `a` comes before, with or after `b`.
int Compare(const Turn &a, const Turn &b) {
    if (a.quarter != b.quarter) return a.quarter < b.quarter ? -1 : 1;
    const i128 cross = i128{a.s} * b.t - i128{a.t} * b.s;  // > 0: b lies further round
    return cross > 0 ? -1 : (cross < 0 ? 1 : 0);
}

// The quarter's axes, turned back onto the screen's x and y (y downwards).
void QuarterAxes(int quarter, int64_t x, int64_t y, int64_t &s, int64_t &t) {
    switch (quarter & 3) {
    case 0: s = x, t = -y; break;
    case 1: s = -y, t = -x; break;
    case 2: s = -x, t = y; break;
    default: s = y, t = x; break;
    }
}

// The angle of a screen direction (not zero), in [0, 2 pi).
Turn TurnOf(int64_t x, int64_t y) {
    for (int q = 0; q < 4; q++) {
        int64_t s, t;
        QuarterAxes(q, x, y, s, t);
        if (s > 0 && t >= 0) return Turn{q, s, t};
    }
    return Turn{0, 1, 0};  // not reached
}

struct Ring {
    std::vector<StrokePoint> pixels;
    std::vector<Turn> at;
};

struct Entry {
    StrokePoint p;
    int quarter;
    int64_t s, t;
};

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
    const bool rowsInOrder = std::is_sorted(q.begin(), q.end(), [](const Entry &a, const Entry &b) {
        return a.p.y < b.p.y || (a.p.y == b.p.y && a.p.x < b.p.x);
    });
    if (!rowsInOrder)
        std::stable_sort(q.begin(), q.end(), [](const Entry &a, const Entry &b) {
            return a.p.y < b.p.y || (a.p.y == b.p.y && a.p.x < b.p.x);
        });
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

// The ring of the edge pixels of `shape` (an ellipse in `box`), anticlockwise from straight
// right round to straight right again. A pixel on an axis of a side of odd length belongs to
// both quarters that meet there, so it comes twice; where several pixels lie along an axis
// (the tips of a flat ellipse), a quarter walks inwards along its first axis and outwards
// along its second, as a walk round the edge passes them.
// Storage a thread's cuts reuse, so that a figure drawn over and over does not allocate and
// free (and fault in) the same large blocks each time; what a huge figure grew is let go.
struct CutScratch {
    std::vector<Entry> quarters[4];
    Ring ring;
    std::vector<std::vector<StrokePoint>> outline{1};  // the one ring the polygon walker takes
    std::vector<pixman_box32_t> polygon, inside;

    // Enough for the edge of a 4K frame's ellipse in every vector, a few megabytes at most.
    static constexpr size_t kKeptBytes = size_t{512} << 10;
    void trim() {
        auto keep = [](auto &v) {
            if (v.capacity() * sizeof(v[0]) > kKeptBytes) std::remove_reference_t<decltype(v)>().swap(v);
        };
        for (auto &q : quarters) keep(q);
        keep(ring.pixels);
        keep(ring.at);
        keep(outline[0]);
        keep(polygon);
        keep(inside);
    }
};

CutScratch &Scratch() {
    thread_local CutScratch scratch;
    return scratch;
}

void MakeRing(const CurveBox &box, const CurveShape &shape, std::vector<Entry> (&quarters)[4], Ring &ring) {
    auto offset = [](int64_t v, int64_t lo, int64_t hi) {
        int64_t twice = 2 * v + 1 - (lo + hi);
        if ((hi - lo) % 2 == 0) twice -= twice > 0 ? 1 : -1;
        return twice / 2;
    };
    const int64_t mx = box.left + box.right, my = box.top + box.bottom;
    const bool narrow = box.width() <= 2;
    for (auto &q : quarters) q.clear();
    ring.pixels.clear();
    ring.at.clear();
    const CurveShape edge = ShapeEdge(shape);
    size_t pixels = 0;
    for (const CurveBand &band : edge.bands)
        pixels += static_cast<size_t>((band.bottom - band.top) * (band.right - band.left));
    for (auto &q : quarters) q.reserve(pixels / 4 + 16);  // a quarter of the ring, roughly
    for (const CurveBand &band : edge.bands)
        for (int64_t y = band.top; y < band.bottom; y++)
            for (int64_t x = band.left; x < band.right; x++) {
                const int64_t ox = offset(x, box.left, box.right), oy = offset(y, box.top, box.bottom);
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
    // Round each quarter by angle: s and t are both at least 0 within a quarter, and stay
    // within a figure's largest side (2^20), so the cross product orders them exactly.
    auto tieBreak = [](const Entry &a, const Entry &b) {
        if (a.t == 0 && b.t == 0) return a.s > b.s;  // along the first axis: inwards
        return a.t < b.t;                            // along the second axis: outwards
    };
    auto byCross = [&](const Entry &a, const Entry &b) {
        const int64_t cross = a.s * b.t - a.t * b.s;
        if (cross != 0) return cross > 0;
        return tieBreak(a, b);
    };
    auto inOrder = [](std::vector<Entry> &q, auto before) {
        if (!std::is_sorted(q.begin(), q.end(), before)) std::sort(q.begin(), q.end(), before);
    };
    size_t total = 0;
    for (const auto &q : quarters) total += q.size();
    ring.pixels.reserve(total);
    ring.at.reserve(total);
    for (auto &q : quarters) {
        // The edge of a quarter is a staircase: going round, its rows come one after another and
        // each row's pixels run one way, so arranging the rows and runs gives the order of the
        // angles (each quarter is checked, and sorted where a shape breaks the pattern).
        ArrangeQuarter(q);
        inOrder(q, byCross);
        for (const Entry &e : q) {
            ring.pixels.push_back(e.p);
            // A pixel on the quarter's second axis lies where the next quarter begins. One at the
            // middle itself (a side of two pixels) lies where the walk of its quarter puts it:
            // at the end of an upper quarter, at the start of a lower one.
            if (e.s == 0 && e.t == 0)
                ring.at.push_back(e.quarter < 2 ? Turn{e.quarter + 1, 1, 0} : Turn{e.quarter, 1, 0});
            else
                ring.at.push_back(e.s == 0 ? Turn{e.quarter + 1, e.t, 0} : Turn{e.quarter, e.s, e.t});
        }
    }
}

BOOL DrawCut(HDC hdc, Cut cut, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    return DrawCurveFigure(hdc, left, top, right, bottom, [&](Dc &surface, const CurveBox &box, const PenUse &pen) {
        // The arc comes from the edge of the ellipse the pen (or, with no pen, the brush) takes.
        PenUse edgePen = pen;
        if (edgePen.kind == PenUse::Kind::Null) edgePen.kind = PenUse::Kind::Cosmetic;
        EllipseFigure edge;
        if (!MakeEllipseFigure(box, edgePen, edge) || edge.whole.empty()) return;
        const CurveBox line = PenBox(box, edgePen);
        CutScratch &scratch = Scratch();
        struct Trim {
            CutScratch &s;
            ~Trim() { s.trim(); }
        } trimAfter{scratch};
        Ring &ring = scratch.ring;
        MakeRing(line, edge.whole, scratch.quarters, ring);
        const size_t n = ring.pixels.size();
        if (n == 0) return;

        // The radials are measured from the box's middle pixel (the pie's apex). A pixel lying
        // exactly on a radial counts as lying a hair to its left: after an upward radial, before
        // a downward one. On the horizontal axis it belongs to the arc at the start, and at the
        // end only where the end radial points straight right.
        const int64_t cx = line.left + line.width() / 2, cy = line.top + line.height() / 2;
        int64_t dx1 = int64_t{x1} - cx, dy1 = int64_t{y1} - cy, dx2 = int64_t{x2} - cx, dy2 = int64_t{y2} - cy;
        if (dx1 == 0 && dy1 == 0) dx1 = 1;  // a radial through the middle itself points straight right
        if (dx2 == 0 && dy2 == 0) dx2 = 1;
        const Turn first = TurnOf(dx1, dy1);
        Turn last = TurnOf(dx2, dy2);
        const bool whole = Compare(first, last) == 0;
        if (last.quarter == 0 && last.t == 0) last.quarter = 4;  // straight right ends the full turn
        const bool startTie = dy1 <= 0;
        const bool endTie = dy2 > 0 || (dy2 == 0 && dx2 > 0);
        auto after = [&](size_t i) {
            const int c = Compare(ring.at[i], first);
            return c > 0 || (c == 0 && startTie);
        };
        auto before = [&](size_t i) {
            const int c = Compare(ring.at[i], last);
            return c < 0 || (c == 0 && endTie);
        };
        // Where no pixel lies between the radials (a sweep narrower than a pixel) the arc runs
        // all the way round from the one to the other. Only an ellipse two pixels wide, with no pixel on the axis to the right, can lack a
        // pixel after the start radial or one before the end radial. Without a start the arc
        // starts at the ring's start, unless it would end straight right; without an end it
        // runs to the ring's end, if it had a start.
        size_t from = 0, to = n - 1;
        while (from < n && !after(from)) from++;
        const bool started = from < n;
        if (!started) {
            if (last.quarter == 4) return;
            from = 0;
        }
        if (!whole) {
            while (to > 0 && !before(to)) to--;
            if (to == 0 && !before(0)) {
                if (!started) return;
                to = n - 1;
            }
        }
        const size_t count = whole ? n : (to + n - from) % n + 1;
        std::vector<StrokePoint> &outline = scratch.outline[0];
        outline.clear();
        outline.reserve(count + 1);
        for (size_t k = 0; k < count; k++) {
            const StrokePoint p = ring.pixels[(from + k) % n];
            if (outline.empty() || outline.back().x != p.x || outline.back().y != p.y) outline.push_back(p);
        }
        const StrokePoint centre{cx, cy};
        if (cut == Cut::Pie) outline.push_back(centre);

        if (cut != Cut::Arc) {
            // The brush fills the ellipse the pen's edge was taken from, except where the pens
            // differ: a wide pen's box, or no pen on a box one or two pixels thin.
            const bool sameShape = pen.kind == edgePen.kind ||
                                   (pen.kind == PenUse::Kind::Null && box.width() > 2 && box.height() > 2);
            EllipseFigure body;
            if (!sameShape && !MakeEllipseFigure(box, pen, body)) body.whole = CurveShape{};
            const CurveShape &whole = sameShape ? edge.whole : body.whole;
            if (!whole.empty()) {
                // Only the rows the surface can show are walked; the figure's few thousand
                // rows never reach the walker's limit.
                std::vector<pixman_box32_t> &polygon = scratch.polygon, &inside = scratch.inside;
                if (PolygonBoxesWithin(scratch.outline, WINDING, FigureWindow(surface), polygon)) {
                    BoxesWithinShape(polygon, whole, inside);
                    FillFigureBoxes(surface, inside);
                }
            }
        }
        // An arc or chord of a single point of the ring has nothing to stroke: the platform draws
        // nothing, even with a wide pen (which does draw a dot where the ring passes a pixel twice).
        if (pen.kind != PenUse::Kind::Null && (cut == Cut::Pie || count > 1))
            StrokeOutline(surface, pen, outline.data(), outline.size(), cut != Cut::Arc);
    });
}

}  // namespace

extern "C" {

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2) {
    return DrawCut(hdc, Cut::Pie, left, top, right, bottom, xr1, yr1, xr2, yr2);
}

BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return DrawCut(hdc, Cut::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return DrawCut(hdc, Cut::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

}  // extern "C"
