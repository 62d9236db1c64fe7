// The GIF writer's time a frame at 1920x1080 on grainy pictures: the first frame (stored
// whole, one palette for a whole picture), a wipe's strips and a dissolve's scattered
// pixels (a changed rectangle as large as the screen, mostly transparent), and a wipe
// towards a picture whose top half is clear (frames with alpha, each image clearing the
// strip the next one turns transparent).
#include "photo_like.h"

#include "tools/cli/sink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int32_t kW = 1920, kH = 1080;
constexpr int kFrames = 10;

const zefx::cli::Picture &From() {
    static const zefx::cli::Picture p = zefx::test::PhotoLike(kW, kH, 1);
    return p;
}
const zefx::cli::Picture &To() {
    static const zefx::cli::Picture p = zefx::test::PhotoLike(kW, kH, 2);
    return p;
}

// kFrames + 1 frames from `first` (FROM) towards TO, the change of each chosen by `reveal`.
template <typename Reveal>
std::vector<std::vector<uint32_t>> Frames(Reveal reveal, std::vector<uint32_t> first = From().pixels) {
    std::vector<std::vector<uint32_t>> frames{std::move(first)};
    for (int f = 1; f <= kFrames; f++) {
        std::vector<uint32_t> next = frames.back();
        reveal(f, next);
        frames.push_back(std::move(next));
    }
    return frames;
}

// The photo-like pictures' top byte is 0; frames with alpha need it 0xFF where opaque.
std::vector<uint32_t> Opaque(std::vector<uint32_t> pixels) {
    for (uint32_t &v : pixels) v |= 0xFF000000u;
    return pixels;
}

std::string OutputPath() { return "/tmp/zefx-gif-bench-" + std::to_string(getpid()) + ".gif"; }

// Times writing frames [first, first + count): a frame is written once the one after it is
// stored (whether it must clear pixels for that one is known then), which is when the one
// after that comes (its delay can grow until then), or at Finish.
void Encode(benchmark::State &state, const std::vector<std::vector<uint32_t>> &frames, size_t first, size_t count,
            bool alpha = false) {
    const std::string path = OutputPath();
    for (auto _ : state) {
        state.PauseTiming();
        auto sink = zefx::cli::MakeGifSink(path, alpha);
        sink->Begin(kW, kH);
        for (size_t i = 0; i <= first + 1 && i < first + count; i++) sink->Add(frames[i].data(), 40, 1);
        state.ResumeTiming();
        for (size_t i = first + 2; i < first + count; i++) sink->Add(frames[i].data(), 40, 1);
        sink->Finish();
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count));
}

void BM_GifFirstFrame(benchmark::State &state) {
    static const auto frames = Frames([](int, std::vector<uint32_t> &) {});
    Encode(state, frames, 0, 1);
}

void BM_GifWipeStrip(benchmark::State &state) {
    static const auto frames = Frames([](int f, std::vector<uint32_t> &next) {
        const int32_t strip = kW / 100;  // a 100-step wipe
        for (int32_t y = 0; y < kH; y++)
            for (int32_t x = (f - 1) * strip; x < f * strip; x++) next[y * kW + x] = To().pixels[y * kW + x];
    });
    Encode(state, frames, 1, kFrames);
}

void BM_GifDissolvePixels(benchmark::State &state) {
    static const auto frames = Frames([](int f, std::vector<uint32_t> &next) {
        std::mt19937 random(9 + f);  // other pixels each step: equal frames would be merged
        for (int i = 0; i < kW * kH / 100; i++) {  // a 100-step dissolve
            size_t at = random() % next.size();
            next[at] = To().pixels[at];
        }
    });
    Encode(state, frames, 1, kFrames);
}

// TO with its top half clear, revealed strip by strip over an opaque FROM.
void BM_GifWipeStripWithAlpha(benchmark::State &state) {
    static const auto frames = Frames([](int f, std::vector<uint32_t> &next) {
        const int32_t strip = kW / 100;
        for (int32_t y = 0; y < kH; y++)
            for (int32_t x = (f - 1) * strip; x < f * strip; x++)
                next[y * kW + x] = y < kH / 2 ? 0 : To().pixels[y * kW + x] | 0xFF000000u;
    }, Opaque(From().pixels));
    Encode(state, frames, 1, kFrames, true);
}

BENCHMARK(BM_GifFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GifWipeStrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GifDissolvePixels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GifWipeStripWithAlpha)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
