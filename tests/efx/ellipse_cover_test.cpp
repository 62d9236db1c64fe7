// The shaped reveals take an ellipse that holds the whole area as the area's rectangle: the
// test holds every "holds" answer to the pixels CreateEllipticRgn actually makes.
#include "effects/ellipse_cover.h"
#include "support.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <random>

using namespace zefx::effects;

namespace {

TEST(EllipseCover, EveryRectangleSaidToBeHeldIsInsideTheRegion) {
    zefx::test::LeakGuard guard;
    std::mt19937 rng(11);
    int held = 0;
    for (int i = 0; i < 4000; i++) {
        const int w = 1 + static_cast<int>(rng() % 300), h = 1 + static_cast<int>(rng() % 300);
        const int l = static_cast<int>(rng() % 200) - 100, t = static_cast<int>(rng() % 200) - 100;
        RECT box{l, t, l + w, t + h};
        if (rng() % 4 == 0) std::swap(box.left, box.right);  // given either way round
        const int aw = 1 + static_cast<int>(rng() % 200), ah = 1 + static_cast<int>(rng() % 200);
        const int ax = l + static_cast<int>(rng() % (w + 1)) - aw / 2, ay = t + static_cast<int>(rng() % (h + 1)) - ah / 2;
        if (!EllipseHoldsRect(box, ax, ay, ax + aw, ay + ah)) continue;
        held++;
        HRGN ellipse = CreateEllipticRgn(box.left, box.top, box.right, box.bottom);
        HRGN outside = CreateRectRgn(ax, ay, ax + aw, ay + ah);
        ASSERT_NE(ellipse, nullptr);
        EXPECT_EQ(CombineRgn(outside, outside, ellipse, RGN_DIFF), NULLREGION)
            << "box " << box.left << "," << box.top << "," << box.right << "," << box.bottom << " area " << ax << ","
            << ay << " " << aw << " x " << ah;
        DeleteObject(ellipse);
        DeleteObject(outside);
    }
    EXPECT_GT(held, 200);  // the answers are not all cautious
    EXPECT_FALSE(EllipseHoldsRect(RECT{0, 0, 100, 100}, 0, 0, 100, 100));
    EXPECT_TRUE(EllipseHoldsRect(RECT{-100, -100, 200, 200}, 40, 40, 60, 60));
}

// A step millions of pixels long over a small area: the first ellipse already holds the area,
// so the reveal ends at once, showing the whole source, without making an ellipse that size.
TEST(EllipseCover, AHugeStepOverASmallAreaRevealsItAtOnce) {
    zefx::test::LeakGuard guard;
    for (int32_t code : {15000, 15023, 16030, 16031}) {
        zefx::test::Surface dst(48, 48, RGB(255, 255, 255)), src(48, 48, RGB(0, 0, 255));
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 4, 6, 32, 29, src.dc, 4, 6, code, 11559429, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
                  EFX_SUCCESS)
            << code;
        for (int y = 6; y < 35; y++)
            for (int x = 4; x < 36; x++) ASSERT_EQ(dst.px(x, y), 0x0000FFu) << code << " at " << x << ", " << y;
        EXPECT_EQ(dst.px(0, 0), 0xFFFFFFu);
    }
}

}  // namespace
