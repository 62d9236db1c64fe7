// The full-speed shorthands: their fixed arguments, the raster operation before the effect
// code, -2 against -13 for a missing bitmap, and the paint inside the bitmap's region with
// the surface's own clip region put back whatever the paint returned.
#include "support.h"

#include "gdi/faults.h"

#include <zefx/kernel.h>
#include <zefx/paint.h>

#include <vector>

namespace {

using zefx::test::LeakGuard;
using Bitmap = zefx::test::KernelPicture;
using Reports = zefx::test::ReportLog;
using namespace zefx::test;

class PaintShorthand : public ::testing::Test {
protected:
    Reports reports;
    void SetUp() override { Z_KrnSetStatusCallback(LogReport, &reports); }
    void TearDown() override { Z_KrnSetStatusCallback(nullptr, nullptr); }
};

std::vector<uint32_t> Pixels(const Surface &s) {
    std::vector<uint32_t> v;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) v.push_back(s.px(x, y));
    return v;
}

using Shorthand = int32_t(WINAPI *)(HDC, const KernelBitmap *, const RECT *, const RECT *, const RECT *, const RECT *,
                                    DWORD, int32_t);

TEST_F(PaintShorthand, RunTheFullPaintAtFullSpeed) {
    Bitmap bmp(12, 6);
    const RECT dst{2, 1, 26, 13}, srcClip{0, 0, 6, 6};
    struct Case {
        const char *name;
        Shorthand call;
        int32_t effect;
        std::vector<int32_t> percents;
    };
    // Code 0 is the plain copy: one step. Code 2000 one pixel a step over the 12 columns
    // the source clip leaves: 12 steps of 8 % with a carry.
    const Case cases[] = {
        {"surface, code 0", Z_PaintDCEffect, 0, {0, 100}},
        {"region, code 0", Z_PaintRgnDCEffect, 0, {0, 100}},
        {"surface, code 2000", Z_PaintDCEffect, 2000, {0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}},
        {"region, code 2000", Z_PaintRgnDCEffect, 2000, {0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100}},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(30, 16), ref(30, 16);
        auto before = Snapshot(s.dc);
        reports.percents.clear();
        EXPECT_EQ(c.call(s.dc, &bmp.rec, nullptr, &srcClip, &dst, nullptr, SRCCOPY, c.effect), EFX_SUCCESS) << c.name;
        EXPECT_EQ(reports.percents, c.percents) << c.name;
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(Z_EfxPaintBitmap(ref.dc, &bmp.rec, nullptr, &srcClip, &dst, nullptr, 1000, 1, 0, 1, 1, FALSE, 0, 0,
                                   0, SRCCOPY),
                  EFX_SUCCESS);
        Z_KrnSetStatusCallback(LogReport, &reports);
        EXPECT_EQ(Pixels(s), Pixels(ref)) << c.name;
        EXPECT_TRUE(Snapshot(s.dc) == before) << c.name;
    }
}

TEST_F(PaintShorthand, TheRasterOperationComesBeforeTheEffectCode) {
    // SRCINVERT against a red surface: each painted pixel is the bitmap's XOR red.
    Bitmap bmp(4, 4);
    const RECT dst{0, 0, 4, 4};
    for (Shorthand call : {Z_PaintDCEffect, Z_PaintRgnDCEffect}) {
        LeakGuard guard;
        Surface s(4, 4, RGB(255, 0, 0));
        EXPECT_EQ(call(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, SRCINVERT, 1000), EFX_SUCCESS);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) EXPECT_EQ(s.px(x, y), Bitmap::Colour(x, y) ^ 0xFF0000u) << x << "," << y;
    }
}

