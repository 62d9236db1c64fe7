// Kernel and display services: the per-thread status callback, memory blocks, bitmap
// records and their limits, the rectangle flip of bottom-up records, the display-mode word,
// painting a record onto a surface, and the regions built from records.
#include "support.h"

#include <zefx/kernel.h>

#include "gdi/faults.h"
#include "kernel/display.h"
#include "kernel/faults.h"

#include <climits>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

// Colours are 0x00RRGGBB, as the records' pixels hold them and as px() of a surface reports them.
// A COLORREF has red in the low byte instead, so RGB(255, 0, 0) is 0x0000FF and equals kBlue, not
// kRed; the two kinds must not be mixed.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kBlack = 0, kWhite = 0xFFFFFF;

// The tests compare only the addresses of these two. Their different return values keep the bodies
// distinct, so a linker that folds identical functions cannot give both the same address.
int32_t WINAPI Answer7(int32_t, void *) { return 7; }
int32_t WINAPI Answer9(int32_t, void *) { return 9; }

// A record holding `pixels` (0x00RRGGBB, top-down rows).
struct Record {
    KernelBitmap bm{};
    // Pixels left out of the list become black. A failed allocation is reported with EXPECT
    // because the ASSERT macros return from the function, which a constructor does not allow.
    Record(int32_t w, int32_t h, std::initializer_list<uint32_t> pixels, int32_t flags = KRN_ALLOC_MEMORY) {
        EXPECT_EQ(Z_KrnAllocateBitmap(&bm, w, h, flags), EFX_SUCCESS);
        auto it = pixels.begin();
        // Writing through Z_KrnBitmapRow puts picture row y in its right place in either storage
        // order, so a list reads the same for top-down and bottom-up records.
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) Z_KrnBitmapRow(&bm, y)[x] = it != pixels.end() ? *it++ : kBlack;
    }
    // The empty braces select the initializer-list constructor, since a list conversion ranks
    // above one to uint32_t. It allocates and blackens the record, and the loop then overwrites it
    // with the fill colour.
    Record(int32_t w, int32_t h, uint32_t fill, int32_t flags = KRN_ALLOC_MEMORY) : Record(w, h, {}, flags) {
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) Z_KrnBitmapRow(&bm, y)[x] = fill;
    }
    // In tests that declare a LeakGuard before their records, the guard is destroyed after them,
    // so what this call releases is already gone when the guard counts.
    ~Record() { Z_KrnFreeBitmap(&bm); }
};

// ---- status callback ----

TEST(KernelStatus, SetAndGetPerThread) {
    // The address of this local serves as the user data word; its value is not looked at.
    int data = 0;
    Z_KrnSetStatusCallback(Answer7, &data);
    void *got = nullptr;
    EXPECT_EQ(Z_KrnGetStatusCallback(&got), Answer7);
    EXPECT_EQ(got, &data);
    EXPECT_EQ(Z_KrnGetStatusCallback(nullptr), Answer7);  // the user data word is optional
    std::thread other([] {
        // Starting from a non-null value proves that the getter writes the word even when no
        // callback is set.
        void *d = reinterpret_cast<void *>(1);
        EXPECT_EQ(Z_KrnGetStatusCallback(&d), nullptr);  // a new thread starts with none
        EXPECT_EQ(d, nullptr);
        // This must stay within the new thread: after the join the first thread still has to see
        // Answer7.
        Z_KrnSetStatusCallback(Answer9, nullptr);
    });
    other.join();
    EXPECT_EQ(Z_KrnGetStatusCallback(&got), Answer7);
    // Clearing the callback also drops the data word passed with it, so the getter gives null for
    // both. It also leaves this thread without a callback for the tests that follow.
    Z_KrnSetStatusCallback(nullptr, &data);
    EXPECT_EQ(Z_KrnGetStatusCallback(&got), nullptr);
    EXPECT_EQ(got, nullptr);
}

// ---- memory ----

TEST(KernelMemory, BlocksAreZeroFilledAndSizesChecked) {
    auto *p = static_cast<unsigned char *>(Z_KrnAllocMemory(4096, KRN_MEM_ZEROED));
    ASSERT_NE(p, nullptr);
    // ASSERT stops at the first byte that is not zero, where EXPECT could print thousands of
    // failures.
    for (int i = 0; i < 4096; ++i) ASSERT_EQ(p[i], 0) << i;
    Z_KrnFreeMemory(p);
    // A block of zero bytes is still a real pointer, so null from the allocator means failure and
    // nothing else. Freeing null is allowed and does nothing that the test could notice.
    void *empty = Z_KrnAllocMemory(0, KRN_MEM_ZEROED);
    EXPECT_NE(empty, nullptr);
    Z_KrnFreeMemory(empty);
    Z_KrnFreeMemory(nullptr);
    // 0x80000000 is 2^31, one more than a signed 32-bit size can hold. The request is refused for
    // its size, as is the largest unsigned value below.
    EXPECT_EQ(Z_KrnAllocMemory(0x80000000u, KRN_MEM_ZEROED), nullptr);
    EXPECT_EQ(Z_KrnAllocMemory(0xFFFFFFFFu, KRN_MEM_ZEROED), nullptr);
    // A flags word of 2 is refused, however small the block.
    EXPECT_EQ(Z_KrnAllocMemory(16, 2), nullptr);
    EXPECT_EQ(Z_KrnAllocArray(0x10000u, 0x10000u), nullptr);  // 2^32 bytes: the product overflows 32 bits
    // 0x40000000 * 4 is 2^32, which wraps to 0 in 32 bits. As a zero-byte request succeeds, an
    // unchecked product would hand back a tiny block for a huge array.
    EXPECT_EQ(Z_KrnAllocArray(0x40000000u, 4), nullptr);
    void *array = Z_KrnAllocArray(1000, 4);
    EXPECT_NE(array, nullptr);
    Z_KrnFreeMemory(array);
    // The fault strikes once: the next allocation fails and the one after it succeeds without the
    // fault being reset.
    zefx::kernel::faults::FailNthAllocation(1);
    EXPECT_EQ(Z_KrnAllocMemory(16, KRN_MEM_ZEROED), nullptr);
    void *after = Z_KrnAllocMemory(16, KRN_MEM_ZEROED);
    EXPECT_NE(after, nullptr);
    Z_KrnFreeMemory(after);
}

