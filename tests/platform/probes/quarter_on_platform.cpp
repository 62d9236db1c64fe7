// The quarter wipes run on the platform: efx/effects/quarter.cpp and efx/effects/quadrant.cpp built
// against the real API, called with a filled effect record; at every report the callback
// notes which destination pixels show the source, and the map of the step at which each
// pixel arrived is printed (1..9, then a..z; '.' never). tests/efx/quarter_test.cpp expects
// the same maps. Also: what an empty copy (width 0) does. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_effects.h"

#include <vector>

using namespace zefx::effects;

// What px() reads back for the source pixel RGB(x, y, 0x10).
static unsigned SourceColour(int x, int y) { return unsigned(x) << 16 | unsigned(y) << 8 | 0x10u; }

struct Watch {
    Surface *dst;
    int w, h, reports = 0;
    std::vector<int> arrived;
};

static int32_t WINAPI Note(int32_t, void *p) {
    Watch *w = static_cast<Watch *>(p);
    for (int y = 0; y < w->h; y++)
        for (int x = 0; x < w->w; x++)
            if (w->arrived[y * w->w + x] == 0 && w->dst->px(x, y) == SourceColour(x, y))
                w->arrived[y * w->w + x] = w->reports;
    w->reports++;
    return 1;
}

static void Run(int code, int d3, int d2, int d1, int d0, int w, int h, int step) {
    Surface dst(w, h), src(w, h);
    PaintCoordinates(src);
    Watch watch{&dst, w, h, 0, std::vector<int>(w * h, 0)};
    Z_KrnSetStatusCallback(Note, &watch);
    EffectContext c = EffectRecord(dst.dc, src.dc, w, h, step, code);
    int32_t r = QuarterWipe(&c, d3, d2, d1, d0);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    printf("%d on %dx%d, step %d: result %d, %d reports\n", code, w, h, step, r, watch.reports);
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            int s = watch.arrived[y * w + x];
            putchar(s <= 0 ? '.' : s <= 9 ? '0' + s : 'a' + s - 10);
        }
        putchar('\n');
    }
}

int main() {
    Run(2070, 0, 1, 2, 3, 8, 6, 2);
    Run(2298, 3, 3, 3, 3, 5, 5, 1);
    Run(2326, 4, 5, 6, 7, 8, 8, 2);
    Run(2554, 7, 7, 7, 7, 20, 20, 4);
    Run(2298, 3, 3, 3, 3, 1, 4, 1);
    // An empty copy: a width of 0 draws nothing.
    Surface dst(4, 2), src(4, 2, RGB(0, 0, 255));
    BOOL ok = BitBlt(dst.dc, 0, 0, 0, 2, src.dc, 0, 0, SRCCOPY);
    printf("BitBlt 0 x 2 = %d\n", ok);
    dst.dumpAscii();
}
