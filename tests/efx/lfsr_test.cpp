// The dissolve order generator: every tap mask gives the register its full period, and a
// walk over N units hands out each of 1 .. N - 1 exactly once.
#include "effects/lfsr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace zefx::effects;

namespace {

bool Exhaustive() {
    const char *v = std::getenv("ZEFX_EXHAUSTIVE");
    return v != nullptr && std::string(v) == "1";
}

// Runs the register of width n from 1 until it returns to 1; true when that takes exactly
// 2^n - 1 steps without leaving 1 .. 2^n - 1. The values of one cycle are all different, so
// a cycle that long holds every one of them exactly once.
bool FullPeriod(uint32_t n) {
    const uint32_t mask = kLfsrTaps[n];
    const uint64_t period = (uint64_t{1} << n) - 1;
    uint32_t v = 1;
    for (uint64_t i = 1; i <= period; i++) {
        v = LfsrNext(v, mask);
        if (v == 0 || v > period) return false;
        if (v == 1) return i == period;
    }
    return false;
}

// The same with a record of every value met, for the widths small enough to keep one.
bool VisitsEachValueOnce(uint32_t n) {
    const uint32_t mask = kLfsrTaps[n];
    const uint64_t period = (uint64_t{1} << n) - 1;
    std::vector<bool> seen(static_cast<size_t>(period) + 1, false);
    uint32_t v = 1;
    for (uint64_t i = 0; i < period; i++) {
        if (v == 0 || v > period || seen[v]) return false;
        seen[v] = true;
        v = LfsrNext(v, mask);
    }
    return v == 1;
}

TEST(Lfsr, EveryWidthUpTo22HasItsFullPeriod) {
    EXPECT_EQ(kLfsrTaps[0], 1u);
    EXPECT_EQ(kLfsrTaps[1], 1u);
    for (uint32_t n = 1; n <= 22; n++) EXPECT_TRUE(VisitsEachValueOnce(n)) << "width " << n;
}

// 2^23 - 1 values and more: only when asked (ZEFX_EXHAUSTIVE=1). Widths 24 to 32 run as well.
TEST(Lfsr, WidestMasksHaveTheirFullPeriod) {
    if (!Exhaustive()) GTEST_SKIP() << "set ZEFX_EXHAUSTIVE=1 to run the registers of widths 23 to 32";
    EXPECT_TRUE(VisitsEachValueOnce(23));
    for (uint32_t n = 24; n <= 32; n++) EXPECT_TRUE(FullPeriod(n)) << "width " << n;
}

TEST(Lfsr, WidthIsTheSignificantBits) {
    struct Case {
        uint32_t v, n;
    };
    for (const Case &c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 3}, Case{5, 3}, Case{0x400000, 23},
                          Case{0x7FFFFF, 23}, Case{0xFFFFFFFF, 32}})
        EXPECT_EQ(LfsrWidth(c.v), c.n) << c.v;
}

TEST(Lfsr, WalkHandsOutEveryUnitOnce) {
    for (uint64_t n : {0ull, 1ull, 2ull, 3ull, 4ull, 5ull, 6ull, 7ull, 8ull, 9ull, 100ull, 1000ull, 4097ull, 65536ull,
                       (1ull << 22) + 1}) {
        std::vector<int> hits(static_cast<size_t>(n) + 1, 0);
        uint64_t calls = 0;
        EXPECT_TRUE(LfsrWalk(n, [&](uint32_t v) {
            if (v < n) hits[v]++;
            calls++;
            return true;
        }));
        EXPECT_EQ(calls, n > 1 ? n - 1 : 0) << n;
        for (uint64_t v = 1; v < n; v++) ASSERT_EQ(hits[v], 1) << "unit " << v << " of " << n;
        if (n > 0) {
            EXPECT_EQ(hits[0], 0) << n;
        }
    }
}

TEST(Lfsr, WalkOrderOfSixUnits) {
    std::vector<uint32_t> order;
    LfsrWalk(6, [&](uint32_t v) {
        order.push_back(v);
        return true;
    });
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 5, 4, 2}));
}

TEST(Lfsr, WalkStopsWhenAsked) {
    int calls = 0;
    EXPECT_FALSE(LfsrWalk(100, [&](uint32_t) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
}

}  // namespace
