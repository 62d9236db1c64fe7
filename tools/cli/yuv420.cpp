// The conversion runs a row pair at a time (the luma of both rows, then their chroma) so each
// pixel is fetched from memory once. Its arithmetic is in 16-bit lanes, exact for every 8-bit
// input, which the compiler turns into twice as many vector lanes as 32-bit code. On x86-64
// the row loops are built twice, for the baseline and for AVX2, and the widest the processor
// runs is taken.
#include "tools/cli/yuv420.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define ZEFX_AVX2_LOOPS 1
#define ZEFX_INLINE_LOOP inline __attribute__((always_inline))
#else
#define ZEFX_AVX2_LOOPS 0
#define ZEFX_INLINE_LOOP inline
#endif

namespace zefx::cli {

namespace {

// 66 r + 129 g + 25 b + 128 stays below 2^16 for 8-bit channels.
ZEFX_INLINE_LOOP void LumaRow(const uint32_t *__restrict px, uint8_t *__restrict out, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        const uint32_t q = px[i];
        const uint16_t r = (q >> 16) & 0xFF, g = (q >> 8) & 0xFF, b = q & 0xFF;
        const uint16_t sum = static_cast<uint16_t>(66 * r + 129 * g + 25 * b + 128);
        out[i] = static_cast<uint8_t>((sum >> 8) + 16);
    }
}

// The signed sums (-38 r - 74 g + 112 b + 128 and 112 r - 94 g - 18 b + 128) lie within
// +-28688; offset by 32768 they are unsigned 16-bit values whose high byte already carries
// the +128 of the chroma zero.
inline uint8_t ChromaB(uint16_t r, uint16_t g, uint16_t b) {
    return static_cast<uint8_t>(static_cast<uint16_t>(112 * b - 38 * r - 74 * g + 32896) >> 8);
}
inline uint8_t ChromaR(uint16_t r, uint16_t g, uint16_t b) {
    return static_cast<uint8_t>(static_cast<uint16_t>(112 * r - 94 * g - 18 * b + 32896) >> 8);
}

// Two horizontally adjacent pixels are read as one 64-bit word and split into 16-bit lanes
// (blue and red, then green and the unused top byte), so the four pixels of a block add up
// with a handful of whole-word operations.
ZEFX_INLINE_LOOP void ChromaRow(const uint32_t *__restrict top, const uint32_t *__restrict bottom,
                                uint8_t *__restrict u, uint8_t *__restrict v, int32_t blocks) {
    constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
    for (int32_t i = 0; i < blocks; i++) {
        uint64_t upper, lower;
        std::memcpy(&upper, top + 2 * i, sizeof upper);
        std::memcpy(&lower, bottom + 2 * i, sizeof lower);
        const uint64_t blueRed = (upper & kLanes) + (lower & kLanes);
        const uint64_t greenTop = ((upper >> 8) & kLanes) + ((lower >> 8) & kLanes);
        const uint32_t br = static_cast<uint32_t>(blueRed) + static_cast<uint32_t>(blueRed >> 32);
        const uint32_t gt = static_cast<uint32_t>(greenTop) + static_cast<uint32_t>(greenTop >> 32);
        const uint16_t b = static_cast<uint16_t>(((br & 0xFFFF) + 2) >> 2);
        const uint16_t r = static_cast<uint16_t>(((br >> 16) + 2) >> 2);
        const uint16_t g = static_cast<uint16_t>(((gt & 0xFFFF) + 2) >> 2);
        u[i] = ChromaB(r, g, b);
        v[i] = ChromaR(r, g, b);
    }
}

// The block of an odd last column: its two pixels each count twice.
void LastColumnBlock(uint32_t upper, uint32_t lower, uint8_t *u, uint8_t *v) {
    auto mean = [&](int shift) {
        return static_cast<uint16_t>((2 * (((upper >> shift) & 0xFF) + ((lower >> shift) & 0xFF)) + 2) >> 2);
    };
    const uint16_t r = mean(16), g = mean(8), b = mean(0);
    *u = ChromaB(r, g, b);
    *v = ChromaR(r, g, b);
}

// The whole frame with the row loops inlined, so that each caller below is built for its
// own instruction set.
ZEFX_INLINE_LOOP void ConvertFrame(const uint32_t *pixels, int32_t width, int32_t height, uint8_t *planes) {
    const size_t w = static_cast<size_t>(width), chromaWidth = (w + 1) / 2;
    const size_t chromaSize = chromaWidth * ((static_cast<size_t>(height) + 1) / 2);
    uint8_t *luma = planes, *u = luma + w * static_cast<size_t>(height), *v = u + chromaSize;
    const int32_t blocks = width / 2;
    for (int32_t y0 = 0, row = 0; y0 < height; y0 += 2, row++) {
        const int32_t y1 = y0 + 1 < height ? y0 + 1 : y0;
        const uint32_t *top = pixels + static_cast<size_t>(y0) * w, *bottom = pixels + static_cast<size_t>(y1) * w;
        LumaRow(top, luma + static_cast<size_t>(y0) * w, width);
        if (y1 != y0) LumaRow(bottom, luma + static_cast<size_t>(y1) * w, width);
        uint8_t *uRow = u + static_cast<size_t>(row) * chromaWidth, *vRow = v + static_cast<size_t>(row) * chromaWidth;
        ChromaRow(top, bottom, uRow, vRow, blocks);
        if (width % 2 != 0) LastColumnBlock(top[width - 1], bottom[width - 1], uRow + blocks, vRow + blocks);
    }
}

void ConvertBaseline(const uint32_t *pixels, int32_t width, int32_t height, uint8_t *planes) {
    ConvertFrame(pixels, width, height, planes);
}

#if ZEFX_AVX2_LOOPS
__attribute__((target("avx2"))) void ConvertAvx2(const uint32_t *pixels, int32_t width, int32_t height,
                                                 uint8_t *planes) {
    ConvertFrame(pixels, width, height, planes);
}
#endif

}  // namespace

bool CanUseRowLoops(RowLoops loops) {
    if (loops != RowLoops::kAvx2) return true;
#if ZEFX_AVX2_LOOPS
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
#else
    return false;
#endif
}

size_t Yuv420Size(int32_t width, int32_t height) {
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0, h = height > 0 ? static_cast<size_t>(height) : 0;
    return w * h + 2 * ((w + 1) / 2) * ((h + 1) / 2);
}

void ToYuv420(const uint32_t *pixels, int32_t width, int32_t height, uint8_t *planes, RowLoops loops) {
    if (width <= 0 || height <= 0) return;
    if (loops == RowLoops::kBest) loops = CanUseRowLoops(RowLoops::kAvx2) ? RowLoops::kAvx2 : RowLoops::kBaseline;
#if ZEFX_AVX2_LOOPS
    if (loops == RowLoops::kAvx2 && CanUseRowLoops(loops)) return ConvertAvx2(pixels, width, height, planes);
#endif
    ConvertBaseline(pixels, width, height, planes);
}

}  // namespace zefx::cli
