// A bitmap paint costs what its surface can show: a surface whose clip is empty still sees
// the transition's reports over the whole painted rectangle, but no off-screen picture of
// that rectangle's size is made or painted, however large it is.
#include "support.h"

#include "paint/paint_rect.h"

#include <zefx/kernel.h>
#include <zefx/paint.h>

#include <chrono>

namespace {

using zefx::test::LeakGuard;
using zefx::test::Snapshot;

struct EmptyClipCase {
    const char *name;
    bool bMono;
    RECT dst;
    int32_t nStep;  // code 2000 reveals strips of nStep columns, one report each
    BOOL bColorKey = FALSE;
    DWORD dwRop = SRCCOPY;  // a key or another operation composes the picture with the surface
};

// 336860176 x 5 at one bit a pixel fits the largest bitmap the layer makes (a 32-bit one
// does not), so the picture used to be made and painted in full.
const EmptyClipCase kEmptyClipCases[] = {
    {"mono, 336860176 wide", true, {4, 7, 336860180, 12}, 33686018},
    {"colour, 336860176 wide", false, {4, 7, 336860180, 12}, 33686018},
    {"mono, 8000 x 8000", true, {0, 0, 8000, 8000}, 800},
    {"colour, 8000 x 8000", false, {0, 0, 8000, 8000}, 800},
    {"mono, 336860176 wide, inverted", true, {4, 7, 336860180, 12}, 33686018, FALSE, SRCINVERT},
    {"mono, 336860176 wide, keyed", true, {4, 7, 336860180, 12}, 33686018, TRUE, 0xFFFFFFFF},
    {"colour, 8000 x 8000, keyed", false, {0, 0, 8000, 8000}, 800, TRUE, SRCCOPY},
};

HDC SurfaceDc(bool bMono, zefx::test::MonoSurface &mono, zefx::test::Surface &colour) {
    return bMono ? mono.dc : colour.dc;
}

TEST(PaintBounded, ASurfaceWithAnEmptyClipGetsTheReportsButNoPicture) {
    zefx::test::KernelPicture bmp(9, 22);
    for (const EmptyClipCase &c : kEmptyClipCases) {
        SCOPED_TRACE(c.name);
        zefx::test::MonoSurface mono(48, 48);
        zefx::test::Surface colour(48, 48);
        const HDC dc = SurfaceDc(c.bMono, mono, colour);
        HRGN empty = CreateRectRgn(0, 0, 0, 0);
        SelectClipRgn(dc, empty);
        DeleteObject(empty);
        const std::string before = c.bMono ? mono.ascii() : colour.ascii();
        const auto state = Snapshot(dc);
        LeakGuard guard;
        zefx::test::ReportLog log;
        Z_KrnSetStatusCallback(&zefx::test::LogReport, &log);
        const auto start = std::chrono::steady_clock::now();
        const int32_t result = Z_EfxPaintBitmap(dc, &bmp.rec, nullptr, nullptr, &c.dst, nullptr, 2000, c.nStep, 0, 1,
                                                1, c.bColorKey, RGB(0, 0, 0), 0, 0, c.dwRop);
        const auto spent = std::chrono::steady_clock::now() - start;
        Z_KrnSetStatusCallback(nullptr, nullptr);
        EXPECT_EQ(result, EFX_SUCCESS);
        EXPECT_EQ(log.percents.size(), 1u + 10u);  // the report of 0 and one a strip
        EXPECT_LT(spent, std::chrono::milliseconds(200));
        EXPECT_EQ(c.bMono ? mono.ascii() : colour.ascii(), before);
        EXPECT_TRUE(Snapshot(dc) == state);
    }
}

// The circle and ellipse reveals set clip regions of their own, which replace the empty
// one, so they still show the picture inside their shapes; the last whole copy is clipped
// away again, which leaves the corners the last circle missed. On the platform an empty clip
// gives GetClipBox NULLREGION (1) and stops a copy; a region selected over it replaces it
// (SIMPLEREGION, the copy lands inside it) until RestoreDC brings the empty one back
// (probe empty_clip_replaced, 8 x 4, the region (0, 0, 3, 4)):
//   aaa.....
//   aaa.....
TEST(PaintBounded, TheRevealsThatSetTheirOwnClipStillGetThePicture) {
    zefx::test::KernelPicture bmp(4, 4);
    zefx::test::Surface s(20, 20);
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    SelectClipRgn(s.dc, empty);
    DeleteObject(empty);
    LeakGuard guard;
    const RECT dst{0, 0, 20, 20};
    ASSERT_EQ(Z_EfxPaintBitmap(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 15000, 2, 0, 1, 1, FALSE, 0, 0, 0,
                               SRCCOPY),
              EFX_SUCCESS);
    int painted = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) {
            if (s.px(x, y) == 0xFFFFFFu) continue;
            ++painted;
            EXPECT_EQ(s.px(x, y), zefx::test::KernelPicture::Colour(x / 5, y / 5)) << x << "," << y;
        }
    EXPECT_EQ(painted, 20 * 20 - 5);
    EXPECT_EQ(s.px(19, 0), 0xFFFFFFu);
    EXPECT_EQ(s.px(0, 19), 0xFFFFFFu);
}

