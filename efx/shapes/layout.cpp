#include "shapes/layout.h"

#include <zefx/shapes.h>

namespace zefx::shapes {

bool TakesWholeBox(uint32_t uShape) {
    switch (uShape) {
    case EFX_SHAPE_SQUARE:
    case EFX_SHAPE_ROUNDED_SQUARE:
    case EFX_SHAPE_RECTANGLE:
    case EFX_SHAPE_ROUNDED_RECTANGLE:
    case EFX_SHAPE_CIRCLE:
    case EFX_SHAPE_ELLIPSE:
        return true;
    default:
        return false;
    }
}

ShapeLayout LayOutShape(const ShapeRequest &q) {
    ShapeLayout l{};
    l.rectangular = q.uShape == EFX_SHAPE_SQUARE || q.uShape == EFX_SHAPE_RECTANGLE;
    l.shadow = q.shadowX != 0 || q.shadowY != 0;
    // Mode 1 swaps a bevel's colours, so the same call draws it sunken instead of raised.
    l.outer = q.uOuterBevel == 0 ? 0 : q.outerWidth;
    bool outerSwapped = q.uOuterBevel == 1;
    l.outerTopLeft = outerSwapped ? q.crOuterBottomRight : q.crOuterTopLeft;
    l.outerBottomRight = outerSwapped ? q.crOuterTopLeft : q.crOuterBottomRight;
    // The inner bevel lies inside the border of a square or rectangle.
    bool hasInner = l.rectangular && q.uBorderStyle != 0 && q.uInnerBevel != 0;
    l.inner = hasInner ? q.innerWidth : 0;
    bool innerSwapped = q.uInnerBevel == 1;
    l.innerTopLeft = innerSwapped ? q.crInnerBottomRight : q.crInnerTopLeft;
    l.innerBottomRight = innerSwapped ? q.crInnerTopLeft : q.crInnerBottomRight;

    l.whole = {0, 0, q.width, q.height};
    // The shadow takes room on its own side.
    Box a = l.whole;
    if (q.shadowX < 0) a.left -= q.shadowX;
    if (q.shadowX > 0) a.right -= q.shadowX;
    if (q.shadowY < 0) a.top -= q.shadowY;
    if (q.shadowY > 0) a.bottom -= q.shadowY;
    a = a.Inflate(-l.outer, -l.outer);
    l.box = a;
    // Outlines centred on their edges keep half the pen inside the box.
    if (!TakesWholeBox(q.uShape)) a = a.Inflate(-(q.borderWidth >> 1), -(q.borderWidth >> 1));
    l.shape = a;
    l.inside = a.Inflate(-l.inner, -l.inner);
    int64_t inset = l.outer + q.borderWidth + l.inner;
    l.tiles = l.whole.Offset(q.shadowX < 0 ? -q.shadowX : 0, q.shadowY < 0 ? -q.shadowY : 0).Offset(inset, inset);
    l.shadowX = q.shadowX;
    l.shadowY = q.shadowY;
    l.shadowDx = q.shadowX < 0 ? q.shadowX - l.outer : q.shadowX > 0 ? l.outer + q.shadowX : 0;
    l.shadowDy = q.shadowY < 0 ? q.shadowY - l.outer : q.shadowY > 0 ? l.outer + q.shadowY : 0;
    return l;
}

}  // namespace zefx::shapes