TEST_F(PaintShorthand, AMissingBitmapIsMinus2OnlyForTheRegionPaint) {
    Bitmap bmp(4, 4);
    const RECT dst{0, 0, 4, 4};
    struct Case {
        const char *name;
        Shorthand call;
        const KernelBitmap *bmp;
        const RECT *dst;
        int32_t result;
    };
    const Case cases[] = {
        {"surface, no bitmap", Z_PaintDCEffect, nullptr, &dst, EFX_ERR_PARAMETER},
        {"region, no bitmap", Z_PaintRgnDCEffect, nullptr, &dst, EFX_ERR_NO_BITMAP},
        {"surface, no destination", Z_PaintDCEffect, &bmp.rec, nullptr, EFX_ERR_PARAMETER},
        {"region, no destination", Z_PaintRgnDCEffect, &bmp.rec, nullptr, EFX_ERR_PARAMETER},
        // The region paint leaves the surface test to the paint.
        {"region, no bitmap and no destination", Z_PaintRgnDCEffect, nullptr, nullptr, EFX_ERR_NO_BITMAP},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(4, 4);
        auto before = Snapshot(s.dc);
        EXPECT_EQ(c.call(s.dc, c.bmp, nullptr, nullptr, c.dst, nullptr, SRCCOPY, 1000), c.result) << c.name;
        EXPECT_EQ(s.ascii(), Surface(4, 4).ascii()) << c.name;
        EXPECT_TRUE(Snapshot(s.dc) == before) << c.name;
        EXPECT_TRUE(reports.percents.empty()) << c.name;
    }
    EXPECT_EQ(Z_PaintRgnDCEffect(nullptr, &bmp.rec, nullptr, nullptr, &dst, nullptr, SRCCOPY, 1000), EFX_ERR_PARAMETER);
}

TEST_F(PaintShorthand, TheRegionPaintStaysInsideTheBitmap) {
    // A source twice the bitmap's width: the surface paint reveals the whole destination
    // (the part past the bitmap as the off-screen surface's black), the region paint only
    // the bitmap's own 20 x 20. The platform draws the same (probe paint_on_platform: a
    // 9-wide bitmap, source 12 wide, tripled onto 36 columns and clipped at 35):
    //   aaabbbcccdddeeefffggghhhiiijjj#####aaaaaa
    Bitmap bmp(10, 10);
    const RECT src{0, 0, 20, 10}, dst{0, 0, 40, 20};
    struct Case {
        Shorthand call;
        int painted;
    };
    for (const Case c : {Case{Z_PaintDCEffect, 40 * 20}, Case{Z_PaintRgnDCEffect, 20 * 20}}) {
        LeakGuard guard;
        Surface s(44, 24);
        EXPECT_EQ(c.call(s.dc, &bmp.rec, &src, nullptr, &dst, nullptr, SRCCOPY, 1000), EFX_SUCCESS);
        int painted = 0;
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++) painted += s.px(x, y) != 0xFFFFFF;
        EXPECT_EQ(painted, c.painted);
        EXPECT_EQ(s.px(19, 19), Bitmap::Colour(9, 9));
    }
}

TEST_F(PaintShorthand, TheClipRegionIsPutBackWhateverThePaintReturned) {
    Bitmap bmp(10, 10);
    KernelBitmap unflagged = bmp.rec;
    unflagged.uFlags = 0;
    const RECT dst{0, 0, 20, 20};
    struct Case {
        const char *name;
        const KernelBitmap *bmp;
        int32_t stopWith;
        int32_t result;
    };
    const Case cases[] = {
        {"success", &bmp.rec, 1, EFX_SUCCESS},
        {"stopped by the callback", &bmp.rec, 5, 5},
        // The region service refuses the record first.
        {"refused record", &unflagged, 1, EFX_ERR_PARAMETER},
    };
    for (bool ownClip : {false, true}) {
        for (const auto &c : cases) {
            LeakGuard guard;
            Surface s(24, 24);
            if (ownClip) {
                HRGN own = CreateRectRgn(3, 4, 15, 22);
                SelectClipRgn(s.dc, own);
                DeleteObject(own);
            }
            auto before = Snapshot(s.dc);
            reports.stopAt = 1;  // every report after the first
            reports.stopWith = c.stopWith;
            EXPECT_EQ(Z_PaintRgnDCEffect(s.dc, c.bmp, nullptr, nullptr, &dst, nullptr, SRCCOPY, 2000), c.result)
                << c.name;
            EXPECT_TRUE(Snapshot(s.dc) == before) << c.name << (ownClip ? " with a clip" : "");
            HRGN now = CreateRectRgn(0, 0, 0, 0);
            int kind = GetClipRgn(s.dc, now);
            EXPECT_EQ(kind, ownClip ? 1 : 0) << c.name;
            if (ownClip) {
                RECT box;
                GetRgnBox(now, &box);
                const RECT want{3, 4, 15, 22};
                EXPECT_TRUE(EqualRect(&box, &want)) << c.name;
            }
            DeleteObject(now);
        }
    }
}

