// The shapes that are one polygon: their boxes and points, in the order they are drawn.
// Points use r and b, the last column and row inside the box, so that a shape drawn with
// a null pen (which leaves out the right and bottom edges) still reaches the box's edges
// where a pen of width one would.
#include "shapes/outline_parts.h"

#include <initializer_list>

namespace zefx::shapes {
namespace {

using namespace terms;

// Builds one table row. It is constexpr so that kPolygons is worked out while compiling and a
// mistake in a row stops the build. The fractions may be left out only where no point uses an fw
// or fh term, as in the triangles and arrows; the octagon, the pentagon, 9001 and the plus sign
// 10000 pass both.
constexpr PolygonShape Poly(uint32_t code, BoxKind box, std::initializer_list<LinPoint> points,
                            Fraction fwidth = {}, Fraction fheight = {}) {
    // The member defaults matter here: count starts at 0, so the loop below can use it as the next
    // free slot, and the slots after the last point hold initialised values, which a constexpr
    // function needs when the row becomes a constant.
    PolygonShape s;
    s.code = code;
    s.box = box;
    // The fractions travel with the row because DrawPolygonShape hands them to Measures together
    // with the box from ShapeBox. They are therefore parts of the fitted box, not of the rectangle
    // the caller gave: in a pentagon box 1000 wide, the inset 6579 / 32767 comes to about 200.
    s.fw = fwidth;
    s.fh = fheight;
    // The order of the list is the order of the corners, and Polygon joins the last one back to
    // the first, so the first point is not repeated. The array holds kMaxPolygonPoints, which
    // 11014 fills exactly with its 24 points; a 25th would write past the end, which a constant
    // expression does not allow, so the table would not compile. Raising the constant also
    // enlarges the point buffer in DrawPolygonShape.
    for (const LinPoint &p : points) s.points[s.count++] = p;
    return s;
}

// Short names for the table rows. Every kind but kRect makes ShapeBox shrink one side and centre
// the result. With kFlat in a rectangle 200 wide and 100 high at the origin, 100 * 32767 / 28377
// gives 115, which fits in 200, so the box is 115 by 100 and starts at x = (0 - 115 + 200) / 2 =
// 42.
constexpr BoxKind kRect = BoxKind::kRect, kSquare = BoxKind::kSquare, kNarrow = BoxKind::kNarrow,
                  kFlat = BoxKind::kFlat, kPentagon = BoxKind::kPentagon;

// The octagon cuts its corners at about 0.3086 of the side.
constexpr Fraction kOctagonCut{10113, 32767};
// The pentagon's side corners lie about 0.382 of the height down, its bottom corners
// about 0.2008 of the width in.
constexpr Fraction kPentagonInset{6579, 32767}, kPentagonShoulder{12515, 32767};
// Taken off both ends of each direction in the plus sign 10000, which leaves about 2/8 for the
// thickness of its arms: in a box 800 wide, 300 on each side and about 200 between.
constexpr Fraction kThreeEighths{3, 8};

// Each code may appear once, since the search stops at the first match; the order of the rows is
// otherwise free. Codes that DrawShapeOutline handles earlier (its switch, the pies, the stars)
// would never be drawn from here; 9001 can be, because kStars leaves it out. Example: 5008 in a
// box 100 by 50 at the origin gives (0, 0), (99, 0), (0, 49). Rows run clockwise or anticlockwise,
// which does not change the fill of a single figure, but 9001 crosses itself, so the caller's fill
// mode decides whether its middle is painted.
constexpr PolygonShape kPolygons[] = {
    // parallelograms
    Poly(3000, kRect, {{L, T}, {r - w4, T}, {r, b}, {L + w4, b}}),
    Poly(3001, kRect, {{L + w4, T}, {r, T}, {r - w4, b}, {L, b}}),
    Poly(3002, kRect, {{r, T}, {r, b - h4}, {L, b}, {L, T + h4}}),
    Poly(3003, kRect, {{L, T}, {r, T + h4}, {r, b}, {L, b - h4}}),
    // trapezoids
    Poly(4000, kRect, {{r, T}, {r, b}, {L, b - h4}, {L, T + h4}}),
    Poly(4001, kRect, {{L, T}, {r, T + h4}, {r, b - h4}, {L, b}}),
    Poly(4002, kRect, {{L, b}, {r, b}, {r - w4, T}, {L + w4, T}}),
    Poly(4003, kRect, {{L, T}, {L + w4, b}, {r - w4, b}, {r, T}}),
    // triangles
    Poly(5000, kNarrow, {{L, T + h2}, {r, b}, {r, T}}),
    Poly(5001, kNarrow, {{r, T + h2}, {L, T}, {L, b}}),
    Poly(5002, kFlat, {{L + w2, T}, {r, b}, {L, b}}),
    Poly(5003, kFlat, {{L, T}, {L + w2, b}, {r, T}}),
    Poly(5004, kRect, {{L, T + h2}, {r, T}, {r, b}}),
    Poly(5005, kRect, {{L, T}, {r, T + h2}, {L, b}}),
    Poly(5006, kRect, {{L + w2, T}, {r, b}, {L, b}}),
    Poly(5007, kRect, {{L, T}, {r, T}, {L + w2, b}}),
    Poly(5008, kRect, {{L, T}, {r, T}, {L, b}}),
    Poly(5009, kRect, {{L, T}, {L, b}, {r, b}}),
    Poly(5010, kRect, {{L, T}, {r, T}, {r, b}}),
    Poly(5011, kRect, {{r, T}, {r, b}, {L, b}}),
    // polygons
    Poly(6000, kSquare,
         {{L + fw, T}, {r - fw, T}, {r, T + fh}, {r, b - fh}, {r - fw, b}, {L + fw, b}, {L, b - fh}, {L, T + fh}},
         kOctagonCut, kOctagonCut),
    Poly(6001, kSquare, {{L + w2, T}, {r, T + h2}, {L + w2, b}, {L, T + h2}}),
    Poly(6002, kPentagon, {{L + w2, T}, {r, T + fh}, {r - fw, b}, {L + fw, b}, {L, T + fh}}, kPentagonInset,
         kPentagonShoulder),
    Poly(6003, kFlat, {{L, T + h2}, {L + w4, T}, {r - w4, T}, {r, T + h2}, {r - w4, b}, {L + w4, b}}),
    // Two points: only the pen draws, whatever the brush.
    Poly(6004, kRect, {{L, T}, {R, B}}),
    // The pentagon's corners taken every other one.
    Poly(9001, kPentagon, {{L + w2, T}, {r - fw, b}, {L, T + fh}, {r, T + fh}, {L + fw, b}}, kPentagonInset,
         kPentagonShoulder),
    // plus signs
    Poly(10000, kRect,
         {{L + fw, T}, {L + fw, T + fh}, {L, T + fh}, {L, b - fh}, {L + fw, b - fh}, {L + fw, b}, {r - fw, b},
          {r - fw, b - fh}, {r, b - fh}, {r, T + fh}, {r - fw, T + fh}, {r - fw, T}},
         kThreeEighths, kThreeEighths),
    Poly(10001, kRect,
         {{L + w4, T}, {L + w4, T + h4}, {L, T + h4}, {L, b - h4}, {L + w4, b - h4}, {L + w4, b}, {r - w4, b},
          {r - w4, b - h4}, {r, b - h4}, {r, T + h4}, {r - w4, T + h4}, {r - w4, T}}),
    Poly(10002, kRect,
         {{L + w8, T}, {L + w8, T + h8}, {L, T + h8}, {L, b - h8}, {L + w8, b - h8}, {L + w8, b}, {r - w8, b},
          {r - w8, b - h8}, {r, b - h8}, {r, T + h8}, {r - w8, T + h8}, {r - w8, T}}),
    // arrows
    Poly(11000, kRect,
         {{L, T + h2}, {L + w4, b}, {L + w4, b - h4}, {r, b - h4}, {r, T + h4}, {L + w4, T + h4}, {L + w4, T}}),
    Poly(11001, kRect,
         {{r, T + h2}, {r - w4, T}, {r - w4, T + h4}, {L, T + h4}, {L, b - h4}, {r - w4, b - h4}, {r - w4, b}}),
    Poly(11002, kRect,
         {{L + w2, T}, {L, T + h4}, {L + w4, T + h4}, {L + w4, b}, {r - w4, b}, {r - w4, T + h4}, {r, T + h4}}),
    Poly(11003, kRect,
         {{L + w2, b}, {r, b - h4}, {r - w4, b - h4}, {r - w4, T}, {L + w4, T}, {L + w4, b - h4}, {L, b - h4}}),
    Poly(11004, kRect,
         {{L, T + h2}, {L + w4, b}, {L + w4, b - h4}, {r - w4, b - h4}, {r - w4, b}, {r, T + h2}, {r - w4, T},
          {r - w4, T + h4}, {L + w4, T + h4}, {L + w4, T}}),
    Poly(11005, kRect,
         {{L + w2, T}, {L, T + h4}, {L + w4, T + h4}, {L + w4, b - h4}, {L, b - h4}, {L + w2, b}, {r, b - h4},
          {r - w4, b - h4}, {r - w4, T + h4}, {r, T + h4}}),
    Poly(11006, kRect,
         {{L, b - h4}, {L + w8, b}, {L + w8, b - h8}, {r - w8, b - h8}, {r - w8, T + h8}, {r, T + h8}, {r - w4, T},
          {r - 2 * w4, T + h8}, {r - 2 * w4 + w8, T + h8}, {r - 2 * w4 + w8, b - 2 * h4 + h8},
          {L + w8, b - 2 * h4 + h8}, {L + w8, b - 2 * h4}}),
    Poly(11007, kRect,
         {{L, T + h4}, {L + w8, T + 2 * h4}, {L + w8, T + 2 * h4 - h8}, {r - 2 * w4 + w8, T + 2 * h4 - h8},
          {r - 2 * w4 + w8, b - h8}, {r - 2 * w4, b - h8}, {r - w4, b}, {r, b - h8}, {r - w8, b - h8},
          {r - w8, T + h8}, {L + w8, T + h8}, {L + w8, T}}),
    Poly(11008, kRect,
         {{L + w4, T}, {L, T + h8}, {L + w8, T + h8}, {L + w8, b - h8}, {r - w8, b - h8}, {r - w8, b}, {r, b - h4},
          {r - w8, b - 2 * h4}, {r - w8, b - 2 * h4 + h8}, {L + 2 * w4 - w8, b - 2 * h4 + h8},
          {L + 2 * w4 - w8, T + h8}, {L + 2 * w4, T + h8}}),
    Poly(11009, kRect,
         {{L + w4, b}, {L + 2 * w4, b - h8}, {L + 2 * w4 - w8, b - h8}, {L + 2 * w4 - w8, T + 2 * h4 - h8},
          {r - w8, T + 2 * h4 - h8}, {r - w8, T + 2 * h4}, {r, T + h4}, {r - w8, T}, {r - w8, T + h8},
          {L + w8, T + h8}, {L + w8, b - h8}, {L, b - h8}}),
    // The lowest points of 11010 lie on the bottom edge itself (T + H), not on the last row.
    Poly(11010, kRect,
         {{L, T + H - h4}, {L + w8, T + H}, {L + w8, T + H - h8}, {r - w8, T + H - h8}, {r - w8, T + H},
          {r, T + H - h4}, {r - w8, T + H - 2 * h4}, {r - w8, T + H - 2 * h4 + h8},
          {L + w2 + w4 - w8, T + H - 2 * h4 + h8}, {L + w2 + w4 - w8, T + h8}, {L + w2 + w4, T + h8}, {L + w2, T},
          {L + w2 - w4, T + h8}, {L + w2 - w4 + w8, T + h8}, {L + w2 - w4 + w8, T + H - 2 * h4 + h8},
          {L + w8, T + H - 2 * h4 + h8}, {L + w8, T + H - 2 * h4}}),
    Poly(11011, kRect,
         {{L + w8, T + 2 * h2 - h8}, {L, T + 2 * h2 - h8}, {L + w4, T + 2 * h2}, {L + 2 * w4, T + 2 * h2 - h8},
          {L + 2 * w4 - w8, T + 2 * h2 - h8}, {L + 2 * w4 - w8, T + h2 + h4 - h8}, {r - w8, T + h2 + h4 - h8},
          {r - w8, T + h2 + h4}, {r, T + h2}, {r - w8, T + h2 - h4}, {r - w8, T + h2 - h4 + h8},
          {L + 2 * w4 - w8, T + h2 - h4 + h8}, {L + 2 * w4 - w8, T + h8}, {L + 2 * w4, T + h8}, {L + w4, T},
          {L, T + h8}, {L + w8, T + h8}}),
    Poly(11012, kRect,
         {{L, T + h4}, {L + w8, T + 2 * h4}, {L + w8, T + 2 * h4 - h8}, {L + w2 - w4 + w8, T + 2 * h4 - h8},
          {L + w2 - w4 + w8, b - h8}, {L + w2 - w4, b - h8}, {L + w2, b}, {L + w2 + w4, b - h8},
          {L + w2 + w4 - w8, b - h8}, {L + w2 + w4 - w8, T + 2 * h4 - h8}, {r - w8, T + 2 * h4 - h8},
          {r - w8, T + 2 * h4}, {r, T + h4}, {r - w8, T}, {r - w8, T + h8}, {L + w8, T + h8}, {L + w8, T}}),
    // The rightmost points of 11013 lie on the right edge itself (L + W), not on the last column.
    Poly(11013, kRect,
         {{L, T + h2}, {L + w8, T + h2 + h4}, {L + w8, T + h2 + h4 - h8}, {L + W - 2 * w4 + w8, T + h2 + h4 - h8},
          {L + W - 2 * w4 + w8, b - h8}, {L + W - 2 * w4, b - h8}, {L + W - w4, b}, {L + W, b - h8},
          {L + W - w8, b - h8}, {L + W - w8, T + h8}, {L + W, T + h8}, {L + W - w4, T}, {L + W - 2 * w4, T + h8},
          {L + W - 2 * w4 + w8, T + h8}, {L + W - 2 * w4 + w8, T + h2 - h4 + h8}, {L + w8, T + h2 - h4 + h8},
          {L + w8, T + h2 - h4}}),
    Poly(11014, kRect,
         {{L, T + h2},
          {L + w8, T + h2 + h4},
          {L + w8, T + h2 + h4 - h8},
          {L + w2 - w4 + w8, T + h2 + h4 - h8},
          {L + w2 - w4 + w8, b - h8},
          {L + w2 - w4, b - h8},
          {L + w2, b},
          {L + w2 + w4, b - h8},
          {L + w2 + w4 - w8, b - h8},
          {L + w2 + w4 - w8, T + h2 + h4 - h8},
          {r - w8, T + h2 + h4 - h8},
          {r - w8, T + h2 + h4},
          {r, T + h2},
          {r - w8, T + h2 - h4},
          {r - w8, T + h2 - h4 + h8},
          {L + w2 + w4 - w8, T + h2 - h4 + h8},
          {L + w2 + w4 - w8, T + h8},
          {L + w2 + w4, T + h8},
          {L + w2, T},
          {L + w2 - w4, T + h8},
          {L + w2 - w4 + w8, T + h8},
          {L + w2 - w4 + w8, T + h2 - h4 + h8},
          {L + w8, T + h2 - h4 + h8},
          {L + w8, T + h2 - h4}}),
};

}  // namespace

// Both IsShapeCode and DrawShapeOutline ask here, so a new row is at once recognised and drawn.
// LayOutShape needs no change either: a code that TakesWholeBox does not list is shrunk by half
// the border, for example by 2 on each side for a border of 5.
const PolygonShape *FindPolygonShape(uint32_t code) {
    // By reference, because the address of the row is returned: it points into the constant table
    // and stays valid for the whole run, while the address of a copy would dangle after the
    // return.
    for (const PolygonShape &s : kPolygons) {
        if (s.code == code) return &s;
    }
    // On null IsShapeCode answers false, while DrawShapeOutline draws nothing and still returns
    // EFX_SUCCESS, so its result does not tell an unknown code from a drawn one.
    return nullptr;
}

}  // namespace zefx::shapes
