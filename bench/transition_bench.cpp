// The picture-level transition API at 1920 x 1080, step 8, per frame: frames asked in order
// (a whole pass divided by the frame count), frames asked at random, making the object (no
// drawing), counting its frames (the counting walk a count asked first costs), and a
// render's pass (the object made, every frame taken in order until the end, the object
// freed, as `zefx render` does); beside them the plain path the command took before the API, a status
// callback that copies the destination out at each report of one run, so the ratio is in one run.
#include "testkit.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>
#include <zefx/transition.h>

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080, kStep = 8;
const int32_t kCodes[] = {2000, 6000, 12000, 15001};

std::vector<uint32_t> Pixels(uint32_t seed) {
    std::vector<uint32_t> p(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < p.size(); i++) p[i] = (static_cast<uint32_t>((i + seed) * 2654435761u) & 0xFFFFFFu) | 0xFF000000u;
    return p;
}

struct Pair {
    std::vector<uint32_t> from = Pixels(1), to = Pixels(2), out = std::vector<uint32_t>(size_t{kW} * kH);
    zefx_picture pf{kW, kH, 4 * kW, from.data()}, pt{kW, kH, 4 * kW, to.data()}, po{kW, kH, 4 * kW, out.data()};
};

zefx_options Options(int32_t code) {
    zefx_options o;
    zefx_options_init(&o);
    o.effect = code;
    o.step = kStep;
    return o;
}

benchmark::Counter PerFrame(double frames) {
    return benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A transition between the pair, made for one benchmark and freed with it.
struct Made {
    Pair p;
    zefx_options o;
    zefx_transition *t;
    int32_t frames;
    explicit Made(int32_t code)
        : o(Options(code)), t(zefx_transition_new(&p.pf, &p.pt, &o, nullptr)), frames(zefx_transition_frame_count(t)) {}
    ~Made() { zefx_transition_free(t); }
    Made(const Made &) = delete;
    Made &operator=(const Made &) = delete;
};

void FramesInOrder(benchmark::State &state, int32_t code) {
    Made m(code);
    for (auto _ : state)
        for (int32_t k = 0; k < m.frames; k++) benchmark::DoNotOptimize(zefx_transition_frame(m.t, k, &m.p.po));
    state.counters["frames"] = m.frames;
    state.counters["s_per_frame"] = PerFrame(m.frames);
}

void FramesAtRandom(benchmark::State &state, int32_t code) {
    Made m(code);
    std::mt19937 random(7);
    constexpr int kAsked = 16;
    for (auto _ : state)
        for (int i = 0; i < kAsked; i++)
            benchmark::DoNotOptimize(zefx_transition_frame(m.t, static_cast<int32_t>(random() % m.frames), &m.p.po));
    state.counters["frames"] = m.frames;
    state.counters["s_per_frame"] = PerFrame(kAsked);
}

// What `zefx render` asks of the API: a new object, its frames in order until one past the
// end is refused, and the object freed; the count is never asked.
void RenderPass(benchmark::State &state, int32_t code) {
    Pair p;
    const zefx_options o = Options(code);
    int32_t frames = 0;
    for (auto _ : state) {
        zefx_transition *t = zefx_transition_new(&p.pf, &p.pt, &o, nullptr);
        frames = 0;
        while (zefx_transition_frame(t, frames, &p.po) == EFX_SUCCESS) frames++;
        zefx_transition_free(t);
    }
    state.counters["frames"] = frames;
    state.counters["s_per_frame"] = PerFrame(frames);
}

void Construction(benchmark::State &state, int32_t code) {
    Pair p;
    zefx_options o = Options(code);
    for (auto _ : state) {
        zefx_transition *t = zefx_transition_new(&p.pf, &p.pt, &o, nullptr);
        benchmark::DoNotOptimize(t);
        zefx_transition_free(t);
    }
}

void Counting(benchmark::State &state, int32_t code) {
    Pair p;
    zefx_options o = Options(code);
    for (auto _ : state) {
        zefx_transition *t = zefx_transition_new(&p.pf, &p.pt, &o, nullptr);
        benchmark::DoNotOptimize(zefx_transition_frame_count(t));
        zefx_transition_free(t);
    }
}

// The plain path: one run, each report's destination copied out as a consumer of frames
// must; the end frame, which the capture rules add at most once, is left out.
struct PlainCapture {
    const zefx::test::Surface *destination;
    uint32_t *out;
    int64_t reports = 0;
    static int32_t WINAPI OnReport(int32_t, void *pUserData) {
        auto *c = static_cast<PlainCapture *>(pUserData);
        std::memcpy(c->out, c->destination->bits, size_t{kW} * kH * 4);
        c->reports++;
        return 1;
    }
};

void PlainPath(benchmark::State &state, int32_t code) {
    Pair p;
    int64_t reports = 0;
    for (auto _ : state) {
        zefx::test::Surface destination(kW, kH), source(kW, kH);
        std::memcpy(destination.bits, p.from.data(), p.from.size() * 4);
        std::memcpy(source.bits, p.to.data(), p.to.size() * 4);
        PlainCapture capture{&destination, p.out.data()};
        Z_KrnSetStatusCallback(PlainCapture::OnReport, &capture);
        Z_EfxEffectBlt(destination.dc, 0, 0, kW, kH, source.dc, 0, 0, code, kStep, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
        Z_KrnSetStatusCallback(nullptr, nullptr);
        reports = capture.reports;
    }
    state.counters["frames"] = static_cast<double>(reports);
    state.counters["s_per_frame"] = PerFrame(static_cast<double>(reports));
}

int Register() {
    for (int32_t code : kCodes) {
        const std::string c = std::to_string(code);
        benchmark::RegisterBenchmark(("InOrder/" + c).c_str(), FramesInOrder, code)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("RenderPass/" + c).c_str(), RenderPass, code)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("PlainPath/" + c).c_str(), PlainPath, code)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("Random/" + c).c_str(), FramesAtRandom, code)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("Construction/" + c).c_str(), Construction, code)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark(("Counting/" + c).c_str(), Counting, code)->Unit(benchmark::kMillisecond)->UseRealTime();
    }
    return 0;
}
const int registered = Register();

}  // namespace

BENCHMARK_MAIN();
