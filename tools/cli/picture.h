// A picture in memory: 32-bit pixels row by row from the top, the layout of the drawing
// layer's top-down DIB sections.
//
// Every picture keeps its opacity in the top byte, 0xAARRGGBB (not premultiplied), 0xFF
// where opaque: read, generated, fitted or copied off a drawing surface alike (the drawing
// layer itself has no opacity: its pictures are opaque). hasAlpha says the top byte may be
// below 0xFF somewhere; where it is false every pixel is opaque.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zefx::cli {

struct Picture {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    bool hasAlpha = false;

    Picture() = default;
    Picture(int32_t w, int32_t h, uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t &at(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The largest picture the command accepts, read or generated: 2^26 pixels (8192 x 8192),
// 256 MB at four bytes a pixel, and 32768 pixels a side.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;
constexpr int32_t kMaxPictureSide = 1 << 15;

}  // namespace zefx::cli
