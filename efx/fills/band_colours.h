// The colours of a gradient's bands, stepped by running sums so that no rounding drifts:
// band i has, per component, first + (i * (second - first)) / (bands - 1), truncated
// toward zero; band 0 is exactly the first colour and the last band exactly the second.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::fills {

class BandColours {
public:
    BandColours(COLORREF crFirst, COLORREF crSecond, int64_t nBands) : divisor_(nBands - 1) {
        for (int c = 0; c < 3; c++) {
            first_[c] = static_cast<int32_t>((crFirst >> (8 * c)) & 0xFF);
            delta_[c] = static_cast<int32_t>((crSecond >> (8 * c)) & 0xFF) - first_[c];
        }
    }
    // The colour of the current band; then moves on to the next one.
    COLORREF Next() {
        COLORREF cr = 0;
        for (int c = 0; c < 3; c++) {
            int64_t v = first_[c] + sum_[c] / divisor_;
            cr |= static_cast<COLORREF>(v) << (8 * c);
            sum_[c] += delta_[c];
        }
        return cr;
    }

private:
    int64_t divisor_;
    int32_t first_[3]{}, delta_[3]{};
    int64_t sum_[3]{};
};

}  // namespace zefx::fills
