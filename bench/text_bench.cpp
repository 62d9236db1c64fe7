// Text speed with a warm glyph cache: a 60-character line drawn, measured with DT_CALCRECT,
// drawn turned and drawn on a one-bit surface, next to a full-frame PatBlt in the same run.
// Drawing should cost glyph blending, not font lookup: the line's pixels per call are given.
#include "testkit.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr const char *kLine = "The quick brown fox jumps over the lazy dog, 0123456789 ABCD";  // 60 characters
constexpr int kW = 640, kH = 120;

struct TextSurface {
    zefx::test::Surface s{kW, kH};
    HFONT font;
    HGDIOBJ old;
    explicit TextSurface(LONG escapement = 0, BYTE quality = DEFAULT_QUALITY)
        : font(CreateFontA(-16, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, quality, 0,
                           "DejaVu Sans")),
          old(SelectObject(s.dc, font)) {
        SetBkMode(s.dc, TRANSPARENT);
        TextOutA(s.dc, 0, 0, kLine, 60);  // warms the glyph cache
    }
    ~TextSurface() {
        SelectObject(s.dc, old);
        DeleteObject(font);
    }
};

void PatBltFullFrame(benchmark::State &state) {
    zefx::test::Surface s(kW, kH);
    for (auto _ : state) PatBlt(s.dc, 0, 0, kW, kH, BLACKNESS);
}

void ExtTextOutLine(benchmark::State &state) {
    TextSurface t(0, static_cast<BYTE>(state.range(0)));
    for (auto _ : state) ExtTextOutA(t.s.dc, 4, 40, 0, nullptr, kLine, 60, nullptr);
}

void DrawTextLine(benchmark::State &state) {
    TextSurface t;
    for (auto _ : state) {
        RECT r{4, 40, kW, kH};
        DrawTextA(t.s.dc, kLine, -1, &r, DT_EXPANDTABS);
    }
}

void DrawTextCalcRect(benchmark::State &state) {
    TextSurface t;
    for (auto _ : state) {
        RECT r{4, 40, kW, kH};
        benchmark::DoNotOptimize(DrawTextA(t.s.dc, kLine, -1, &r, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK));
    }
}

void TurnedLine(benchmark::State &state) {
    TextSurface t(static_cast<LONG>(state.range(0)));
    for (auto _ : state) ExtTextOutA(t.s.dc, 4, 110, 0, nullptr, kLine, 60, nullptr);
}

void OneBitLine(benchmark::State &state) {
    zefx::test::MonoSurface m(kW, kH);
    HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    HGDIOBJ old = SelectObject(m.dc, font);
    SetBkMode(m.dc, TRANSPARENT);
    for (auto _ : state) ExtTextOutA(m.dc, 4, 40, 0, nullptr, kLine, 60, nullptr);
    SelectObject(m.dc, old);
    DeleteObject(font);
}

// A new logical font per call, as the rotated 3D text makes one: the face lookup is cached.
void CreateSelectDeleteFont(benchmark::State &state) {
    zefx::test::Surface s(8, 8);
    for (auto _ : state) {
        HFONT f = CreateFontA(-16, 0, 900, 900, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
        HGDIOBJ old = SelectObject(s.dc, f);
        SIZE sz{};
        GetTextExtentPoint32A(s.dc, kLine, 60, &sz);
        SelectObject(s.dc, old);
        DeleteObject(f);
    }
}

}  // namespace

BENCHMARK(PatBltFullFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtTextOutLine)->Arg(DEFAULT_QUALITY)->Arg(NONANTIALIASED_QUALITY)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTextLine)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawTextCalcRect)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnedLine)->Arg(900)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneBitLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(CreateSelectDeleteFont)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
