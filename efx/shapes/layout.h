// Where the parts of a 3D shape go: the option rules (which bevels and shadow exist, and
// their colours) and the rectangles the composition draws in, all in the coordinates of
// the work surface, whose origin is the destination rectangle's top-left corner.
#pragma once

#include "shapes/geometry.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::shapes {

// The arguments that shape the layout, as the caller passed them (widths not negative).
struct ShapeRequest {
    uint32_t uShape;
    int64_t width, height;  // of the destination rectangle, both positive
    uint32_t uBorderStyle;
    int64_t borderWidth;
    uint32_t uInnerBevel;
    int64_t innerWidth;
    COLORREF crInnerTopLeft, crInnerBottomRight;
    uint32_t uOuterBevel;
    int64_t outerWidth;
    COLORREF crOuterTopLeft, crOuterBottomRight;
    int64_t shadowX, shadowY;
};

struct ShapeLayout {
    bool rectangular;  // squares and rectangles: their bevels get corner patches
    bool shadow;
    int64_t outer, inner;  // bevel widths, 0 where the bevel does not exist
    COLORREF outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    Box whole;  // S, the whole area
    Box shape;  // rcA, the shape's rectangle
    Box box;    // rcC, the shape's box inside the outer bevel
    Box inside; // rcD, inside the inner bevel
    Box tiles;  // rcP, where the picture's tiles start: inside the shadow, bevels and border
    int64_t shadowX, shadowY;    // the shadow's offset as asked
    int64_t shadowDx, shadowDy;  // the shadow's offset from rcC for shapes other than squares and rectangles
};

ShapeLayout LayOutShape(const ShapeRequest &request);

// Whether the shape takes its whole box: the figures an inside-frame pen keeps inside
// their rectangle (squares, rectangles, their rounded forms, circles and ellipses). The
// others shrink by half the border, so an outline centred on their points stays inside.
bool TakesWholeBox(uint32_t uShape);

}  // namespace zefx::shapes
