// The angular sweep (5000..5007): band i is a pair of thin triangles from the centre,
// mirrored about the axis through the centre in the direction of band 0, so the bands
// sweep round both ways and the last pair meets on the opposite side. The triangles reach
// a radius of the larger side, past the rectangle, and the clip trims them.
#include "fills/gradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zefx::fills {

namespace {

// The constants of the sweep, as the angles are computed with them.
constexpr double kPi = 3.1415926535;
constexpr double kHalfPi = 1.57079632675;
constexpr double kThreeHalfPi = 4.71238898025;
constexpr double kTwoPi = 6.283185307;
constexpr int64_t kShortestReach = 4;

struct PointD {
    double x, y;
};

// The part of the convex polygon `in` on the inner side of one edge of `box`, where
// inside(p) >= 0 inside, and the crossing of a segment found by cut(p, q).
template <typename Inside, typename Cut>
std::vector<PointD> ClipEdge(const std::vector<PointD> &in, Inside inside, Cut cut) {
    std::vector<PointD> out;
    for (size_t k = 0; k < in.size(); k++) {
        const PointD &p = in[k], &q = in[(k + 1) % in.size()];
        bool pIn = inside(p) >= 0, qIn = inside(q) >= 0;
        if (pIn) out.push_back(p);
        if (pIn != qIn) out.push_back(cut(p, q));
    }
    return out;
}

// A triangle whose corners lie beyond the coordinates the drawing calls take: cut to a
// box a little larger than what the surface shows, so the part that can be seen keeps
// its edges to within rounding.
void PolygonFar(HDC hdc, const PointD (&tri)[3], const Box &visible) {
    const double l = static_cast<double>(visible.left) - 2, r = static_cast<double>(visible.right) + 2;
    const double t = static_cast<double>(visible.top) - 2, b = static_cast<double>(visible.bottom) + 2;
    std::vector<PointD> poly(tri, tri + 3);
    auto atX = [](double x) {
        return [x](const PointD &p, const PointD &q) { return PointD{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
    };
    auto atY = [](double y) {
        return [y](const PointD &p, const PointD &q) { return PointD{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
    };
    poly = ClipEdge(poly, [l](const PointD &p) { return p.x - l; }, atX(l));
    if (!poly.empty()) poly = ClipEdge(poly, [r](const PointD &p) { return r - p.x; }, atX(r));
    if (!poly.empty()) poly = ClipEdge(poly, [t](const PointD &p) { return p.y - t; }, atY(t));
    if (!poly.empty()) poly = ClipEdge(poly, [b](const PointD &p) { return b - p.y; }, atY(b));
    if (poly.size() < 3) return;
    std::vector<POINT> pts;
    for (const PointD &p : poly) pts.push_back(POINT{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))});
    Polygon(hdc, pts.data(), static_cast<int>(pts.size()));
}

void Triangle(HDC hdc, const int64_t (&xy)[6], const Box &visible) {
    bool fits = true;
    for (int64_t v : xy) fits = fits && v >= kCoordMin && v <= kCoordMax;
    if (fits) {
        POINT pts[3];
        for (int k = 0; k < 3; k++) pts[k] = POINT{static_cast<LONG>(xy[2 * k]), static_cast<LONG>(xy[2 * k + 1])};
        Polygon(hdc, pts, 3);
        return;
    }
    PointD tri[3];
    for (int k = 0; k < 3; k++) tri[k] = PointD{static_cast<double>(xy[2 * k]), static_cast<double>(xy[2 * k + 1])};
    PolygonFar(hdc, tri, visible);
}

}  // namespace

double SweepBaseAngle(uint32_t style, int64_t width, int64_t height) {
    double corner = std::atan2(static_cast<double>(height), static_cast<double>(width));
    switch (style) {
        case 5000: return kPi;
        case 5001: return 0;
        case 5002: return kHalfPi;
        case 5003: return kThreeHalfPi;
        case 5004: return kPi - corner;
        case 5005: return corner + kPi;
        case 5006: return corner;
        default: return kTwoPi - corner;  // 5007
    }
}

void PaintSweepBand(const GradientArea &a, int64_t i, bool) {
    const int64_t W = a.width, H = a.height, N = a.bands;
    // The far points are cut toward the centre, which on a rectangle of 3 pixels or less a
    // side leaves corner pixels outside every triangle: there the triangles reach 4 pixels.
    const double r = static_cast<double>(std::max<int64_t>({W, H, kShortestReach}));
    const int64_t cx = a.left + W / 2, cy = a.top + H / 2;
    const double a0 = static_cast<double>(i) * kPi / static_cast<double>(N);
    const double a1 = static_cast<double>(i + 1) * kPi / static_cast<double>(N);
    // Angles grow anticlockwise on the screen: a positive sine moves up.
    auto px = [&](double theta) { return cx + static_cast<int64_t>(std::trunc(r * std::cos(theta))); };
    auto py = [&](double theta) { return cy - static_cast<int64_t>(std::trunc(r * std::sin(theta))); };
    const double b = a.base;
    const int64_t upper[6] = {cx, cy, px(b + a0), py(b + a0), px(b + a1), py(b + a1)};
    int64_t lower[6] = {cx, cy, px(b - a0), py(b - a0), px(b - a1), py(b - a1)};
    // The last pair meets on the far side: b + pi and b - pi name one point, but their
    // sines and cosines round apart, and two far points a pixel apart leave a seam.
    if (i == N - 1) {
        lower[4] = upper[4];
        lower[5] = upper[5];
    }
    Triangle(a.hdc, upper, a.visible);
    Triangle(a.hdc, lower, a.visible);
}

}  // namespace zefx::fills
