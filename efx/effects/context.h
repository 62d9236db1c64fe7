// The effect record: what the effect-blit entry hands every effect routine, and the
// routines' shared tools that belong to the entry (the multi-pass stipple brush).
#pragma once

#include <zefx/platform.h>

#include <cstdint>

// Filled by Z_EfxEffectBlt for one call. Routines read it and write only the three edge-bar
// scratch fields; coordinates inside a routine are offsets from the area's top-left corner,
// the same on the source and the destination.
struct EfxContext {
    HDC hdcDst;          // destination surface
    int32_t nDstX;       // left edge of the area on the destination
    int32_t nDstY;       // top edge of the area on the destination
    int32_t nWidth;      // width of the area, never negative
    int32_t nHeight;     // height of the area, never negative
    HDC hdcSrc;          // surface the pixels come from (the composed scratch surface, if any)
    int32_t nSrcX;       // left edge of the area on hdcSrc
    int32_t nSrcY;       // top edge of the area on hdcSrc
    int32_t nEffect;     // effect code, 0 already taken as 1000
    int32_t nStep;       // step size in pixels, always positive
    DWORD dwRop;         // raster operation of every source and bar copy
    uint32_t nDelay;     // milliseconds to wait after each step
    int32_t nBarWidth;   // edge bar width (0: none), or the roll size of the roll effects
    COLORREF crBar;      // edge bar colour
    HDC hdcBar;          // scratch of the edge-bar routines: the bar's surface
    HBITMAP hbmBar;      // scratch: the bar's bitmap
    HGDIOBJ hbmBarOld;   // scratch: the bitmap hdcBar held before
};

// The 8 x 8 ordered-dither thresholds 0..63, row by row.
extern const uint32_t kEfxPassThresholds[64];

// The stipple of pass nPassIndex of nLastIndex + 1 (both counted from 0): a monochrome
// 8 x 8 pattern brush whose one-bits are the cells with thresholds in the pass's slice of
// 0..63, so that the passes together set every cell exactly once. Owned by the caller;
// null when it cannot be made.
HBRUSH CreatePassBrush(uint32_t nPassIndex, uint32_t nLastIndex);

// The brush's bitmap rows as CreateBitmap takes them: two bytes a row (one-bit pixels,
// leftmost in the top bit, padded to 16 bits), the second byte always 0.
void PassPatternBytes(uint32_t nPassIndex, uint32_t nLastIndex, uint8_t aBytes[16]);
