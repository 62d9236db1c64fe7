// Pixel layouts between numpy and the library: H x W x 3 (RGB) or H x W x 4 (RGBA) bytes with
// any strides on one side, packed 0xAARRGGBB words on the other. No Python here, so these run
// with the interpreter lock released.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefx::python {

// A view of H x W x C bytes; the strides are in bytes and may be negative (reversed views).
struct ByteImageView {
    const uint8_t *data = nullptr;
    ptrdiff_t height = 0, width = 0, channels = 0;
    ptrdiff_t rowStride = 0, pixelStride = 0, channelStride = 0;
};

// Packs the view into width * height words; without an alpha channel every pixel is opaque.
void PackArgb(const ByteImageView &in, uint32_t *out);

// Unpacks width * height words into packed H x W x channels bytes (channels 3 or 4).
void UnpackArgb(const uint32_t *in, ptrdiff_t width, ptrdiff_t height, int channels, uint8_t *out);
// The same without the processor-specific path (the reference the tests compare it with).
void UnpackArgbPortable(const uint32_t *in, ptrdiff_t width, ptrdiff_t height, int channels, uint8_t *out);
// The same for four channels over the words themselves: RGBA frames need no second buffer.
void UnpackArgbInPlace(uint32_t *pixels, ptrdiff_t width, ptrdiff_t height);

}  // namespace zefx::python
