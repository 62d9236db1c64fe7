// Painting a kernel bitmap through a transition: where the painted rectangle falls (the
// clip rules, the scaled edges, the bottom anchoring, a bottom-up record), the refused and
// empty cases, the off-screen paint revealed on the destination, the display mode put back,
// and every object released on every path.
#include "support.h"

#include "gdi/faults.h"
#include "kernel/faults.h"
#include "paint/paint_rect.h"

#include <zefx/kernel.h>
#include <zefx/paint.h>

#include <climits>
#include <thread>
#include <vector>

namespace {

using zefx::test::LeakGuard;
using Bitmap = zefx::test::KernelPicture;
using Reports = zefx::test::ReportLog;
using namespace zefx::test;

int32_t Paint(HDC hdc, const KernelBitmap *bmp, const RECT *src, const RECT *srcClip, const RECT *dst,
              const RECT *dstClip, int32_t effect = 1000, int32_t step = 1, uint32_t pass = 1, uint32_t passes = 1) {
    return Z_EfxPaintBitmap(hdc, bmp, src, srcClip, dst, dstClip, effect, step, 0, pass, passes, FALSE, 0, 0, 0,
                            SRCCOPY);
}

class PaintBitmap : public ::testing::Test {
protected:
    Reports reports;
    void SetUp() override { Z_KrnSetStatusCallback(LogReport, &reports); }
    void TearDown() override { Z_KrnSetStatusCallback(nullptr, nullptr); }
};

// Counts the pixels of s that are not white.
int Painted(const Surface &s) {
    int n = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) n += s.px(x, y) != 0xFFFFFF;
    return n;
}

TEST(ComputePaintRect, PlacesTheVisibleSourceOnTheDestination) {
    struct RectCase {
        const char *name;
        int32_t w, h, flags;
        const RECT *src, *srcClip;
        RECT dst;
        const RECT *clip;
        RECT expected;
    };
    const RECT example{50, 0, 150, 100}, third{1, 1, 2, 2}, right{200, 50, 1000, 100}, cut{4, 0, 10, 10};
    const RECT far{500, 500, 600, 600}, half{0, 0, 200, 50}, quarter{0, 0, 200, 25}, wide{0, 0, 20, 10};
    const RECT reversedSrc{0, 100, 200, 0}, zeroWide{5, 0, 5, 100};
    const RectCase cases[] = {
        // 22000 / 200 = 110, 2000 / 100 = 20, 62000 / 200 = 310, 22000 / 100 = 220.
        {"the example", 200, 100, KRN_ALLOC_MEMORY, nullptr, &example, {10, 20, 410, 220}, nullptr, {110, 20, 310, 220}},
        {"whole bitmap", 640, 480, KRN_ALLOC_MEMORY, nullptr, nullptr, {0, 0, 640, 480}, nullptr, {0, 0, 640, 480}},
        {"clip cuts the left and bottom", 200, 100, KRN_ALLOC_MEMORY, nullptr, &example, {10, 20, 410, 220}, &right,
         {200, 50, 310, 100}},
        // A third of a 3 x 3 bitmap on 10 x 10: the edges 10 / 3 and 20 / 3.
        {"edges scale then truncate", 3, 3, KRN_ALLOC_MEMORY, nullptr, &third, {0, 0, 10, 10}, nullptr, {3, 3, 6, 6}},
        {"clip edge between pixels", 3, 3, KRN_ALLOC_MEMORY, nullptr, &third, {0, 0, 10, 10}, &cut, {4, 3, 6, 6}},
        // Negative numerators truncate toward zero: -20 / 3 = -6, -10 / 3 = -3.
        {"negative edges", 3, 3, KRN_ALLOC_MEMORY, nullptr, &third, {-10, -10, 0, 0}, nullptr, {-6, -6, -3, -3}},
        // The platform's IntersectRect gives (0, 0, 0, 0) for rectangles that do not meet,
        // and for a rectangle given bottom-first (probe paint_platform_calls).
        {"disjoint clip", 200, 100, KRN_ALLOC_MEMORY, nullptr, nullptr, {10, 20, 410, 220}, &far, {0, 0, 0, 0}},
        {"zero-width destination", 200, 100, KRN_ALLOC_MEMORY, nullptr, nullptr, {10, 20, 10, 220}, nullptr,
         {0, 0, 0, 0}},
        {"zero-height destination", 200, 100, KRN_ALLOC_MEMORY, nullptr, nullptr, {10, 20, 410, 20}, nullptr,
         {0, 0, 0, 0}},
        {"zero-width source", 200, 100, KRN_ALLOC_MEMORY, &zeroWide, nullptr, {10, 20, 410, 220}, nullptr,
         {0, 0, 0, 0}},
        // A source given bottom-first meets nothing of itself.
        {"reversed source", 200, 100, KRN_ALLOC_MEMORY, &reversedSrc, nullptr, {0, 0, 200, 100}, nullptr,
         {0, 0, 0, 0}},
        // The source reaches past the bitmap: the rectangle follows the source, not the bitmap.
        {"source past the bitmap", 10, 10, KRN_ALLOC_MEMORY, &wide, nullptr, {0, 0, 40, 20}, nullptr, {0, 0, 40, 20}},
        // Rows [0, 50) of the source clipped to [0, 25): the top half of the destination.
        {"top-down rows", 200, 100, KRN_ALLOC_MEMORY, &half, &quarter, {0, 0, 200, 100}, nullptr, {0, 0, 200, 50}},
        // The same rectangles of a bottom-up record count rows from the bottom: the clip is
        // the lowest quarter of the picture, the bottom half of the destination.
        {"bottom-up rows", 200, 100, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP, &half, &quarter, {0, 0, 200, 100},
         nullptr, {0, 50, 200, 100}},
    };
    for (const auto &c : cases) {
        Bitmap bmp(c.w, c.h, c.flags);
        RECT out{1, 2, 3, 4};
        EXPECT_EQ(zefx::paint::ComputePaintRect(&bmp.rec, c.src, c.srcClip, &c.dst, c.clip, &out), EFX_SUCCESS)
            << c.name;
        EXPECT_TRUE(EqualRect(&out, &c.expected)) << c.name << ": " << out.left << "," << out.top << ","
                                                  << out.right << "," << out.bottom;
    }
}

