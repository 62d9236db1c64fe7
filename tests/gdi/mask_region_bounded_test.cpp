// The region of a masked record costs what its visible source costs: the mask is tested
// once per source pixel the destination takes, so a destination millions of pixels wide
// is as quick as a small one, and its region is still exact.
#include "support.h"

#include <zefx/kernel.h>
#include <zefx/paint.h>

#include <chrono>
#include <climits>

namespace {

using zefx::test::LeakGuard;
using zefx::test::KernelPicture;

// Milliseconds spent in f.
template <typename F>
double Timed(F &&f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct HugeMaskCase {
    const char *name;
    RECT dst;
    RECT box;  // the region's box
};

// A 4 x 4 record masked to its left half. 8000 x 8000 used to be sampled pixel by pixel
// (64 million tests); the widest destination did not fit the sampling at all.
const HugeMaskCase kHugeMaskCases[] = {
    {"8000 x 8000", {0, 0, 8000, 8000}, {0, 0, 4000, 8000}},
    {"the whole 32-bit plane", {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MIN, -1, INT32_MAX}},
    {"reversed, 4 million", {4000000, 4000000, 0, 0}, {0, 0, 2000000, 4000000}},
};

TEST(MaskRegionBounded, AHugeDestinationCostsWhatTheSourceCosts) {
    KernelPicture bmp(4, 4);
    HRGN mask = CreateRectRgn(0, 0, 2, 4);
    ASSERT_EQ(Z_KrnSetBitmapMask(&bmp.rec, mask), EFX_SUCCESS);
    DeleteObject(mask);
    for (const HugeMaskCase &c : kHugeMaskCases) {
        SCOPED_TRACE(c.name);
        LeakGuard guard;
        HRGN h = nullptr;
        int32_t del = 0, result = 0;
        const double ms = Timed([&] { result = Z_DisBitmapRegion(&bmp.rec, nullptr, &c.dst, &h, &del); });
        ASSERT_EQ(result, EFX_SUCCESS);
        EXPECT_LT(ms, 200.0);
        RECT box{};
        EXPECT_EQ(GetRgnBox(h, &box), SIMPLEREGION);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        DeleteObject(h);
    }
}

// Enlarged a million times, each source pixel becomes a block of a million by a million
// destination pixels, inside exactly when the source pixel is inside the mask.
TEST(MaskRegionBounded, AnEnlargedEllipseKeepsEachSourcePixelsBlock) {
    KernelPicture bmp(4, 4);
    HRGN mask = CreateEllipticRgn(0, 0, 4, 4);
    ASSERT_EQ(Z_KrnSetBitmapMask(&bmp.rec, mask), EFX_SUCCESS);
    {
        LeakGuard guard;
        const int kScale = 1000000;
        const RECT dst{0, 0, 4 * kScale, 4 * kScale};
        HRGN h = nullptr;
        int32_t del = 0;
        ASSERT_EQ(Z_DisBitmapRegion(&bmp.rec, nullptr, &dst, &h, &del), EFX_SUCCESS);
        for (int r = 0; r < 4; r++)
            for (int c = 0; c < 4; c++) {
                const bool inside = PtInRegion(mask, c, r) != FALSE;
                for (int x : {c * kScale, c * kScale + kScale / 2, (c + 1) * kScale - 1})
                    for (int y : {r * kScale, (r + 1) * kScale - 1})
                        EXPECT_EQ(PtInRegion(h, x, y) != FALSE, inside) << c << "," << r << " at " << x << "," << y;
            }
        DeleteObject(h);
    }
    DeleteObject(mask);
}

// The region shorthand over a destination 96000 x 48000 on a 48 x 48 surface: the mask
// keeps the record's left column, which lands on the surface's first ten columns.
TEST(MaskRegionBounded, TheRegionPaintOfAHugeDestinationShowsTheMaskOnTheSurface) {
    KernelPicture bmp(4, 4);
    HRGN mask = CreateRectRgn(0, 0, 1, 4);
    ASSERT_EQ(Z_KrnSetBitmapMask(&bmp.rec, mask), EFX_SUCCESS);
    DeleteObject(mask);
    zefx::test::Surface s(48, 48);
    LeakGuard guard;
    const RECT dst{-23990, 0, 72010, 48000};
    int32_t result = 0;
    const double ms =
        Timed([&] { result = Z_PaintRgnDCEffect(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, SRCCOPY, 1000); });
    EXPECT_EQ(result, EFX_SUCCESS);
    EXPECT_LT(ms, 200.0);
    for (int y = 0; y < 48; y += 47)
        for (int x : {0, 9, 10, 47})
            EXPECT_EQ(s.px(x, y), x < 10 ? KernelPicture::Colour(0, 0) : 0xFFFFFFu) << x << "," << y;
}

}  // namespace
