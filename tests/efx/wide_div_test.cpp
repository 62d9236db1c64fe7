// The portable (a * b + c) / d that 32-bit builds use against the compiler's 128-bit integers.
#include "core/wide_div.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

TEST(WideDiv, PortableQuotientsAndRemaindersAreTheCompilers) {
    std::mt19937_64 rng(7);
    const int64_t edges[] = {0, 1, -1, 2, -2, 3, INT32_MAX, INT32_MIN, int64_t{1} << 32, -(int64_t{1} << 32),
                             (int64_t{1} << 62) - 1, -(int64_t{1} << 62), INT64_MAX / 3, INT64_MIN / 3};
    auto check = [](int64_t a, int64_t b, int64_t c, int64_t d) {
        const __int128 n = static_cast<__int128>(a) * b + c;
        const __int128 q = n / d;
        if (q > INT64_MAX || q < INT64_MIN + 1) return;  // the quotient must fit
        const zefx::WideQuotient got = zefx::MulAddDivPortable(a, b, c, d);
        ASSERT_EQ(got.quotient, static_cast<int64_t>(q)) << a << " * " << b << " + " << c << " / " << d;
        ASSERT_EQ(got.remainder, static_cast<int64_t>(n % d)) << a << " * " << b << " + " << c << " / " << d;
    };
    for (int64_t a : edges)
        for (int64_t b : edges)
            for (int64_t c : edges)
                for (int64_t d : {int64_t{1}, int64_t{2}, int64_t{7}, int64_t{INT32_MAX}, int64_t{1} << 40, INT64_MAX})
                    check(a, b, c, d);
    for (int i = 0; i < 200000; i++) {
        const int shiftA = static_cast<int>(rng() % 63), shiftB = static_cast<int>(rng() % 63);
        const int64_t a = static_cast<int64_t>(rng() >> (shiftA + 1)) * (rng() & 1 ? 1 : -1);
        const int64_t b = static_cast<int64_t>(rng() >> (shiftB + 1)) * (rng() & 1 ? 1 : -1);
        const int64_t c = static_cast<int64_t>(rng() >> 1) * (rng() & 1 ? 1 : -1);
        const int64_t d = static_cast<int64_t>((rng() >> (1 + rng() % 62)) | 1);
        check(a, b, c, d);
    }
}

}  // namespace
