// DrawShapeOutline: one figure per shape code, fitted into its box.
#include "shapes/outline.h"

#include "shapes/layout.h"
#include "shapes/outline_parts.h"

#include <zefx/efx.h>
#include <zefx/shapes.h>

#include <cmath>

namespace zefx::shapes {

Box ShapeBox(BoxKind kind, const Box &rect) {
    int64_t w = rect.Width(), h = rect.Height();
    int64_t bw = w, bh = h;
    // The fixed ratios: 28377 / 32767 is about sqrt(3) / 2, 31163 / 32767 about sin 72 degrees.
    switch (kind) {
    case BoxKind::kRect:
        return rect;
    case BoxKind::kSquare:
        bw = bh = h < w ? h : w;
        break;
    case BoxKind::kNarrow:
        if (h < w || (w * 32767) / 28377 > h) {
            bw = (h * 28377) / 32767;
        } else {
            bh = (w * 32767) / 28377;
        }
        break;
    case BoxKind::kFlat:
    case BoxKind::kPentagon: {
        int64_t ratio = kind == BoxKind::kFlat ? 28377 : 31163;
        if (h < w && (h * 32767) / ratio <= w) {
            bw = (h * 32767) / ratio;
        } else {
            bh = (w * ratio) / 32767;
        }
        break;
    }
    }
    return Box{0, 0, bw, bh}.Offset((rect.left - bw + rect.right) / 2, (rect.top - bh + rect.bottom) / 2);
}

namespace {

using namespace terms;

// Pies: the part of the ellipse swept anticlockwise from the radial through the first
// point to the radial through the second; cx, cy is the centre pixel of the box.
constexpr Lin cx = L + w2 - 1, cy = T + h2 - 1;
struct PieShape {
    LinPoint from, to;
};
constexpr PieShape kPies[12] = {
    {{cx, T}, {L, cy}},  // upper-left quarter
    {{L, cy}, {cx, b}},  // lower-left quarter
    {{r, cy}, {cx, T}},  // upper-right quarter
    {{cx, b}, {r, cy}},  // lower-right quarter
    {{cx, T}, {cx, b}},  // left half
    {{cx, b}, {cx, T}},  // right half
    {{r, cy}, {L, cy}},  // upper half
    {{L, cy}, {r, cy}},  // lower half
    {{L, cy}, {cx, T}},  // all but the upper-left quarter
    {{cx, b}, {L, cy}},  // all but the lower-left quarter
    {{cx, T}, {r, cy}},  // all but the upper-right quarter
    {{r, cy}, {cx, b}},  // all but the lower-right quarter
};

void DrawPie(HDC hdc, const Box &box, const PieShape &pie) {
    Measures m(box);
    POINT from = m(pie.from), to = m(pie.to);
    Pie(hdc, Clamp32(box.left), Clamp32(box.top), Clamp32(box.right - 1), Clamp32(box.bottom - 1), from.x, from.y,
        to.x, to.y);
}

// Stars: points alternating between the outer radius (half the side) and an inner radius
// of innerNum / 32767 of the whole side, clockwise on the screen from the rightmost point.
struct StarShape {
    uint32_t code;
    int points;
    int64_t innerNum;
};
constexpr StarShape kStars[] = {
    {9000, 8, 4600}, {9002, 16, 12515}, {9003, 32, 12515}, {9004, 48, 12515}, {9005, 64, 12515},
};
constexpr int kMaxStarPoints = 64;
constexpr double kFullTurn = 6.283185307;

void DrawStar(HDC hdc, const Box &box, const StarShape &star) {
    int64_t side = box.Width(), height = box.Height();
    int64_t rxo = side / 2, ryo = height / 2;
    int64_t rxi = (side * star.innerNum) / 32767, ryi = (height * star.innerNum) / 32767;
    POINT pts[kMaxStarPoints];
    // The angle grows by one step per point while it stays below a full turn, so rounding
    // may give one point more than the star has; that one is left out.
    double step = kFullTurn / star.points;
    int n = 0;
    for (double a = 0; a < kFullTurn && n < star.points;) {
        bool outer = n % 2 == 0;
        double rx = static_cast<double>(outer ? rxo : rxi), ry = static_cast<double>(outer ? ryo : ryi);
        auto x = static_cast<int64_t>(std::cos(a) * rx), y = static_cast<int64_t>(std::sin(a) * ry);
        pts[n++] = {Clamp32(box.left + x + rxo), Clamp32(box.top + y + ryo)};
        // Stored as a double on every step, so that registers wider than a double (the
        // 32-bit platform's) add up the same angles.
        volatile double next = a + step;
        a = next;
    }
    Polygon(hdc, pts, n);
}

void DrawPolygonShape(HDC hdc, const Box &rect, const PolygonShape &shape) {
    Measures m(ShapeBox(shape.box, rect), shape.fw, shape.fh);
    POINT pts[kMaxPolygonPoints];
    for (int i = 0; i < shape.count; i++) pts[i] = m(shape.points[i]);
    Polygon(hdc, pts, shape.count);
}

const StarShape *FindStar(uint32_t code) {
    for (const StarShape &s : kStars) {
        if (s.code == code) return &s;
    }
    return nullptr;
}

bool IsPieCode(uint32_t code) {
    return (code >= 7001 && code <= 7012) || (code >= 8001 && code <= 8012);
}

}  // namespace
}  // namespace zefx::shapes

