// Cutting an area's boxes into bands of rows for the worker pool: the bands hold about the
// same number of pixels, and each band's boxes keep the order they had, so every row is
// drawn by the same code, in the same order, as on one thread.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <vector>

namespace zefx::gdi {

// The pixels of boxes that do not overlap.
int64_t BoxPixels(const pixman_box32_t *boxes, int count);

// The first row of each of n bands and, last, the row past them: n + 1 rows from the top
// of the boxes to their bottom, rising, cut where the pixels above reach each n-th of the
// whole. The boxes must be in bands of rows (pixman's order). Bands may come out empty.
std::vector<int32_t> BalancedCuts(const pixman_box32_t *boxes, int count, int32_t n);

// The boxes cut to rows [top, bottom), in their order, appended to `out`.
void BoxesInRows(const pixman_box32_t *boxes, int count, int32_t top, int32_t bottom,
                 std::vector<pixman_box32_t> &out);

}  // namespace zefx::gdi
