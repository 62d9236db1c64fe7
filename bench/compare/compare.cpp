// One set of timed calls, built twice: natively on zefx's own drawing layer, and as a
// 32-bit Windows program calling the effect DLL on the platform's drawing library (run
// under Wine). Each case is warmed up, then run several times; the program prints the best
// and the median time of one call, so a script can lay the two builds side by side.
//
//   compare list                       the case names, one a line (with a tab and what it stands for)
//   compare run [--threads N] PREFIX...  runs every case whose name starts with one of the
//                                      prefixes (natively with N drawing threads, default 1)
//   compare traffic PREFIX...          (the counting build only) each case once, untimed,
//                                      counting the bytes its transfers must move
//
// Output of `run`, one line a case: "case NAME best_ms median_ms runs"; of `traffic`:
// "traffic NAME bytes_read bytes_written transfers".
#include "testkit.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>
#if !defined(_WIN32)
#include <zefx/transition.h>
#endif
#if defined(ZEFX_BENCH_TRAFFIC)
#include "traffic.h"
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <time.h>
#endif

namespace {

constexpr int kW = 1920, kH = 1080;

// Seconds on the process's high-resolution clock: the platform's performance counter in
// the Windows build, the monotonic clock natively.
double Now() {
#if defined(_WIN32)
    static const double kPeriod = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return 1.0 / static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * kPeriod;
#else
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
#endif
}

// A full-size surface of varied pixels, so no copy can be mistaken for a fill.
struct Frame : zefx::test::Surface {
    Frame(int width, int height, uint32_t seed) : zefx::test::Surface(width, height) {
        for (int i = 0; i < w * h; i++) bits[i] = ((static_cast<uint32_t>(i) + seed) * 2654435761u >> 8) & 0xFFFFFF;
        GdiFlush();
    }
};

struct Case {
    std::string name;
    int callsPerRun;              // calls inside one timed run; the time printed is per call
    std::function<void()> setUp;  // once, untimed (may be empty)
    std::function<void()> call;
    std::function<void()> tearDown;
    std::string what = "";  // for the table: the class an effect code stands for
};

// One representative code of every line of the effect dispatch, with the class it stands for.
struct Representative {
    int32_t code;
    const char *what;
};
constexpr Representative kEffects[] = {
    {1000, "plain copy"},
    {2000, "strip wipe"},
    {2004, "block wipe"},
    {2022, "symmetric wipe"},
    {2070, "quarter wipe"},
    {2326, "quarter wipe, upper digits"},
    {3000, "frame"},
    {4000, "radial sweep"},
    {5000, "push"},
    {5035, "push, by digits"},
    {6001, "slide"},
    {6100, "slide, by digits"},
    {6297, "slide, upper digits"},
    {7000, "roll"},
    {7035, "roll, by digits"},
    {8000, "stretch"},
    {8031, "stretch, by digits"},
    {9000, "squeeze"},
    {9001, "zoom"},
    {10000, "repeated strips"},
    {11002, "line blinds"},
    {12005, "dissolve"},
    {13004, "checkerboard"},
    {14005, "snake / spiral"},
    {15001, "circle reveal"},
    {16010, "ellipse reveal"},
};

// The surfaces every case shares; made once, so no case pays for another's allocation.
struct Surfaces {
    Frame src{kW, kH, 7}, dst{kW, kH, 1};
    Frame half{kW / 2, kH / 2, 3};
};

std::vector<Case> AllCases(Surfaces &s) {
    std::vector<Case> cases;
    HDC dst = s.dst.dc, src = s.src.dc;

    // The floor: one pass over every pixel of a frame.
    cases.push_back({"floor/memcpy", 1, {}, [&s] {
                         std::memcpy(s.dst.bits, s.src.bits, size_t{kW} * kH * 4);
                     }, {}});

    for (const Representative &r : kEffects)
        for (int32_t step : {1, 8, 32}) {
            int32_t code = r.code;
            cases.push_back({"fx/" + std::to_string(code) + "/" + std::to_string(step), 1, {}, [=] {
                                 int32_t res = Z_EfxEffectBlt(dst, 0, 0, kW, kH, src, 0, 0, code, step, 0, 1, 1, FALSE,
                                                              RGB(1, 2, 3), 0, 0, SRCCOPY);
                                 if (res != EFX_SUCCESS) std::fprintf(stderr, "effect %d failed: %d\n", code, res);
                             }, {}, r.what});
        }

    cases.push_back({"gdi/bitblt-full", 1, {}, [=] { BitBlt(dst, 0, 0, kW, kH, src, 0, 0, SRCCOPY); }, {}});
    cases.push_back({"gdi/bitblt-8x8", 20000, {}, [=] {
                         // Spread over the frame, as the block effects place their cells.
                         static int i = 0;
                         int x = (i * 8) % (kW - 8), y = (i * 8 / (kW - 8) * 8) % (kH - 8);
                         i++;
                         BitBlt(dst, x, y, 8, 8, src, x, y, SRCCOPY);
                     }, {}});
    cases.push_back({"gdi/bitblt-1x1080", 2000, {}, [=] {
                         static int x = 0;
                         x = (x + 1) % kW;
                         BitBlt(dst, x, 0, 1, kH, src, x, 0, SRCCOPY);
                     }, {}});

    // 0xCA0749 (the source where the pattern is set, the destination elsewhere) through a
    // one-bit 8 x 8 pattern brush, as the multi-pass stipple draws.
    static HBRUSH stipple = nullptr;
    static HGDIOBJ oldBrush = nullptr;
    cases.push_back({"gdi/rop-ca0749-full", 1,
                     [=] {
                         static const uint8_t bytes[16] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                                                           0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
                         HBITMAP bm = CreateBitmap(8, 8, 1, 1, bytes);
                         stipple = CreatePatternBrush(bm);
                         DeleteObject(bm);
                         oldBrush = SelectObject(dst, stipple);
                     },
                     [=] { BitBlt(dst, 0, 0, kW, kH, src, 0, 0, 0xCA0749); },
                     [=] {
                         SelectObject(dst, oldBrush);
                         DeleteObject(stipple);
                     }});

    static HBRUSH hatch = nullptr;
    cases.push_back({"gdi/patblt-hatch-full", 1,
                     [=] {
                         hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 40, 40));
                         oldBrush = SelectObject(dst, hatch);
                     },
                     [=] { PatBlt(dst, 0, 0, kW, kH, PATCOPY); },
                     [=] {
                         SelectObject(dst, oldBrush);
                         DeleteObject(hatch);
                     }});

    // The surface's own stretch mode (the one the stretch effects draw with).
    HDC half = s.half.dc;
    cases.push_back({"gdi/stretchblt-up", 1, {}, [=] {
                         StretchBlt(dst, 0, 0, kW, kH, half, 0, 0, kW / 2, kH / 2, SRCCOPY);
                     }, {}});
    cases.push_back({"gdi/stretchblt-down", 1, {}, [=] {
                         StretchBlt(half, 0, 0, kW / 2, kH / 2, src, 0, 0, kW, kH, SRCCOPY);
                     }, {}});

    cases.push_back({"gdi/bitblt-elliptic-clip", 1,
                     [=] {
                         HRGN rgn = CreateEllipticRgn(0, 0, kW, kH);
                         SelectClipRgn(dst, rgn);  // the surface keeps its own copy
                         DeleteObject(rgn);
                     },
                     [=] { BitBlt(dst, 0, 0, kW, kH, src, 0, 0, SRCCOPY); },
                     [=] { SelectClipRgn(dst, nullptr); }});

    static HBRUSH solid = nullptr;
    auto selectSolid = [=] {
        solid = CreateSolidBrush(RGB(30, 160, 90));
        oldBrush = SelectObject(dst, solid);
    };
    auto dropSolid = [=] {
        SelectObject(dst, oldBrush);
        DeleteObject(solid);
    };

    // Each figure twice: over the whole frame, and as a 32 x 32 figure stepped over the frame,
    // where what a call costs before its first pixel is most of it.
    struct Figure {
        const char *name;
        std::function<void(HDC, int, int, int, int)> draw;  // within the box (x, y, w, h)
    };
    const Figure figures[] = {
        {"ellipse", [](HDC dc, int x, int y, int w, int h) { Ellipse(dc, x, y, x + w, y + h); }},
        {"roundrect", [](HDC dc, int x, int y, int w, int h) { RoundRect(dc, x, y, x + w, y + h, w / 5, h / 4); }},
        // All of the ellipse but its upper-right quarter.
        {"pie", [](HDC dc, int x, int y, int w, int h) { Pie(dc, x, y, x + w, y + h, x + w / 2, y, x + w, y + h / 2); }},
        {"chord", [](HDC dc, int x, int y, int w, int h) { Chord(dc, x, y, x + w, y + h, x + w, y + h / 3, x, y); }},
        {"arc", [](HDC dc, int x, int y, int w, int h) { Arc(dc, x, y, x + w, y + h, x + w, y + h / 2, x, y + h); }},
        {"polygon-star", [](HDC dc, int x, int y, int w, int h) {
             // A five-pointed star, its centre left open (ALTERNATE).
             const POINT star[5] = {{x + w / 2, y}, {x + w * 127 / 160, y + h}, {x + w / 32, y + h * 41 / 108},
                                    {x + w * 31 / 32, y + h * 41 / 108}, {x + w * 33 / 160, y + h}};
             Polygon(dc, star, 5);
         }},
    };
    // A 32 x 32 box stepped across the frame, so the calls do not all touch the same lines.
    auto smallBox = [](int &x, int &y) {
        static int i = 0;
        x = (i * 37) % (kW - 32);
        y = (i * 37 / (kW - 32) * 32 + i * 5) % (kH - 32);
        i++;
    };
    for (const Figure &f : figures) {
        auto draw = f.draw;
        std::string name = f.name;
        // The star kept its old name, so earlier tables line up.
        cases.push_back({"gdi/" + name + (name == "polygon-star" ? "" : "-full"), 1, selectSolid,
                         [=] { draw(dst, 0, 0, kW, kH); }, dropSolid});
        cases.push_back({"gdi/" + name + "-32", 2000, selectSolid, [=] {
                             int x, y;
                             smallBox(x, y);
                             draw(dst, x, y, 32, 32);
                         }, dropSolid});
    }

    // A 9-pixel round pen round an ellipse (hollow brush): the wide-pen outline alone.
    static HPEN widePen = nullptr;
    static HGDIOBJ oldPen = nullptr;
    auto selectWidePen = [=] {
        widePen = CreatePen(PS_SOLID, 9, RGB(200, 30, 40));
        oldPen = SelectObject(dst, widePen);
        oldBrush = SelectObject(dst, GetStockObject(NULL_BRUSH));
    };
    auto dropWidePen = [=] {
        SelectObject(dst, oldPen);
        SelectObject(dst, oldBrush);
        DeleteObject(widePen);
    };
    cases.push_back({"gdi/widepen-ellipse-full", 1, selectWidePen, [=] { Ellipse(dst, 8, 8, kW - 8, kH - 8); },
                     dropWidePen});
    cases.push_back({"gdi/widepen-ellipse-32", 1000, selectWidePen, [=] {
                         int x, y;
                         smallBox(x, y);
                         Ellipse(dst, x, y, x + 32, y + 32);
                     }, dropWidePen});

    // An elliptic region made once and filled with a brush, as the reveals paint theirs.
    static HRGN elliptic = nullptr;
    auto makeRegion = [=](int w, int h) {
        return [=] {
            elliptic = CreateEllipticRgn(0, 0, w, h);
            solid = CreateSolidBrush(RGB(30, 160, 90));
        };
    };
    auto dropRegion = [=] {
        DeleteObject(elliptic);
        DeleteObject(solid);
    };
    cases.push_back({"gdi/fillrgn-elliptic-full", 1, makeRegion(kW, kH), [=] { FillRgn(dst, elliptic, solid); },
                     dropRegion});
    cases.push_back({"gdi/fillrgn-elliptic-32", 2000, makeRegion(32, 32), [=] {
                         int x, y;
                         smallBox(x, y);
                         OffsetRgn(elliptic, x, y);
                         FillRgn(dst, elliptic, solid);
                         OffsetRgn(elliptic, -x, -y);
                     }, dropRegion});

    static HFONT font = nullptr;
    static HGDIOBJ oldFont = nullptr;
    cases.push_back({"gdi/textout-line", 200,
                     [=] {
                         font = CreateFontA(-24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
                         oldFont = SelectObject(dst, font);
                         SetBkMode(dst, TRANSPARENT);
                     },
                     [=] {
                         static int line = 0;
                         static const char text[] = "The quick brown fox jumps over the lazy dog 0123456789";
                         TextOutA(dst, 20, 20 + (line++ % 40) * 26, text, static_cast<int>(sizeof text - 1));
                     },
                     [=] {
                         SetBkMode(dst, OPAQUE);
                         SelectObject(dst, oldFont);
                         DeleteObject(font);
                     }});
    // A word in a 32 x 32 box, and a paragraph wrapped over the frame.
    auto selectFont = [=] {
        font = CreateFontA(-24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
        oldFont = SelectObject(dst, font);
        SetBkMode(dst, TRANSPARENT);
    };
    auto dropFont = [=] {
        SetBkMode(dst, OPAQUE);
        SelectObject(dst, oldFont);
        DeleteObject(font);
    };
    cases.push_back({"gdi/textout-32", 2000, selectFont, [=] {
                         int x, y;
                         smallBox(x, y);
                         TextOutA(dst, x, y, "Ag", 2);
                     }, dropFont});
    cases.push_back({"gdi/drawtext-full", 20, selectFont, [=] {
                         static const char text[] =
                             "The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs. "
                             "Sphinx of black quartz, judge my vow. How vexingly quick daft zebras jump! "
                             "The five boxing wizards jump quickly.\tTabs\tand\tbreaks\r\nstart new lines. ";
                         static const std::string para = [] {
                             std::string all;
                             for (int i = 0; i < 12; i++) all += text;
                             return all;
                         }();
                         RECT rc{20, 20, kW - 20, kH - 20};
                         DrawTextA(dst, para.c_str(), static_cast<int>(para.size()), &rc,
                                   DT_WORDBREAK | DT_EXPANDTABS | DT_CENTER);
                     }, dropFont});
    cases.push_back({"gdi/drawtext-32", 2000, selectFont, [=] {
                         int x, y;
                         smallBox(x, y);
                         RECT rc{x, y, x + 32, y + 32};
                         DrawTextA(dst, "Ag", 2, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                     }, dropFont});
    return cases;
}

// Runs one case: one untimed warm-up run, then timed runs until there are at least 3 and
// half a second has passed (at most 15; one or two when a run takes seconds), best and median.
void Measure(const Case &c) {
    if (c.setUp) c.setUp();
    auto run = [&] {
        double t0 = Now();
        for (int i = 0; i < c.callsPerRun; i++) c.call();
        GdiFlush();
        return (Now() - t0) / c.callsPerRun;
    };
    double first = run();
    std::vector<double> times;
    double spent = 0, budget = 0.5;
    double slow = first * c.callsPerRun;  // a very slow call: one or two runs are enough
    int most = slow > 3.0 ? 1 : slow > 1.0 ? 2 : 15;
    while (static_cast<int>(times.size()) < most && (static_cast<int>(times.size()) < std::min(3, most) || spent < budget)) {
        double t = run();
        times.push_back(t);
        spent += t * c.callsPerRun;
    }
    if (c.tearDown) c.tearDown();
    std::sort(times.begin(), times.end());
    double median = times.size() % 2 ? times[times.size() / 2]
                                     : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
    std::printf("case %s %.6f %.6f %d\n", c.name.c_str(), times.front() * 1e3, median * 1e3,
                static_cast<int>(times.size()));
    std::fflush(stdout);
}

#if defined(ZEFX_BENCH_TRAFFIC)
// One untimed call of the case with the transfers it makes counted.
void Count(const Case &c) {
    if (c.setUp) c.setUp();
    zefx::bench::TrafficCounter counter;
    zefx::bench::SetActiveTrafficCounter(&counter);
    c.call();
    zefx::bench::SetActiveTrafficCounter(nullptr);
    GdiFlush();
    if (c.tearDown) c.tearDown();
    const zefx::bench::Traffic &t = counter.total();
    std::printf("traffic %s %.0f %.0f %lld\n", c.name.c_str(), t.bytesRead, t.bytesWritten,
                static_cast<long long>(t.calls));
    std::fflush(stdout);
}
#endif

int Usage(const char *program) {
    std::fprintf(stderr, "usage: %s list | run [--threads N] PREFIX...%s\n", program,
#if defined(ZEFX_BENCH_TRAFFIC)
                 " | traffic PREFIX..."
#else
                 ""
#endif
    );
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) return Usage(argv[0]);
    const std::string command = argv[1];
    bool known = command == "list" || command == "run";
#if defined(ZEFX_BENCH_TRAFFIC)
    known = known || command == "traffic";
#endif
    if (!known) return Usage(argv[0]);
    int first = 2;  // the first prefix
    if (command == "run" && argc > 3 && std::strcmp(argv[2], "--threads") == 0) {
#if defined(_WIN32)
        return Usage(argv[0]);  // the platform's drawing library draws on the calling thread
#else
        char *end = nullptr;
        const long threads = std::strtol(argv[3], &end, 10);
        if (*end != '\0' || threads < 1 || threads > 64) return Usage(argv[0]);
        zefx_set_threads(static_cast<int32_t>(threads));
        first = 4;
#endif
    }
    Z_KrnSetStatusCallback(nullptr, nullptr);
    Surfaces surfaces;
    std::vector<Case> cases = AllCases(surfaces);
    for (const Case &c : cases) {
        if (command == "list") {
            std::printf("%s\t%s\n", c.name.c_str(), c.what.c_str());
            continue;
        }
        bool wanted = false;
        for (int i = first; i < argc; i++) wanted = wanted || c.name.rfind(argv[i], 0) == 0;
        if (!wanted) continue;
#if defined(ZEFX_BENCH_TRAFFIC)
        if (command == "traffic") {
            Count(c);
            continue;
        }
#endif
        Measure(c);
    }
    return 0;
}