// ---- bitmap records ----

TEST(KernelBitmap, AllocationLimits) {
    struct Case {
        int32_t w, h, flags, result;
    };
    for (Case c : {
             // Both sides must be positive and the pixel block, at 4 bytes a pixel, must stay
             // below 2^31 bytes: 640 x 480 takes 1,228,800. The products have to be taken wider
             // than 32 bits, or the large cases would wrap to small sizes. The flags must include
             // KRN_ALLOC_MEMORY and no unknown bit, which the last two cases check.
             Case{1, 1, KRN_ALLOC_MEMORY, EFX_SUCCESS},
             Case{640, 480, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP, EFX_SUCCESS},
             Case{0, 5, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},
             Case{5, 0, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},
             Case{-1, 5, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},
             Case{5, INT_MIN, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},
             Case{INT_MAX, INT_MAX, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},
             Case{0x8000, 0x4000, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},  // exactly 2^31 bytes
             Case{0x40000000, 1, KRN_ALLOC_MEMORY, EFX_ERR_PARAMETER},   // the row alone overflows 32 bits
             Case{16, 8, 0, EFX_ERR_PARAMETER},
             Case{16, 8, KRN_ALLOC_MEMORY | 4, EFX_ERR_PARAMETER},
         }) {
        KernelBitmap bm;
        std::memset(&bm, 0xA5, sizeof bm);  // a local record starts out as garbage
        // The allocation must not read the old contents: with 0xA5 in each byte, a check of the
        // previous flags or pointer would act on garbage.
        EXPECT_EQ(Z_KrnAllocateBitmap(&bm, c.w, c.h, c.flags), c.result) << c.w << "x" << c.h;
        if (c.result == EFX_SUCCESS) {
            EXPECT_EQ(bm.nWidth, c.w);
            EXPECT_EQ(bm.nHeight, c.h);
            EXPECT_EQ(bm.uFlags & KRN_BITMAP_ALLOCATED, KRN_BITMAP_ALLOCATED);
            EXPECT_EQ(bm.uBottomUp, (c.flags & KRN_ALLOC_BOTTOM_UP) != 0 ? 1u : 0u);
            // New pixels are zero, that is black, which later tests rely on when they draw only
            // part of a record.
            for (int32_t y = 0; y < c.h; ++y)
                for (int32_t x = 0; x < c.w; ++x) ASSERT_EQ(Z_KrnBitmapRow(&bm, y)[x], 0u);
        } else {
            EXPECT_EQ(bm.uFlags, 0u) << "a refused record is left empty";
            EXPECT_EQ(bm.pBits, nullptr);
        }
        // This is correct after a refusal too, because the refused record was emptied. Were the
        // garbage still in pBits, the call would free a wild pointer.
        Z_KrnFreeBitmap(&bm);
    }
    EXPECT_EQ(Z_KrnAllocateBitmap(nullptr, 4, 4, KRN_ALLOC_MEMORY), EFX_ERR_PARAMETER);
}

TEST(KernelBitmap, OutOfMemoryGivesResourceErrorAndAnEmptyRecord) {
    KernelBitmap bm{};
    // The request itself is valid, so only the armed fault can make it fail. This separates a lack
    // of memory, EFX_ERR_RESOURCE, from a refused argument, EFX_ERR_PARAMETER.
    zefx::kernel::faults::FailNthAllocation(1);
    EXPECT_EQ(Z_KrnAllocateBitmap(&bm, 8, 8, KRN_ALLOC_MEMORY), EFX_ERR_RESOURCE);
    EXPECT_EQ(bm.uFlags, 0u);
    Z_KrnFreeBitmap(&bm);
}

TEST(KernelBitmap, FreeEmptiesTheRecordAndIsSafeTwice) {
    KernelBitmap bm{};
    ASSERT_EQ(Z_KrnAllocateBitmap(&bm, 3, 3, KRN_ALLOC_MEMORY), EFX_SUCCESS);
    // The first call clears the flags and the pointer, and that is what lets the second one find
    // nothing to free.
    Z_KrnFreeBitmap(&bm);
    EXPECT_EQ(bm.uFlags, 0u);
    EXPECT_EQ(bm.pBits, nullptr);
    Z_KrnFreeBitmap(&bm);
    Z_KrnFreeBitmap(nullptr);
    EXPECT_EQ(Z_KrnBitmapRow(&bm, 0), nullptr);
}

TEST(KernelBitmap, RowsInBothStorageOrders) {
    for (int32_t flags : {KRN_ALLOC_MEMORY, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP}) {
        // The picture rows are {1, 2}, {3, 4} and {5, 6}. Stored bottom-up, the block reads 5 6 3
        // 4 1 2, so picture row 0 starts two rows of two pixels in, at base + 4. Rows follow each
        // other without padding.
        Record r(2, 3, {1, 2, 3, 4, 5, 6}, flags);
        auto *base = static_cast<uint32_t *>(r.bm.pBits);
        // Picture row 0 is the first stored row top-down, the last one bottom-up.
        EXPECT_EQ(Z_KrnBitmapRow(&r.bm, 0), flags & KRN_ALLOC_BOTTOM_UP ? base + 4 : base);
        EXPECT_EQ(Z_KrnBitmapRow(&r.bm, 2)[1], 6u);
        // Rows outside 0..2 give null instead of an address beside the block. INT_MIN checks that
        // turning the row number round for a bottom-up record does not let it slip through.
        EXPECT_EQ(Z_KrnBitmapRow(&r.bm, -1), nullptr);
        EXPECT_EQ(Z_KrnBitmapRow(&r.bm, 3), nullptr);
        EXPECT_EQ(Z_KrnBitmapRow(&r.bm, INT_MIN), nullptr);
    }
    EXPECT_EQ(Z_KrnBitmapRow(nullptr, 0), nullptr);
}

