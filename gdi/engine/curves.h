// The pixels of curved figures (ellipses, rounded rectangles and the pies, chords and arcs cut
// from ellipses) as rows, and the chains of their outline pixels. The figure calls turn these
// into one region for the brush and one chain for the pen.
#pragma once

#include "gdi/engine/ellipse.h"
#include "gdi/objects.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <cstdint>
#include <vector>

namespace zefx::gdi {

// Figures with a side longer than this are not drawn (their outline alone would be millions
// of points); the platform, too, draws nothing for boxes near the 32-bit limits.
constexpr int64_t kCurveMaxSide = int64_t{1} << 20;

// Rows [top, bottom) all cover columns [left, right).
using CurveBand = EllipseBand;

// A figure's pixels, top to bottom; every row from the first band's top to the last band's
// bottom takes at least one pixel.
struct CurveShape {
    std::vector<CurveBand> bands;
    bool empty() const { return bands.empty(); }
};

// How far in from the box's left edge each row of the upper half of a `width` x `height`
// ellipse starts (rows 0 to (height - 1) / 2). The outline walk may never reach the tip rows
// of a tall, narrow ellipse: `tips` says what they get, -1 (no pixels, as the figures have
// it) or the middle column (as elliptic regions have it).
enum class EllipseTips { Empty, Middle };
bool EllipseInsets(int64_t width, int64_t height, EllipseTips tips, std::vector<int64_t> &insets);

// A filled ellipse taking the `width` x `height` pixels from (left, top).
bool EllipseShape(int64_t left, int64_t top, int64_t width, int64_t height, CurveShape &out);
// A rectangle of `width` x `height` pixels whose corners are the quarters of a
// `cornerW` x `cornerH` ellipse (already limited to the box); `tips` as for EllipseInsets.
bool RoundRectShape(int64_t left, int64_t top, int64_t width, int64_t height, int64_t cornerW,
                    int64_t cornerH, EllipseTips tips, CurveShape &out);
// A plain rectangle of pixels.
CurveShape RectShape(int64_t left, int64_t top, int64_t width, int64_t height);

// The part of `boxes` (in band order) inside `shape`, whose rows each take one span, as
// one-row boxes in band order: what intersecting their regions gives, without making either.
void BoxesWithinShape(const std::vector<pixman_box32_t> &boxes, const CurveShape &shape,
                      std::vector<pixman_box32_t> &out);
// The shape as a region (rows clamped to the 32-bit plane), built in one go from its bands.
void ShapeToRgn(const CurveShape &shape, Rgn &out);
// The pixels of the shape with a left, right, upper or lower neighbour outside it: where a
// one-pixel pen draws.
CurveShape ShapeEdge(const CurveShape &shape);
// The edge pixels as one chain, anticlockwise on the screen from the right end of row
// `startY` (or the nearest row the shape has), each a neighbour (sideways or diagonal) of the
// one before. Each pixel comes once, except where the chain has to come back out of a spike
// one row high. `closed` is false when the chain cannot come back to its start without
// retracing itself (a shape one pixel wide or high); the chain then carries one extra point
// past its end, so a pen that leaves each segment's last point out still draws the last pixel.
void ShapeEdgeChain(const CurveShape &shape, int64_t startY, std::vector<StrokePoint> &chain, bool &closed);

// The box of a figure from two corners given either way round, in 64 bits.
struct CurveBox {
    int64_t left, top, right, bottom;
    int64_t width() const { return right - left; }
    int64_t height() const { return bottom - top; }
    bool tooLarge() const { return width() > kCurveMaxSide || height() > kCurveMaxSide; }
};
CurveBox NormalisedBox(int x1, int y1, int x2, int y2);
// The box the centre of a wide pen runs along: a PS_INSIDEFRAME pen keeps all of its width
// inside the figure's box.
CurveBox PenBox(const CurveBox &box, const PenUse &pen);
// Whether a PS_INSIDEFRAME pen is wider than the box along either side.
bool PenCrossesBox(const CurveBox &box, const PenUse &pen);

// The figure of an ellipse in `box` drawn with `pen`: every pixel it covers (all of which the
// brush fills, the pen's then drawn over it) and the chain the pen follows. Pies, chords and
// arcs cut theirs from it.
struct EllipseFigure {
    CurveShape whole;
    std::vector<StrokePoint> chain;
    bool closed = false;
};
bool MakeEllipseFigure(const CurveBox &box, const PenUse &pen, EllipseFigure &out);

// Paints a figure: all of `whole` with the surface's brush, then the outline with `pen` over
// it (so mix modes see both): a solid one-pixel pen takes the edge pixels of `whole`, any
// other pen follows `chain`.
void PaintFigure(Dc &dc, const PenUse &pen, const CurveShape &whole, const std::vector<StrokePoint> &chain, bool closed);
// Whether PaintFigure draws `pen` along the chain (wide and dashed pens) rather than as the
// edge pixels (a solid one-pixel pen) or not at all: only then is the chain worth building.
bool PenFollowsChain(const PenUse &pen);

}  // namespace zefx::gdi
