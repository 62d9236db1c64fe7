// The pieces of the GIF writer: the changed rectangle against a plain scan of every pixel,
// and the quantizer at the edge between exact colours and a fitted palette.
#if defined(ZEFX_TOOL_PATH)

#include "tools/cli/changed_rect.h"
#include "tools/cli/quantize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zefx::cli {
namespace {

PixelRect BoundingBoxByEveryPixel(const std::vector<uint32_t> &a, const std::vector<uint32_t> &b, int32_t w,
                                  int32_t h) {
    int32_t left = w, top = h, right = -1, bottom = -1;
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            if (((a[y * w + x] ^ b[y * w + x]) & 0xFFFFFFu) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return PixelRect{};
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

TEST(ChangedRect, MatchesAScanOfEveryPixel) {
    std::mt19937 random(5);
    for (int round = 0; round < 300; round++) {
        const int32_t w = 1 + static_cast<int32_t>(random() % 40), h = 1 + static_cast<int32_t>(random() % 30);
        std::vector<uint32_t> a(static_cast<size_t>(w) * h), b;
        for (uint32_t &p : a) p = random();
        b = a;
        // The top byte is not part of the colour: changing it changes nothing.
        for (uint32_t &p : b) p ^= 0xFF000000u;
        const int changes = static_cast<int>(random() % 5);
        for (int c = 0; c < changes; c++) b[random() % b.size()] ^= 1u << (random() % 24);
        PixelRect want = BoundingBoxByEveryPixel(a, b, w, h), got = ChangedRect(a.data(), b.data(), w, h);
        ASSERT_EQ(got.empty(), want.empty()) << "round " << round;
        if (want.empty()) continue;
        EXPECT_EQ(got.x, want.x) << "round " << round;
        EXPECT_EQ(got.y, want.y) << "round " << round;
        EXPECT_EQ(got.width, want.width) << "round " << round;
        EXPECT_EQ(got.height, want.height) << "round " << round;
    }
}

// Pictures of `colours` distinct colours; with `unchanged`, every other pixel of the first
// row is left as it was.
struct QuantizeCase {
    const char *name;
    int colours;
    bool unchanged;
    bool exact;  // whether every drawn pixel keeps its colour
};

class QuantizeTest : public ::testing::TestWithParam<QuantizeCase> {};

TEST_P(QuantizeTest, ExactUpToThePaletteSizeAndTransparentWhereUnchanged) {
    const QuantizeCase &c = GetParam();
    const int32_t w = 64, h = 16;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h), previous(pixels.size(), 0x00FFFFFF);
    std::vector<bool> kept(pixels.size(), false);
    for (size_t i = 0; i < pixels.size(); i++) {
        uint32_t k = static_cast<uint32_t>(i % c.colours);
        pixels[i] = ((k >> 8) << 16) | (((k * 7) & 0xFF) << 8) | (k & 0xFF);
    }
    if (c.unchanged)
        for (int32_t x = 0; x < w; x += 2) {
            previous[x] = pixels[x] | 0xAB000000u;  // the top byte does not count
            kept[x] = true;
        }
    // Each colour must still be drawn somewhere, or the case tests fewer colours.
    std::vector<bool> drawn(static_cast<size_t>(c.colours), false);
    for (size_t i = 0; i < pixels.size(); i++)
        if (!kept[i]) drawn[i % c.colours] = true;
    ASSERT_EQ(std::count(drawn.begin(), drawn.end(), true), c.colours);

    IndexedImage image = Quantize(pixels.data(), c.unchanged ? previous.data() : nullptr, w, w, h);
    ASSERT_EQ(image.indices.size(), pixels.size());
    ASSERT_LE(image.palette.size(), 256u);
    EXPECT_EQ(image.transparent >= 0, c.unchanged);
    for (size_t i = 0; i < pixels.size(); i++) {
        ASSERT_LT(image.indices[i], image.palette.size());
        if (kept[i]) {
            ASSERT_EQ(image.indices[i], image.transparent) << "pixel " << i;
            continue;
        }
        ASSERT_NE(image.indices[i], image.transparent) << "pixel " << i;
        uint32_t got = image.palette[image.indices[i]];
        if (c.exact) {
            ASSERT_EQ(got, pixels[i]) << "pixel " << i;
        } else {
            for (int shift = 0; shift <= 16; shift += 8)
                ASSERT_NEAR(int((got >> shift) & 0xFF), int((pixels[i] >> shift) & 0xFF), 24) << "pixel " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, QuantizeTest,
                         ::testing::Values(QuantizeCase{"c256", 256, false, true},
                                           QuantizeCase{"c255_unchanged", 255, true, true},
                                           QuantizeCase{"c256_unchanged", 256, true, false},
                                           QuantizeCase{"c257", 257, false, false},
                                           QuantizeCase{"c1_unchanged", 1, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

// A sub-rectangle of a larger frame, read through the stride.
TEST(Quantize, ReadsARectangleThroughTheStride) {
    const int32_t stride = 20, w = 5, h = 3;
    std::vector<uint32_t> frame(static_cast<size_t>(stride) * 10, 0x111111);
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) frame[(y + 4) * stride + x + 7] = 0x300000u * x + 0x40u * y;
    IndexedImage image = Quantize(frame.data() + 4 * stride + 7, nullptr, stride, w, h);
    ASSERT_EQ(image.indices.size(), static_cast<size_t>(w * h));
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            EXPECT_EQ(image.palette[image.indices[y * w + x]], 0x300000u * x + 0x40u * y) << x << "," << y;
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
