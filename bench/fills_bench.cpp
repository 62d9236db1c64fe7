// Fill speed: a 256-band gradient of every style over a full 1920 x 1080 frame, in
// milliseconds per fill and as a multiple of one full-frame PatBlt measured in the same
// run; then the pattern fill, the frame and the paint transition (plain copy) beside it.
#include "core/scoped.h"
#include "run.h"
#include "testkit.h"

#include <zefx/fills.h>
#include <zefx/kernel.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Each timed function draws on a memory surface of its own, made before its loop so that setup
// stays out of the time. The baseline registers itself before main; the other cases go through
// Register, which also queues a table row under the same name. main must therefore register first,
// then run, then look up each row's time by name and print it beside the baseline. A case that did
// not run gets no row.
constexpr int kW = 1920, kH = 1080;
constexpr RECT kFrame{0, 0, kW, kH};

void FullFramePatBlt(benchmark::State &state) {
    zefx::test::Surface dst(kW, kH);
    const zefx::OwnedBrush brush(CreateSolidBrush(RGB(10, 20, 30)));
    // Declared after the brush, so it is destroyed first: GDI should not be asked to delete a
    // brush that is still selected.
    const zefx::Selected selected(dst.dc, brush.get());
    for (auto _ : state) PatBlt(dst.dc, 0, 0, kW, kH, PATCOPY);
    // One fill is 1920 * 1080 * 4 = 8,294,400 bytes.
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

void Gradient(benchmark::State &state, uint32_t uStyle) {
    zefx::test::Surface dst(kW, kH);
    for (auto _ : state)
        if (Z_EfxGradientFillRect(dst.dc, &kFrame, uStyle, RGB(250, 10, 0), RGB(0, 40, 250), 256) != EFX_SUCCESS) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("the fill failed");
            break;
        }
}

void Pattern(benchmark::State &state, uint32_t uPattern) {
    zefx::test::Surface dst(kW, kH);
    for (auto _ : state) Z_EfxPatternFillRect(dst.dc, &kFrame, uPattern, RGB(250, 10, 0), RGB(0, 40, 250));
}

void Frame(benchmark::State &state) {
    zefx::test::Surface dst(kW, kH);
    for (auto _ : state) {
        // A fresh copy each time, since the call takes a writable rectangle: every iteration
        // starts from the whole frame. The widths 8, 4 and 4 add up to the 16 rings of the row's
        // name.
        RECT r = kFrame;
        Z_EfxDrawFrame(dst.dc, &r, EFX_FRAME_WRITE_BACK, 8, RGB(128, 128, 128), 4, RGB(255, 255, 255),
                       RGB(64, 64, 64), 4, RGB(200, 200, 200), RGB(0, 0, 0));
    }
}

void PaintTransition(benchmark::State &state, uint32_t uStyle) {
    zefx::test::Surface dst(kW, kH);
    // No status callback is installed, so none adds to the measured time.
    Z_KrnSetStatusCallback(nullptr, nullptr);
    for (auto _ : state)
        Z_EfxPaintTransition(dst.dc, uStyle, RGB(250, 10, 0), RGB(0, 40, 250), 256, &kFrame, 1000, 1, 0, 1, 1, FALSE,
                             0, 0, 0, SRCCOPY);
}

// The name has to equal the registered benchmark's name exactly, as it is the key to the measured
// times.
struct Row {
    std::string name, what;
};
std::vector<Row> rows;

// The extra arguments are stored with the benchmark and handed to fn after the state on each run,
// so style 1000 becomes "Gradient/1000" calling Gradient(state, 1000).
void Register(const std::string &name, const std::string &what, auto fn, auto... args) {
    benchmark::RegisterBenchmark(name.c_str(), fn, args...)->Unit(benchmark::kMillisecond);
    rows.push_back({name, what});
}

void RegisterAll() {
    const std::pair<uint32_t, const char *> styles[] = {
        {1000, "vertical strips"},   {1001, "vertical strips"},   {1002, "horizontal strips"},
        {1003, "horizontal strips"}, {1004, "diagonal"},          {1005, "diagonal"},
        {1006, "diagonal"},          {1007, "diagonal"},          {1008, "mirrored strips"},
        {1009, "mirrored strips"},   {1010, "mirrored strips"},   {1011, "mirrored strips"},
        {1012, "mirrored diagonal"}, {1013, "mirrored diagonal"}, {1014, "mirrored diagonal"},
        {1015, "mirrored diagonal"}, {2000, "corner"},            {2001, "corner"},
        {2002, "corner"},            {2003, "corner"},            {2004, "corner"},
        {2005, "corner"},            {2006, "corner"},            {2007, "corner"},
        {3000, "concentric rectangles"}, {3001, "concentric rectangles"}, {4000, "concentric ellipses"},
        {4001, "concentric ellipses"},   {5000, "angular sweep"},         {5001, "angular sweep"},
        {5002, "angular sweep"},         {5003, "angular sweep"},         {5004, "angular sweep"},
        {5005, "angular sweep"},         {5006, "angular sweep"},         {5007, "angular sweep"},
    };
    for (auto &[style, what] : styles) Register("Gradient/" + std::to_string(style), what, Gradient, style);
    Register("Pattern/solid", "pattern fill", Pattern, 0u);
    Register("Pattern/diagcross", "pattern fill", Pattern, 7u);
    Register("Frame/16 rings", "frame", Frame);
    Register("PaintTransition/solid", "paint transition, plain copy", PaintTransition, 0u);
    Register("PaintTransition/3000", "paint transition, plain copy", PaintTransition, 3000u);
}

}  // namespace

BENCHMARK(FullFramePatBlt)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    RegisterAll();
    auto t = zefx::bench::RunTimed(argc, argv);
    // The text must match the function's name, from which BENCHMARK makes the benchmark's name.
    const double base = zefx::bench::TimeOf(t, "FullFramePatBlt");
    std::printf("\n%-26s %10s %10s  %s\n", "benchmark", "ms/fill", "x PatBlt", "bands");
    // Times are in nanoseconds, so 2,500,000 prints as 2.500 ms.
    if (base > 0) std::printf("%-26s %10.3f %10.2f\n", "FullFramePatBlt", base / 1e6, 1.0);
    for (const Row &r : rows) {
        // Tested before t[r.name] is read, so a case left out by a command-line filter is passed
        // over instead of printed as zero.
        if (!t.count(r.name)) continue;
        std::printf("%-26s %10.3f %10s  %s\n", r.name.c_str(), t[r.name] / 1e6,
                    zefx::bench::Multiple(t[r.name], base).c_str(), r.what.c_str());
    }
    return 0;
}
