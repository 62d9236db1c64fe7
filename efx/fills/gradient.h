// The gradient fill's bands: the area they are laid out in and one painter per band shape.
// Each painter paints band i with the brush the caller selected.
#pragma once

#include "fills/draw.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::fills {

struct GradientArea {
    HDC hdc = nullptr;
    uint32_t style = 0;
    int64_t left = 0, top = 0, right = 0, bottom = 0;  // the rectangle's fields as given
    int64_t width = 0;   // right - left, keeping its sign
    int64_t height = 0;  // |bottom - top|: bands run from the top edge down
    int64_t bands = 0;
    Box visible;         // what the surface shows inside the clip; nothing outside it is drawn
    HRGN clip = nullptr; // the clip region selected for the call (the rectangle)
    double base = 0;     // angular sweep: the direction of band 0, in radians
    // Vertical strips on a memory surface: each band paints only these rows (at most 8
    // visible ones) and the rows below are copied from them once the bands are done, so
    // narrow strips are not filled row by row. Empty: every band paints all its rows.
    Box seed;
    int64_t seedCopyEnd = 0;  // the copies reach down to this row
};

// Paints band i of area.style. `nextFollows`: band i + 1 will be painted after it, so what
// that band covers of this one need not be painted.
using BandPainter = void (*)(const GradientArea &area, int64_t i, bool nextFollows);

// 1000..1003 straight strips, 1008..1011 mirrored strips, 3000 and 3001 concentric rectangles.
void PaintBoxBand(const GradientArea &area, int64_t i, bool nextFollows);
// Sets area.seed when the bands of area.style can be painted as a few rows and copied down.
void PlanStripRows(GradientArea &area);
// Copies the seed rows of the first `bandsPainted` bands down to the last visible row.
void FinishStripRows(const GradientArea &area, int64_t bandsPainted);
// 1004..1007 diagonal strips, 1012..1015 mirrored diagonal strips.
void PaintDiagonalBand(const GradientArea &area, int64_t i, bool nextFollows);
// 2000..2007 L-shaped bands round a corner.
void PaintCornerBand(const GradientArea &area, int64_t i, bool nextFollows);
// 4000 and 4001 concentric ellipses.
void PaintEllipseBand(const GradientArea &area, int64_t i, bool nextFollows);
// 5000..5007 angular sweep.
void PaintSweepBand(const GradientArea &area, int64_t i, bool nextFollows);
// The direction of band 0 of an angular-sweep style on a W x H area.
double SweepBaseAngle(uint32_t style, int64_t width, int64_t height);

}  // namespace zefx::fills
