// Region calls as the shaped reveals make them, at 1920 x 1080: one step's elliptic region,
// the crescent cut from the step before, the crescent selected as the clip, and the copy
// through it; then elliptic regions much taller or larger than a 64 x 64 surface, built,
// selected and filled there.
#include "core/scoped.h"
#include "testkit.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 1920, kH = 1080;

// Two circles of the circle reveal at step 8 as it passes the frame's corners.
constexpr RECT kOuter{-50, -470, 1970, 1550}, kInner{-42, -462, 1962, 1542};

void CreateEllipticRegion(benchmark::State &state) {
    for (auto _ : state) {
        HRGN r = CreateEllipticRgn(kOuter.left, kOuter.top, kOuter.right, kOuter.bottom);
        benchmark::DoNotOptimize(r);
        DeleteObject(r);
    }
}

void CutCrescent(benchmark::State &state) {
    const zefx::OwnedRegion outer(CreateEllipticRgn(kOuter.left, kOuter.top, kOuter.right, kOuter.bottom));
    const zefx::OwnedRegion inner(CreateEllipticRgn(kInner.left, kInner.top, kInner.right, kInner.bottom));
    const zefx::OwnedRegion out(CreateRectRgn(0, 0, 0, 0));
    for (auto _ : state) benchmark::DoNotOptimize(CombineRgn(out.get(), outer.get(), inner.get(), RGN_DIFF));
}

// The crescent selected as the clip and the frame copied through it: SelectClipRgn, then
// a BitBlt that cuts the clip to the frame.
void CopyThroughCrescent(benchmark::State &state) {
    zefx::test::Surface dst(kW, kH), src(kW, kH);
    const zefx::OwnedRegion outer(CreateEllipticRgn(kOuter.left, kOuter.top, kOuter.right, kOuter.bottom));
    const zefx::OwnedRegion inner(CreateEllipticRgn(kInner.left, kInner.top, kInner.right, kInner.bottom));
    const zefx::OwnedRegion crescent(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(crescent.get(), outer.get(), inner.get(), RGN_DIFF);
    const bool copy = state.range(0) != 0;
    for (auto _ : state) {
        SelectClipRgn(dst.dc, crescent.get());
        if (copy) BitBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY);
    }
    SelectClipRgn(dst.dc, nullptr);
}

// A 3 x 20000 ellipse or one of 120000 x 100000 pixels crossing a 64 x 64 surface.
void BigEllipseOnSmallSurface(benchmark::State &state) {
    zefx::test::Surface dst(64, 64);
    const bool thin = state.range(0) == 0;
    const RECT e = thin ? RECT{30, -9968, 33, 10032} : RECT{-60000, -20, 60040, 100000};
    const zefx::OwnedBrush brush(CreateSolidBrush(RGB(200, 10, 10)));
    const int what = static_cast<int>(state.range(1));  // 0 build, 1 build and fill, 2 build, select and copy
    for (auto _ : state) {
        HRGN r = CreateEllipticRgn(e.left, e.top, e.right, e.bottom);
        if (what == 1) FillRgn(dst.dc, r, brush.get());
        if (what == 2) {
            SelectClipRgn(dst.dc, r);
            BitBlt(dst.dc, 0, 0, 64, 64, dst.dc, 1, 1, SRCCOPY);
        }
        DeleteObject(r);
    }
    SelectClipRgn(dst.dc, nullptr);
}

}  // namespace

BENCHMARK(CreateEllipticRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(CutCrescent)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyThroughCrescent)->ArgName("copy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BigEllipseOnSmallSurface)
    ->ArgNames({"huge", "use"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