TEST(KernelBitmap, AlteredRecordIsNotUsable) {
    // The copies below share this record's pixel block, which still has one owner. None of them
    // may be freed, or the destructor would free the same block again.
    Record r(4, 4, kWhite);
    KernelBitmap wider = r.bm;
    wider.nWidth = 100;  // rows would run past the block
    EXPECT_EQ(Z_KrnBitmapRow(&wider, 0), nullptr);
    KernelBitmap taller = r.bm;
    // The block holds 4 * 4 * 4 = 64 bytes and a fifth row would begin at byte 64, just past its
    // end.
    taller.nHeight = 5;
    EXPECT_EQ(Z_KrnBitmapRow(&taller, 4), nullptr);
    KernelBitmap unusable = r.bm;
    unusable.uFlags = 0;
    EXPECT_EQ(Z_KrnBitmapRow(&unusable, 0), nullptr);
}

// For a bottom-up record of height 10 the new top is 10 - bottom and the new bottom is 10 - top,
// while left and right stay. Rows 0..3 thus become 7..10. The two edges trade places so that top
// stays above bottom. Rectangles reaching outside the record are flipped without being cut to it:
// -5..20 becomes -10..15.
TEST(KernelBitmap, RectangleFlip) {
    Record bottomUp(8, 10, kWhite, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP);
    Record topDown(8, 10, kWhite);
    struct Case {
        RECT in, out;
    };
    for (Case c : {
             Case{{0, 0, 4, 3}, {0, 7, 4, 10}},
             Case{{1, 2, 5, 10}, {1, 0, 5, 8}},
             Case{{0, -5, 8, 20}, {0, -10, 8, 15}},
             Case{{0, INT_MIN, 1, INT_MAX}, {0, INT_MIN + 11, 1, INT_MAX}},  // 10 - INT_MIN is clamped
         }) {
        RECT r = c.in;
        ASSERT_EQ(Z_KrnConvertRect(&bottomUp.bm, KRN_RECT_TO_PICTURE, &r), EFX_SUCCESS);
        EXPECT_TRUE(EqualRect(&r, &c.out)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        // A top-down record already counts rows as the picture does, so its rectangle comes back
        // unchanged, extreme values included.
        RECT same = c.in;
        EXPECT_EQ(Z_KrnConvertRect(&topDown.bm, KRN_RECT_TO_PICTURE, &same), EFX_SUCCESS);
        EXPECT_TRUE(EqualRect(&same, &c.in));
    }
    // The flip undoes itself: 0..3 becomes 7..10 and then 0..3 again.
    RECT back{0, 0, 4, 3};
    Z_KrnConvertRect(&bottomUp.bm, KRN_RECT_TO_PICTURE, &back);
    Z_KrnConvertRect(&bottomUp.bm, KRN_RECT_TO_RECORD, &back);
    RECT original{0, 0, 4, 3};
    EXPECT_TRUE(EqualRect(&back, &original));
    // An unknown direction is refused, and the comparison after these calls shows that a refusal
    // leaves the rectangle as it was.
    EXPECT_EQ(Z_KrnConvertRect(&bottomUp.bm, 2, &back), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnConvertRect(&bottomUp.bm, KRN_RECT_TO_PICTURE, nullptr), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnConvertRect(nullptr, KRN_RECT_TO_PICTURE, &back), EFX_ERR_PARAMETER);
    EXPECT_TRUE(EqualRect(&back, &original));
}

// ---- display mode ----

TEST(DisplayMode, BitsAreSetAndPutBackPerThread) {
    // The first argument selects the bits to change and the second gives their new values; the
    // result is the word as it was before. A mask of 0 changes nothing, so that call serves as a
    // plain read.
    uint32_t previous = Z_DisSetModeBits(4, 0);
    EXPECT_EQ(previous, DIS_MODE_DEFAULT);
    EXPECT_EQ(Z_DisSetModeBits(0, 0), DIS_MODE_DEFAULT & ~4u);
    std::thread([] { EXPECT_EQ(Z_DisSetModeBits(0, 0), DIS_MODE_DEFAULT); }).join();
    // Putting the whole saved word back needs a full mask. The result is again the word before the
    // call, still without bit 4.
    EXPECT_EQ(Z_DisSetModeBits(0xFFFFFFFFu, previous), DIS_MODE_DEFAULT & ~4u);
    EXPECT_EQ(Z_DisSetModeBits(0, 0), DIS_MODE_DEFAULT);
}

// tests/platform/probes/kernel_platform.cpp: memory surfaces and DISPLAY report RASTERCAPS 0xBE99,
// without RC_PALETTE, at 32 bits per pixel.
TEST(DisplayPalette, TrueColourSurfacesNeedNone) {
    LeakGuard guard;
    Surface s(4, 4);
    Record r(2, 2, {kRed, kGreen, kBlue, kBlack});
    // Null is the normal answer here, meaning that no palette is needed, and also the answer to a
    // null surface or record. A caller cannot tell these apart from the result.
    EXPECT_EQ(Z_DisCreateBitmapPalette(s.dc, &r.bm), nullptr);
    EXPECT_EQ(Z_DisCreateBitmapPalette(nullptr, &r.bm), nullptr);
    EXPECT_EQ(Z_DisCreateBitmapPalette(s.dc, nullptr), nullptr);
}

// The palette builder is called directly, because Z_DisCreateBitmapPalette answers null for the
// surfaces these tests can make.
TEST(DisplayPalette, PaletteDevicesGetTheRecordsColoursOrACube) {
    LeakGuard guard;
    Record few(3, 1, {kRed, kGreen, kRed});
    HPALETTE pal = zefx::kernel::BuildBitmapPalette(&few.bm);
    ASSERT_NE(pal, nullptr);
    PALETTEENTRY e[4]{};
    // Four entries are asked for and two exist: the second red pixel adds none, and the colours
    // keep the order in which they first appear.
    EXPECT_EQ(GetPaletteEntries(pal, 0, 4, e), 2u);
    EXPECT_EQ(RGB(e[0].peRed, e[0].peGreen, e[0].peBlue), RGB(255, 0, 0));
    EXPECT_EQ(RGB(e[1].peRed, e[1].peGreen, e[1].peBlue), RGB(0, 255, 0));
    DeleteObject(pal);
    Record many(300, 1, kBlack);
    // The factor is odd, so the 300 products differ even in their low 24 bits. That is more
    // colours than a palette of 256 can hold, and the builder falls back to its fixed set.
    for (int32_t x = 0; x < 300; ++x) Z_KrnBitmapRow(&many.bm, 0)[x] = static_cast<uint32_t>(x) * 0x010203u;
    pal = zefx::kernel::BuildBitmapPalette(&many.bm);
    ASSERT_NE(pal, nullptr);
    PALETTEENTRY all[256]{};
    // The cube takes 6 * 6 * 6 = 216 entries, 0 to 215, and 20 grays follow, which makes 236.
    EXPECT_EQ(GetPaletteEntries(pal, 0, 256, all), 236u);
    EXPECT_EQ(RGB(all[215].peRed, all[215].peGreen, all[215].peBlue), RGB(255, 255, 255));  // the cube's corner
    EXPECT_EQ(all[216].peRed, all[216].peBlue);  // then grays
    DeleteObject(pal);
}

// ---- painting ----

TEST(DisplayPaint, OneToOneAtAnOffset) {
    LeakGuard guard;
    Surface s(6, 4);
    Record r(3, 2, {kRed, kGreen, kBlue, kBlack, kWhite, kRed});
    // The snapshot is compared after the paint to show that the call puts the state of the
    // caller's surface back.
    auto before = Snapshot(s.dc);
    // The rectangle is 3 x 2, the size of the record, so each pixel lands once. Right and bottom
    // edges are exclusive, as in other platform rectangles.
    RECT dst{1, 1, 4, 3};
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.ascii(), Art({"......", ".abc..", ".#.a..", "......"}));
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(DisplayPaint, ScaledWithSourceClipAndClipRectangle) {
    LeakGuard guard;
    Surface s(8, 4);
    Record r(2, 2, {kRed, kGreen, kBlue, kBlack});
    RECT dst{0, 0, 4, 4};
    Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY);
    EXPECT_EQ(s.ascii(), Art({"aabb....", "aabb....", "cc##....", "cc##...."}));
    // Only the right column of the source, and only the surface's rows 1..2 of it.
    s.fill(RGB(255, 255, 255));
    // The record's columns 0..2 map to x 2..6, two surface pixels each, so column 1 alone covers x
    // 4..6. A source clip hides pixels without changing the scale. Of the four rows the clip
    // rectangle leaves 1 and 2: one from the green source row, one from the black. Letters follow
    // the order of appearance in a picture, so green, which was b above, is a here.
    RECT srcClip{1, 0, 2, 2};
    RECT clip{0, 1, 8, 3};
    RECT dst2{2, 0, 6, 4};
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, &srcClip, &dst2, &clip, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.ascii(), Art({"........", "....aa..", "....##..", "........"}));
}