bool IsShapeCode(uint32_t uShape) {
    using namespace zefx::shapes;
    return TakesWholeBox(uShape) || uShape == EFX_SHAPE_REGION || IsPieCode(uShape) || FindStar(uShape) != nullptr ||
           FindPolygonShape(uShape) != nullptr;
}

int32_t DrawShapeOutline(HDC hdc, uint32_t uShape, const RECT *pRect, const void *pShapeSource,
                         const RECT *pCallerRect, COLORREF crFrame, uint32_t uBorderStyle, int32_t nBorderWidth) {
    using namespace zefx::shapes;
    if (hdc == nullptr || pRect == nullptr) return EFX_ERR_PARAMETER;
    Box rect = Box::From(*pRect);
    Box square = ShapeBox(BoxKind::kSquare, rect);
    RECT s = square.ToRect();
    switch (uShape) {
    case EFX_SHAPE_SQUARE:
        Rectangle(hdc, s.left, s.top, s.right, s.bottom);
        return EFX_SUCCESS;
    case EFX_SHAPE_ROUNDED_SQUARE: {
        int32_t corner = Clamp32(square.Width() / 4);
        RoundRect(hdc, s.left, s.top, s.right, s.bottom, corner, corner);
        return EFX_SUCCESS;
    }
    case EFX_SHAPE_RECTANGLE:
        Rectangle(hdc, pRect->left, pRect->top, pRect->right, pRect->bottom);
        return EFX_SUCCESS;
    case EFX_SHAPE_ROUNDED_RECTANGLE:
        RoundRect(hdc, pRect->left, pRect->top, pRect->right, pRect->bottom, Clamp32(rect.Width() / 4),
                  Clamp32(rect.Height() / 4));
        return EFX_SUCCESS;
    case EFX_SHAPE_CIRCLE:
        Ellipse(hdc, s.left, s.top, s.right, s.bottom);
        return EFX_SUCCESS;
    case EFX_SHAPE_ELLIPSE:
        Ellipse(hdc, pRect->left, pRect->top, pRect->right, pRect->bottom);
        return EFX_SUCCESS;
    case EFX_SHAPE_REGION:
        return DrawRegionShape(hdc, rect, pShapeSource, pCallerRect, crFrame, uBorderStyle, nBorderWidth);
    default:
        break;
    }
    if (IsPieCode(uShape)) {
        DrawPie(hdc, uShape < 8000 ? square : rect, kPies[uShape % 1000 - 1]);
    } else if (const StarShape *star = FindStar(uShape)) {
        DrawStar(hdc, square, *star);
    } else if (const PolygonShape *shape = FindPolygonShape(uShape)) {
        DrawPolygonShape(hdc, rect, *shape);
    }
    return EFX_SUCCESS;
}
