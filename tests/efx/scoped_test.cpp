// The owners of efx/core/scoped.h: every object is released and every surface attribute put
// back when the owner goes out of scope, on an early return as on the last line, and a
// creation that fails (through the drawing layer's fault seam) leaves nothing behind.
#include "support.h"

#include "core/scoped.h"
#include "gdi/faults.h"

#include <functional>
#include <utility>

namespace {

using zefx::test::LeakGuard;
using zefx::test::LiveObjects;
using zefx::test::Snapshot;
using zefx::test::Surface;

// Disarms the fault seam on scope exit, including the early return of a failed ASSERT, so an armed
// failure cannot reach a later creation.
struct Disarmed {
    ~Disarmed() { zefx::gdi::faults::FailNthCreation(0); }
};

// LOGPALETTE declares room for a single entry, so one colour fits on the stack; a larger palette
// would need a bigger buffer. The caller owns the handle.
HPALETTE MakePalette() {
    LOGPALETTE lp{};
    lp.palVersion = 0x300;
    lp.palNumEntries = 1;
    lp.palPalEntry[0] = {10, 20, 30, 0};
    return CreatePalette(&lp);
}

// One maker of each kind of object the owners hold.
struct Kind {
    const char *name;
    // Returns a new object on each call, and the caller must delete it. The test calls it twice
    // per kind.
    std::function<HGDIOBJ()> make;
};
const Kind kKinds[] = {
    {"brush", [] { return static_cast<HGDIOBJ>(CreateSolidBrush(RGB(1, 2, 3))); }},
    {"pen", [] { return static_cast<HGDIOBJ>(CreatePen(PS_SOLID, 2, RGB(1, 2, 3))); }},
    {"region", [] { return static_cast<HGDIOBJ>(CreateRectRgn(0, 0, 5, 5)); }},
    {"bitmap", [] { return static_cast<HGDIOBJ>(CreateBitmap(4, 4, 1, 1, nullptr)); }},
    {"font", [] { return static_cast<HGDIOBJ>(CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial")); }},
    {"palette", [] { return static_cast<HGDIOBJ>(MakePalette()); }},
};

TEST(ScopedOwners, AnOwnedObjectIsDeletedWhenItsOwnerGoes) {
    for (const Kind &kind : kKinds) {
        SCOPED_TRACE(kind.name);
        LeakGuard guard;
        const DWORD before = LiveObjects();
        {
            zefx::OwnedObject first(kind.make());
            ASSERT_TRUE(first);
            EXPECT_EQ(LiveObjects(), before + 1);
            first.Reset(kind.make());  // the first object goes, the second stays
            EXPECT_EQ(LiveObjects(), before + 1);
            // The count must stay one above the start: a moved-from owner that kept its handle
            // would delete the object a second time.
            zefx::OwnedObject moved = std::move(first);
            EXPECT_FALSE(first);
            EXPECT_TRUE(moved);
            EXPECT_EQ(LiveObjects(), before + 1);
        }
        EXPECT_EQ(LiveObjects(), before);
    }
}

TEST(ScopedOwners, ReleaseHandsTheObjectOverAlive) {
    LeakGuard guard;
    HRGN kept;
    {
        zefx::OwnedRegion region(CreateRectRgn(0, 0, 3, 3));
        kept = region.Release();
        EXPECT_FALSE(region);
    }
    // GetObjectType returns 0 for a dead handle, so this shows that the region outlived the
    // owner's scope. From Release on, deleting it is the test's job.
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_REGION));
    DeleteObject(kept);
}

TEST(ScopedOwners, AnOwnedSurfaceIsDeletedAndAnEmptyOwnerDeletesNothing) {
    Surface like(4, 4);
    LeakGuard guard;
    {
        zefx::OwnedDC dc(CreateCompatibleDC(like.dc));
        ASSERT_TRUE(dc);
        // Default-made owners hold null, and their destructors still run at the closing brace.
        zefx::OwnedDC none;
        zefx::OwnedBrush noBrush;
        EXPECT_FALSE(none);
        EXPECT_FALSE(noBrush);
    }
}

TEST(ScopedOwners, EveryDepthOfScratchSurfaceHoldsItsBitmapAndReleasesAll) {
    struct Case {
        zefx::ScratchSurface::Depth depth;
        int bitsPerPixel;
    };
    Surface like(8, 8);
    for (const Case &c : {Case{zefx::ScratchSurface::Depth::kLike, 32}, Case{zefx::ScratchSurface::Depth::kMono, 1},
                          Case{zefx::ScratchSurface::Depth::kTrue, 32}}) {
        SCOPED_TRACE(c.bitsPerPixel);
        LeakGuard guard;
        zefx::ScratchSurface scratch;
        ASSERT_TRUE(scratch.Make(like.dc, 5, 3, c.depth));
        BITMAP bm{};
        // The bitmap is reached through the surface, which proves that it is selected there as
        // well as created with the requested size and depth.
        ASSERT_NE(GetObjectA(GetCurrentObject(scratch.dc(), OBJ_BITMAP), sizeof bm, &bm), 0);
        EXPECT_EQ(bm.bmWidth, 5);
        EXPECT_EQ(bm.bmHeight, 3);
        EXPECT_EQ(bm.bmBitsPixel, c.bitsPerPixel);
        if (c.depth == zefx::ScratchSurface::Depth::kTrue) {
            // The pixels are the surface's, top row first.
            PatBlt(scratch.dc(), 0, 0, 5, 1, BLACKNESS);
            PatBlt(scratch.dc(), 0, 1, 5, 2, WHITENESS);
            // GDI may batch drawing calls, so they are flushed before the pixel memory is read
            // directly.
            GdiFlush();
            ASSERT_NE(scratch.bits(), nullptr);
            EXPECT_EQ(scratch.bits()[0] & 0xFFFFFFu, 0u);
            // Rows are 5 pixels wide with no padding at 32 bits, so index 5 is x = 0 of row 1, the
            // first white row. The mask drops the unused top byte.
            EXPECT_EQ(scratch.bits()[5] & 0xFFFFFFu, 0xFFFFFFu);
        }
        // A second Make releases the first surface before it makes the next.
        ASSERT_TRUE(scratch.Make(like.dc, 2, 2, c.depth));
        scratch.Release();
        EXPECT_EQ(scratch.dc(), nullptr);
    }
}

TEST(ScopedOwners, AScratchSurfaceOfNoUsableSizeMakesNothing) {
    Surface like(4, 4);
    struct Size {
        int64_t w, h;
    };
    // The sizes are 64-bit so that INT32_MAX + 1 arrives whole; narrowed to 32 bits it would turn
    // negative, and a different case would be tested.
    for (const Size s : {Size{0, 4}, Size{4, 0}, Size{-1, 4}, Size{int64_t{INT32_MAX} + 1, 1},
                         Size{1, int64_t{INT32_MAX} + 1}}) {
        SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
        zefx::gdi::faults::ResetCreationCount();
        zefx::ScratchSurface scratch;
        EXPECT_FALSE(scratch.Make(like.dc, s.w, s.h, zefx::ScratchSurface::Depth::kLike));
        // A count of zero shows that the size is refused before any creation is tried, not that a
        // creation failed.
        EXPECT_EQ(zefx::gdi::faults::CreationCount(), 0u);
        EXPECT_EQ(scratch.dc(), nullptr);
    }
}

TEST(ScopedOwners, EveryFailedCreationOfAScratchSurfaceLeavesNothingBehind) {
    Surface like(4, 4);
    for (auto depth : {zefx::ScratchSurface::Depth::kLike, zefx::ScratchSurface::Depth::kMono,
                       zefx::ScratchSurface::Depth::kTrue}) {
        // Declared outside the loop because its final value is the result. With n = 1 the surface
        // fails, with n = 2 the bitmap fails, and with n = 3 the armed failure is never reached,
        // so Make succeeds and the loop ends at 3.
        uint32_t n = 1;
        for (;; n++) {
            SCOPED_TRACE(n);
            LeakGuard guard;
            Disarmed disarmed;
            zefx::ScratchSurface scratch;
            zefx::gdi::faults::FailNthCreation(n);
            const bool made = scratch.Make(like.dc, 6, 6, depth);
            if (made) break;
            EXPECT_EQ(scratch.dc(), nullptr);
            // Bounds the loop, which would otherwise run forever if Make never succeeded.
            ASSERT_LT(n, 10u) << "a scratch surface needs a surface and a bitmap";
        }
        EXPECT_EQ(n, 3u) << "the surface and the bitmap can each fail";
    }
}

// Changes every attribute the guards keep, then leaves early or at the end.
int32_t DrawWithGuards(HDC dc, bool leaveEarly) {
    // The owners are declared before the selections, so reverse destruction deselects the brush,
    // pen and palette before deleting them. GDI does not delete a pen or brush that is still
    // selected.
    const zefx::OwnedBrush brush(CreateSolidBrush(RGB(200, 0, 0)));
    const zefx::OwnedPen pen(CreatePen(PS_DOT, 1, RGB(0, 0, 200)));
    const zefx::OwnedPalette palette(MakePalette());
    // All three creations have been tried by now, so when one fails the other two still have to be
    // released. The surface has not been touched yet.
    if (!brush || !pen || !palette) return -1;
    const zefx::SavedTextState text(dc);
    SetTextColor(dc, RGB(9, 9, 9));
    SetTextAlign(dc, TA_BOTTOM | TA_RIGHT);
    const zefx::KeptAttribute mode(dc, SetBkMode, TRANSPARENT);
    const zefx::KeptAttribute background(dc, SetBkColor, RGB(1, 1, 1));
    const zefx::KeptAttribute fill(dc, SetPolyFillMode, WINDING);
    const zefx::KeptAttribute rop(dc, SetROP2, R2_XORPEN);
    zefx::Selected selectedBrush(dc, brush.get());
    const zefx::Selected selectedPen(dc, pen.get());
    const zefx::SelectedPalette selectedPalette(dc, palette.get(), FALSE);
    // The fill obeys the XOR mode too: red (200, 0, 0) over white leaves (55, 255, 255) at pixel
    // (3, 3), which the callers check.
    Rectangle(dc, 1, 1, 6, 6);
    if (leaveEarly) return 0;
    // Declared last, so it is undone first: the clip, stretch mode and switched brush go back
    // before the earlier guards restore what they found.
    const zefx::SavedState saved(dc);
    EXPECT_TRUE(saved.ok());
    // Keeps the second rectangle inside the top left 2 x 2 pixels, so pixel (3, 3) still shows the
    // first one.
    IntersectClipRect(dc, 0, 0, 2, 2);
    SetStretchBltMode(dc, HALFTONE);
    selectedBrush.Switch(GetStockObject(BLACK_BRUSH));
    Rectangle(dc, 0, 0, 8, 8);
    return 1;
}

TEST(ScopedOwners, TheGuardsPutTheSurfaceBackOnEveryPath) {
    for (bool early : {true, false}) {
        SCOPED_TRACE(early ? "early return" : "to the end");
        Surface s(8, 8);
        const auto before = Snapshot(s.dc);
        LeakGuard guard;
        EXPECT_EQ(DrawWithGuards(s.dc, early), early ? 0 : 1);
        EXPECT_TRUE(Snapshot(s.dc) == before);
        EXPECT_NE(s.px(3, 3), RGB(255, 255, 255)) << "the guards drew";
    }
}

TEST(ScopedOwners, TheGuardsPutTheSurfaceBackWhenAnObjectCannotBeMade) {
    Disarmed disarmed;
    // Fails the brush, the pen and the palette in turn, in the order DrawWithGuards makes them.
    for (uint32_t n = 1; n <= 3; n++) {
        SCOPED_TRACE(n);
        Surface s(8, 8);
        const auto before = Snapshot(s.dc);
        LeakGuard guard;
        zefx::gdi::faults::FailNthCreation(n);
        EXPECT_EQ(DrawWithGuards(s.dc, false), -1);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_TRUE(Snapshot(s.dc) == before);
        EXPECT_EQ(s.px(3, 3), RGB(255, 255, 255)) << "nothing is drawn";
    }
}

TEST(ScopedOwners, AFailedSelectionOrSaveIsNotUndone) {
    Surface s(4, 4);
    const auto before = Snapshot(s.dc);
    // A deleted handle makes the selection fail, and a null surface makes the save fail. Neither
    // guard then has anything to restore, and their destructors must leave the surface as it was.
    HBRUSH stale = CreateSolidBrush(RGB(1, 1, 1));
    DeleteObject(stale);
    {
        const zefx::Selected selected(s.dc, stale);
        EXPECT_FALSE(selected.ok());
        const zefx::SavedState noSurface(nullptr);
        EXPECT_FALSE(noSurface.ok());
    }
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(ScopedOwners, AnUndoneSelectionLetsItsObjectGo) {
    Surface s(4, 4);
    LeakGuard guard;
    // Outlives the brush declared in the inner block, so its destructor would come too late to
    // free the brush for deletion; hence the explicit Undo.
    zefx::Selected selected;
    {
        const zefx::OwnedBrush brush(CreateSolidBrush(RGB(5, 5, 5)));
        selected.Select(s.dc, brush.get());
        EXPECT_TRUE(selected.ok());
        EXPECT_EQ(GetCurrentObject(s.dc, OBJ_BRUSH), static_cast<HGDIOBJ>(brush.get()));
        selected.Undo();  // a selected brush cannot be deleted
    }
    EXPECT_FALSE(selected.ok());
}

}  // namespace