TEST(DisplayPaint, PaintedAreaMatchesThePaintRectangleArithmetic) {
    // A 200 x 100 record, source clip (50, 0, 150, 100) onto (10, 20, 410, 220): the effect
    // code reveals (110, 20)-(310, 220), and exactly that is painted.
    LeakGuard guard;
    Surface s(420, 230);
    Record r(200, 100, kBlack);
    // The scale comes from the full rectangles, 400 / 200 = 2 across and 200 / 100 = 2 down. The
    // clip's edges then map to 10 + 50 * 2 = 110 and 10 + 150 * 2 = 310. The probes below sit on
    // both sides of each edge, where an error of one pixel would show.
    RECT srcClip{50, 0, 150, 100};
    RECT dst{10, 20, 410, 220};
    ASSERT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, &srcClip, &dst, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.px(109, 100), kWhite);
    EXPECT_EQ(s.px(110, 100), kBlack);
    EXPECT_EQ(s.px(309, 100), kBlack);
    EXPECT_EQ(s.px(310, 100), kWhite);
    EXPECT_EQ(s.px(200, 19), kWhite);
    EXPECT_EQ(s.px(200, 20), kBlack);
    EXPECT_EQ(s.px(200, 219), kBlack);
    EXPECT_EQ(s.px(200, 220), kWhite);
}

TEST(DisplayPaint, BottomUpRecordTakesRectanglesInItsOwnOrder) {
    LeakGuard guard;
    Surface s(3, 2);
    Record r(3, 2, {kRed, kGreen, kBlue, kBlack, kWhite, kRed}, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP);
    RECT dst{0, 0, 3, 2};
    Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY);
    EXPECT_EQ(s.ascii(), Art({"abc", "#.a"}));
    // Row 0 of a bottom-up record's rectangles is the picture's bottom row.
    s.fill(RGB(255, 255, 255));
    // Rows 0..1 flip to 2 - 1 = 1 and 2 - 0 = 2, which is the picture's second row: black, white,
    // red. Stretched over the destination it fills both rows.
    RECT src{0, 0, 3, 1};
    Z_DisPaintBitmap(s.dc, &r.bm, &src, nullptr, &dst, nullptr, SRCCOPY);
    EXPECT_EQ(s.ascii(), Art({"#.a", "#.a"}));
}

