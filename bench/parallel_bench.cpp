// One thread against eight at 3840 x 2160, side by side in one run: the transition classes
// whose steps are large copies and stretches, full-frame BitBlt and StretchBlt, the plain
// memory copy as the floor (split over the same pool), and BitBlt at the sizes around the
// band minimum (with the minimum lowered so that they split) to show where splitting pays.
// Each case runs a few repetitions; the table takes the best of them.
#include "testkit.h"

#include "gdi/engine/parallel.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>
#include <zefx/transition.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kW = 3840, kH = 2160;
constexpr int kThreads[] = {1, 8};

// A surface of varied pixels, so that no copy can be mistaken for a fill.
struct Frame : zefx::test::Surface {
    Frame(int w, int h, uint32_t seed) : zefx::test::Surface(w, h) {
        for (int i = 0; i < w * h; i++) bits[i] = static_cast<uint32_t>((i + seed) * 2654435761u) & 0xFFFFFF;
    }
};

// Draws with `threads` threads, at the library's own band minimum unless `minimum` is given.
struct ThreadsFor {
    int64_t keep = zefx::gdi::BandMinimumPixels();
    ThreadsFor(int threads, int64_t minimum = -1) {
        zefx_set_threads(threads);
        if (minimum >= 0) zefx::gdi::SetBandMinimumPixels(minimum);
    }
    ~ThreadsFor() {
        zefx_set_threads(1);
        zefx::gdi::SetBandMinimumPixels(keep);
    }
};

void Transition(benchmark::State &state, int32_t code, int threads) {
    Frame src(kW, kH, 1), dst(kW, kH, 2);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    ThreadsFor set(threads);
    for (auto _ : state)
        if (Z_EfxEffectBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, code, 8, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY) != EFX_SUCCESS) {
            state.SkipWithError("the transition failed");
            break;
        }
}

void FrameBitBlt(benchmark::State &state, int w, int h, DWORD rop, int threads, int64_t minimum) {
    Frame src(w, h, 1), dst(w, h, 2);
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 40, 40));
    HGDIOBJ old = SelectObject(dst.dc, brush);
    ThreadsFor set(threads, minimum);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, rop);
    SelectObject(dst.dc, old);
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * int64_t{w} * h * 4);
}

void FrameStretchBlt(benchmark::State &state, int sw, int sh, int dw, int dh, int threads, int64_t minimum) {
    Frame src(sw, sh, 1), dst(dw, dh, 2);
    ThreadsFor set(threads, minimum);
    for (auto _ : state) StretchBlt(dst.dc, 0, 0, dw, dh, src.dc, 0, 0, sw, sh, SRCCOPY);
}

// The floor: the frame's bytes moved by memcpy, in as many bands as threads on the same pool.
void Memcpy(benchmark::State &state, int threads) {
    const size_t bytes = size_t{kW} * kH * 4;
    std::vector<uint8_t> from(bytes, 1), to(bytes, 2);
    ThreadsFor set(threads);
    for (auto _ : state) {
        zefx::gdi::RunBands(threads, [&](int32_t band) {
            const size_t lo = bytes * band / threads, hi = bytes * (band + 1) / threads;
            std::memcpy(to.data() + lo, from.data() + lo, hi - lo);
        });
        benchmark::DoNotOptimize(to.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}

// One line of the table: the benchmark's name for each thread count.
struct Row {
    std::string what;
    std::string name[2];
    double target;  // the speed-up asked for, or 0
};
std::vector<Row> rows;

// `fn(state, threads)` registered for one thread and for eight, next to each other.
template <class Fn>
void Register(const std::string &what, double target, int repetitions, Fn fn) {
    Row row{what, {}, target};
    for (int t = 0; t < 2; t++) {
        row.name[t] = what + " / threads:" + std::to_string(kThreads[t]);
        const int threads = kThreads[t];
        benchmark::RegisterBenchmark(row.name[t].c_str(), [fn, threads](benchmark::State &state) { fn(state, threads); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(repetitions)
            ->MinTime(0.2)
            ->UseRealTime();
    }
    rows.push_back(row);
}

void RegisterAll() {
    Register("memcpy 3840 x 2160 x 4 bytes (the floor)", 0, 5, Memcpy);
    struct Code {
        int32_t code;
        const char *what;
    } codes[] = {{8000, "stretch"}, {9000, "squeeze"}, {9001, "zoom"}, {5000, "push"}, {6000, "slide"}, {7000, "roll"}};
    for (const Code &c : codes)
        Register(std::to_string(c.code) + " " + c.what + ", step 8", 4.0, 3,
                 [code = c.code](benchmark::State &s, int t) { Transition(s, code, t); });
    Register("BitBlt SRCCOPY 3840 x 2160", 0, 5, [](benchmark::State &s, int t) { FrameBitBlt(s, kW, kH, SRCCOPY, t, -1); });
    Register("StretchBlt 1920 x 1080 to 3840 x 2160", 0, 5,
             [](benchmark::State &s, int t) { FrameStretchBlt(s, 1920, 1080, kW, kH, t, -1); });
    Register("StretchBlt 2880 x 1620 to 3840 x 2160", 0, 5,
             [](benchmark::State &s, int t) { FrameStretchBlt(s, 2880, 1620, kW, kH, t, -1); });
    Register("StretchBlt 7680 x 4320 to 3840 x 2160", 0, 5,
             [](benchmark::State &s, int t) { FrameStretchBlt(s, 7680, 4320, kW, kH, t, -1); });
    // Around the band minimum, split regardless of it: the cheapest operation per pixel (a
    // copy of whole rows), a pattern operation and an enlarging stretch.
    for (int side : {362, 512, 724, 1024, 1448}) {
        const std::string size = std::to_string(side) + " x " + std::to_string(side);
        Register("BitBlt SRCCOPY " + size + ", always split", 0, 5,
                 [side](benchmark::State &s, int t) { FrameBitBlt(s, side, side, SRCCOPY, t, 0); });
        Register("BitBlt 0xCA0749 " + size + ", always split", 0, 5,
                 [side](benchmark::State &s, int t) { FrameBitBlt(s, side, side, 0xCA0749, t, 0); });
        Register("StretchBlt to " + size + " from half, always split", 0, 5,
                 [side](benchmark::State &s, int t) { FrameStretchBlt(s, side / 2, side / 2, side, side, t, 0); });
    }
}

// Keeps the best time per iteration over the repetitions of each benchmark.
class BestReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> bestNs;
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred) continue;
            const double ns = r.real_accumulated_time * 1e9 / static_cast<double>(r.iterations);
            auto [it, fresh] = bestNs.emplace(r.run_name.function_name, ns);
            if (!fresh) it->second = std::min(it->second, ns);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n| case | 1 thread ms | 8 threads ms | speed-up | target |\n|---|--:|--:|--:|---|\n");
    for (const Row &r : rows) {
        auto one = reporter.bestNs.find(r.name[0]), eight = reporter.bestNs.find(r.name[1]);
        if (one == reporter.bestNs.end() || eight == reporter.bestNs.end()) continue;
        const double ratio = one->second / eight->second;
        std::string target = r.target > 0 ? (ratio >= r.target ? "met" : "**not met**") : "";
        if (r.target > 0) target = std::to_string(static_cast<int>(r.target)) + "×: " + target;
        std::printf("| %s | %.3f | %.3f | %.2f× | %s |\n", r.what.c_str(), one->second / 1e6, eight->second / 1e6, ratio,
                    target.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
