// Pies, chords and arcs: the part of an ellipse swept anticlockwise (on the screen) from the
// radial through one point to the radial through another; the same radial twice sweeps the
// whole ellipse. The arc is cut from the ellipse's own edge chain, so a pie's curved edge is
// exactly the ellipse's; the brush fills the polygon through the arc (and, for a pie, the
// centre) within the ellipse.
#include "curves.h"
#include "dclock.h"
#include "figure.h"
#include "handles.h"
#include "scan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zefx::gdi;

namespace {

enum class Cut { Pie, Chord, Arc };

// How far anticlockwise `a` lies from `from`, in [0, 2 pi).
double Ahead(double from, double a) {
    double d = std::fmod(a - from, 2 * std::numbers::pi);
    return d < 0 ? d + 2 * std::numbers::pi : d;
}

BOOL DrawCut(HDC hdc, Cut cut, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    const CurveBox box = NormalisedBox(left, top, right, bottom);
    if (box.tooLarge()) return TRUE;  // drawn as nothing, as the platform does near the limits
    DcLock lock(*dc);
    const PenUse pen = RealizePen(*dc);
    // The arc comes from the edge of the ellipse the pen (or, with no pen, the brush) takes.
    PenUse edgePen = pen;
    if (edgePen.kind == PenUse::Kind::Null) edgePen.kind = PenUse::Kind::Cosmetic;
    EllipseFigure edge;
    if (!MakeEllipseFigure(box, edgePen, edge) || edge.chain.empty()) return TRUE;
    if (!edge.closed) edge.chain.pop_back();  // the extra point past a thin chain's end

    // Directions are taken from the middle of the box to the middles of pixels, in doubled
    // coordinates so that a pixel lying exactly on a radial is known exactly. The pixels on
    // the start radial belong to the arc unless it points straight down; those on the end
    // radial only when it points straight down or straight right (as the platform has it).
    using i128 = __int128;
    const int64_t mx = box.left + box.right, my = box.top + box.bottom;
    struct Dir {
        int64_t x, y;
    };
    auto dirTo = [&](int64_t x, int64_t y) { return Dir{2 * x + 1 - mx, 2 * y + 1 - my}; };
    auto angle = [](Dir d) { return std::atan2(static_cast<double>(-d.y), static_cast<double>(d.x)); };
    auto onRay = [](Dir ray, Dir p) {
        return i128{ray.x} * p.y == i128{ray.y} * p.x && i128{ray.x} * p.x + i128{ray.y} * p.y > 0;
    };
    const Dir first = dirTo(x1, y1), last = dirTo(x2, y2);
    const double start = angle(first);
    double sweep = Ahead(start, angle(last));
    const bool whole = onRay(first, last) || (first.x == 0 && first.y == 0 && last.x == 0 && last.y == 0);
    if (whole || sweep == 0) sweep = 2 * std::numbers::pi;
    const bool keepOnFirst = !(first.x == 0 && first.y > 0);
    const bool keepOnLast = (last.x == 0 && last.y > 0) || (last.y == 0 && last.x > 0);
    // The chain runs anticlockwise, as the arc does.
    struct Tagged {
        double ahead;
        StrokePoint p;
    };
    std::vector<Tagged> picked;
    const size_t n = edge.chain.size();
    for (size_t i = 0; i < n; i++) {
        const StrokePoint p = edge.chain[i];
        const Dir d = dirTo(p.x, p.y);
        if (!whole && onRay(first, d)) {
            if (keepOnFirst) picked.push_back(Tagged{0, p});
        } else if (!whole && onRay(last, d)) {
            if (keepOnLast) picked.push_back(Tagged{sweep, p});
        } else {
            const double ahead = Ahead(start, angle(d));
            if (whole || ahead < sweep) picked.push_back(Tagged{ahead, p});
        }
    }
    std::stable_sort(picked.begin(), picked.end(), [](const Tagged &a, const Tagged &b) { return a.ahead < b.ahead; });
    std::vector<StrokePoint> outline;
    outline.reserve(picked.size() + 1);
    for (const Tagged &t : picked)
        if (outline.empty() || outline.back().x != t.p.x || outline.back().y != t.p.y) outline.push_back(t.p);
    if (outline.empty()) return TRUE;
    const StrokePoint centre{box.left + box.width() / 2, box.top + box.height() / 2};
    if (cut == Cut::Pie) outline.push_back(centre);

    if (cut != Cut::Arc) {
        EllipseFigure body;
        if (MakeEllipseFigure(box, pen, body) && !body.whole.empty()) {
            Rgn polygon, inside;
            if (PolygonRegion({outline}, WINDING, polygon)) {
                ShapeToRgn(body.whole, inside);
                pixman_region32_intersect(polygon.get(), polygon.get(), inside.get());
                FillShape(*dc, polygon);
            }
        }
    }
    if (pen.kind != PenUse::Kind::Null) StrokeOutline(*dc, pen, outline.data(), outline.size(), cut != Cut::Arc);
    return TRUE;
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
