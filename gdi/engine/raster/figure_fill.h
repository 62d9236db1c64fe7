// Filling a figure's rows straight onto the surface. Most figures are drawn with a solid brush
// or pen that copies its colour, on a colour surface that nothing but a rectangle clips: then
// each row of the figure is one run of stores, with no region built, copied or intersected
// first: the span writer's one-word runs (long ones through the C library's word fill), a
// large figure's rows in bands on the worker pool when the caller asked for threads
// (parallel.h). Anything else (patterns, mix modes, one-bit surfaces, clip regions, the
// reference paths) goes the general way, through a region and FillShape. The caller holds the
// surface's lock.
#pragma once

#include "gdi/engine/curves.h"
#include "gdi/objects.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zefx::gdi {

// Fills `shape` with the surface's brush.
void FillFigure(Dc &dc, const CurveShape &shape);
// Fills `shape` with one pixel word of the surface's depth (a pen's colour).
void FillFigureSolid(Dc &dc, const CurveShape &shape, uint32_t word);
// Fills a region (a polygon's interior) with the surface's brush.
void FillFigureRegion(Dc &dc, const Rgn &rgn);
// Fills boxes in band order (as the edge walker makes them) with the surface's brush.
void FillFigureBoxes(Dc &dc, const std::vector<pixman_box32_t> &boxes);

// The general way the calls above stand in for, always through a region.
void FillFigureThroughRegion(Dc &dc, const CurveShape &shape, const Brush *brush, const uint32_t *word);
// (FillFigureRegion's general way is FillShape itself.)
void FillFigureBoxesThroughRegion(Dc &dc, const std::vector<pixman_box32_t> &boxes);

}  // namespace zefx::gdi
