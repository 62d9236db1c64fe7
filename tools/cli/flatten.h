// Flattening a picture with transparency over a solid colour, for outputs that have no alpha
// (raw video) and for --background.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefx::cli {

// Each 0xAARRGGBB pixel becomes opaque (0xFF top byte): its colour laid over backgroundRgb
// (0x00RRGGBB) by its alpha, rounded to nearest. Alpha 0xFF keeps the colour, 0 gives the
// background.
void FlattenOver(uint32_t *pixels, size_t count, uint32_t backgroundRgb);

}  // namespace zefx::cli
