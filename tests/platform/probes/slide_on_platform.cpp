// The slides run on the platform: efx/effects/slide.cpp and its helpers built against the real
// API, called with a filled effect record; at every report the callback prints, for every
// pixel of the area, which source pixel it shows ("sx,sy" as offsets in the area, '=' for
// its own source pixel, '.' for the old picture). tests/efx/slide_test.cpp expects the same
// pictures step by step. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_effects.h"

#include <cstdio>

using namespace zefx::effects;

static void Run(int code, int w, int h, int step) {
    Surface dst(w, h), src(w, h);
    PaintCoordinates(src);
    OriginWatch watch{&dst, w, h};
    Z_KrnSetStatusCallback(OriginWatch::Print, &watch);
    EffectContext c = EffectRecord(dst.dc, src.dc, w, h, step, code);
    printf("== %d on %dx%d, step %d\n", code, w, h, step);
    int32_t r;
    if (code <= 6013) {
        r = Slide(&c);
    } else {
        const int k = code >= 6270 ? code - 6270 : code - 6014, bias = code >= 6270 ? 4 : 0;
        r = SlideDigits(&c, k / 64 % 4 + bias, k / 16 % 4 + bias, k / 4 % 4 + bias, k % 4 + bias);
    }
    Z_KrnSetStatusCallback(nullptr, nullptr);
    printf("result %d, %d reports\n", r, watch.reports);
}

int main() {
    Run(6004, 10, 7, 3);
    Run(6004, 7, 10, 3);
    Run(6007, 10, 7, 3);
    Run(6008, 10, 9, 2);
    Run(6011, 4, 5, 2);
    Run(6297, 9, 7, 3);
    Run(6270, 9, 1, 3);
    Run(6004, 0, 5, 1);
}
