// The bitmap paint and its shorthands run on the platform's drawing library (the effect
// code built as a DLL) and on zefx's own layer: for each case the result, a hash of the
// destination, a hash of the destination at every report, the clip box left behind and
// the reports. The two printouts must be the same; paint_shorthand_test.cpp records what
// they showed (the off-screen black past the bitmap's edge, the clip put back).
#include "probe_kit.h"
#include "windows/paint_cases.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdio>
#include <vector>

static std::vector<int32_t> reports;
static uint32_t stepsHash = 0;
static int32_t WINAPI Record(int32_t percent, void *pUserData) {
    reports.push_back(percent);
    stepsHash = (stepsHash ^ SurfaceHash(*static_cast<const Surface *>(pUserData))) * 16777619u;
    return 1;
}

int main() {
    KernelBitmap pb{};
    AllocatePaintBitmap(pb);
    for (const PaintCase &c : kPaintCases) {
        Surface ps(41, 23, RGB(9, 99, 199));
        RunPaintCase(c, pb, ps.dc, Record, &ps, reports, stepsHash, [&ps] { return SurfaceHash(ps); });
        if (c.name[6] == 'd' && c.effect == 0) ps.dumpAscii();
    }
    // The full paint: the example's rectangles scaled down by ten, and a multi-pass pass.
    KernelBitmap ex{};
    Z_KrnAllocateBitmap(&ex, 20, 10, 1);
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 20; x++) Z_KrnBitmapRow(&ex, y)[x] = static_cast<uint32_t>((x * 12) << 16 | (y * 25) << 8);
    const RECT exClip{5, 0, 15, 10}, exDst{1, 2, 41, 22};
    for (uint32_t pass : {1u, 2u}) {
        Surface s(44, 24);
        Z_KrnSetStatusCallback(Record, &s);
        reports.clear();
        stepsHash = 2166136261u;
        int32_t r = Z_EfxPaintBitmap(s.dc, &ex, nullptr, &exClip, &exDst, nullptr, 2000, 5, 0, pass, 2, FALSE, 0, 0,
                                     0, SRCCOPY);
        std::printf("paint bitmap pass %u result %d dst %08X steps %08X reports", pass, r, SurfaceHash(s), stepsHash);
        for (int32_t p : reports) std::printf(" %d", p);
        std::printf("\n");
    }
    Z_KrnSetStatusCallback(nullptr, nullptr);
    Z_KrnFreeBitmap(&ex);
    Z_KrnFreeBitmap(&pb);
    return 0;
}
