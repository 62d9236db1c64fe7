// The rolls run on the platform: efx/effects/roll.cpp and its helpers built against the real
// API, called with a filled effect record; at every report the callback prints, for every
// pixel of the area, which source pixel it shows ("sx,sy" as offsets in the area, '=' for
// its own source pixel, '.' for the old picture). tests/efx/roll_test.cpp expects the same
// pictures step by step. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_effects.h"

#include <cstdio>

using namespace zefx::effects;

static void Run(int code, int w, int h, int step, int bar) {
    Surface dst(w, h), src(w, h);
    PaintCoordinates(src);
    OriginWatch watch{&dst, w, h};
    Z_KrnSetStatusCallback(OriginWatch::Print, &watch);
    EffectContext c = EffectRecord(dst.dc, src.dc, w, h, step, code);
    c.barWidth = bar;
    printf("== %d on %dx%d, step %d, roll size %d\n", code, w, h, step, bar);
    int32_t r;
    if (code <= 7007) {
        r = Roll(&c);
    } else {
        const int k = code - 7008;
        r = RollDigits(&c, k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4);
    }
    Z_KrnSetStatusCallback(nullptr, nullptr);
    printf("result %d, %d reports\n", r, watch.reports);
}

int main() {
    Run(7000, 6, 1, 1, 2);
    Run(7000, 30, 1, 1, 0);
    Run(7004, 6, 7, 1, 2);
    Run(7006, 3, 6, 1, 2);
    Run(7035, 9, 7, 3, 2);
    Run(7000, 12, 2, 1, -1);
}