TEST(DisplayPaint, ShrinkingAveragesUnlessTheModeBitIsOff) {
    LeakGuard guard;
    Surface s(1, 1);
    Record r(2, 1, {kBlack, kWhite});
    RECT dst{0, 0, 1, 1};
    Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY);
    // The mean of 0 and 255 is 127.5, which comes out as 0x80 in each channel.
    EXPECT_EQ(s.px(0, 0), 0x808080u);
    uint32_t previous = Z_DisSetModeBits(DIS_MODE_HALFTONE, 0);
    Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY);
    // The mode word belongs to the thread, so without this the tests that follow would paint with
    // averaging off.
    Z_DisSetModeBits(0xFFFFFFFFu, previous);
    // The centre lies on the boundary: the pixel before it, as COLORONCOLOR takes
    // (tests/platform/probes/kernel_scale_samples.cpp: "x 2-> 1: 0").
    EXPECT_EQ(s.px(0, 0), kBlack);
}

TEST(DisplayPaint, EnlargingTakesThePlatformsPixels) {
    // tests/platform/probes/kernel_scale_samples.cpp, COLORONCOLOR, the same along x and y:
    // 2->5: 0 0 0 1 1; 3->7: 0 0 1 1 1 2 2; 5->8: 0 0 1 2 2 3 4 4; 15->16: ... 6 7 7 8 ...
    LeakGuard guard;
    struct Case {
        int32_t sw, dw;
        // Holds the source index expected for each destination pixel. It is the source pixel under
        // the destination pixel's centre, (u + 0.5) * sw / dw, and a centre exactly on a boundary
        // takes the pixel before it. For 2->5, u = 2 gives 2.5 * 2 / 5 = 1.0 and so index 0, while
        // u = 3 gives 1.4 and index 1.
        std::vector<uint32_t> taken;
    };
    for (const Case &c : {Case{2, 5, {0, 0, 0, 1, 1}}, Case{3, 7, {0, 0, 1, 1, 1, 2, 2}},
                          Case{5, 8, {0, 0, 1, 2, 2, 3, 4, 4}},
                          Case{15, 16, {0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14}}}) {
        Record row(c.sw, 1, kBlack), column(1, c.sw, kBlack);
        for (int32_t i = 0; i < c.sw; ++i) {
            // The index is stored plus one so that a black pixel cannot pass for index 0: taking
            // one from 0 wraps to 0xFFFFFFFF and fails the comparison.
            Z_KrnBitmapRow(&row.bm, 0)[i] = static_cast<uint32_t>(i + 1);
            Z_KrnBitmapRow(&column.bm, i)[0] = static_cast<uint32_t>(i + 1);
        }
        Surface sx(c.dw, 1), sy(1, c.dw);
        RECT dx{0, 0, c.dw, 1}, dy{0, 0, 1, c.dw};
        Z_DisPaintBitmap(sx.dc, &row.bm, nullptr, nullptr, &dx, nullptr, SRCCOPY);
        Z_DisPaintBitmap(sy.dc, &column.bm, nullptr, nullptr, &dy, nullptr, SRCCOPY);
        for (int32_t u = 0; u < c.dw; ++u) {
            EXPECT_EQ(sx.px(u, 0) - 1, c.taken[u]) << c.sw << "->" << c.dw << " x " << u;
            EXPECT_EQ(sy.px(0, u) - 1, c.taken[u]) << c.sw << "->" << c.dw << " y " << u;
        }
    }
}

TEST(DisplayPaint, RasterOperationCombinesWithTheSurface) {
    LeakGuard guard;
    Surface s(2, 1, RGB(255, 0, 0));
    Record r(2, 1, {kBlack, kWhite});
    RECT dst{0, 0, 2, 1};
    // SRCAND keeps the bits set in both: black clears the red surface pixel, and white leaves it
    // as it was.
    Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCAND);
    EXPECT_EQ(s.px(0, 0), kBlack);
    EXPECT_EQ(s.px(1, 0), kRed);
}

TEST(DisplayPaint, SurfaceClipRegionIsHonouredAndKept) {
    LeakGuard guard;
    Surface s(4, 4);
    HRGN clip = CreateRectRgn(1, 1, 3, 3);
    SelectClipRgn(s.dc, clip);
    // The surface keeps its own copy of a selected clip region, so the handle can go at once. The
    // snapshot is taken after the selection and therefore belongs to the clipped state.
    DeleteObject(clip);
    auto before = Snapshot(s.dc);
    Record r(1, 1, kBlack);
    RECT dst{0, 0, 4, 4};
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.ascii(), Art({"....", ".##.", ".##.", "...."}));
    EXPECT_TRUE(Snapshot(s.dc) == before);
    SelectClipRgn(s.dc, nullptr);
}

TEST(DisplayPaint, LargeAreaIsPaintedInBands) {
    LeakGuard guard;
    Surface s(1100, 1000);
    Record r(2, 2, {kRed, kGreen, kBlue, kBlack});
    // The 2 x 2 record changes colour at 1100 / 2 = 550 and 1000 / 2 = 500. The probes beside
    // these lines and at the corners show that the area is scaled as one picture, however many
    // bands it is painted in.
    RECT dst{0, 0, 1100, 1000};
    ASSERT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.px(0, 0), kRed);
    EXPECT_EQ(s.px(549, 499), kRed);
    EXPECT_EQ(s.px(550, 499), kGreen);
    EXPECT_EQ(s.px(0, 500), kBlue);
    EXPECT_EQ(s.px(1099, 999), kBlack);
}

TEST(DisplayPaint, CoordinatesNearTheLimits) {
    LeakGuard guard;
    Surface s(4, 4);
    Record r(2, 2, {kRed, kGreen, kBlue, kBlack});
    // The destination spans the whole 32-bit plane; the surface sees the part just right of
    // and below its middle, which comes from the record's bottom-right pixel.
    RECT dst{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.ascii(), Art({"####", "####", "####", "####"}));
    s.fill(RGB(255, 255, 255));
    RECT src{INT_MIN, INT_MIN, INT_MAX, INT_MAX};  // the record is a speck in the middle of it
    // One destination pixel now spans about 2^30 source pixels, so the two-pixel record is far too
    // small to show. The call still succeeds, and the picture checked at the end covers this paint
    // and the next one.
    RECT dst2{0, 0, 4, 4};
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, &src, nullptr, &dst2, nullptr, SRCCOPY), EFX_SUCCESS);
    RECT far{INT_MAX - 2, INT_MAX - 2, INT_MAX, INT_MAX};
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &far, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.ascii(), Art({"....", "....", "....", "...."}));
}