// The same reveal over a rectangle 336860176 x 5 that runs far past the 48 x 48 surface:
// only the part of the picture on the surface is painted, so the reveal starts at once (and
// is stopped at its first report here).
TEST(PaintBounded, TheRevealsThatSetTheirOwnClipGetOnlyThePartOnTheSurface) {
    zefx::test::KernelPicture bmp(9, 22);
    zefx::test::MonoSurface mono(48, 48);
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    SelectClipRgn(mono.dc, empty);
    DeleteObject(empty);
    const std::string before = mono.ascii();
    LeakGuard guard;
    zefx::test::ReportLog log;
    log.stopAt = 0, log.stopWith = 0;
    Z_KrnSetStatusCallback(&zefx::test::LogReport, &log);
    const RECT dst{4, 7, 336860180, 12};
    const auto start = std::chrono::steady_clock::now();
    const int32_t result =
        Z_EfxPaintBitmap(mono.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 16003, 7, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
    const auto spent = std::chrono::steady_clock::now() - start;
    Z_KrnSetStatusCallback(nullptr, nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(log.percents, std::vector<int32_t>{0});
    EXPECT_LT(spent, std::chrono::milliseconds(200));
    EXPECT_EQ(mono.ascii(), before);  // stopped before any shape opened; the last copy is clipped away
}

// The region shorthand narrows the surface's clip by the record's region; a region that
// misses the surface leaves it an empty clip, and the paint then costs nothing either.
TEST(PaintBounded, ARegionThatMissesTheSurfaceCostsNothing) {
    zefx::test::KernelPicture bmp(9, 22, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP);
    zefx::test::MonoSurface mono(48, 6);
    const RECT src{8, 8, 20, 46}, srcClip{8, 8, 20, 20}, dst{4, -1, 336860180, 12};
    RECT painted;
    ASSERT_EQ(zefx::paint::ComputePaintRect(&bmp.rec, &src, &srcClip, &dst, nullptr, &painted), EFX_SUCCESS);
    EXPECT_EQ(painted.top, 7);  // 336860176 x 5, below the surface
    const std::string before = mono.ascii();
    LeakGuard guard;
    zefx::test::ReportLog log;
    log.stopAt = 0, log.stopWith = 0;
    Z_KrnSetStatusCallback(&zefx::test::LogReport, &log);
    const auto start = std::chrono::steady_clock::now();
    const int32_t result = Z_PaintRgnDCEffect(mono.dc, &bmp.rec, &src, &srcClip, &dst, nullptr, SRCCOPY, 6139);
    const auto spent = std::chrono::steady_clock::now() - start;
    Z_KrnSetStatusCallback(nullptr, nullptr);
    EXPECT_EQ(result, 0);  // the callback's answer
    EXPECT_EQ(log.percents, std::vector<int32_t>{0});
    EXPECT_LT(spent, std::chrono::milliseconds(200));
    EXPECT_EQ(mono.ascii(), before);
}

}  // namespace
