#include "pixels.h"

#include <bit>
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
// store overwriting the spare byte; the compiler does not vectorise the three-byte stores
// and this is over twice as fast as them.
void UnpackRgb(const uint32_t *in, ptrdiff_t count, uint8_t *out) {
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
