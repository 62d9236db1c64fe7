#include "tools/cli/flatten.h"

namespace zefx::cli {

void FlattenOver(uint32_t *pixels, size_t count, uint32_t backgroundRgb) {
    for (size_t i = 0; i < count; i++) {
        const uint32_t p = pixels[i], alpha = p >> 24;
        uint32_t out = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            uint32_t front = (p >> shift) & 0xFF, back = (backgroundRgb >> shift) & 0xFF;
            out |= ((front * alpha + back * (255 - alpha) + 127) / 255) << shift;
        }
        pixels[i] = out;
    }
}

}  // namespace zefx::cli
