// StretchBlt at frame size in the shapes the stretch, squeeze and zoom transitions draw,
// on the fast point-sampling path and on the general one it must match, in the surface's
// default mode (BLACKONWHITE) unless named. Times are CPU time, which a loaded machine
// disturbs less than wall time.
#include "run.h"
#include "testkit.h"

#include "gdi/engine/reference_paths.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kW = 1920, kH = 1080;

struct Frame : zefx::test::Surface {
    Frame(int width, int height, uint32_t seed) : zefx::test::Surface(width, height) {
        for (int i = 0; i < w * h; i++) bits[i] = ((static_cast<uint32_t>(i) + seed) * 2654435761u >> 8) & 0xFFFFFF;
    }
};

struct Shape {
    int dw, dh, sw, sh;
};

void Stretch(benchmark::State &state, Shape s, int mode, bool general) {
    Frame src(kW, kH, 7), dst(kW, kH, 1);
    SetStretchBltMode(dst.dc, mode);
    zefx::gdi::SetReferencePaths(general);
    for (auto _ : state) StretchBlt(dst.dc, 0, 0, s.dw, s.dh, src.dc, 0, 0, s.sw, s.sh, SRCCOPY);
    zefx::gdi::SetReferencePaths(false);
    state.SetItemsProcessed(state.iterations() * int64_t{s.dw} * s.dh);
}

// One step of the squeeze: the frame scaled into itself, 8 pixels in from every edge.
void SqueezeStep(benchmark::State &state, bool general) {
    Frame dst(kW, kH, 1);
    zefx::gdi::SetReferencePaths(general);
    for (auto _ : state) StretchBlt(dst.dc, 8, 8, kW - 16, kH - 16, dst.dc, 0, 0, kW, kH, SRCCOPY);
    zefx::gdi::SetReferencePaths(false);
    state.SetItemsProcessed(state.iterations() * int64_t{kW - 16} * (kH - 16));
}

void Register() {
    struct Named {
        const char *name;
        Shape shape;
    };
    const Named shapes[] = {
        {"enlarge-2x", {kW, kH, kW / 2, kH / 2}},
        {"halve", {kW / 2, kH / 2, kW, kH}},
        {"columns-3:4", {kW * 3 / 4, kH, kW, kH}},   // spans of one or two columns
        {"columns-1:16", {kW / 16, kH, kW, kH}},     // long spans
        {"rows-1:2", {kW, kH / 2, kW, kH}},          // rows merged in pairs, columns 1:1
        {"zoom-mid", {kW - 400, kH - 400, kW, kH}},  // shrinking a little both ways
    };
    for (const Named &n : shapes)
        for (bool general : {false, true}) {
            std::string name = std::string("Stretch/") + n.name + (general ? "/general" : "/fast");
            benchmark::RegisterBenchmark(name.c_str(), Stretch, n.shape, BLACKONWHITE, general)
                ->Unit(benchmark::kMillisecond);
        }
    for (bool general : {false, true}) {
        benchmark::RegisterBenchmark(general ? "Stretch/halve-coloroncolor/general" : "Stretch/halve-coloroncolor/fast",
                                     Stretch, Shape{kW / 2, kH / 2, kW, kH}, COLORONCOLOR, general)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(general ? "Stretch/squeeze-step/general" : "Stretch/squeeze-step/fast",
                                     SqueezeStep, general)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char **argv) {
    Register();
    return zefx::bench::RunPlain(argc, argv);
}
