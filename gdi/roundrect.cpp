// Rounded rectangles, drawn and as regions. The corners are the quarters of an ellipse of the
// given corner size (its sign ignored, and no larger than the box); corners two pixels or
// less across leave a plain rectangle.
#include "gdi/curve_call.h"
#include "gdi/engine/curves.h"

#include <algorithm>
#include <cstdlib>

using namespace zefx::gdi;

namespace {

// The tips a corner's outline walk never reaches (corners much taller than wide, or the
// reverse) take no pixels in the drawn figure, as an ellipse's; a region gives them the middle
// column, as elliptic regions do.
bool RoundedShape(int64_t left, int64_t top, int64_t w, int64_t h, int cornerW, int cornerH, EllipseTips tips,
                  CurveShape &out) {
    const int64_t cw = std::min<int64_t>(std::llabs(int64_t{cornerW}), w);
    const int64_t ch = std::min<int64_t>(std::llabs(int64_t{cornerH}), h);
    if (cw > kCurveMaxSide || ch > kCurveMaxSide) return false;
    if (cw <= 2 || ch <= 2) {
        out = RectShape(left, top, w, h);
        return true;
    }
    return RoundRectShape(left, top, w, h, cw, ch, tips, out);
}

}  // namespace

extern "C" {

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    return DrawCurveFigure(hdc, left, top, right, bottom, [&](Dc &surface, const CurveBox &box, const PenUse &pen) {
        CurveShape whole;
        std::vector<StrokePoint> chain;
        bool closed = false;
        const int64_t cw = std::llabs(int64_t{width}), ch = std::llabs(int64_t{height});
        if (pen.kind == PenUse::Kind::Null) {
            // Square corners with no pen fill the box one pixel smaller, as Rectangle does.
            const bool square = std::min(cw, box.width()) <= 2 || std::min(ch, box.height()) <= 2;
            const int64_t shrink = square ? 1 : 0;
            if (!RoundedShape(box.left, box.top, box.width() - shrink, box.height() - shrink, width, height, EllipseTips::Empty, whole))
                return;
            PaintFigure(surface, pen, whole, chain, closed);
            return;
        }
        const CurveBox line = PenBox(box, pen);
        if (line.tooLarge()) return;  // a frame pen of a million pixels across the box
        // A frame pen wider than the box runs round the rectangle it crossed over, as an ellipse's.
        const bool crossed = PenCrossesBox(box, pen);
        if (crossed)
            whole = RectShape(line.left, line.top, line.width(), line.height());
        else if (!RoundedShape(line.left, line.top, line.width(), line.height(), width, height, EllipseTips::Empty, whole))
            return;
        // The chain starts at the foot of the upper right corner's curve.
        const int64_t corner = std::min<int64_t>(ch, line.height());
        const bool square = crossed || corner <= 2 || std::min<int64_t>(cw, line.width()) <= 2;
        if (PenFollowsChain(pen)) ShapeEdgeChain(whole, line.top + (square ? 0 : (corner - 1) / 2), chain, closed);
        PaintFigure(surface, pen, whole, chain, closed);
    });
}

HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h) {
    // The region's right and bottom edges lie outside it, as for elliptic regions.
    const CurveBox box = NormalisedBox(x1, y1, x2, y2);
    CurveShape shape;
    if (box.width() > 0 && box.height() > 0 &&
        !RoundedShape(box.left, box.top, box.width() - 1, box.height() - 1, w, h, EllipseTips::Middle, shape))
        return nullptr;  // corners too large to trace
    auto region = std::make_shared<Region>();
    ShapeToRgn(shape, region->rgn);
    return Register<HRGN>(std::move(region));
}

}  // extern "C"
