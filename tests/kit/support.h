// Test helpers: a guard that proves a block of code left no object alive, and a snapshot of
// a surface's state that proves a call put it back.
#pragma once

#include "testkit.h"

#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::test {

// Fails the test if the number of live objects differs when the guard goes out of scope.
class LeakGuard {
public:
    LeakGuard() : before_(LiveObjects()) {}
    ~LeakGuard() { EXPECT_EQ(LiveObjects(), before_) << "objects leaked"; }

private:
    DWORD before_;
};

// The reports of a running transition, and what the callback answers: 1 until the percent
// reaches `stopAt`, then `stopWith`. LogReport is the status callback that keeps them.
struct ReportLog {
    std::vector<int32_t> percents;
    int32_t stopAt = INT32_MAX, stopWith = 1;
};
int32_t WINAPI LogReport(int32_t nPercent, void *pUserData);

// Checks that the letters a, b, c, ... of an ASCII picture of `s` (Surface::ascii) stand
// for these colours, in order: the first pixel drawn as each letter has its colour.
inline void ExpectLetterColours(const Surface &s, const std::string &art, const std::vector<COLORREF> &colours) {
    char letter = 'a';
    for (COLORREF c : colours) {
        const size_t at = art.find(letter);
        ASSERT_NE(at, std::string::npos) << letter;
        const int x = static_cast<int>(at % (s.w + 1)), y = static_cast<int>(at / (s.w + 1));
        EXPECT_EQ(s.px(x, y), uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c)) << letter;
        letter++;
    }
}

// A kernel bitmap record that frees itself; every pixel tells its own position and none is
// white, so painted pixels stand out on a white surface.
struct KernelPicture {
    KernelBitmap rec;
    KernelPicture(int32_t w, int32_t h, int32_t flags = KRN_ALLOC_MEMORY);
    ~KernelPicture() { Z_KrnFreeBitmap(&rec); }
    KernelPicture(const KernelPicture &) = delete;
    KernelPicture &operator=(const KernelPicture &) = delete;
    // Picture row y from the top, column x.
    static uint32_t Colour(int32_t x, int32_t y) {
        return (uint32_t(x & 0xFF) << 16) | (uint32_t(y & 0xFF) << 8) | 0x40;
    }
};

}  // namespace zefx::test
