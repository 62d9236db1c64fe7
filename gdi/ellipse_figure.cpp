// Ellipse: the brush fills it, the pen draws its edge over the brush. With no pen the ellipse
// fills the whole box; a one-pixel pen takes the edge pixels of that same ellipse.
// Boxes with a side of one or two pixels are drawn as the rectangles they almost are.
#include "gdi/curve_call.h"
#include "gdi/engine/curves.h"

using namespace zefx::gdi;

namespace zefx::gdi {

bool MakeEllipseFigure(const CurveBox &box, const PenUse &pen, EllipseFigure &out) {
    const int64_t w = box.width(), h = box.height();
    if (pen.kind == PenUse::Kind::Null) {
        // A thin box fills the rectangle one pixel smaller, as a null-pen rectangle does.
        if (w <= 2 || h <= 2)
            out.whole = RectShape(box.left, box.top, w - 1, h - 1);
        else if (!EllipseShape(box.left, box.top, w, h, out.whole))
            return false;
        return true;
    }
    const CurveBox line = PenBox(box, pen);
    if (line.tooLarge()) return false;  // a frame pen of a million pixels across the box
    const int64_t lw = line.width(), lh = line.height();
    // A frame pen wider than the box has its centre run round the rectangle it crossed over.
    const bool crossed = PenCrossesBox(box, pen);
    if (lw <= 2 || lh <= 2 || crossed) {
        // A one-pixel pen draws nothing for a single pixel; a wide pen draws its dot there.
        if (lw * lh > 1 || pen.kind == PenUse::Kind::Wide) out.whole = RectShape(line.left, line.top, lw, lh);
    } else if (!EllipseShape(line.left, line.top, lw, lh, out.whole)) {
        return false;
    }
    // The outline starts on the right of the middle row; an ellipse drawn as the rectangle it
    // almost is starts at its top right corner, as rectangles do.
    const bool square = lw <= 2 || lh <= 2 || crossed;
    if (PenFollowsChain(pen)) ShapeEdgeChain(out.whole, square ? line.top : line.top + (lh - 1) / 2, out.chain, out.closed);
    return true;
}

}  // namespace zefx::gdi

extern "C" {

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    return DrawCurveFigure(hdc, left, top, right, bottom, [&](Dc &surface, const CurveBox &box, const PenUse &pen) {
        EllipseFigure figure;
        if (!MakeEllipseFigure(box, pen, figure)) return;
        PaintFigure(surface, pen, figure.whole, figure.chain, figure.closed);
    });
}

}  // extern "C"