TEST(ComputePaintRect, RectanglesNearTheLimitsGiveTheTrueRectangleEmptyOrRefusal) {
    Bitmap bmp(4, 4);
    struct LimitCase {
        const char *name;
        RECT src, srcClip, dst;
        int32_t result;
        RECT expected;
    };
    const LimitCase cases[] = {
        // The scaled numerators pass 2^31 but the edges fit: the exact rectangle.
        {"large scale", {0, 0, 4, 4}, {1, 1, 3, 3}, {0, 0, 2000000000, 2000000000}, EFX_SUCCESS,
         {500000000, 500000000, 1500000000, 1500000000}},
        // A clip that misses a tiny source blown up 2e9 times: the mapped edges lie far
        // outside 32 bits and the rectangle is empty, not wrapped into view.
        {"missed clip, huge scale", {100, 0, 101, 1}, {0, 0, 1, 1}, {0, 0, 2000000000, 2000000000}, EFX_SUCCESS,
         {0, 0, 0, 0}},
        // Source and destination span the whole 32-bit range: the products leave 64 bits.
        {"products past 64 bits", {INT32_MIN, 0, INT32_MAX, 4}, {INT32_MIN, 0, INT32_MAX, 4},
         {INT32_MIN, 0, INT32_MAX, 4}, EFX_ERR_PARAMETER, {0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        RECT out{1, 2, 3, 4};
        EXPECT_EQ(zefx::paint::ComputePaintRect(&bmp.rec, &c.src, &c.srcClip, &c.dst, nullptr, &out), c.result)
            << c.name;
        EXPECT_TRUE(EqualRect(&out, &c.expected)) << c.name << ": " << out.left << "," << out.top << ","
                                                  << out.right << "," << out.bottom;
    }
}

TEST_F(PaintBitmap, RefusesBadArgumentsBeforeAnything) {
    Bitmap bmp(8, 8);
    KernelBitmap unflagged = bmp.rec;
    unflagged.uFlags = 0;
    HDC deleted = CreateCompatibleDC(nullptr);
    DeleteDC(deleted);
    const RECT dst{0, 0, 8, 8};
    struct BadCase {
        const char *name;
        bool nullDc, deletedDc;
        const KernelBitmap *bmp;
        const RECT *dst;
        int32_t step;
    };
    const BadCase cases[] = {
        {"null bitmap", false, false, nullptr, &dst, 1},   {"null surface", true, false, &bmp.rec, &dst, 1},
        {"null destination", false, false, &bmp.rec, nullptr, 1}, {"flags bit clear", false, false, &unflagged, &dst, 1},
        {"step 0", false, false, &bmp.rec, &dst, 0},       {"deleted surface", false, true, &bmp.rec, &dst, 1},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(10, 10);
        auto before = Snapshot(s.dc);
        reports.percents.clear();
        HDC hdc = c.nullDc ? nullptr : c.deletedDc ? deleted : s.dc;
        EXPECT_EQ(Paint(hdc, c.bmp, nullptr, nullptr, c.dst, nullptr, 1000, c.step), EFX_ERR_PARAMETER) << c.name;
        EXPECT_EQ(Painted(s), 0) << c.name;
        EXPECT_TRUE(reports.percents.empty()) << c.name;
        EXPECT_TRUE(Snapshot(s.dc) == before) << c.name;
    }
}

TEST_F(PaintBitmap, RevealsTheExampleScaledIntoItsPaintRectangle) {
    // 200 x 100 bitmap, source clip (50, 0, 150, 100), destination (10, 20, 410, 220):
    // the paint rectangle (110, 20, 310, 220), each bitmap pixel two by two.
    Bitmap bmp(200, 100);
    const RECT srcClip{50, 0, 150, 100}, dst{10, 20, 410, 220};
    LeakGuard guard;
    Surface s(420, 240);
    auto before = Snapshot(s.dc);
    // Code 2000 walks the 200 columns in strips of 50: four steps.
    EXPECT_EQ(Paint(s.dc, &bmp.rec, nullptr, &srcClip, &dst, nullptr, 2000, 50), EFX_SUCCESS);
    EXPECT_EQ(reports.percents, (std::vector<int32_t>{0, 25, 50, 75, 100}));
    int wrong = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            bool inside = x >= 110 && x < 310 && y >= 20 && y < 220;
            uint32_t want = inside ? Bitmap::Colour((x - 10) / 2, (y - 20) / 2) : 0xFFFFFF;
            wrong += s.px(x, y) != want;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST_F(PaintBitmap, PaintsTheWholeBitmapAtItsOwnSize) {
    Bitmap bmp(640, 480);
    const RECT dst{0, 0, 640, 480};
    LeakGuard guard;
    Surface s(640, 480);
    EXPECT_EQ(Paint(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 1000, 1, 1, 0), EFX_SUCCESS);
    int wrong = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) wrong += s.px(x, y) != Bitmap::Colour(x, y);
    EXPECT_EQ(wrong, 0);
    // The plain copy is one step.
    EXPECT_EQ(reports.percents, (std::vector<int32_t>{0, 100}));
}

TEST_F(PaintBitmap, PaintsTheRowsABottomUpRecordNames) {
    // Rows [0, 2) of a bottom-up record are the picture's two lowest rows.
    Bitmap bmp(4, 4, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP);
    const RECT src{0, 0, 4, 2}, dst{0, 0, 4, 2};
    LeakGuard guard;
    Surface s(4, 4);
    EXPECT_EQ(Paint(s.dc, &bmp.rec, &src, nullptr, &dst, nullptr), EFX_SUCCESS);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(s.px(x, y), y < 2 ? Bitmap::Colour(x, y + 2) : 0xFFFFFFu) << x << "," << y;
}

TEST_F(PaintBitmap, NothingVisibleReturnsSuccessAndDrawsNothing) {
    Bitmap bmp(20, 10);
    const RECT dst{0, 0, 20, 10}, disjoint{30, 30, 40, 40}, flat{0, 5, 20, 5};
    struct EmptyCase {
        const char *name;
        const RECT *dst, *clip;
    };
    const EmptyCase cases[] = {{"disjoint clip", &dst, &disjoint}, {"zero height", &flat, nullptr}};
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(20, 10);
        reports.percents.clear();
        // Even the pass that the blit would refuse: nothing is asked of it.
        EXPECT_EQ(Paint(s.dc, &bmp.rec, nullptr, nullptr, c.dst, c.clip, 1000, 1, 3, 2), EFX_SUCCESS) << c.name;
        EXPECT_EQ(Painted(s), 0) << c.name;
        EXPECT_TRUE(reports.percents.empty()) << c.name;
    }
}

TEST_F(PaintBitmap, TheClipBoxAndTheCallersClipDecideTheWidthRevealed) {
    // Code 2000 in strips of 10 reports one step per 10 columns revealed.
    Bitmap bmp(100, 10);
    const RECT dst{0, 0, 100, 10}, clip{0, 0, 40, 10};
    struct ClipCase {
        const char *name;
        bool nullClipBox;
        const RECT *clip;
        size_t reports;  // the report of 0 and one a step
        int painted;
    };
    const ClipCase cases[] = {
        {"surface clip box", false, nullptr, 1 + 6, 60 * 10},  // the 60-wide surface
        {"box and caller's clip", false, &clip, 1 + 4, 40 * 10},
        // A null clip box leaves the caller's clip alone to decide; the surface then clips
        // everything away. An empty clip region makes GetClipBox answer NULLREGION (1) with
        // the box (0, 0, 0, 0) on the platform (probe paint_platform_calls).
        {"null clip box", true, nullptr, 1 + 10, 0},
        {"null clip box and caller's clip", true, &clip, 1 + 4, 0},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(60, 10);
        HRGN empty = CreateRectRgn(0, 0, 0, 0);
        if (c.nullClipBox) SelectClipRgn(s.dc, empty);
        DeleteObject(empty);
        auto before = Snapshot(s.dc);
        reports.percents.clear();
        EXPECT_EQ(Paint(s.dc, &bmp.rec, nullptr, nullptr, &dst, c.clip, 2000, 10), EFX_SUCCESS) << c.name;
        EXPECT_EQ(reports.percents.size(), c.reports) << c.name;
        EXPECT_EQ(Painted(s), c.painted) << c.name;
        EXPECT_TRUE(Snapshot(s.dc) == before) << c.name;
    }
}

TEST_F(PaintBitmap, PassesAreCountedFromOneAndZeroPassesMeansOne) {
    Bitmap bmp(8, 8);
    const RECT dst{0, 0, 8, 8};
    struct PassCase {
        uint32_t pass, passes;
        int32_t result;
        int painted;
    };
    // Pass 1 of 0 is the whole picture; pass 2 of 0 is pass 2 of 1, which the blit refuses
    // (after the off-screen paint, so nothing reaches the surface).
    const PassCase cases[] = {{1, 0, EFX_SUCCESS, 64}, {2, 0, EFX_ERR_PARAMETER, 0}, {1, 1, EFX_SUCCESS, 64}};
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(8, 8);
        EXPECT_EQ(Paint(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 1000, 1, c.pass, c.passes), c.result)
            << c.pass << " of " << c.passes;
        EXPECT_EQ(Painted(s), c.painted) << c.pass << " of " << c.passes;
    }
}

