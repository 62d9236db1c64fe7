// The pushes run on the platform: efx/effects/push.cpp with efx/effects/quadrant.cpp and the walks
// built against the real API, called with a filled effect record. At every report the
// callback prints the area, one character a pixel: for the "letters" view the coordinate
// along the push ('a'.. old picture, 'A'.. source; '?' a pixel from another row or column);
// for the "moves" view 'o' old, 'S' a source pixel at its home, or how far a source pixel
// still is from home (1..9). tests/efx/push_test.cpp expects the same frames. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_kit.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdlib>

using namespace zefx::effects;

// Area at (1, 1) on both surfaces with a one-pixel margin: old RGB(x, y, 0x20), source
// RGB(x, y, 0x10), margin black on the destination.
struct Watch {
    Surface *dst;
    int w, h;
    bool rows, letters;
};

static void Frame(const Watch &w) {
    for (int y = 0; y < w.h; y++) {
        for (int x = 0; x < w.w; x++) {
            unsigned v = w.dst->px(1 + x, 1 + y);
            int vx = int(v >> 16 & 0xFF) - 1, vy = int(v >> 8 & 0xFF) - 1, tag = int(v & 0xFF);
            char c = '#';
            if (w.letters) {
                bool same = w.rows ? vx == x : vy == y;
                int along = w.rows ? vy : vx;
                if (tag == 0x20) c = same ? char('a' + along) : '?';
                if (tag == 0x10) c = same ? char('A' + along) : '?';
            } else {
                if (tag == 0x20) c = 'o';
                if (tag == 0x10) {
                    int d = std::abs(vx - x) + std::abs(vy - y);
                    c = d == 0 ? 'S' : char('0' + (d > 9 ? 9 : d));
                }
            }
            putchar(c);
        }
        putchar('|');
    }
    putchar('\n');
}

static int32_t WINAPI Note(int32_t percent, void *p) {
    printf("%3d ", percent);
    Frame(*static_cast<Watch *>(p));
    return 1;
}

static void Run(int code, int w, int h, int step, bool rows, bool letters) {
    Surface dst(w + 2, h + 2), src(w + 2, h + 2);
    for (int y = 0; y < h + 2; y++)
        for (int x = 0; x < w + 2; x++) {
            bool inside = x >= 1 && y >= 1 && x <= w && y <= h;
            SetPixel(dst.dc, x, y, inside ? RGB(x, y, 0x20) : RGB(0, 0, 0));
            SetPixel(src.dc, x, y, RGB(x, y, 0x10));
        }
    GdiFlush();
    Watch watch{&dst, w, h, rows, letters};
    Z_KrnSetStatusCallback(Note, &watch);
    EffectContext c{};
    c.dst = dst.dc;
    c.src = src.dc;
    c.dstX = c.dstY = c.srcX = c.srcY = 1;
    c.width = w;
    c.height = h;
    c.code = code;
    c.step = step;
    c.rop = SRCCOPY;
    int32_t r = code < 5008 ? Push(&c) : PushDigits(&c, (code - 5008) / 64 % 4, (code - 5008) / 16 % 4,
                                                             (code - 5008) / 4 % 4, (code - 5008) % 4);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    bool margin = true;
    for (int y = 0; y < h + 2; y++)
        for (int x = 0; x < w + 2; x++)
            if ((x == 0 || y == 0 || x == w + 1 || y == h + 1) && dst.px(x, y) != 0) margin = false;
    printf("%d on %dx%d, step %d: result %d, margin %s\n", code, w, h, step, r, margin ? "untouched" : "CHANGED");
}

// Pass 1 of 2 of a stippled push: 5000 and 5100 with steps of 8 on a 16 x 16 area at (8, 8)
// of a white 32 x 32 surface, from a blue source, with the pass brush selected and the
// stipple's raster operation, as the entry runs the first pass. Prints the surface.
static void FirstPass(int code) {
    Surface dst(32, 32), src(32, 32);
    HBRUSH fill = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 32, 32};
    FillRect(src.dc, &all, fill);
    DeleteObject(fill);
    HBRUSH pass = CreatePassBrush(0, 1);
    HGDIOBJ old = SelectObject(dst.dc, pass);
    EffectContext c{};
    c.dst = dst.dc;
    c.src = src.dc;
    c.dstX = c.dstY = c.srcX = c.srcY = 8;
    c.width = c.height = 16;
    c.code = code;
    c.step = 8;
    c.rop = 0xCA0749;
    int32_t r = code < 5008 ? Push(&c) : PushDigits(&c, (code - 5008) / 64 % 4, (code - 5008) / 16 % 4,
                                                             (code - 5008) / 4 % 4, (code - 5008) % 4);
    DeleteObject(SelectObject(dst.dc, old));
    printf("%d, pass 1 of 2, step 8: result %d\n", code, r);
    dst.dumpAscii();
}

int main() {
    Run(5000, 10, 1, 4, false, true);
    Run(5001, 10, 1, 4, false, true);
    Run(5002, 1, 5, 2, true, true);
    Run(5003, 1, 5, 2, true, true);
    Run(5000, 10, 1, 50, false, true);
    Run(5004, 6, 5, 4, false, true);
    Run(5005, 6, 2, 4, false, true);
    Run(5006, 11, 3, 2, true, true);
    Run(5007, 2, 3, 2, true, true);
    Run(5035, 9, 7, 3, false, false);
    Run(5008, 1, 3, 1, false, false);
    Run(5178, 1, 3, 1, false, false);
    FirstPass(5000);
    FirstPass(5100);
    return 0;
}
