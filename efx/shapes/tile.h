// Tiling a picture over a rectangle.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

// Covers *pDstRect of hdcDst with copies of the *pSrcRect part of hdcSrc, combined by
// dwRop, row by row from the top-left corner; the tiles at the right and bottom edges are
// cut to fit. The tile's height is |bottom - top| of *pSrcRect. Returns 1, or -13 for a
// missing surface or rectangle, or a source rectangle with no width or height.
int32_t TilePicture(HDC hdcDst, const RECT *pDstRect, HDC hdcSrc, const RECT *pSrcRect, DWORD dwRop);