TEST_F(PaintBitmap, TheDisplayModeIsSwitchedForThePaintOnly) {
    // Black and white side by side, shrunk to one pixel: averaging would give grey; with the
    // paint's mode the pixel is one of the two.
    KernelBitmap rec;
    ASSERT_EQ(Z_KrnAllocateBitmap(&rec, 2, 1, KRN_ALLOC_MEMORY), EFX_SUCCESS);
    Z_KrnBitmapRow(&rec, 0)[1] = 0xFFFFFF;
    const uint32_t mode = Z_DisSetModeBits(0, 0);
    Z_DisSetModeBits(0xFFFFFFFFu, DIS_MODE_HALFTONE | 0x100);
    const RECT dst{0, 0, 1, 1};
    {
        LeakGuard guard;
        Surface s(1, 1, RGB(255, 0, 0));
        EXPECT_EQ(Paint(s.dc, &rec, nullptr, nullptr, &dst, nullptr), EFX_SUCCESS);
        EXPECT_TRUE(s.px(0, 0) == 0 || s.px(0, 0) == 0xFFFFFF) << std::hex << s.px(0, 0);
    }
    EXPECT_EQ(Z_DisSetModeBits(0, 0), DIS_MODE_HALFTONE | 0x100);
    Z_DisSetModeBits(0xFFFFFFFFu, mode);
    Z_KrnFreeBitmap(&rec);
}

