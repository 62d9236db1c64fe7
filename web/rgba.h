// Between the browser's pixels (the bytes R, G, B, A) and the library's (0xAARRGGBB
// values).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefx::web {

void RgbaToPixels(const uint8_t *rgba, size_t count, uint32_t *pixels);
// Turns each 0xAARRGGBB value into the bytes R, G, B, A where it stands (on a little-endian
// machine, as WebAssembly is: the value 0xAABBGGRR).
void PixelsToRgbaInPlace(uint32_t *pixels, size_t count);

}  // namespace zefx::web
