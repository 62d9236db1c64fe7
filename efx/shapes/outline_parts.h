// The pieces DrawShapeOutline is made of: the boxes shapes are fitted into, the table of
// plain polygon shapes, and the region shape.
#pragma once

#include "shapes/geometry.h"
#include "shapes/outline_terms.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::shapes {

// The box a shape takes its points from, centred in the rectangle it is drawn in.
enum class BoxKind : uint8_t {
    kRect,      // the rectangle itself
    kSquare,    // the largest square
    kNarrow,    // an equilateral triangle pointing left or right: width about sqrt(3)/2 of the height
    kFlat,      // pointing up or down, and the hexagon: height about sqrt(3)/2 of the width
    kPentagon,  // height about sin 72 degrees of the width
};
Box ShapeBox(BoxKind kind, const Box &rect);

constexpr int kMaxPolygonPoints = 24;

struct PolygonShape {
    uint32_t code = 0;
    BoxKind box = BoxKind::kRect;
    Fraction fw, fh;  // the fractions the fw and fh terms of the points stand for
    int count = 0;
    LinPoint points[kMaxPolygonPoints]{};
};

// The polygon shape of the code, or null.
const PolygonShape *FindPolygonShape(uint32_t code);

// Shape 6005: see DrawShapeOutline.
int32_t DrawRegionShape(HDC hdc, const Box &rect, const void *pShapeSource, const RECT *pCallerRect,
                        COLORREF crFrame, uint32_t uBorderStyle, int32_t nBorderWidth);

}  // namespace zefx::shapes
