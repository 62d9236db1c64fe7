// The diagonal advance of the corner slides.
#include "effects/slide_carry.h"

#include <algorithm>

EfxCornerOffsets::EfxCornerOffsets(int64_t w, int64_t h, int64_t s)
    : ox_(-w), oy_(-h), bWidthLong_(!(w < h)), nLong_(bWidthLong_ ? w : h), nStep_(s) {
    const int64_t nShort = bWidthLong_ ? h : w;
    // s and the sides are at most INT32_MAX, so the product fits 64 bits; in 32 bits it
    // would wrap for quite ordinary steps on large areas. An empty area has no long side:
    // nothing moves along the short one either.
    const int64_t nProduct = s * nShort;
    nQuotient_ = nLong_ > 0 ? nProduct / nLong_ : 0;
    nRemainder_ = nLong_ > 0 ? nProduct % nLong_ : 0;
}

void EfxCornerOffsets::Advance() {
    int64_t &rLong = bWidthLong_ ? ox_ : oy_;
    int64_t &rShort = bWidthLong_ ? oy_ : ox_;
    // Each offset is at most 0 and each advance at most INT32_MAX + 1, so nothing wraps.
    rLong += nStep_;
    rShort += nQuotient_;
    nCarry_ += nRemainder_;
    if (nCarry_ >= nLong_ && nLong_ > 0) {
        rShort += 1;
        nCarry_ -= nLong_;
    }
    ox_ = std::min<int64_t>(ox_, 0);
    oy_ = std::min<int64_t>(oy_, 0);
}
