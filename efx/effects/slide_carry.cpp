// The diagonal advance of the corner slides.
#include "effects/slide_carry.h"

#include <algorithm>

namespace zefx::effects {

CornerOffsets::CornerOffsets(int64_t w, int64_t h, int64_t s)
    : ox_(-w), oy_(-h), widthLong_(!(w < h)), longSide_(widthLong_ ? w : h), step_(s) {
    const int64_t shortSide = widthLong_ ? h : w;
    // s and the sides are at most INT32_MAX, so the product fits 64 bits; in 32 bits it
    // would wrap for quite ordinary steps on large areas. An empty area has no long side:
    // nothing moves along the short one either.
    const int64_t product = s * shortSide;
    quotient_ = longSide_ > 0 ? product / longSide_ : 0;
    remainder_ = longSide_ > 0 ? product % longSide_ : 0;
}

void CornerOffsets::Advance() {
    int64_t &rLong = widthLong_ ? ox_ : oy_;
    int64_t &rShort = widthLong_ ? oy_ : ox_;
    // Each offset is at most 0 and each advance at most INT32_MAX + 1, so nothing wraps.
    rLong += step_;
    rShort += quotient_;
    carry_ += remainder_;
    if (carry_ >= longSide_ && longSide_ > 0) {
        rShort += 1;
        carry_ -= longSide_;
    }
    ox_ = std::min<int64_t>(ox_, 0);
    oy_ = std::min<int64_t>(oy_, 0);
}

}  // namespace zefx::effects
