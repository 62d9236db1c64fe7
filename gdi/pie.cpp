// Pies, chords and arcs: the part of an ellipse swept anticlockwise (on the screen) from the
// radial through one point to the radial through another; the same radial twice sweeps the
// whole ellipse. The arc is cut from the ring of the ellipse's own edge pixels (cut_ring.h), so
// a pie's curved edge is exactly the ellipse's; the brush fills the polygon through the arc
// (and, for a pie, the centre) within the ellipse. The arc runs from the first pixel of the
// ring at or after the start radial to the last one at or before the end radial.
#include "gdi/curve_call.h"
#include "gdi/engine/curves.h"
#include "gdi/engine/cut_ring.h"
#include "gdi/dclock.h"
#include "gdi/engine/figure.h"
#include "gdi/engine/raster/figure_fill.h"
#include "gdi/engine/reference_paths.h"
#include "gdi/handles.h"
#include "gdi/engine/scan.h"
#include "gdi/engine/scan_draw.h"
#include "gdi/engine/scan_window.h"

#include <algorithm>
#include <type_traits>
#include <vector>

using namespace zefx::gdi;

namespace {

enum class Cut { Pie, Chord, Arc };

// Storage a thread's cuts reuse, so that a figure drawn over and over does not allocate and
// free (and fault in) the same large blocks each time; what a huge figure grew is let go.
struct CutScratch {
    CutRing ring;
    std::vector<std::vector<StrokePoint>> outline{1};  // the pixels the pen follows
    std::vector<std::vector<StrokePoint>> corners{1};  // the same ring as the polygon walker takes it
    std::vector<pixman_box32_t> polygon, inside;

    // Enough for the edge of a 4K frame's ellipse in every vector, a few megabytes at most.
    static constexpr size_t kKeptBytes = size_t{512} << 10;
    void trim() {
        auto keep = [](auto &v) {
            if (v.capacity() * sizeof(v[0]) > kKeptBytes) std::remove_reference_t<decltype(v)>().swap(v);
        };
        keep(ring.pixels);
        keep(ring.at);
        keep(outline[0]);
        keep(corners[0]);
        keep(polygon);
        keep(inside);
    }
};

CutScratch &Scratch() {
    thread_local CutScratch scratch;
    return scratch;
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
            ~Trim() {
                s.trim();
                TrimCutRingStorage();
            }
        } trimAfter{scratch};
        CutRing &ring = scratch.ring;
        MakeCutRing(line, edge.whole, ring);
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
        const bool whole = CompareTurns(first, last) == 0;
        if (last.quarter == 0 && last.t == 0) last.quarter = 4;  // straight right ends the full turn
        const bool startTie = dy1 <= 0;
        const bool endTie = dy2 > 0 || (dy2 == 0 && dx2 > 0);
        auto after = [&](size_t i) {
            const int c = CompareTurns(ring.at[i], first);
            return c > 0 || (c == 0 && startTie);
        };
        auto before = [&](size_t i) {
            const int c = CompareTurns(ring.at[i], last);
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
        for (size_t k = 0, i = from; k < count; k++, i = i + 1 == n ? 0 : i + 1) {  // round the ring, no division
            const StrokePoint p = ring.pixels[i];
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
                const bool reference = ReferencePaths();
                if (!reference) DropPointsAlongRuns(outline, scratch.corners[0]);
                if (PolygonBoxesWithin(reference ? scratch.outline : scratch.corners, WINDING, FigureWindow(surface),
                                       polygon)) {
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