TEST_F(PaintShorthand, TheRegionNarrowsTheCallersClip) {
    // The caller clips to (3, 4, 15, 22), the bitmap covers (0, 0, 20, 20): only the
    // overlap is painted. On the platform ExtSelectClipRgn(RGN_AND) of (0, 0, 20, 20) gives
    // the box (3, 4, 15, 8) over a clip (3, 4, 15, 8), and the region itself over no clip;
    // RestoreDC puts the clip (3, 4, 15, 8) back (probe paint_platform_calls).
    Bitmap bmp(10, 10);
    const RECT dst{0, 0, 20, 20};
    LeakGuard guard;
    Surface s(24, 24);
    HRGN own = CreateRectRgn(3, 4, 15, 22);
    SelectClipRgn(s.dc, own);
    DeleteObject(own);
    EXPECT_EQ(Z_PaintRgnDCEffect(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, SRCCOPY, 1000), EFX_SUCCESS);
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            bool inside = x >= 3 && x < 15 && y >= 4 && y < 20;
            EXPECT_EQ(s.px(x, y), inside ? Bitmap::Colour(x / 2, y / 2) : 0xFFFFFFu) << x << "," << y;
        }
}

TEST_F(PaintShorthand, ARegionServiceFailureLeavesTheSurfaceAlone) {
    Bitmap bmp(10, 10);
    const RECT dst{0, 0, 10, 10};
    LeakGuard guard;
    Surface s(12, 12);
    auto before = Snapshot(s.dc);
    // The first creation is the bitmap's region.
    zefx::gdi::faults::FailNthCreation(1);
    int32_t result = Z_PaintRgnDCEffect(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, SRCCOPY, 1000);
    zefx::gdi::faults::FailNthCreation(0);
    EXPECT_EQ(result, EFX_ERR_RESOURCE);
    EXPECT_EQ(s.ascii(), Surface(12, 12).ascii());
    EXPECT_TRUE(Snapshot(s.dc) == before);
    EXPECT_TRUE(reports.percents.empty());
}

}  // namespace

namespace {

// A bitmap that carries a mask paints only inside it, scaled with the picture; the plain
// shorthand ignores the mask.
TEST_F(PaintShorthand, RegionPaintKeepsInsideTheBitmapsMask) {
    LeakGuard guard;
    Bitmap bmp(4, 4);
    HRGN mask = CreateRectRgn(0, 0, 2, 4);  // the left half of the picture
    ASSERT_EQ(Z_KrnSetBitmapMask(&bmp.rec, mask), EFX_SUCCESS);
    DeleteObject(mask);
    const RECT dst{0, 0, 8, 8};
    for (Shorthand call : {Z_PaintDCEffect, Z_PaintRgnDCEffect}) {
        Surface s(8, 8);
        PatBlt(s.dc, 0, 0, 8, 8, WHITENESS);
        ASSERT_EQ(call(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, SRCCOPY, 0), EFX_SUCCESS);
        const bool masked = call == Z_PaintRgnDCEffect;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) {
                const uint32_t expected = masked && x >= 4 ? 0xFFFFFFu : Bitmap::Colour(x / 2, y / 2);
                EXPECT_EQ(s.px(x, y) & 0xFFFFFF, expected) << x << "," << y << (masked ? " masked" : " plain");
            }
    }
}

}  // namespace
