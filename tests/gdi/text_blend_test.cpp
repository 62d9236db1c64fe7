// The row blend of glyph coverage against the pixel rule it stands in for: every coverage,
// over words whose top byte is set and clear, and rows of every length the loop may split.
#include "gdi/engine/raster/text_blend.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using zefx::gdi::CoverPixel;
using zefx::gdi::CoverRow;
using zefx::gdi::CoverRowScalar;

using RowBlend = void (*)(uint32_t *, const uint8_t *, int32_t, uint32_t);
const RowBlend kRowBlends[] = {CoverRow, CoverRowScalar};

TEST(TextBlend, RowMatchesThePixelRuleForEveryCoverage) {
    std::mt19937 rng(21);
    const uint32_t colours[] = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0x7F7F7F, 0x010203};
    for (int round = 0; round < 64; round++) {
        const uint32_t text = round < 8 ? colours[round] : rng() & 0x00FFFFFF;
        std::vector<uint8_t> cover(256);
        std::vector<uint32_t> row(256);
        for (int a = 0; a < 256; a++) {
            cover[static_cast<size_t>(a)] = static_cast<uint8_t>(a);
            // Some words with their top byte set: an uncovered pixel keeps it, any other loses it.
            row[static_cast<size_t>(a)] = a % 3 == 0 ? rng() : rng() & 0x00FFFFFF;
        }
        std::vector<uint32_t> want = row;
        for (size_t i = 0; i < want.size(); i++) CoverPixel(want[i], cover[i], text);
        for (RowBlend blend : kRowBlends) {
            std::vector<uint32_t> got = row;
            blend(got.data(), cover.data(), static_cast<int32_t>(got.size()), text);
            ASSERT_EQ(got, want) << "text " << std::hex << text;
        }
    }
}

TEST(TextBlend, RowsOfAnyLengthAndOffset) {
    std::mt19937 rng(8);
    for (int32_t n = 0; n <= 67; n++) {
        std::vector<uint8_t> cover(static_cast<size_t>(n) + 3);
        std::vector<uint32_t> row(static_cast<size_t>(n) + 3);
        for (auto &c : cover) c = static_cast<uint8_t>(rng() % 4 == 0 ? 0 : rng() % 4 == 0 ? 255 : rng());
        for (auto &p : row) p = rng();
        const uint32_t text = rng() & 0x00FFFFFF;
        std::vector<uint32_t> want = row;
        for (int32_t i = 0; i < n; i++) CoverPixel(want[static_cast<size_t>(i) + 1], cover[static_cast<size_t>(i) + 1], text);
        for (RowBlend blend : kRowBlends) {
            std::vector<uint32_t> got = row;
            blend(got.data() + 1, cover.data() + 1, n, text);
            ASSERT_EQ(got, want) << "length " << n;  // the words around the row untouched too
        }
    }
}

}  // namespace
