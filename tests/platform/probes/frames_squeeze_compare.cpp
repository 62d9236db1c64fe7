// Frames, squeeze and zoom through the whole library on the platform: built with the effect
// sources as the DLL (as scripts/test-windows builds it) and run under Wine, and natively on
// zefx's layer; prints, per case, the result, the destination's hash at every report and at
// the end. The two printouts agreed on all 192 cases (codes 3000..3005, 9000, 9001; steps
// 1, 3, 7, 40; one and two passes; the default, COLORONCOLOR and HALFTONE stretching modes)
// except the intermediate pictures of 9000 at step 1 in HALFTONE mode from the third
// report on (the end pictures agree). That is the layer's HALFTONE shrink, not the effect
// nor the copy onto itself: tests/platform/probes/squeeze_halftone_step.cpp shows the platform and
// the layer parting by one in a channel on a few pixels of a plain 26 x 13 -> 24 x 11
// HALFTONE shrink, whether from the same surface or another.
#include "windows/seeded_surface.h"
#include <zefx/efx.h>
#include <zefx/kernel.h>
#include <cstdint>
#include <cstdio>
#include <vector>
using Surface = SeededSurface;
Surface *g_dst;
std::vector<uint32_t> hashes;
std::vector<int32_t> reports;
int32_t WINAPI Record(int32_t percent, void *) { reports.push_back(percent); hashes.push_back(g_dst->hash()); return 1; }
int main() {
    Z_KrnSetStatusCallback(Record, nullptr);
    for (int code : {3000, 3001, 3002, 3003, 3004, 3005, 9000, 9001})
        for (int step : {1, 3, 7, 40})
            for (int passes : {1, 2})
                for (int mode : {0, COLORONCOLOR, HALFTONE}) {
                    Surface dst(41, 23, 1), src(50, 30, 7);
                    if (mode) SetStretchBltMode(dst.dc, mode);
                    g_dst = &dst;
                    reports.clear(); hashes.clear();
                    int32_t r = Z_EfxEffectBlt(dst.dc, 3, 2, 30, 17, src.dc, 4, 5, code, step, 0, 1, passes, FALSE, 0, 0, 0, SRCCOPY);
                    std::printf("%d s%d p%d m%d result %d dst %08X reports", code, step, passes, mode, r, dst.hash());
                    for (size_t i = 0; i < reports.size(); i++) std::printf(" %d:%08X", reports[i], hashes[i]);
                    std::printf("\n");
                }
    Z_KrnSetStatusCallback(nullptr, nullptr);
}
