// Cutting an area's boxes into bands of rows: the cuts cover the boxes' rows from top to
// bottom, rise, and give each band its share of the pixels to within one row of boxes.
#include "gdi/engine/bands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using zefx::gdi::BalancedCuts;
using zefx::gdi::BoxesInRows;
using zefx::gdi::BoxPixels;

struct Shape {
    const char *name;
    std::vector<pixman_box32_t> boxes;  // in bands of rows, as pixman keeps them
};

// A triangle of one box a row, widest at the bottom: most pixels lie low.
std::vector<pixman_box32_t> Triangle(int rows) {
    std::vector<pixman_box32_t> out;
    for (int y = 0; y < rows; y++) out.push_back({0, y, y + 1, y + 1});
    return out;
}

TEST(ParallelBands, CutsCoverTheRowsAndShareThePixels) {
    const Shape shapes[] = {
        {"one box", {{0, 10, 100, 90}}},
        {"two boxes a row, then a wide band", {{0, 0, 10, 50}, {20, 0, 30, 50}, {0, 50, 400, 60}}},
        {"a triangle", Triangle(300)},
        {"one row", {{0, 5, 1000, 6}}},
    };
    for (const Shape &s : shapes)
        for (int n : {1, 2, 3, 8, 32, 500}) {
            const auto count = static_cast<int>(s.boxes.size());
            const std::vector<int32_t> cuts = BalancedCuts(s.boxes.data(), count, n);
            ASSERT_EQ(cuts.size(), static_cast<size_t>(n) + 1) << s.name;
            EXPECT_EQ(cuts.front(), s.boxes.front().y1) << s.name;
            EXPECT_EQ(cuts.back(), s.boxes.back().y2) << s.name;
            const int64_t total = BoxPixels(s.boxes.data(), count);
            int64_t widestRow = 0;
            for (const pixman_box32_t &b : s.boxes) widestRow = std::max<int64_t>(widestRow, b.x2 - b.x1);
            widestRow *= 2;  // two boxes a row at most here
            int64_t sum = 0;
            for (int k = 0; k < n; k++) {
                ASSERT_LE(cuts[k], cuts[k + 1]) << s.name << " band " << k;
                std::vector<pixman_box32_t> mine;
                BoxesInRows(s.boxes.data(), count, cuts[k], cuts[k + 1], mine);
                const int64_t pixels = BoxPixels(mine.data(), static_cast<int>(mine.size()));
                sum += pixels;
                EXPECT_LE(std::llabs(pixels - total / n), widestRow + 1) << s.name << " n " << n << " band " << k;
            }
            EXPECT_EQ(sum, total) << s.name << " n " << n;  // every pixel in exactly one band
        }
}

}  // namespace
