// Filled figures over a 1920 x 1080 frame next to a PatBlt of the whole frame, each in the
// same run, printed at the end as each figure's cost in PatBlts (the aim: within 3).
#include "run.h"
#include "testkit.h"

#include "gdi/engine/parallel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;

// A frame with a solid brush selected and, unless `pen`, the null pen.
struct Frame : zefx::test::Surface {
    HBRUSH brush = CreateSolidBrush(RGB(40, 90, 160));
    explicit Frame(bool pen = false) : zefx::test::Surface(kW, kH) {
        SelectObject(dc, brush);
        SelectObject(dc, GetStockObject(pen ? BLACK_PEN : NULL_PEN));
    }
    ~Frame() {
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(brush);
    }
};

// A star of 24 points round the frame's centre: 48 corners alternating between the frame's
// half-size and a third of it, its spikes reaching the frame's edges.
std::vector<POINT> Star() {
    std::vector<POINT> pts;
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 48; i++) {
        const double a = 2 * pi * i / 48, rx = i % 2 ? kW / 6.0 : kW / 2.0, ry = i % 2 ? kH / 6.0 : kH / 2.0;
        pts.push_back(POINT{static_cast<LONG>(kW / 2 + std::cos(a) * rx), static_cast<LONG>(kH / 2 + std::sin(a) * ry)});
    }
    return pts;
}

void PatBlt1080p(benchmark::State &state) {
    Frame f;
    for (auto _ : state) PatBlt(f.dc, 0, 0, kW, kH, PATCOPY);
}

void Ellipse1080p(benchmark::State &state) {
    Frame f;
    for (auto _ : state) Ellipse(f.dc, 0, 0, kW, kH);
}

// All of the ellipse but its upper-right quarter.
void Pie1080p(benchmark::State &state) {
    Frame f;
    for (auto _ : state) Pie(f.dc, 0, 0, kW - 1, kH - 1, kW / 2 - 1, 0, kW - 1, kH / 2 - 1);
}

void StarPolygon1080p(benchmark::State &state) {
    Frame f;
    SetPolyFillMode(f.dc, WINDING);
    const std::vector<POINT> star = Star();
    for (auto _ : state) Polygon(f.dc, star.data(), static_cast<int>(star.size()));
}

void StarPolygonAlternate1080p(benchmark::State &state) {
    Frame f;
    const std::vector<POINT> star = Star();
    for (auto _ : state) Polygon(f.dc, star.data(), static_cast<int>(star.size()));
}

// The region alone, without painting: what the edge walker costs.
void StarRegion1080p(benchmark::State &state) {
    const std::vector<POINT> star = Star();
    for (auto _ : state) DeleteObject(CreatePolygonRgn(star.data(), static_cast<int>(star.size()), WINDING));
}

void Rectangle1080p(benchmark::State &state) {
    Frame f(true);
    for (auto _ : state) Rectangle(f.dc, 0, 0, kW, kH);
}

// The same box with the null pen: the fill alone.
void RectangleNullPen1080p(benchmark::State &state) {
    Frame f;
    for (auto _ : state) Rectangle(f.dc, 0, 0, kW, kH);
}

// The figures of the compare table (a black pen, a solid brush) over the whole frame on 1 and
// on 8 threads: the direct fill cut into bands of rows.
void FigureOnThreads(benchmark::State &state) {
    Frame f(true);
    const auto threadsBefore = zefx::gdi::Threads();
    zefx::gdi::SetThreads(static_cast<int32_t>(state.range(1)));
    const std::vector<POINT> star{{kW / 2, 0}, {kW * 127 / 160, kH}, {kW / 32, kH * 41 / 108},
                                  {kW * 31 / 32, kH * 41 / 108}, {kW * 33 / 160, kH}};
    for (auto _ : state) switch (state.range(0)) {
        case 0: Ellipse(f.dc, 0, 0, kW, kH); break;
        case 1: RoundRect(f.dc, 0, 0, kW, kH, kW / 5, kH / 4); break;
        case 2: Polygon(f.dc, star.data(), 5); break;
        case 3: Pie(f.dc, 0, 0, kW, kH, kW / 2, 0, kW, kH / 2); break;
        default: Chord(f.dc, 0, 0, kW, kH, kW, kH / 3, 0, 0); break;
        }
    zefx::gdi::SetThreads(threadsBefore);
    static const char *const kNames[] = {"ellipse", "roundrect", "star", "pie", "chord"};
    state.SetLabel(kNames[state.range(0)]);
}

BENCHMARK(PatBlt1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ellipse1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pie1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarPolygon1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarPolygonAlternate1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(StarRegion1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rectangle1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(RectangleNullPen1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(FigureOnThreads)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 8}})->ArgNames({"figure", "threads"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    auto t = zefx::bench::RunTimed(argc, argv);
    std::printf("\n");
    if (!t.count("PatBlt1080p")) return 0;
    for (const char *name : {"Ellipse1080p", "Pie1080p", "StarPolygon1080p", "StarPolygonAlternate1080p",
                             "StarRegion1080p", "Rectangle1080p", "RectangleNullPen1080p"})
        if (t.count(name)) std::printf("%-26s %.2f PatBlts of the frame\n", name, t[name] / t["PatBlt1080p"]);
    return 0;
}
