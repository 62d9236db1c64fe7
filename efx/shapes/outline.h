// The outlines of the shape codes: one figure drawn with whatever pen and brush the caller
// has selected (a rectangle, rounded rectangle, ellipse, pie or polygon), or for shape 6005
// a region fitted into the box.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

// Draws shape uShape inside *pRect of hdc with the selected pen and brush (the polygon
// fill mode is the caller's). Only shape 6005 uses the other arguments: pShapeSource is a
// region (HRGN) in the coordinates of *pCallerRect, scaled from *pCallerRect onto *pRect
// grown by nBorderWidth, painted with the selected brush and, when uBorderStyle and
// nBorderWidth are not 0, framed nBorderWidth wide in crFrame. An unknown code draws
// nothing. Returns 1; for 6005 also -13 when the source, the caller's rectangle or the box
// is unusable and -1 when its scratch objects cannot be made (nothing drawn either way).
int32_t DrawShapeOutline(HDC hdc, uint32_t uShape, const RECT *pRect, const void *pShapeSource,
                         const RECT *pCallerRect, COLORREF crFrame, uint32_t uBorderStyle, int32_t nBorderWidth);

// Whether uShape is one of the codes DrawShapeOutline draws.
bool IsShapeCode(uint32_t uShape);
