#include "web/rgba.h"

namespace zefx::web {

void RgbaToPixels(const uint8_t *rgba, size_t count, uint32_t *pixels) {
    for (size_t i = 0; i < count; i++, rgba += 4)
        pixels[i] = uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
}

void PixelsToRgbaInPlace(uint32_t *pixels, size_t count) {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the bytes R, G, B, A are the value 0xAABBGGRR");
    // Swapping R and B in whole words keeps the loop one the compiler vectorises.
    for (size_t i = 0; i < count; i++) {
        const uint32_t p = pixels[i];
        pixels[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    }
}

}  // namespace zefx::web
