// The edge bar of the plain wipes over areas far larger than the surface: only the part the
// destination shows is made and drawn, and what is shown is what a bar over a small area draws.
#include "support.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <vector>

namespace {

struct StopAt {
    int reports = 0, stopAfter = 0;
    static int32_t WINAPI Report(int32_t, void *user) {
        auto *self = static_cast<StopAt *>(user);
        return self->reports++ < self->stopAfter ? 1 : 0;
    }
};

std::vector<uint32_t> WipeMidway(int32_t code, int32_t breadth, bool clipped, int32_t &result) {
    zefx::test::Surface dst(48, 48, RGB(255, 255, 255)), src(48, 48, RGB(0, 0, 255));
    if (clipped) IntersectClipRect(dst.dc, 5, 7, 30, 41);
    const bool rows = code == 2002 || code == 2003;
    StopAt stop{0, 4};
    Z_KrnSetStatusCallback(&StopAt::Report, &stop);
    result = Z_EfxEffectBlt(dst.dc, 2, 3, rows ? breadth : 40, rows ? 40 : breadth, src.dc, 2, 3, code, 5, 0, 1, 1,
                            FALSE, 0, 3, RGB(255, 0, 0), SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    return std::vector<uint32_t>(dst.bits, dst.bits + 48 * 48);
}

TEST(EdgeBar, AnAreaFarLargerThanTheSurfaceShowsWhatASmallAreaShows) {
    zefx::test::LeakGuard guard;
    for (int32_t code : {2000, 2001, 2002, 2003})
        for (bool clipped : {false, true}) {
            int32_t smallResult = 0, hugeResult = 0;
            // The small area reaches the surface's far edge, as the huge one does.
            const bool rows = code == 2002 || code == 2003;
            const auto small = WipeMidway(code, rows ? 46 : 45, clipped, smallResult);
            // 2^26 rows of bar at 32 bits a pixel would be far past what a bitmap may hold.
            const auto huge = WipeMidway(code, 1 << 26, clipped, hugeResult);
            EXPECT_EQ(hugeResult, smallResult) << code;
            EXPECT_EQ(huge, small) << code << (clipped ? " clipped" : "");
            // The bar is there to be compared: some red stands ahead of the edge.
            bool red = false;
            for (uint32_t p : small) red = red || (p & 0xFFFFFF) == 0xFF0000;
            EXPECT_TRUE(red) << code;
        }
}

TEST(EdgeBar, NothingShownMakesNoBar) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface dst(16, 16), src(16, 16, RGB(0, 0, 255));
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    SelectClipRgn(dst.dc, none);
    DeleteObject(none);
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 16, 1 << 30, src.dc, 0, 0, 2000, 4, 0, 1, 1, FALSE, 0, 3, RGB(255, 0, 0),
                             SRCCOPY),
              EFX_SUCCESS);
    for (int i = 0; i < 16 * 16; i++) ASSERT_EQ(dst.bits[i] & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