TEST_F(PaintBitmap, ThePaintServicesFailureIsReturnedAndTheTransitionNotRun) {
    // A record whose flags say it holds pixels but whose rows do not fit its block: the
    // paint service refuses it, and its answer comes back.
    Bitmap bmp(8, 8);
    KernelBitmap broken = bmp.rec;
    broken.uBytes = 8;
    const RECT dst{0, 0, 8, 8};
    const uint32_t mode = Z_DisSetModeBits(0, 0);
    LeakGuard guard;
    Surface s(8, 8);
    EXPECT_EQ(Paint(s.dc, &broken, nullptr, nullptr, &dst, nullptr), EFX_ERR_PARAMETER);
    EXPECT_TRUE(reports.percents.empty());
    EXPECT_EQ(Painted(s), 0);
    EXPECT_EQ(Z_DisSetModeBits(0, 0), mode);
}

TEST_F(PaintBitmap, TheCallbacksStopValueIsReturned) {
    Bitmap bmp(40, 4);
    const RECT dst{0, 0, 40, 4};
    reports.stopAt = 50;
    reports.stopWith = 7;
    LeakGuard guard;
    Surface s(40, 4);
    auto before = Snapshot(s.dc);
    // Four strips of 10; the report of 50 comes with the second.
    EXPECT_EQ(Paint(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 2000, 10), 7);
    EXPECT_EQ(reports.percents, (std::vector<int32_t>{0, 25, 50}));
    EXPECT_EQ(Painted(s), 20 * 4);
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST_F(PaintBitmap, EveryFailureReleasesWhatWasMade) {
    Bitmap bmp(30, 20);
    const RECT dst{2, 3, 32, 23};
    const uint32_t mode = Z_DisSetModeBits(0, 0);
    // Each object creation in turn, then each kernel allocation in turn, until the paint
    // gets through.
    for (int kind = 0; kind < 2; kind++) {
        for (uint32_t n = 1;; n++) {
            LeakGuard guard;
            Surface s(40, 30);
            auto before = Snapshot(s.dc);
            reports.percents.clear();
            if (kind == 0)
                zefx::gdi::faults::FailNthCreation(n);
            else
                zefx::kernel::faults::FailNthAllocation(n);
            int32_t result = Paint(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 2000, 5);
            zefx::gdi::faults::FailNthCreation(0);
            zefx::kernel::faults::FailNthAllocation(0);
            EXPECT_TRUE(Snapshot(s.dc) == before) << kind << " " << n;
            EXPECT_EQ(Z_DisSetModeBits(0, 0), mode) << kind << " " << n;
            if (result == EFX_SUCCESS) break;
            EXPECT_EQ(result, EFX_ERR_RESOURCE) << kind << " " << n;
            ASSERT_LT(n, 50u) << "the paint never got through";
        }
    }
}

TEST_F(PaintBitmap, AHugeDestinationThatCannotBeExpressedIsRefused) {
    // The source and destination span the whole 32-bit range, so the mapping cannot be
    // worked out even in 64 bits: refused, nothing drawn.
    Bitmap bmp(4, 4);
    const RECT all{INT32_MIN, 0, INT32_MAX, 4};
    LeakGuard guard;
    Surface s(8, 4);
    EXPECT_EQ(Paint(s.dc, &bmp.rec, &all, nullptr, &all, nullptr), EFX_ERR_PARAMETER);
    EXPECT_EQ(Painted(s), 0);
    // A surface with no clip box leaves a paint rectangle 2^32 - 1 wide: no bitmap can hold
    // it, and it is refused before anything is made.
    const RECT src{0, 0, 4, 4};
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    SelectClipRgn(s.dc, empty);
    DeleteObject(empty);
    EXPECT_EQ(Paint(s.dc, &bmp.rec, &src, nullptr, &all, nullptr), EFX_ERR_PARAMETER);
    SelectClipRgn(s.dc, nullptr);
    EXPECT_EQ(Painted(s), 0);
}

TEST(PaintBitmapThreads, PaintsOnDifferentSurfacesAtOnce) {
    // Each thread has its own callback and display mode; the pictures come out as when
    // painted one after the other.
    Bitmap bmp(64, 48);
    const RECT dst{4, 4, 132, 100};
    Surface alone(140, 110);
    ASSERT_EQ(Paint(alone.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 2000, 8), EFX_SUCCESS);
    std::vector<uint32_t> want(alone.bits, alone.bits + alone.w * alone.h);
    constexpr int kThreads = 4;
    int32_t results[kThreads];
    std::vector<uint32_t> got[kThreads];
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&, t] {
            Reports reports;
            Z_KrnSetStatusCallback(LogReport, &reports);
            Surface s(140, 110);
            results[t] = EFX_SUCCESS;
            for (int i = 0; i < 10 && results[t] == EFX_SUCCESS; i++)
                results[t] = Paint(s.dc, &bmp.rec, nullptr, nullptr, &dst, nullptr, 2000, 8);
            got[t].assign(s.bits, s.bits + s.w * s.h);
            Z_KrnSetStatusCallback(nullptr, nullptr);
        });
    }
    for (auto &th : threads) th.join();
    for (int t = 0; t < kThreads; t++) {
        EXPECT_EQ(results[t], EFX_SUCCESS) << t;
        EXPECT_TRUE(got[t] == want) << t;
    }
}

}  // namespace
