// The last step of a filled figure: its interior with the brush, then its outlines with the pen.
// The caller holds the surface's lock.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <vector>

namespace zefx::gdi {

// Fills `interior` with the selected brush and draws each closed outline with `pen`. A wide
// pen's area is taken out of the fill first, so that a mix mode meets each pixel once, as on
// the platform; a cosmetic pen is drawn over the fill.
void FillAndOutline(Dc &dc, Rgn interior, const PenUse &pen, const std::vector<std::vector<StrokePoint>> &outlines);

// The window a figure on the surface needs computing in: the extents of the surface's
// drawable area (empty when there is nothing to draw on).
RECT FigureWindow(const Dc &dc);

}  // namespace zefx::gdi
