// Pixels between the bytes R, G, B, A and 0xAARRGGBB values, for hosts that hold frames as
// bytes (frei0r, the browser).
#include <zefx/transition.h>

#include <bit>
#include <cstring>

namespace {

// The 32-bit value of the bytes R, G, B, A is 0xAABBGGRR on little-endian machines and
// 0xRRGGBBAA on big-endian ones; one fixed rearrangement maps it to 0xAARRGGBB and back.
// Whole words keep the loops ones the compiler vectorises.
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

extern "C" {

ZEFX_EXPORT void zefx_pixels_from_rgba(const uint8_t *rgba, uint32_t *pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t v;
        std::memcpy(&v, rgba + 4 * i, 4);
        pixels[i] = BytesToArgb(v);
    }
}

ZEFX_EXPORT void zefx_pixels_to_rgba_in_place(uint32_t *pixels, size_t count) {
    for (size_t i = 0; i < count; ++i) pixels[i] = ArgbToBytes(pixels[i]);
}

}  // extern "C"
