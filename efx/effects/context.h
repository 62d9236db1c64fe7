// The effect record: what the effect-blit entry hands every effect routine, and the
// routines' shared tools that belong to the entry (the multi-pass stipple brush).
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::effects {

// Filled by Z_EfxEffectBlt for one call and only read by the routines, which own whatever
// scratch surfaces they make; coordinates inside a routine are offsets from the area's
// top-left corner, the same on the source and the destination.
struct EffectContext {
    HDC dst;             // destination surface
    int32_t dstX;        // left edge of the area on the destination
    int32_t dstY;        // top edge of the area on the destination
    int32_t width;       // width of the area, never negative
    int32_t height;      // height of the area, never negative
    HDC src;             // surface the pixels come from (the composed scratch surface, if any)
    int32_t srcX;        // left edge of the area on src
    int32_t srcY;        // top edge of the area on src
    int32_t code;        // effect code, 0 already taken as 1000
    int32_t step;        // step size in pixels, always positive
    DWORD rop;           // raster operation of every source and bar copy
    uint32_t delay;      // milliseconds to wait after each step
    int32_t barWidth;    // edge bar width (0: none), or the roll size of the roll effects
    COLORREF barColour;  // edge bar colour
};

// The 8 x 8 ordered-dither thresholds 0..63, row by row.
extern const uint32_t kPassThresholds[64];

// The stipple of pass passIndex of lastIndex + 1 (both counted from 0): a monochrome
// 8 x 8 pattern brush whose one-bits are the cells with thresholds in the pass's slice of
// 0..63, so that the passes together set every cell exactly once. Owned by the caller;
// null when it cannot be made.
HBRUSH CreatePassBrush(uint32_t passIndex, uint32_t lastIndex);

// The brush's bitmap rows as CreateBitmap takes them: two bytes a row (one-bit pixels,
// leftmost in the top bit, padded to 16 bits), the second byte always 0.
void PassPatternBytes(uint32_t passIndex, uint32_t lastIndex, uint8_t bytes[16]);

}  // namespace zefx::effects
