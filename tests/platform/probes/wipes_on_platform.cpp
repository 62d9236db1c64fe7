// The strip, block and symmetric wipes run on the platform: efx/effects/wipes.cpp,
// efx/effects/symmetric.cpp and efx/effects/walks.cpp built against the real API and called with a
// filled effect record. At every report the callback notes the area (with a one-pixel
// margin): for the arrival maps, the step at which each pixel first showed the source
// (1..9, then a..z; '+' after the last report; '.' never); for the edge-bar frames, the
// whole picture ('.' old, 's' source, 'b' bar). tests/efx/wipes_test.cpp and
// tests/efx/symmetric_test.cpp expect the same. Also: what the drawing calls the bar relies on
// do with empty and negative sizes. Built with the
// effect library by scripts/probe, for the platform and natively.
#include "probe_kit.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

constexpr COLORREF kSource = RGB(0, 0, 255), kBar = RGB(255, 0, 0);

struct Watch {
    Surface *dst;
    int step = 0;
    std::vector<char> arrival;
    std::vector<std::string> frames;
    std::vector<int> reports;
};
Watch *g_watch;

char StepChar(int k) { return k < 10 ? static_cast<char>('0' + k) : static_cast<char>('a' + k - 10); }

std::string Frame(const Surface &s) {
    std::string out;
    for (int y = 0; y < s.h; y++) {
        for (int x = 0; x < s.w; x++) {
            unsigned v = s.px(x, y);
            out += v == 0x0000FF ? 's' : v == 0xFF0000 ? 'b' : '.';
        }
        out += '|';
    }
    return out;
}

int32_t WINAPI Note(int32_t nPercent, void *) {
    Watch &w = *g_watch;
    w.reports.push_back(nPercent);
    for (int i = 0; i < w.dst->w * w.dst->h; i++)
        if (w.arrival[i] == '.' && w.dst->px(i % w.dst->w, i / w.dst->w) == 0x0000FF) w.arrival[i] = StepChar(w.step);
    w.frames.push_back(Frame(*w.dst));
    w.step++;
    return 1;
}

void Run(int code, int W, int H, int S, int bar) {
    Surface dst(W + 2, H + 2), src(W + 2, H + 2, kSource);
    Watch w{&dst};
    w.arrival.assign(dst.w * dst.h, '.');
    g_watch = &w;
    Z_KrnSetStatusCallback(&Note, nullptr);
    EffectContext c{dst.dc, 1, 1, W, H, src.dc, 1, 1, code, S, SRCCOPY, 0, bar, kBar};
    int32_t r = code < 2022 ? Wipe(&c) : SymmetricWipe(&c);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    for (int i = 0; i < dst.w * dst.h; i++)
        if (w.arrival[i] == '.' && dst.px(i % dst.w, i / dst.w) == 0x0000FF) w.arrival[i] = '+';
    printf("code %d W %d H %d S %d bar %d -> %d, reports", code, W, H, S, bar, r);
    for (int p : w.reports) printf(" %d", p);
    printf("\n");
    if (bar != 0) {
        for (auto &f : w.frames) printf("  %s\n", f.c_str());
    } else {
        for (int y = 0; y < dst.h; y++) printf("  %.*s\n", dst.w, &w.arrival[y * dst.w]);
    }
    printf("  end %s\n", Frame(dst).c_str());
}

}  // namespace

int main() {
    // The edge bar.
    Run(2000, 10, 1, 4, 3);
    Run(2001, 10, 1, 4, 3);
    Run(2002, 2, 5, 2, 1);
    Run(2003, 2, 5, 2, 1);
    // Arrival maps.
    Run(2004, 3, 3, 3, 0);
    Run(2004, 7, 5, 2, 0);
    Run(2007, 7, 5, 2, 0);
    Run(2008, 4, 5, 2, 0);
    Run(2011, 5, 4, 2, 0);
    Run(2012, 10, 1, 3, 0);
    Run(2016, 5, 1, 3, 0);
    Run(2017, 8, 1, 3, 0);
    Run(2020, 4, 4, 2, 0);
    Run(2022, 10, 1, 2, 0);
    Run(2023, 11, 1, 2, 0);
    Run(2026, 11, 1, 2, 0);
    Run(2027, 8, 1, 2, 0);
    Run(2030, 6, 4, 2, 0);
    Run(2032, 6, 4, 2, 0);
    Run(2034, 7, 4, 2, 0);
    Run(2037, 6, 5, 2, 0);
    Run(2038, 5, 4, 2, 0);
    Run(2040, 10, 5, 3, 0);
    Run(2041, 6, 8, 2, 0);
    Run(2042, 6, 8, 2, 0);
    Run(2039, 4, 5, 2, 0);
    Run(2024, 1, 10, 2, 0);
    Run(2031, 6, 4, 2, 0);
    Run(2036, 6, 5, 2, 0);

    // What the bar's drawing calls do with empty and negative sizes.
    {
        Surface s(8, 1);
        HBITMAP a = CreateCompatibleBitmap(s.dc, 0, 5), b = CreateCompatibleBitmap(s.dc, -3, 2);
        BITMAP ba{}, bb{};
        GetObjectA(a, sizeof ba, &ba);
        GetObjectA(b, sizeof bb, &bb);
        printf("CreateCompatibleBitmap(0, 5): %s %ldx%ld bpp %d\n", a ? "made" : "null", ba.bmWidth, ba.bmHeight,
               ba.bmBitsPixel);
        printf("CreateCompatibleBitmap(-3, 2): %s %ldx%ld\n", b ? "made" : "null", bb.bmWidth, bb.bmHeight);
        DeleteObject(a);
        DeleteObject(b);
        Surface src(8, 1, kBar);
        BitBlt(s.dc, 5, 0, -3, 1, src.dc, 0, 0, SRCCOPY);
        printf("BitBlt at x 5, width -3:\n");
        s.dumpAscii();
    }
    return 0;
}
