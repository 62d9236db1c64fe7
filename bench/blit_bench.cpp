// Transfer speed against memcpy of the same bytes, measured in one run and printed as
// ratios at the end, with the cost per call and per pixel of small transfers.
#include "run.h"
#include "testkit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;

// A full-size surface of varied pixels, so no copy can be mistaken for a fill.
struct Surface : zefx::test::Surface {
    Surface(int w, int h) : zefx::test::Surface(w, h) {
        for (int i = 0; i < w * h; i++) bits[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    }
};

void Memcpy1080p(benchmark::State &state) {
    std::vector<uint32_t> a(kW * kH, 1), b(kW * kH);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

void SrcCopy1080p(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY);
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

// A frame too large for the last-level cache: the copy streams its stores around it.
constexpr int k4KW = 3840, k4KH = 2160;

void Memcpy4K(benchmark::State &state) {
    std::vector<uint32_t> a(size_t{k4KW} * k4KH, 1), b(size_t{k4KW} * k4KH);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * 4);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t{k4KW} * k4KH * 4);
}

void SrcCopy4K(benchmark::State &state) {
    Surface src(k4KW, k4KH), dst(k4KW, k4KH);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, k4KW, k4KH, src.dc, 0, 0, SRCCOPY);
    state.SetBytesProcessed(state.iterations() * int64_t{k4KW} * k4KH * 4);
}

