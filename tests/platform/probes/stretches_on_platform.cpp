// The stretches run on the platform: efx/effects/stretches.cpp with its helpers built against the
// real API, called with a filled effect record. At every report the callback prints the
// destination: for each pixel the column and the row of the source pixel it shows (0..9,
// then a..z; '.' untouched), the two maps side by side. Then the stretching modes: a
// 4 x 1 source of black and white columns squeezed to 2 x 1 by the first step of 8000, in
// each mode the destination holds, and the mode read back afterwards.
// tests/efx/stretches_test.cpp expects the same pictures. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_effects.h"

using namespace zefx::effects;

static char Digit(int v) { return v < 10 ? char('0' + v) : char('a' + v - 10); }

struct Watch {
    Surface *dst;
    int reports = 0;
};

static int32_t WINAPI Print(int32_t nPercent, void *p) {
    Watch *w = static_cast<Watch *>(p);
    const Surface &d = *w->dst;
    printf("report %d: %d\n", w->reports++, nPercent);
    for (int y = 0; y < d.h; y++) {
        for (int x = 0; x < d.w; x++) {
            unsigned v = d.px(x, y);
            putchar((v & 0xFF) == 0x10 ? Digit(int(v >> 16)) : '.');
        }
        printf("  ");
        for (int x = 0; x < d.w; x++) {
            unsigned v = d.px(x, y);
            putchar((v & 0xFF) == 0x10 ? Digit(int(v >> 8 & 0xFF)) : '.');
        }
        putchar('\n');
    }
    return 1;
}

static int32_t WINAPI StopAfterFirstStep(int32_t n, void *) { return n == 0 ? 1 : 9; }

static void Run(int code, int w, int h, int step) {
    Surface dst(w, h), src(w, h);
    PaintCoordinates(src);
    SetStretchBltMode(dst.dc, COLORONCOLOR);
    printf("== %d on %dx%d, step %d (COLORONCOLOR)\n", code, w, h, step);
    Watch watch{&dst};
    Z_KrnSetStatusCallback(Print, &watch);
    EffectContext c = EffectRecord(dst.dc, src.dc, w, h, step, code);
    int k = code - 8004;
    int32_t r = code <= 8003 ? Stretch(&c) : StretchDigits(&c, k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    printf("result %d\n", r);
}

int main() {
    Run(8000, 10, 7, 4);
    Run(8001, 10, 7, 4);
    Run(8003, 3, 7, 4);
    Run(8031, 9, 7, 3);
    Run(8031, 1, 4, 1);
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
        Surface dst(4, 1, RGB(255, 0, 0)), src(4, 1);
        SetPixel(src.dc, 0, 0, RGB(0, 0, 0));
        SetPixel(src.dc, 2, 0, RGB(0, 0, 0));
        GdiFlush();
        SetStretchBltMode(dst.dc, mode);
        EffectContext c{};
        c.dst = dst.dc;
        c.src = src.dc;
        c.width = 4;
        c.height = 1;
        c.code = 8000;
        c.step = 2;
        c.rop = SRCCOPY;
        // Only the first step: stop at its report.
        Z_KrnSetStatusCallback(StopAfterFirstStep, nullptr);
        int32_t r = Stretch(&c);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        int after = GetStretchBltMode(dst.dc);
        printf("mode %d: result %d, mode after %d, pixels %06X %06X %06X %06X\n", mode, r, after, dst.px(0, 0),
               dst.px(1, 0), dst.px(2, 0), dst.px(3, 0));
    }
}
