// Pictures of up to 256 colours for GIF frames. A rectangle whose drawn pixels have few
// colours keeps them exactly; a richer one gets a palette fitted to it by libimagequant and
// is mapped onto it with Floyd-Steinberg error diffusion.
#pragma once

#include "tools/cli/changed_rect.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zefx::cli {

struct IndexedImage {
    std::vector<uint32_t> palette;  // 0x00RRGGBB, at most 256
    std::vector<uint8_t> indices;   // one a pixel, row by row
    int transparent = -1;           // the index of the pixels left as they were, or -1
};

// The width x height pixels at `pixels`, rows `stride` pixels apart. When `previous` (laid
// out the same) is given, the pixels equal to it in their `compared` bits are the ones left
// as they were: they all get the transparent index, and only the others shape the palette.
// With kColourAndAlphaBits, pixels whose top byte is 0 are transparent and get that index
// too (the screen below them must be clear).
IndexedImage Quantize(const uint32_t *pixels, const uint32_t *previous, ptrdiff_t stride, int32_t width,
                      int32_t height, uint32_t compared = kColourBits);

}  // namespace zefx::cli