// The pushes' step: the whole surface scrolled 8 pixels sideways onto itself.
void ScrollSideways1080p(benchmark::State &state) {
    Surface dst(kW, kH);
    const RECT all{0, 0, kW, kH};
    for (auto _ : state) ScrollDC(dst.dc, -8, 0, &all, &all, nullptr, nullptr);
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

void SrcCopyColumn(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    int x = 0;
    for (auto _ : state) {
        BitBlt(dst.dc, x, 0, 1, kH, src.dc, x, 0, SRCCOPY);
        x = (x + 1) % kW;
    }
    state.counters["pixels"] = kH;
}

// The bare loops below: `bytes` of each row of the column at x, from the top or the bottom.
template <size_t Bytes>
void CopyColumnRows(Surface &dst, const Surface &src, int x, bool fromBottom) {
    if (fromBottom)
        for (int y = kH - 1; y >= 0; y--) std::memcpy(&dst.bits[y * kW + x], &src.bits[y * kW + x], Bytes);
    else
        for (int y = 0; y < kH; y++) std::memcpy(&dst.bits[y * kW + x], &src.bits[y * kW + x], Bytes);
}

// The same column walk written as a bare loop: what the memory costs without any call.
void ColumnLoop(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    int x = 0;
    for (auto _ : state) {
        CopyColumnRows<4>(dst, src, x, false);
        benchmark::ClobberMemory();
        x = (x + 1) % kW;
    }
    state.counters["pixels"] = kH;
}

// The column walk again, each column copied in the other row order from the one before:
// a column's 1,080 lines fill the few cache sets a 7,680-byte stride maps to, so a walk
// that always starts at the top finds its first lines evicted by its own last ones, while
// one that starts where the last column ended finds them still cached.
void ColumnLoopAlternating(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    int x = 0;
    bool up = false;
    for (auto _ : state) {
        CopyColumnRows<4>(dst, src, x, up);
        benchmark::ClobberMemory();
        up = !up;
        x = (x + 1) % kW;
    }
    state.counters["pixels"] = kH;
}

// One column copied again and again, top to bottom every time or in alternating row order:
// with every line already fetched once, what is left is the cache level each order finds
// them in (the third level, or the second).
template <bool Alternate>
void SameColumnLoop(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    constexpr int x = 960;
    bool up = false;
    for (auto _ : state) {
        CopyColumnRows<4>(dst, src, x, Alternate && up);
        benchmark::ClobberMemory();
        up = !up;
    }
    state.counters["pixels"] = kH;
}

// Bare loops over 8-pixel strips, every other one across the frame and then the ones between
// (as SrcCopyStrips8), top to bottom every time or in alternating row order.
template <bool Alternate>
void Strips8Loop(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    bool up = false;
    for (auto _ : state) {
        for (int first : {0, 8})
            for (int x = first; x < kW; x += 16) {
                CopyColumnRows<32>(dst, src, x, Alternate && up);
                benchmark::ClobberMemory();
                up = !up;
            }
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

// Adjacent 8-pixel strips left to right (as a wipe's successive steps copy them): two strips
// share each cache line.
template <bool Alternate>
void AdjacentStrips8Loop(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    bool up = false;
    int x = 0;
    for (auto _ : state) {
        CopyColumnRows<32>(dst, src, x, Alternate && up);
        benchmark::ClobberMemory();
        up = !up;
        x = (x + 8) % kW;
    }
    state.counters["pixels"] = kH * 8;
}

// Strips 8 pixels wide and the full height, every other one across the frame and then the
// ones between, as the interlaced wipes copy them: each row of a strip is a new cache line
// in both surfaces.
void SrcCopyStrips8(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    for (auto _ : state) {
        for (int first : {0, 8})
            for (int x = first; x < kW; x += 16) BitBlt(dst.dc, x, 0, 8, kH, src.dc, x, 0, SRCCOPY);
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

// Bands 8 rows tall and the full width, as the repeated strips copy them: whole rows of
// both surfaces, one block of memory each.
void SrcCopyBands8(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    for (auto _ : state) {
        for (int y = 0; y < kH; y += 8) BitBlt(dst.dc, 0, y, kW, 8, src.dc, 0, y, SRCCOPY);
    }
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

void SrcCopyBlock8(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    int x = 0, y = 0;
    for (auto _ : state) {
        BitBlt(dst.dc, x, y, 8, 8, src.dc, x, y, SRCCOPY);
        x += 8;
        if (x >= kW) x = 0, y = (y + 8) % kH;
    }
    state.counters["pixels"] = 64;
}

// The same block again and again: the cost of a call when the pixels are in cache.
void SrcCopyBlock8Hot(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    for (auto _ : state) BitBlt(dst.dc, 64, 64, 8, 8, src.dc, 64, 64, SRCCOPY);
    state.counters["pixels"] = 64;
}

void MaskedPattern1080p(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH), pat(8, 8);
    SelectObject(pat.dc, pat.old);
    HBRUSH brush = CreatePatternBrush(pat.bmp);
    SelectObject(pat.dc, pat.bmp);
    HGDIOBJ old = SelectObject(dst.dc, brush);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, 0xCA0749);
    SelectObject(dst.dc, old);
    DeleteObject(brush);
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

void EllipseClipped1080p(benchmark::State &state) {
    Surface src(kW, kH), dst(kW, kH);
    HRGN clip = CreateEllipticRgn(0, 0, kW, kH);
    SelectClipRgn(dst.dc, clip);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kW, kH, src.dc, 0, 0, SRCCOPY);
    SelectClipRgn(dst.dc, nullptr);
    DeleteObject(clip);
    state.SetBytesProcessed(state.iterations() * kW * kH * 4);
}

BENCHMARK(Memcpy1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(SrcCopy1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(Memcpy4K)->Unit(benchmark::kMicrosecond);
BENCHMARK(SrcCopy4K)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollSideways1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(SrcCopyColumn);
BENCHMARK(ColumnLoop);
BENCHMARK(ColumnLoopAlternating);
BENCHMARK(SameColumnLoop<false>);
BENCHMARK(SameColumnLoop<true>);
BENCHMARK(Strips8Loop<false>)->Unit(benchmark::kMicrosecond);
BENCHMARK(Strips8Loop<true>)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdjacentStrips8Loop<false>);
BENCHMARK(AdjacentStrips8Loop<true>);
BENCHMARK(SrcCopyStrips8)->Unit(benchmark::kMicrosecond);
BENCHMARK(SrcCopyBands8)->Unit(benchmark::kMicrosecond);
BENCHMARK(SrcCopyBlock8);
BENCHMARK(SrcCopyBlock8Hot);
BENCHMARK(MaskedPattern1080p)->Unit(benchmark::kMicrosecond);
BENCHMARK(EllipseClipped1080p)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
    auto t = zefx::bench::RunTimed(argc, argv);
    auto ratio = [&](const char *name, const char *base) {
        if (t.count(name) && t.count(base) && t[name] > 0)
            std::printf("%-22s %.2fx the speed of %s\n", name, t[base] / t[name], base);
    };
    std::printf("\n");
    ratio("SrcCopy1080p", "Memcpy1080p");
    ratio("SrcCopy4K", "Memcpy4K");
    ratio("ScrollSideways1080p", "Memcpy1080p");
    ratio("SrcCopyStrips8", "Memcpy1080p");
    ratio("SrcCopyBands8", "Memcpy1080p");
    ratio("MaskedPattern1080p", "Memcpy1080p");
    ratio("EllipseClipped1080p", "SrcCopy1080p");
    for (auto [name, pixels] :
         {std::pair{"SrcCopyColumn", 1080.0}, std::pair{"ColumnLoop", 1080.0}, std::pair{"SrcCopyBlock8", 64.0},
          std::pair{"SrcCopyBlock8Hot", 64.0}})
        if (t.count(name))
            std::printf("%-22s %.1f ns per call, %.2f ns per pixel\n", name, t[name], t[name] / pixels);
    return 0;
}
