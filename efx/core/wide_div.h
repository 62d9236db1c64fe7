// (a * b + c) / d for 64-bit operands whose product needs more than 64 bits. The effect
// and kernel code also builds for 32-bit targets, where the compiler has no 128-bit integer,
// so the product is then carried in two 64-bit halves.
#pragma once

#include <cstdint>

namespace zefx {

// The quotient truncated toward zero and the remainder with the sign of the dividend, as
// C's / and % give them, of (a * b + c) / d for d > 0; the quotient must fit 64 bits.
struct WideQuotient {
    int64_t quotient, remainder;
};

namespace wide_detail {

// The magnitude of a 128-bit value, high half first.
struct U128 {
    uint64_t hi, lo;
};

inline uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v); }

inline U128 Multiply(uint64_t a, uint64_t b) {
    const uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

inline U128 Add(U128 x, uint64_t y) {
    const uint64_t lo = x.lo + y;
    return {x.hi + (lo < y ? 1 : 0), lo};
}

// x - y for x >= y.
inline U128 Subtract(U128 x, uint64_t y) { return {x.hi - (x.lo < y ? 1 : 0), x.lo - y}; }

inline bool Less(U128 x, uint64_t y) { return x.hi == 0 && x.lo < y; }

// x / d and x % d, bit by bit; the quotient fits 64 bits because x.hi < d.
inline void Divide(U128 x, uint64_t d, uint64_t &q, uint64_t &r) {
    uint64_t rem = x.hi % d;  // x.hi < d whenever the quotient fits; kept exact regardless
    q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const bool carry = (rem >> 63) != 0;
        rem = (rem << 1) | ((x.lo >> bit) & 1u);
        q <<= 1;
        if (carry || rem >= d) {
            rem -= d;
            q |= 1;
        }
    }
    r = rem;
}

}  // namespace wide_detail

// Without a 128-bit integer type; the tests hold it to the compiler's where there is one.
inline WideQuotient MulAddDivPortable(int64_t a, int64_t b, int64_t c, int64_t d) {
    using namespace wide_detail;
    const bool productNegative = (a < 0) != (b < 0) && a != 0 && b != 0;
    const U128 product = Multiply(Magnitude(a), Magnitude(b));
    // The dividend's magnitude and sign: the product plus or minus |c|.
    U128 n;
    bool negative;
    const uint64_t cm = Magnitude(c);
    if ((c < 0) == productNegative || c == 0) {
        n = Add(product, cm);
        negative = productNegative;
    } else if (Less(product, cm)) {
        n = {0, cm - product.lo};
        negative = c < 0;
    } else {
        n = Subtract(product, cm);
        negative = productNegative;
    }
    uint64_t q, r;
    Divide(n, static_cast<uint64_t>(d), q, r);
    if (negative) return {-static_cast<int64_t>(q), -static_cast<int64_t>(r)};
    return {static_cast<int64_t>(q), static_cast<int64_t>(r)};
}

inline WideQuotient MulAddDiv(int64_t a, int64_t b, int64_t c, int64_t d) {
#if defined(__SIZEOF_INT128__)
    const __int128 n = static_cast<__int128>(a) * b + c;
    return {static_cast<int64_t>(n / d), static_cast<int64_t>(n % d)};
#else
    return MulAddDivPortable(a, b, c, d);
#endif
}

}  // namespace zefx
