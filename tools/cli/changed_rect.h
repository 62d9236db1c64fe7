// Where one frame differs from the one before it, for writers that store only the change.
#pragma once

#include <cstdint>

namespace zefx::cli {

struct PixelRect {
    int32_t x = 0, y = 0, width = 0, height = 0;  // empty when width or height is 0
    bool empty() const { return width <= 0 || height <= 0; }
};

// The bounding box of the pixels whose colour (the low 24 bits) differs between two
// width x height frames laid out row by row.
PixelRect ChangedRect(const uint32_t *previous, const uint32_t *current, int32_t width, int32_t height);

}  // namespace zefx::cli
