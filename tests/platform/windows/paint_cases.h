// The bitmap paint cases the comparison program and paint_on_platform.cpp both run: a kernel
// bitmap painted through transitions onto a surface and inside the bitmap's region, with and
// without clip rectangles (the source reaches past the bitmap's right edge).
#pragma once

#include <zefx/kernel.h>

#include <cstdint>
#include <cstdio>
#include <vector>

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

// Runs case c on the surface `dc` (given a clip region of its own first, which the call must
// put back) with `record` as the status callback, then prints the case's line: the result,
// hashNow() of the destination, the steps' hash and the percents `record` collected in
// `reports` and `stepsHash`, and the clip box left behind.
template <class HashNow>
void RunPaintCase(const PaintCase &c, KernelBitmap &pb, HDC dc, StatusCallback record, void *user,
                  std::vector<int32_t> &reports, uint32_t &stepsHash, HashNow hashNow) {
    HRGN own = CreateRectRgn(1, 1, 35, 22);
    SelectClipRgn(dc, own);
    DeleteObject(own);
    Z_KrnSetStatusCallback(record, user);
    reports.clear();
    stepsHash = 2166136261u;
    auto call = c.region ? Z_PaintRgnDCEffect : Z_PaintDCEffect;
    int32_t r = call(dc, c.bitmap ? &pb : nullptr, &kPaintSrc, c.srcClip ? &kPaintSrcClip : nullptr, &kPaintDst,
                     c.dstClip ? &kPaintDstClip : nullptr, c.rop, c.effect);
    RECT box;
    int kind = GetClipBox(dc, &box);
    std::printf("%-20s result %d dst %08X steps %08X clip %d %d %d %d %d reports", c.name, r, hashNow(), stepsHash, kind,
                static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.right),
                static_cast<int>(box.bottom));
    for (int32_t p : reports) std::printf(" %d", p);
    std::printf("\n");
}
