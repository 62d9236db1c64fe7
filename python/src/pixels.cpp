#include "pixels.h"

#include <bit>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <cstring>

namespace zefx::python {

// The word stores below put bytes in place by little-endian order.
static_assert(std::endian::native == std::endian::little);

namespace {

inline uint32_t Word(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return a << 24 | r << 16 | g << 8 | b; }

// Rows whose pixels are packed bytes (the usual C-contiguous array or a row slice of one):
// a loop of fixed-size steps the compiler vectorises.
template <int kChannels>
void PackPackedRow(const uint8_t *row, ptrdiff_t width, uint32_t *out) {
    for (ptrdiff_t x = 0; x < width; x++) {
        const uint8_t *p = row + x * kChannels;
        out[x] = Word(p[0], p[1], p[2], kChannels == 4 ? p[3] : 0xFFu);
    }
}

void PackStridedRow(const ByteImageView &in, const uint8_t *row, uint32_t *out) {
    ptrdiff_t c = in.channelStride;
    for (ptrdiff_t x = 0; x < in.width; x++) {
        const uint8_t *p = row + x * in.pixelStride;
        out[x] = Word(p[0], p[c], p[2 * c], in.channels == 4 ? p[3 * c] : 0xFFu);
    }
}

// RGB: each pixel is stored as one little-endian word 0x00BBGGRR at 3-byte steps, the next
// store overwriting the spare byte (the compiler does not vectorise three-byte stores).
void UnpackRgbWords(const uint32_t *in, ptrdiff_t count, uint8_t *out) {
    if (count <= 0) return;
    for (ptrdiff_t i = 0; i + 1 < count; i++) {
        uint32_t word = __builtin_bswap32(in[i]) >> 8;
        std::memcpy(out + 3 * i, &word, 4);
    }
    uint32_t v = in[count - 1];
    uint8_t *last = out + 3 * (count - 1);
    last[0] = static_cast<uint8_t>(v >> 16);
    last[1] = static_cast<uint8_t>(v >> 8);
    last[2] = static_cast<uint8_t>(v);
}

#if defined(__x86_64__) || defined(__i386__)
// Four pixels a shuffle: 16 bytes in, 12 out, stored as 16 with the next store covering the
// last 4; the final few pixels go the word way so no store passes the end.
__attribute__((target("ssse3"))) void UnpackRgbShuffled(const uint32_t *in, ptrdiff_t count, uint8_t *out) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    ptrdiff_t i = 0;
    for (; i + 6 <= count; i += 4) {
        __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 3 * i), _mm_shuffle_epi8(words, order));
    }
    UnpackRgbWords(in + i, count - i, out + 3 * i);
}
#endif

void UnpackRgb(const uint32_t *in, ptrdiff_t count, uint8_t *out) {
#if defined(__x86_64__) || defined(__i386__)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    if (shuffles) return UnpackRgbShuffled(in, count, out);
#endif
    UnpackRgbWords(in, count, out);
}

// RGBA: red and blue trade places (in may be out).
void UnpackRgba(const uint32_t *in, ptrdiff_t count, uint8_t *out) {
    for (ptrdiff_t i = 0; i < count; i++) {
        uint32_t v = in[i];
        uint32_t word = (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
        std::memcpy(out + 4 * i, &word, 4);
    }
}

}  // namespace

void PackArgb(const ByteImageView &in, uint32_t *out) {
    bool packed = in.channelStride == 1 && in.pixelStride == in.channels;
    for (ptrdiff_t y = 0; y < in.height; y++) {
        const uint8_t *row = in.data + y * in.rowStride;
        uint32_t *dst = out + y * in.width;
        if (packed && in.channels == 3)
            PackPackedRow<3>(row, in.width, dst);
        else if (packed)
            PackPackedRow<4>(row, in.width, dst);
        else
            PackStridedRow(in, row, dst);
    }
}

void UnpackArgbPortable(const uint32_t *in, ptrdiff_t width, ptrdiff_t height, int channels, uint8_t *out) {
    if (channels == 4)
        UnpackRgba(in, width * height, out);
    else
        UnpackRgbWords(in, width * height, out);
}

void UnpackArgbInPlace(uint32_t *pixels, ptrdiff_t width, ptrdiff_t height) {
    UnpackRgba(pixels, width * height, reinterpret_cast<uint8_t *>(pixels));
}

void UnpackArgb(const uint32_t *in, ptrdiff_t width, ptrdiff_t height, int channels, uint8_t *out) {
    if (channels == 4)
        UnpackRgba(in, width * height, out);
    else
        UnpackRgb(in, width * height, out);
}

}  // namespace zefx::python
