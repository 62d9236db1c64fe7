// The rolls run on the platform: efx/effects/roll.cpp and its helpers built against the real
// API, called with a filled effect record; at every report the callback prints, for every
// pixel of the area, which source pixel it shows ("sx,sy" as offsets in the area, '=' for
// its own source pixel, '.' for the old picture). tests/efx/roll_test.cpp expects the same
// pictures step by step. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_kit.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdio>

struct Watch {
    Surface *dst;
    int w, h, reports = 0;
};

// What px() reads back for the source pixel RGB(x, y, 0x10).
static int32_t WINAPI Print(int32_t nPercent, void *p) {
    Watch *w = static_cast<Watch *>(p);
    printf("report %d: %d\n", w->reports++, nPercent);
    for (int y = 0; y < w->h; y++) {
        for (int x = 0; x < w->w; x++) {
            unsigned v = w->dst->px(x, y);
            if ((v & 0xFF) != 0x10) printf(" .");
            else if (int(v >> 16) == x && int(v >> 8 & 0xFF) == y) printf(" =");
            else printf(" %u,%u", v >> 16, v >> 8 & 0xFF);
        }
        printf("\n");
    }
    return 1;
}

static void Run(int code, int w, int h, int step, int bar) {
    Surface dst(w, h), src(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) SetPixel(src.dc, x, y, RGB(x, y, 0x10));
    GdiFlush();
    Watch watch{&dst, w, h};
    Z_KrnSetStatusCallback(Print, &watch);
    EfxContext c{};
    c.hdcDst = dst.dc;
    c.hdcSrc = src.dc;
    c.nWidth = w;
    c.nHeight = h;
    c.nEffect = code;
    c.nStep = step;
    c.nBarWidth = bar;
    c.dwRop = SRCCOPY;
    printf("== %d on %dx%d, step %d, roll size %d\n", code, w, h, step, bar);
    int32_t r;
    if (code <= 7007) {
        r = EfxRoll(&c);
    } else {
        const int k = code - 7008;
        r = EfxRollDigits(&c, k / 64 % 4, k / 16 % 4, k / 4 % 4, k % 4);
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
