// frei0r's RGBA8888 frames (bytes R, G, B, A in memory) and the library's 0xAARRGGBB pixels
// hold the same four channels in a different order; these convert whole frames between them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefx::frei0r {

// Reads `count` RGBA8888 pixels from `rgba` and writes them as 0xAARRGGBB values to `argb`.
void RgbaToArgb(const uint8_t *rgba, uint32_t *argb, size_t count);

// Turns `count` 0xAARRGGBB values into RGBA8888 bytes in place (the buffer is both).
void ArgbToRgbaInPlace(uint32_t *pixels, size_t count);

}  // namespace zefx::frei0r
