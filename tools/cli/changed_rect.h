// Where one frame differs from the one before it, for writers that store only the change.
#pragma once

#include <cstdint>

namespace zefx::cli {

// The bits of a pixel word that tell two pixels apart: the colour alone, or the colour and
// the top byte, for frames whose top byte says whether they are transparent.
constexpr uint32_t kColourBits = 0xFFFFFFu;
constexpr uint32_t kColourAndAlphaBits = 0xFFFFFFFFu;

struct PixelRect {
    int32_t x = 0, y = 0, width = 0, height = 0;  // empty when width or height is 0
    bool empty() const { return width <= 0 || height <= 0; }
};

// The bounding box of the pixels whose `compared` bits (the colour, by default) differ
// between two width x height frames laid out row by row.
PixelRect ChangedRect(const uint32_t *previous, const uint32_t *current, int32_t width, int32_t height,
                      uint32_t compared = kColourBits);
// The smallest rectangle holding both.
PixelRect Union(const PixelRect &a, const PixelRect &b);

}  // namespace zefx::cli
