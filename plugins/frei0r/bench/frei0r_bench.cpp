// The plugin at 1920 x 1080, step 8, per frame of a 25-frame mix (positions p / 24, as MLT
// asks them): still inputs, which keep one transition, and moving inputs, which make one a
// frame; beside them the same 25 frames asked of one transition object directly, the path
// the plugin adds its input checks and pixel conversions to.
extern "C" {
#include <frei0r.h>
}

#include "bench/run.h"

#include <zefx/transition.h>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080, kMix = 25;
constexpr size_t kPixels = size_t{kW} * kH;

// The seed only shifts the sequence: Rgba(2) holds at i what Rgba(1) holds at i + 1. The
// multiplier is odd, so neighbouring pixels differ, and so do two pictures with neighbouring
// seeds. The top byte is always 0xFF, an opaque alpha.
std::vector<uint32_t> Rgba(uint32_t seed) {
    std::vector<uint32_t> p(kPixels);
    for (size_t i = 0; i < p.size(); i++) p[i] = (static_cast<uint32_t>((i + seed) * 2654435761u) & 0xFFFFFFu) | 0xFF000000u;
    return p;
}

// Members are initialised in the order they are declared, so handle has to stay first: every Get
// below it looks its name up through that handle.
struct Plugin {
    void *handle = dlopen(ZEFX_FREI0R_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    template <typename F>
    F Get(const char *name) {
        // This runs while the first function pointer is initialised, so a plugin that fails to
        // load ends the program before anything is timed.
        if (!handle) {
            std::fprintf(stderr, "cannot load %s: %s\n", ZEFX_FREI0R_PLUGIN, dlerror());
            std::exit(1);
        }
        return reinterpret_cast<F>(dlsym(handle, name));
    }
    f0r_instance_t (*construct)(unsigned, unsigned) = Get<decltype(construct)>("f0r_construct");
    void (*destruct)(f0r_instance_t) = Get<decltype(destruct)>("f0r_destruct");
    void (*setParam)(f0r_instance_t, f0r_param_t, int) = Get<decltype(setParam)>("f0r_set_param_value");
    void (*update2)(f0r_instance_t, double, const uint32_t *, const uint32_t *, const uint32_t *,
                    uint32_t *) = Get<decltype(update2)>("f0r_update2");
};

// Loaded at the first call and then shared, so a run limited to the ApiMix benchmarks never opens
// the plugin.
Plugin &ThePlugin() {
    static Plugin plugin;
    return plugin;
}

// An iteration draws kMix frames; the rate flag scales that by the iterations and divides by the
// time, and the inversion turns frames per second into seconds per frame. A mix of 50 ms shows as
// 0.002.
benchmark::Counter PerFrame() {
    return benchmark::Counter(kMix, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Parameter indices: effect 0, progress 5.
void Mix(benchmark::State &state, int32_t code, bool moving) {
    Plugin &p = ThePlugin();
    // A still mix stays on the first pair. A moving one alternates, so frame k never has the
    // inputs of frame k - 1 and a transition kept from the last frame cannot serve.
    const std::vector<uint32_t> pairs[2][2] = {{Rgba(1), Rgba(2)}, {Rgba(3), Rgba(4)}};
    std::vector<uint32_t> out(kPixels);
    for (auto _ : state) {
        // The instance is made and destroyed inside the timed loop, so no iteration inherits a
        // transition from the one before and a still mix includes the cost of making its one.
        f0r_instance_t inst = p.construct(kW, kH);
        double effect = code;
        p.setParam(inst, &effect, 0);
        for (int k = 0; k < kMix; ++k) {
            double progress = k / double(kMix - 1);
            p.setParam(inst, &progress, 5);
            const auto &pair = pairs[moving ? k % 2 : 0];
            p.update2(inst, k / 25.0, pair[0].data(), pair[1].data(), nullptr, out.data());
        }
        p.destruct(inst);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["s_per_frame"] = PerFrame();
}

// Uses the same two pictures as the still mix. They are converted before the loop and the output
// stays in the library's own pixel format, so the gap to PluginStillMix is what the plugin adds.
void MixThroughTheApi(benchmark::State &state, int32_t code) {
    std::vector<uint32_t> from(kPixels), to(kPixels), out(kPixels);
    const std::vector<uint32_t> a = Rgba(1), b = Rgba(2);
    zefx_pixels_from_rgba(reinterpret_cast<const uint8_t *>(a.data()), from.data(), kPixels);
    zefx_pixels_from_rgba(reinterpret_cast<const uint8_t *>(b.data()), to.data(), kPixels);
    const zefx_picture pf{kW, kH, 4 * kW, from.data()}, pt{kW, kH, 4 * kW, to.data()};
    zefx_picture po{kW, kH, 4 * kW, out.data()};
    zefx_options o;
    zefx_options_init(&o);
    o.effect = code;
    for (auto _ : state) {
        zefx_transition *t = zefx_transition_new(&pf, &pt, &o, nullptr);
        for (int k = 0; k < kMix; ++k) benchmark::DoNotOptimize(zefx_transition_frame_at(t, k / double(kMix - 1), &po));
        zefx_transition_free(t);
    }
    state.counters["s_per_frame"] = PerFrame();
}

// Has to run before RunPlain, which can only run what is registered by then. Names carry the code,
// as in PluginStillMix/6000, so a filter can pick one effect or one path.
void Register() {
    for (int32_t code : {2000, 6000, 12000, 15001}) {
        const std::string c = std::to_string(code);
        benchmark::RegisterBenchmark(("ApiMix/" + c).c_str(), MixThroughTheApi, code)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PluginStillMix/" + c).c_str(), Mix, code, false)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("PluginMovingMix/" + c).c_str(), Mix, code, true)->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

int main(int argc, char **argv) {
    Register();
    return zefx::bench::RunPlain(argc, argv);
}
