// A colour-keyed transition onto a clipped 1920 x 1080 destination: the wipe 2000 at step 8
// with the clip empty, a 64 x 64 box in the middle, and the whole frame. The composed source
// costs in proportion to what the clip leaves visible; the walk runs whole in every case.
#include "run.h"
#include "testkit.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int kW = 1920, kH = 1080;

// A full-size surface of varied pixels, some of them the key colour.
struct Frame : zefx::test::Surface {
    explicit Frame(uint32_t seed) : zefx::test::Surface(kW, kH) {
        for (int i = 0; i < kW * kH; i++) bits[i] = static_cast<uint32_t>((i + seed) * 2654435761u) & 0xFFFFFF;
        for (int i = 0; i < kW * kH; i += 7) bits[i] = 0x030201;  // RGB(1, 2, 3), the key
    }
};

struct Clip {
    int left, top, right, bottom;
};

void KeyedWipe(benchmark::State &state, Clip clip) {
    Frame src(1), dst(2);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    IntersectClipRect(dst.dc, clip.left, clip.top, clip.right, clip.bottom);
    for (auto _ : state) {
        const int32_t r = Z_EfxEffectBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, 2000, 8, 0, 1, 1, TRUE, RGB(1, 2, 3), 0, 0,
                                         SRCCOPY);
        if (r != EFX_SUCCESS) {
            state.SkipWithError("the transition failed");
            break;
        }
    }
}

}  // namespace

int main(int argc, char **argv) {
    const int cx = kW / 2 - 32, cy = kH / 2 - 32;
    benchmark::RegisterBenchmark("keyed_wipe_2000_step8/clip_empty", KeyedWipe, Clip{0, 0, 0, 0})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("keyed_wipe_2000_step8/clip_64x64", KeyedWipe, Clip{cx, cy, cx + 64, cy + 64})
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("keyed_wipe_2000_step8/clip_full", KeyedWipe, Clip{0, 0, kW, kH})
        ->Unit(benchmark::kMillisecond);
    return zefx::bench::RunPlain(argc, argv);
}
