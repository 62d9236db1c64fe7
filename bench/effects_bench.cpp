// Transition speed: every code of the dispatch's classes (a sample of the parametric
// families; the plain copy 1000 stands for the classes still to come) over a full
// 1920 x 1080 frame with no wait, at steps 1 and 8 (and 32 for the plain copy), in milliseconds per transition and as a multiple of one full-frame SRCCOPY
// measured in the same run; then the entry's own overhead: the composed source (colour
// key, source raster operation) and one pass of a multi-pass stipple.
#include "run.h"
#include "testkit.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;

// A full-size surface of varied pixels, so no copy can be mistaken for a fill.
struct Frame : zefx::test::Surface {
    explicit Frame(uint32_t seed) : zefx::test::Surface(kW, kH) {
        for (int i = 0; i < kW * kH; i++) bits[i] = static_cast<uint32_t>((i + seed) * 2654435761u) & 0xFFFFFF;
    }
};

struct Options {
    BOOL bColorKey = FALSE;
    DWORD dwSrcRop = SRCCOPY;
    uint32_t nPass = 1, nPasses = 1;
};

void FullFrameSrcCopy(benchmark::State &state) {
    Frame src(1), dst(2);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY);
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

void Transition(benchmark::State &state, int32_t nEffect, int32_t nStep, Options o) {
    Frame src(1), dst(2);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    for (auto _ : state) {
        int32_t r = Z_EfxEffectBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, nEffect, nStep, 0, o.nPass, o.nPasses,
                                   o.bColorKey, RGB(1, 2, 3), 0, 0, o.dwSrcRop);
        if (r != EFX_SUCCESS) {
            state.SkipWithError("the transition failed");
            break;
        }
    }
}

// One line of the printed table.
struct Row {
    std::string name;  // the benchmark's name
    int32_t nEffect, nStep;
    std::string what;
};
std::vector<Row> rows;

void RegisterTransitions() {
    // Every code of a class with one routine per code; the first, a middle and the last code
    // of a parametric family.
    std::vector<std::pair<int32_t, std::string>> codes{{EFX_CODE_PLAIN, "plain copy"}};
    for (const zefx::effects::DispatchEntry &e : zefx::effects::DispatchTable()) {
        if (!e.claimed() || e.first == EFX_CODE_PLAIN || e.first == EFX_CODE_NOTHING) continue;
        if (e.routine != nullptr) {
            for (int32_t code = e.first; code <= e.last; code++) codes.emplace_back(code, e.family);
        } else {
            for (int32_t code : {e.first, e.first + (e.last - e.first) / 3, e.last}) codes.emplace_back(code, e.family);
        }
    }
    for (auto &[code, what] : codes)
        for (int32_t step : {1, 8, 32}) {
            if (step == 32 && code != EFX_CODE_PLAIN) continue;  // the classes are judged at steps 1 and 8
            std::string name = "Effect/" + std::to_string(code) + "/step:" + std::to_string(step);
            benchmark::RegisterBenchmark(name.c_str(), Transition, code, step, Options{})->Unit(benchmark::kMillisecond);
            rows.push_back({name, code, step, what});
        }
    struct Overhead {
        const char *name;
        Options o;
    } overheads[] = {
        {"Entry/plain", {}},
        {"Entry/colour key", {TRUE, SRCCOPY, 1, 1}},
        {"Entry/source rop", {FALSE, SRCINVERT, 1, 1}},
        {"Entry/colour key and rop", {TRUE, SRCINVERT, 1, 1}},
        {"Entry/pass 1 of 2", {FALSE, SRCCOPY, 1, 2}},
        {"Entry/pass 3 of 8", {FALSE, SRCCOPY, 3, 8}},
    };
    for (const Overhead &v : overheads) {
        benchmark::RegisterBenchmark(v.name, Transition, EFX_CODE_PLAIN, 1, v.o)->Unit(benchmark::kMillisecond);
        rows.push_back({v.name, EFX_CODE_PLAIN, 1, "entry overhead"});
    }
}

}  // namespace

BENCHMARK(FullFrameSrcCopy)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    RegisterTransitions();
    auto t = zefx::bench::RunTimed(argc, argv);
    const double base = zefx::bench::TimeOf(t, "FullFrameSrcCopy");
    std::printf("\n%-28s %7s %5s %12s %10s  %s\n", "benchmark", "code", "step", "ms/transition", "x SRCCOPY", "class");
    if (base > 0) std::printf("%-28s %7s %5s %12.3f %10.2f\n", "FullFrameSrcCopy", "-", "-", base / 1e6, 1.0);
    for (const Row &r : rows) {
        if (!t.count(r.name)) continue;
        std::printf("%-28s %7d %5d %12.3f %10s  %s\n", r.name.c_str(), r.nEffect, r.nStep, t[r.name] / 1e6,
                    zefx::bench::Multiple(t[r.name], base).c_str(), r.what.c_str());
    }
    return 0;
}
