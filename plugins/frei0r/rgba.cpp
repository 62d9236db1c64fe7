#include "plugins/frei0r/rgba.h"

#include <bit>
#include <cstring>

namespace zefx::frei0r {
namespace {

// The 32-bit value of four bytes R, G, B, A is 0xAABBGGRR on little-endian machines and
// 0xRRGGBBAA on big-endian ones; one fixed rearrangement maps it to 0xAARRGGBB and back.
inline uint32_t BytesToArgb(uint32_t v) {
    if constexpr (std::endian::native == std::endian::little)
        return (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
    else
        return (v >> 8) | (v << 24);
}

inline uint32_t ArgbToBytes(uint32_t v) {
    if constexpr (std::endian::native == std::endian::little)
        return (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
    else
        return (v << 8) | (v >> 24);
}

}  // namespace

void RgbaToArgb(const uint8_t *rgba, uint32_t *argb, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, rgba + 4 * i, 4);  // the host's frames need not be aligned for us
        argb[i] = BytesToArgb(v);
    }
}

void ArgbToRgbaInPlace(uint32_t *pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) pixels[i] = ArgbToBytes(pixels[i]);
}

}  // namespace zefx::frei0r
