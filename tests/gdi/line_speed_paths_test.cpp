// The quick paths of the cosmetic line walker against the line rule they stand in for: the
// 64-bit quotient against the exact 128-bit one, and the one-step segment (every step of a
// curve's pixel chain) against the bisection that finds any line's visible pixels.
#include "gdi/engine/line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using zefx::gdi::LinePixels;
using zefx::gdi::StrokePoint;

// The line rule written out: pixel i of the line from a towards b steps i along the longer
// axis and rounds the shorter one to the nearer pixel, halves to the smaller coordinate.
StrokePoint ReferencePixel(StrokePoint a, StrokePoint b, int64_t i) {
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int64_t major = xMajor ? dx : dy, dMajor = major < 0 ? -major : major, step = major < 0 ? -1 : 1;
    const __int128 num = static_cast<__int128>(2 * i) * (xMajor ? dy : dx) - dMajor, den = 2 * __int128{dMajor};
    __int128 q = num / den;
    if (q * den < num) q++;
    const int64_t minor = static_cast<int64_t>(q);
    return xMajor ? StrokePoint{a.x + step * i, a.y + minor} : StrokePoint{a.x + minor, a.y + step * i};
}

std::string Describe(StrokePoint a, StrokePoint b) {
    return "(" + std::to_string(a.x) + "," + std::to_string(a.y) + ")-(" + std::to_string(b.x) + "," +
           std::to_string(b.y) + ")";
}

TEST(LineSpeedPaths, PixelsFollowTheRuleAtEveryLength) {
    std::mt19937_64 rng(99);
    // Lengths on both sides of where the quotient leaves 64 bits, every direction.
    const int64_t lengths[] = {1, 2, 7, 1000, (int64_t{1} << 30) - 1, int64_t{1} << 30, int64_t{1} << 33};
    for (int64_t length : lengths)
        for (int round = 0; round < 200; round++) {
            const int64_t minor = std::uniform_int_distribution<int64_t>(-length, length)(rng);
            const bool xMajor = round % 2 == 0, back = round % 4 >= 2;
            const StrokePoint a{std::uniform_int_distribution<int64_t>(-50, 50)(rng), -7};
            const int64_t major = back ? -length : length;
            const StrokePoint b = xMajor ? StrokePoint{a.x + major, a.y + minor} : StrokePoint{a.x + minor, a.y + major};
            const LinePixels line(a, b);
            ASSERT_EQ(line.count(), length);
            for (int64_t i : {int64_t{0}, length / 3, length / 2, length - 1,
                              std::uniform_int_distribution<int64_t>(0, length - 1)(rng)}) {
                const StrokePoint got = line.at(i), want = ReferencePixel(a, b, i);
                ASSERT_TRUE(got.x == want.x && got.y == want.y) << Describe(a, b) << " pixel " << i;
            }
        }
}

// visible() must give exactly the pixels of the line inside the box, for short lines (the
// one-step ones among them) placed across, along and off every edge of a small box.
TEST(LineSpeedPaths, VisiblePixelsAreThoseInsideTheBox) {
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int64_t x1 = 3, y1 = -2, x2 = 11, y2 = 6;
    for (int round = 0; round < 20000; round++) {
        const StrokePoint a{pick(-2, 16), pick(-7, 11)};
        const int reach = round % 3 == 0 ? 1 : 12;
        const StrokePoint b{a.x + pick(-reach, reach), a.y + pick(-reach, reach)};
        const LinePixels line(a, b);
        int64_t first = 0, last = 0;
        line.visible(x1, y1, x2, y2, first, last);
        for (int64_t i = 0; i < line.count(); i++) {
            const StrokePoint p = ReferencePixel(a, b, i);
            const bool inside = p.x >= x1 && p.x < x2 && p.y >= y1 && p.y < y2;
            ASSERT_EQ(inside, i >= first && i < last) << Describe(a, b) << " pixel " << i;
        }
    }
}

}  // namespace
