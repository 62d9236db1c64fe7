// The bitmap paint cases the comparison program and paint_on_platform.cpp both run: a kernel
// bitmap painted through transitions onto a surface and inside the bitmap's region, with and
// without clip rectangles (the source reaches past the bitmap's right edge).
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

struct PaintCase {
    const char *name;
    bool region, bitmap;
    int32_t effect;
    DWORD rop;
    bool srcClip, dstClip;
};

inline constexpr PaintCase kPaintCases[] = {
    {"paint dc code 0", false, true, 0, SRCCOPY, false, false},
    {"paint dc 2000 clips", false, true, 2000, SRCCOPY, true, true},
    {"paint dc invert", false, true, 1000, SRCINVERT, false, true},
    {"paint rgn 2000", true, true, 2000, SRCCOPY, true, false},
    {"paint rgn 12000", true, true, 12000, SRCCOPY, false, true},
    {"paint rgn no bitmap", true, false, 1000, SRCCOPY, false, false},
};

inline constexpr RECT kPaintSrc{0, 0, 12, 6}, kPaintSrcClip{2, 1, 8, 6}, kPaintDst{3, 2, 39, 20},
    kPaintDstClip{5, 3, 30, 19};

// The 9 x 6 bitmap the cases paint, a ramp in red and green.
inline void AllocatePaintBitmap(KernelBitmap &pb) {
    Z_KrnAllocateBitmap(&pb, 9, 6, 1);
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 9; x++) Z_KrnBitmapRow(&pb, y)[x] = static_cast<uint32_t>((x * 28) << 16 | (y * 40) << 8 | 0x50);
}
