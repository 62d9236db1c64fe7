#include "tools/cli/changed_rect.h"

#include <algorithm>
#include <cstddef>

namespace zefx::cli {

namespace {

bool RowDiffers(const uint32_t *a, const uint32_t *b, int32_t width, uint32_t compared) {
    for (int32_t x = 0; x < width; x++)
        if (((a[x] ^ b[x]) & compared) != 0) return true;
    return false;
}

}  // namespace

PixelRect ChangedRect(const uint32_t *previous, const uint32_t *current, int32_t width, int32_t height,
                      uint32_t compared) {
    auto differs = [compared](uint32_t a, uint32_t b) { return ((a ^ b) & compared) != 0; };
    auto row = [&](const uint32_t *base, int32_t y) { return base + static_cast<ptrdiff_t>(y) * width; };
    int32_t top = 0;
    while (top < height && !RowDiffers(row(previous, top), row(current, top), width, compared)) top++;
    if (top == height) return PixelRect{};
    int32_t bottom = height - 1;
    while (!RowDiffers(row(previous, bottom), row(current, bottom), width, compared)) bottom--;
    // Columns: each row narrows the search to the columns outside the box found so far.
    int32_t left = width, right = -1;
    for (int32_t y = top; y <= bottom; y++) {
        const uint32_t *a = row(previous, y), *b = row(current, y);
        for (int32_t x = 0; x < left; x++)
            if (differs(a[x], b[x])) {
                left = x;
                break;
            }
        for (int32_t x = width - 1; x > right; x--)
            if (differs(a[x], b[x])) {
                right = x;
                break;
            }
    }
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

PixelRect Union(const PixelRect &a, const PixelRect &b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int32_t left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int32_t right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace zefx::cli