TEST(DisplayPaint, NothingVisibleDrawsNothing) {
    LeakGuard guard;
    Surface s(4, 4);
    Record r(2, 2, kBlack);
    struct Case {
        RECT src, srcClip, dst;
    };
    // Having nothing to paint is success, not an error. The empty rectangles also have to be
    // caught before the scaling, which would otherwise divide by a width of 0.
    for (Case c : {
             Case{{0, 0, 2, 2}, {5, 5, 9, 9}, {0, 0, 4, 4}},   // clip outside the source
             Case{{2, 2, 4, 4}, {0, 0, 4, 4}, {0, 0, 4, 4}},   // source beside the record
             Case{{0, 0, 2, 2}, {0, 0, 2, 2}, {10, 0, 14, 4}}, // destination beside the surface
             Case{{0, 0, 0, 2}, {0, 0, 2, 2}, {0, 0, 4, 4}},   // empty source
             Case{{0, 0, 2, 2}, {0, 0, 2, 2}, {1, 1, 1, 4}},   // empty destination
         }) {
        EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, &c.src, &c.srcClip, &c.dst, nullptr, SRCCOPY), EFX_SUCCESS);
    }
    EXPECT_EQ(s.ascii(), Art({"....", "....", "....", "...."}));
}

TEST(DisplayPaint, BadArgumentsAreRefused) {
    LeakGuard guard;
    Surface s(4, 4);
    Record r(2, 2, kBlack);
    // A zeroed record is what Z_KrnFreeBitmap leaves behind, so this stands for painting a record
    // after its release.
    KernelBitmap freed{};
    RECT dst{0, 0, 4, 4};
    EXPECT_EQ(Z_DisPaintBitmap(nullptr, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, nullptr, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, nullptr, nullptr, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &freed, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_ERR_PARAMETER);
    // The platform's GetClipBox of a deleted surface is ERROR (tests/platform/probes/kernel_platform.cpp).
    HDC deleted = CreateCompatibleDC(s.dc);
    DeleteDC(deleted);
    EXPECT_EQ(Z_DisPaintBitmap(deleted, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(s.ascii(), Art({"....", "....", "....", "...."}));
}

TEST(DisplayPaint, EveryFailedCreationIsAResourceErrorAndLeaksNothing) {
    Surface s(4, 4);
    Record r(2, 2, kBlack);
    RECT dst{0, 0, 4, 4};
    // The guard is declared after the surface and the record, so both exist when it starts and
    // when it ends, and only what the paint calls leave behind is counted.
    LeakGuard guard;
    // Each round fails a later creation, until n exceeds the number the paint makes and the call
    // succeeds. The test thus reaches each point of failure without knowing how many there are,
    // and the limit of 10 ends the loop if the call never succeeds.
    for (uint32_t n = 1;; ++n) {
        zefx::gdi::faults::FailNthCreation(n);
        int32_t result = Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY);
        // Disarms the fault. In the last round it has not struck yet and would otherwise hit a
        // creation outside the call under test.
        zefx::gdi::faults::FailNthCreation(0);
        if (result == EFX_SUCCESS) break;
        EXPECT_EQ(result, EFX_ERR_RESOURCE) << n;
        EXPECT_EQ(s.ascii(), Art({"....", "....", "....", "...."})) << n;
        ASSERT_LT(n, 10u);
    }
    // Painting makes at least two memory allocations; the failure of either must be reported in
    // the same way as a failed creation.
    for (uint32_t n = 1; n <= 2; ++n) {
        zefx::kernel::faults::FailNthAllocation(n);
        EXPECT_EQ(Z_DisPaintBitmap(s.dc, &r.bm, nullptr, nullptr, &dst, nullptr, SRCCOPY), EFX_ERR_RESOURCE);
        zefx::kernel::faults::FailNthAllocation(0);
    }
}

// ---- regions ----

RECT Box(HRGN h) {
    // The rectangle starts out empty, so a null handle gives an empty box and a failed comparison
    // instead of stray values.
    RECT r{};
    GetRgnBox(h, &r);
    return r;
}

TEST(DisplayRegion, BitmapRectangleMappedOntoTheDestination) {
    LeakGuard guard;
    Record r(200, 100, kBlack);
    struct Case {
        // Null selects the whole record. Being a pointer, it needs rectangles that outlive the
        // loop, which is why they are declared ahead of it.
        const RECT *src;
        RECT dst, box;
    };
    // The wide source maps one to one onto 400 pixels, but the record has only 200 columns, so the
    // region stops at x = 200. The part source lies inside the record and fills its destination.
    RECT wide{0, 0, 400, 100}, part{50, 0, 150, 100};
    for (Case c : {
             Case{nullptr, {10, 20, 410, 220}, {10, 20, 410, 220}},
             Case{&wide, {0, 0, 400, 100}, {0, 0, 200, 100}},  // the source runs past the record
             Case{&part, {0, 0, 100, 50}, {0, 0, 100, 50}},
         }) {
        HRGN h = nullptr;
        int32_t del = 0;
        ASSERT_EQ(Z_DisBitmapRegion(&r.bm, c.src, &c.dst, &h, &del), EFX_SUCCESS);
        RECT box = Box(h);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        // The flag comes back as 1 together with a region that the caller has to delete.
        EXPECT_EQ(del, 1);
        DeleteObject(h);
    }
}

// A record with a mask covers what its mask covers, scaled as its pixels are; the record
// owns its copy of the mask and frees it with its pixels.
TEST(DisplayRegion, MaskScaledWithThePixels) {
    LeakGuard guard;
    Record r(4, 4, kBlack);
    HRGN mask = CreateRectRgn(0, 0, 2, 4);  // the left half
    ASSERT_EQ(Z_KrnSetBitmapMask(&r.bm, mask), EFX_SUCCESS);
    DeleteObject(mask);  // the record keeps its own copy
    struct Case {
        const RECT *src;
        RECT dst, box;
    };
    // This source starts at column 1, so the mask's columns 0..2 shrink to 1..2 and move to 0..1
    // in the destination. In the first case the scale is 8 / 4 = 2, and the mask's right edge goes
    // to 10 + 2 * 2 = 14.
    RECT right{1, 0, 4, 4};
    for (Case c : {
             Case{nullptr, {10, 10, 18, 18}, {10, 10, 14, 18}},   // twice the size
             Case{nullptr, {0, 0, 4, 4}, {0, 0, 2, 4}},           // one to one
             Case{&right, {0, 0, 3, 4}, {0, 0, 1, 4}},            // a source that starts inside it
         }) {
        HRGN h = nullptr;
        int32_t del = 0;
        ASSERT_EQ(Z_DisBitmapRegion(&r.bm, c.src, &c.dst, &h, &del), EFX_SUCCESS);
        RECT box = Box(h);
        EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        // Copying the region onto itself is a way to ask for its kind. SIMPLEREGION means a single
        // rectangle, so the scaled mask has no gaps or steps that its bounding box would hide.
        EXPECT_EQ(CombineRgn(h, h, nullptr, RGN_COPY), SIMPLEREGION);
        DeleteObject(h);
    }
    // Taking the mask away gives the whole rectangle again; a non-region is refused.
    HBRUSH brush = CreateSolidBrush(0);
    // A brush is a valid object handle of the wrong kind, so a test for null alone would not
    // refuse it.
    EXPECT_EQ(Z_KrnSetBitmapMask(&r.bm, reinterpret_cast<HRGN>(brush)), EFX_ERR_PARAMETER);
    DeleteObject(brush);
    EXPECT_EQ(Z_KrnSetBitmapMask(&r.bm, nullptr), EFX_SUCCESS);
    HRGN h = nullptr;
    int32_t del = 0;
    RECT dst{0, 0, 4, 4};
    ASSERT_EQ(Z_DisBitmapRegion(&r.bm, nullptr, &dst, &h, &del), EFX_SUCCESS);
    RECT box = Box(h);
    EXPECT_TRUE(EqualRect(&box, &dst));
    DeleteObject(h);
    // Freed with a mask still set: nothing is left behind (the guard counts it).
    HRGN again = CreateRectRgn(1, 1, 3, 3);
    EXPECT_EQ(Z_KrnSetBitmapMask(&r.bm, again), EFX_SUCCESS);
    DeleteObject(again);
    // Even taking a mask away needs a usable record; a zeroed one is refused.
    KernelBitmap unusable{};
    EXPECT_EQ(Z_KrnSetBitmapMask(&unusable, nullptr), EFX_ERR_PARAMETER);
}

TEST(DisplayRegion, RefusalsAndFailuresLeaveNoRegion) {
    LeakGuard guard;
    Record r(4, 4, kBlack);
    KernelBitmap freed{};
    RECT dst{0, 0, 4, 4};
    // Both outputs start with values that are neither null nor 0, to show that a refused call
    // clears them. A caller may then clean up without looking at the result first.
    HRGN h = reinterpret_cast<HRGN>(1);
    int32_t del = 5;
    EXPECT_EQ(Z_DisBitmapRegion(nullptr, nullptr, &dst, &h, &del), EFX_ERR_PARAMETER);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(del, 0);
    EXPECT_EQ(Z_DisBitmapRegion(&freed, nullptr, &dst, &h, &del), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisBitmapRegion(&r.bm, nullptr, nullptr, &h, &del), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisBitmapRegion(&r.bm, nullptr, &dst, nullptr, &del), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisBitmapRegion(&r.bm, nullptr, &dst, &h, nullptr), EFX_ERR_PARAMETER);
    // The arguments of the next call are valid, so the armed fault alone makes it fail, and the
    // handle must be null afterwards.
    zefx::gdi::faults::FailNthCreation(1);
    EXPECT_EQ(Z_DisBitmapRegion(&r.bm, nullptr, &dst, &h, &del), EFX_ERR_RESOURCE);
    EXPECT_EQ(h, nullptr);
}

// The region shape's sequence: a record the size of the target, the source drawn into it
// scaled from the caller's rectangle, and the region of what was drawn.
TEST(DisplayShape, SourceRegionScaledIntoTheRecordAndBack) {
    LeakGuard guard;
    // The caller's rectangle (10, 20)-(30, 40) holds an L: a left bar and a bottom bar.
    HRGN source = CreateRectRgn(10, 20, 15, 40);
    HRGN foot = CreateRectRgn(15, 35, 30, 40);
    CombineRgn(source, source, foot, RGN_OR);
    DeleteObject(foot);
    KernelBitmap bm;
    std::memset(&bm, 0xCC, sizeof bm);
    ASSERT_EQ(Z_KrnAllocateBitmap(&bm, 8, 8, KRN_ALLOC_MEMORY), EFX_SUCCESS);
    bm.uBottomUp = 0;
    // A coordinate is moved by the offset and then scaled, 8 / 20 both ways. The left bar, x
    // 10..15, becomes (10 - 10) * 8 / 20 = 0 to 5 * 8 / 20 = 2. The foot's top edge, y 35, becomes
    // 15 * 8 / 20 = 6.
    DisScale toRecord{0, 8, 20, 8, 20, -10, -20};
    ASSERT_EQ(Z_DisDrawShapeSource(&bm, &toRecord, source, DIS_SOURCE_REGION), EFX_SUCCESS);
    std::string art;
    for (int32_t y = 0; y < 8; ++y) {
        // The region is drawn white on black, and the white pixels are what Z_DisRegionFromBitmap
        // gathers afterwards.
        for (int32_t x = 0; x < 8; ++x) art += Z_KrnBitmapRow(&bm, y)[x] == kWhite ? '#' : '.';
        art += '\n';
    }
    EXPECT_EQ(art, Art({"##......", "##......", "##......", "##......", "##......", "##......", "########",
                        "########"}));
    DisScale identity{0, 1, 1, 1, 1, 0, 0};
    HRGN shape = nullptr;
    ASSERT_EQ(Z_DisRegionFromBitmap(&bm, &identity, &shape), EFX_SUCCESS);
    HRGN expected = CreateRectRgn(0, 0, 2, 8);
    // This strip overlaps the left bar, unlike the foot above. EqualRgn compares the area covered,
    // so the way the L is put together does not matter.
    HRGN bottom = CreateRectRgn(0, 6, 8, 8);
    CombineRgn(expected, expected, bottom, RGN_OR);
    EXPECT_TRUE(EqualRgn(shape, expected));
    // Back through the block, the region lands on the caller's rectangle again.
    HRGN back = nullptr;
    // The same scale block is applied in reverse here: x 8 goes back to 8 * 20 / 8 + 10 = 30 and y
    // 8 to 40. One block therefore serves both steps and must not be inverted by the caller.
    ASSERT_EQ(Z_DisRegionFromBitmap(&bm, &toRecord, &back), EFX_SUCCESS);
    RECT box = Box(back);
    RECT callerRect{10, 20, 30, 40};
    EXPECT_TRUE(EqualRect(&box, &callerRect));
    for (HRGN h : {source, shape, expected, bottom, back}) DeleteObject(h);
    Z_KrnFreeBitmap(&bm);
}

TEST(DisplayShape, EnlargedSourceKeepsItsShape) {
    LeakGuard guard;
    // The left half of the caller's 4 x 4 rectangle at (100, 50), drawn into an 8 x 6 record.
    HRGN source = CreateRectRgn(100, 50, 102, 54);
    Record r(8, 6, kBlack);
    // The two axes scale apart: 8 / 4 doubles x, so the edge at 102 lands on 2 * 2 = 4, and 6 / 4
    // takes the height of 4 to 6.
    DisScale toRecord{0, 8, 4, 6, 4, -100, -50};
    ASSERT_EQ(Z_DisDrawShapeSource(&r.bm, &toRecord, source, DIS_SOURCE_REGION), EFX_SUCCESS);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(Z_KrnBitmapRow(&r.bm, y)[x], x < 4 ? kWhite : kBlack) << x << "," << y;
    DisScale identity{0, 1, 1, 1, 1, 0, 0};
    HRGN shape = nullptr;
    ASSERT_EQ(Z_DisRegionFromBitmap(&r.bm, &identity, &shape), EFX_SUCCESS);
    RECT box = Box(shape);
    RECT half{0, 0, 4, 6};
    EXPECT_TRUE(EqualRect(&box, &half));
    DeleteObject(shape);
    DeleteObject(source);
}

TEST(DisplayShape, AllBlackRecordGivesAnEmptyRegion) {
    LeakGuard guard;
    Record r(5, 5, kBlack);
    DisScale identity{0, 1, 1, 1, 1, 0, 0};
    HRGN h = nullptr;
    // No white pixel is not a failure: the caller gets a real but empty region and still has to
    // delete it.
    ASSERT_EQ(Z_DisRegionFromBitmap(&r.bm, &identity, &h), EFX_SUCCESS);
    RECT box = Box(h);
    EXPECT_TRUE(IsRectEmpty(&box));
    DeleteObject(h);
}

TEST(DisplayShape, BadArgumentsAndFailures) {
    LeakGuard guard;
    // The record is white so that a refused call which had already cleared it to black would be
    // noticed at pixel (3, 3).
    Record r(4, 4, kWhite);
    HRGN source = CreateRectRgn(0, 0, 2, 2);
    HBRUSH notRegion = CreateSolidBrush(0);
    DisScale identity{0, 1, 1, 1, 1, 0, 0};
    // A factor of 0 would flatten the picture and could not be reversed, so it is refused. The
    // block below has a negative divisor and is refused as well.
    DisScale zero{0, 0, 1, 1, 1, 0, 0};
    DisScale negative{0, 1, -4, 1, 1, 0, 0};
    EXPECT_EQ(Z_DisDrawShapeSource(nullptr, &identity, source, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, nullptr, source, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, &zero, source, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, &negative, source, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, &identity, nullptr, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, &identity, notRegion, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    // The value 2 names no known kind of source, so the call is refused even though the region is
    // valid.
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, &identity, source, 2), EFX_ERR_PARAMETER);
    HRGN deleted = CreateRectRgn(0, 0, 1, 1);
    DeleteObject(deleted);
    EXPECT_EQ(Z_DisDrawShapeSource(&r.bm, &identity, deleted, DIS_SOURCE_REGION), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnBitmapRow(&r.bm, 3)[3], kWhite) << "a refused call draws nothing";
    HRGN h = reinterpret_cast<HRGN>(1);
    EXPECT_EQ(Z_DisRegionFromBitmap(nullptr, &identity, &h), EFX_ERR_PARAMETER);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(Z_DisRegionFromBitmap(&r.bm, &zero, &h), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisRegionFromBitmap(&r.bm, nullptr, &h), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_DisRegionFromBitmap(&r.bm, &identity, nullptr), EFX_ERR_PARAMETER);
    // Building the region takes at least two object creations and two allocations. Each is made to
    // fail in turn, and the guard checks that whatever was made before the failure is released.
    // Resetting to 0 keeps one kind of fault from reaching the other half of the round.
    for (uint32_t n = 1; n <= 2; ++n) {
        zefx::gdi::faults::FailNthCreation(n);
        EXPECT_EQ(Z_DisRegionFromBitmap(&r.bm, &identity, &h), EFX_ERR_RESOURCE) << n;
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(h, nullptr);
        zefx::kernel::faults::FailNthAllocation(n);
        EXPECT_EQ(Z_DisRegionFromBitmap(&r.bm, &identity, &h), EFX_ERR_RESOURCE) << n;
        zefx::kernel::faults::FailNthAllocation(0);
    }
    DeleteObject(source);
    DeleteObject(notRegion);
}

}  // namespace
