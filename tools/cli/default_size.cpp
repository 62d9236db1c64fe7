#include "tools/cli/default_size.h"

#include <algorithm>
#include <cmath>

namespace zefx::cli {

std::pair<int32_t, int32_t> FitWithin(int32_t width, int32_t height, int32_t maxWidth, int32_t maxHeight) {
    if (width <= maxWidth && height <= maxHeight) return {width, height};
    // The side that meets its bound keeps it exactly; the other is rounded.
    if (int64_t{width} * maxHeight >= int64_t{height} * maxWidth) {
        int64_t h = (int64_t{height} * maxWidth + width / 2) / width;
        return {maxWidth, static_cast<int32_t>(std::max<int64_t>(1, h))};
    }
    int64_t w = (int64_t{width} * maxHeight + height / 2) / height;
    return {static_cast<int32_t>(std::max<int64_t>(1, w)), maxHeight};
}

}  // namespace zefx::cli
