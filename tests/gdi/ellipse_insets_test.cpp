// The ellipse walk stepped without branches, as each row's inset, against the walk as runs
// (the 128-bit one, which every size takes the same way).
#include "support.h"

#include "gdi/engine/ellipse.h"
#include "gdi/engine/reference_paths.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using zefx::gdi::EllipseRun;

// Each row's inset from the runs, -1 where the walk never came, and the highest row reached.
std::vector<int64_t> InsetsOfRuns(int64_t w, int64_t h, int64_t &reached) {
    // Upper half only, with the middle row counted when h is odd: h = 5 gives 3 rows, h = 4 gives
    // 2.
    std::vector<int64_t> insets(static_cast<size_t>((h - 1) / 2 + 1), -1);
    // Starts one past the last row, so the minimum below can only lower it, and it stays there if
    // there are no runs.
    reached = (h - 1) / 2 + 1;
    for (const EllipseRun &run : zefx::gdi::EllipseUpperRunsWide(w, h)) {
        // A run covers high to low with both ends included, and high is the smaller row number,
        // nearer the top.
        for (int64_t r = run.high; r <= run.low; r++) insets[static_cast<size_t>(r)] = run.inset;
        reached = std::min(reached, run.high);
    }
    return insets;
}

TEST(EllipseInsets, TheBranchlessWalkTakesEveryRowTheRunsTake) {
    // On the reference paths EllipseUpperInsets returns false, which would fail the ASSERT_TRUE
    // below for the first size.
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "this build always takes the reference paths";
    std::vector<std::pair<int64_t, int64_t>> sizes;
    for (int64_t w = 1; w <= 64; w++)
        for (int64_t h = 1; h <= 64; h++) sizes.emplace_back(w, h);
    // 46340 squared still fits a signed 32-bit integer and 46341 squared does not, so these widths
    // straddle that limit. 65536 is the longest side the branchless walk takes.
    for (const auto &s : std::vector<std::pair<int64_t, int64_t>>{
             {1, 5000}, {5000, 1}, {1920, 1080}, {1080, 1920}, {2202, 2202}, {46341, 3}, {46342, 3}, {46343, 4},
             {65536, 65536}, {65536, 2}, {3, 65536}, {65535, 40000}})
        sizes.push_back(s);
    std::mt19937 rng(4242);
    for (int i = 0; i < 150; i++)
        sizes.emplace_back(std::uniform_int_distribution<int64_t>(1, 65536)(rng),
                           std::uniform_int_distribution<int64_t>(1, 65536)(rng));
    for (const auto &[w, h] : sizes) {
        std::vector<int64_t> insets;
        // No row number is negative, so a walk that forgot to set this could not match the
        // expected value.
        int64_t reached = -7;
        ASSERT_TRUE(zefx::gdi::EllipseUpperInsets(w, h, insets, reached)) << w << " x " << h;
        int64_t expectedReached = 0;
        const std::vector<int64_t> expected = InsetsOfRuns(w, h, expectedReached);
        ASSERT_EQ(insets, expected) << w << " x " << h;
        ASSERT_EQ(reached, expectedReached) << w << " x " << h;
    }
}

TEST(EllipseInsets, LargeBoxesAndTheReferencePathsTakeTheRuns) {
    std::vector<int64_t> insets{1, 2, 3};
    int64_t reached = 5;
    // One past the longest side in each direction, then an empty width.
    EXPECT_FALSE(zefx::gdi::EllipseUpperInsets(65537, 10, insets, reached));
    EXPECT_FALSE(zefx::gdi::EllipseUpperInsets(10, 65537, insets, reached));
    EXPECT_FALSE(zefx::gdi::EllipseUpperInsets(0, 10, insets, reached));
    {
        // 40 x 30 is a size the first test sees accepted, so only this scope can cause the
        // refusal.
        zefx::gdi::ReferencePathsScope reference(true);
        EXPECT_FALSE(zefx::gdi::EllipseUpperInsets(40, 30, insets, reached));
    }
    EXPECT_EQ(insets, (std::vector<int64_t>{1, 2, 3}));  // nothing written when refused
    EXPECT_EQ(reached, 5);
}

}  // namespace
