#include "pixels.h"

namespace zefx::python {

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

template <int kChannels>
void UnpackRows(const uint32_t *in, ptrdiff_t count, uint8_t *out) {
    for (ptrdiff_t i = 0; i < count; i++) {
        uint32_t v = in[i];
        uint8_t *p = out + i * kChannels;
        p[0] = static_cast<uint8_t>(v >> 16);
        p[1] = static_cast<uint8_t>(v >> 8);
        p[2] = static_cast<uint8_t>(v);
        if constexpr (kChannels == 4) p[3] = static_cast<uint8_t>(v >> 24);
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

void UnpackArgb(const uint32_t *in, ptrdiff_t width, ptrdiff_t height, int channels, uint8_t *out) {
    if (channels == 4)
        UnpackRows<4>(in, width * height, out);
    else
        UnpackRows<3>(in, width * height, out);
}

}  // namespace zefx::python
