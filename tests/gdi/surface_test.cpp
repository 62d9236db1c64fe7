// Surfaces and objects: defaults, selection, deletion, saved states, stock objects.
// Expected values were drawn by tests/platform/probes/surface_defaults.cpp on the platform.
#include "support.h"
#include <vector>

namespace {

using zefx::test::LeakGuard;
using zefx::test::LiveObjects;

// Every attribute is read before anything sets it, so the values are those the surface was created
// with. Creation is asserted because each later call works on this handle.
TEST(Surface, NewMemorySurfaceHasThePlatformDefaults) {
    LeakGuard guard;
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetStretchBltMode(dc), BLACKONWHITE);
    EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
    EXPECT_EQ(GetTextAlign(dc), 0u);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // Starts at (9, 9) so that a call which returned TRUE without writing the point would fail the
    // two zero checks.
    POINT org{9, 9};
    EXPECT_TRUE(GetBrushOrgEx(dc, &org));
    EXPECT_EQ(org.x, 0);
    EXPECT_EQ(org.y, 0);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));

    BITMAP bm{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmHeight, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // One pixel at one bit needs a single byte, but rows of these bitmaps are padded to 16 bits,
    // hence 2.
    EXPECT_EQ(bm.bmWidthBytes, 2);
    EXPECT_EQ(bm.bmBits, nullptr);

    // So a bitmap compatible with a fresh memory surface is one-bit.
    HBITMAP cb = CreateCompatibleBitmap(dc, 4, 4);
    // bm still holds the default bitmap's fields, where bmBitsPixel is already 1. The next check
    // therefore means something only once this call is known to have filled the whole structure.
    ASSERT_EQ(GetObjectA(cb, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(cb));
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(Surface, DisplaySurfaceIsAColourReference) {
    LeakGuard guard;
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(disp, nullptr);
    EXPECT_EQ(GetObjectType(disp), static_cast<DWORD>(OBJ_DC));
    EXPECT_EQ(GetDeviceCaps(disp, BITSPIXEL), 32);
    HBITMAP b = CreateCompatibleBitmap(disp, 3, 2);
    BITMAP bm{};
    GetObjectA(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    // 3 pixels of 32 bits are 12 bytes, already a multiple of two, so no padding is added.
    EXPECT_EQ(bm.bmWidthBytes, 12);
    DeleteObject(b);
    EXPECT_EQ(CreateDCA("PRINTER", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateDCA(nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_TRUE(DeleteDC(disp));
}

// Counts are compared with the starting value, not with fixed numbers, since other objects may
// already be live in the process.
TEST(Surface, LiveCountFollowsCreationAndDeletion) {
    DWORD before = LiveObjects();
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH br = CreateSolidBrush(RGB(1, 2, 3));
    // The surface and the brush make two; the default bitmap, pen, brush and font that come with
    // the surface add nothing.
    EXPECT_EQ(LiveObjects(), before + 2);
    GetStockObject(GRAY_BRUSH);  // stock objects are not counted
    EXPECT_EQ(LiveObjects(), before + 2);
    DeleteObject(br);
    DeleteDC(dc);
    EXPECT_EQ(LiveObjects(), before);
    EXPECT_EQ(GetGuiResources(nullptr, GR_GDIOBJECTS), 0u);
}

// A deleted handle stays dead however often its slot is taken again: once, a slot's handle
// came round again after 1,023 new objects, and a second DeleteObject of the old handle
// deleted whatever object then held it.
TEST(Surface, ADeletedHandleNeverComesBackAsAnotherObject) {
    LeakGuard guard;
    HRGN stale = CreateRectRgn(0, 0, 1, 1);
    ASSERT_NE(stale, nullptr);
    ASSERT_TRUE(DeleteObject(stale));
    std::vector<HRGN> kept;
    for (int i = 0; i < 5000; i++) {
        // At i = 0 the rectangle is empty, and that must still give a real region handle.
        HRGN r = CreateRectRgn(0, 0, i, 1);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r, stale) << "after " << i << " new regions";
        // Keeps the regions made at i = 999, 1999, 2999, 3999 and 4999. The others are deleted at
        // once, so slots are freed for reuse on nearly every pass.
        if (i % 1000 == 999) kept.push_back(r);  // some live for a while, as callers keep them
        else ASSERT_TRUE(DeleteObject(r));
    }
    // Must run while the kept regions are live: if the old handle now reached one of them, this
    // delete would succeed, or that region's own delete below would fail.
    EXPECT_FALSE(DeleteObject(stale));
    EXPECT_EQ(GetObjectType(stale), 0u);
    for (HRGN r : kept) EXPECT_TRUE(DeleteObject(r));
}

// DeleteObject reports success on a selected object but only marks it: the handle keeps its type
// until the last surface or saved state holding it lets go.
TEST(Surface, DeletingASelectedObjectWaitsUntilItIsSelectedOut) {
    LeakGuard guard;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateBitmap(4, 4, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_EQ(GetObjectType(b), static_cast<DWORD>(OBJ_BITMAP));
    // Still returns b as the previous object, and this same call completes the pending deletion.
    EXPECT_EQ(SelectObject(dc, old), b);
    EXPECT_EQ(GetObjectType(b), 0u);
    EXPECT_FALSE(DeleteObject(b));

    // The same for a brush, and for an object kept alive only by a saved state.
    HBRUSH br = CreateSolidBrush(RGB(9, 9, 9));
    HGDIOBJ oldBrush = SelectObject(dc, br);
    // The saved state now holds br as well, so selecting oldBrush next leaves that state as its
    // only holder.
    SaveDC(dc);
    SelectObject(dc, oldBrush);
    EXPECT_TRUE(DeleteObject(br));
    EXPECT_EQ(GetObjectType(br), static_cast<DWORD>(OBJ_BRUSH));
    // Popping the state makes br current again without cancelling its deletion, so selecting it
    // out afterwards ends it.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), br);
    SelectObject(dc, oldBrush);
    EXPECT_EQ(GetObjectType(br), 0u);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(Surface, DeletingASurfaceLetsGoOfItsBitmap) {
    LeakGuard guard;
    HDC a = CreateCompatibleDC(nullptr);
    HDC b = CreateCompatibleDC(nullptr);
    HBITMAP bmp = CreateBitmap(2, 2, 1, 32, nullptr);
    ASSERT_NE(SelectObject(a, bmp), nullptr);
    EXPECT_EQ(SelectObject(b, bmp), nullptr) << "a bitmap is selected into one surface at a time";
    // bmp was never selected out of a; deleting a is what frees it for the second attempt on b.
    EXPECT_TRUE(DeleteDC(a));
    EXPECT_FALSE(DeleteDC(a));
    HGDIOBJ old = SelectObject(b, bmp);
    EXPECT_NE(old, nullptr);
    SelectObject(b, old);
    EXPECT_TRUE(DeleteObject(bmp));
    EXPECT_TRUE(DeleteDC(b));
}

TEST(Surface, SaveAndRestoreLevels) {
    LeakGuard guard;
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SaveDC(dc), 1);
    SetTextColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(SaveDC(dc), 2);
    SetTextColor(dc, RGB(4, 5, 6));
    // Negative levels count back from the newest: -1 pops level 2, which had saved (1, 2, 3), and
    // leaves one level.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    // Positive levels are absolute. Restoring level 1 empties the stack, so the -1 that follows
    // has nothing to pop, and 0 names no level at all.
    EXPECT_TRUE(RestoreDC(dc, 1));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_FALSE(RestoreDC(dc, -1));
    EXPECT_FALSE(RestoreDC(dc, 0));

    // A successful restore drops the named level and all above it: with 3 saves, level 2 leaves 2
    // - 1 = 1 and level -2 leaves 3 - 2 = 1. A level out of range leaves the depth as it was.
    struct Case {
        int saves, level;
        BOOL ok;
        int depthAfter;
    };
    for (Case c : {Case{3, 2, TRUE, 1}, Case{3, -2, TRUE, 1}, Case{3, -3, TRUE, 0}, Case{3, 4, FALSE, 3},
                   Case{3, -4, FALSE, 3}, Case{1, 0, FALSE, 1}}) {
        for (int i = 0; i < c.saves; i++) SaveDC(dc);
        EXPECT_EQ(RestoreDC(dc, c.level), c.ok) << c.saves << " " << c.level;
        // SaveDC returns the new depth, so it serves to read the old one: a depth of 1 gives 2.
        EXPECT_EQ(SaveDC(dc), c.depthAfter + 1) << c.saves << " " << c.level;
        // Empties the stack for the next case. Level 1 is sure to exist here because of the save
        // just made, even when the restore under test left none.
        RestoreDC(dc, 1);
    }
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(Surface, SaveDcKeepsEveryAttributeAndObject) {
    LeakGuard guard;
    zefx::test::Surface s(4, 4);
    auto before = zefx::test::Snapshot(s.dc);
    HBRUSH br = CreateSolidBrush(RGB(1, 1, 1));
    int level = SaveDC(s.dc);
    SetTextColor(s.dc, RGB(1, 2, 3));
    SetBkColor(s.dc, RGB(3, 2, 1));
    SetBkMode(s.dc, TRANSPARENT);
    SetStretchBltMode(s.dc, HALFTONE);
    SetPolyFillMode(s.dc, WINDING);
    SetROP2(s.dc, R2_XORPEN);
    SetTextAlign(s.dc, TA_BOTTOM | TA_RIGHT);
    SetBrushOrgEx(s.dc, 3, 5, nullptr);
    HGDIOBJ oldBrush = SelectObject(s.dc, br);
    // Shows that the snapshot notices the changes; without this, the equality after the restore
    // could hold for no reason.
    EXPECT_FALSE(zefx::test::Snapshot(s.dc) == before);
    EXPECT_TRUE(RestoreDC(s.dc, level));
    EXPECT_TRUE(zefx::test::Snapshot(s.dc) == before);
    EXPECT_EQ(GetCurrentObject(s.dc, OBJ_BRUSH), oldBrush);
    DeleteObject(br);
}

TEST(Surface, AttributeSettersReturnThePreviousValueAndRefuseBadModes) {
    LeakGuard guard;
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SetTextColor(dc, RGB(1, 2, 3)), RGB(0, 0, 0));
    EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 0)), RGB(1, 2, 3));
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, 7), 0);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(SetStretchBltMode(dc, COLORONCOLOR), BLACKONWHITE);
    // 0 is the failure result and none of these modes has that value, so a refusal can't be
    // mistaken for a previous mode.
    EXPECT_EQ(SetStretchBltMode(dc, 0), 0);
    EXPECT_EQ(SetPolyFillMode(dc, 3), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    POINT old{};
    EXPECT_TRUE(SetBrushOrgEx(dc, -4, 7, &old));
    // Overwrites the (0, 0) stored by the first call with the origin that call set, negative x
    // included.
    EXPECT_TRUE(SetBrushOrgEx(dc, 0, 0, &old));
    EXPECT_EQ(old.x, -4);
    EXPECT_EQ(old.y, 7);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(Surface, BadHandlesFailTheWayThePlatformDoes) {
    LeakGuard guard;
    HDC dead = CreateCompatibleDC(nullptr);
    DeleteDC(dead);
    HBRUSH deadBrush = CreateSolidBrush(0);
    DeleteObject(deadBrush);
    auto made = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x12345));
    // Four kinds of bad handle: deleted, made up, null, and one that belonged to another type of
    // object. Colour calls answer CLR_INVALID, the rest 0, FALSE or null.
    for (HDC bad : {dead, made, static_cast<HDC>(nullptr), reinterpret_cast<HDC>(deadBrush)}) {
        EXPECT_EQ(GetTextColor(bad), CLR_INVALID);
        EXPECT_EQ(SetBkColor(bad, 0), CLR_INVALID);
        EXPECT_EQ(SetBkMode(bad, OPAQUE), 0);
        EXPECT_EQ(SaveDC(bad), 0);
        EXPECT_FALSE(RestoreDC(bad, -1));
        EXPECT_EQ(SelectObject(bad, GetStockObject(BLACK_BRUSH)), nullptr);
        EXPECT_EQ(GetCurrentObject(bad, OBJ_BRUSH), nullptr);
        EXPECT_FALSE(DeleteDC(bad));
        // Null is left out because CreateCompatibleDC accepts it and would make a new surface that
        // nothing here deletes.
        if (bad) {
            EXPECT_EQ(CreateCompatibleDC(bad), nullptr);
        }
        EXPECT_EQ(CreateCompatibleBitmap(bad, 2, 2), nullptr);
        EXPECT_FALSE(PatBlt(bad, 0, 0, 1, 1, BLACKNESS));
        EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
    }
    EXPECT_EQ(GetObjectType(deadBrush), 0u);
    EXPECT_FALSE(DeleteObject(deadBrush));
    // With a null buffer a live brush would give the size it needs, so 0 shows the handle is dead.
    EXPECT_EQ(GetObjectA(deadBrush, 0, nullptr), 0);
    zefx::test::Surface s(2, 2);
    EXPECT_EQ(SelectObject(s.dc, deadBrush), nullptr);
    EXPECT_EQ(SelectObject(s.dc, s.dc), nullptr);
}

TEST(Surface, StockObjects) {
    struct Case {
        int index;
        DWORD type;
    };
    for (Case c : {Case{WHITE_BRUSH, OBJ_BRUSH}, Case{NULL_BRUSH, OBJ_BRUSH}, Case{DC_BRUSH, OBJ_BRUSH},
                   Case{BLACK_PEN, OBJ_PEN}, Case{NULL_PEN, OBJ_PEN}, Case{DC_PEN, OBJ_PEN},
                   Case{SYSTEM_FONT, OBJ_FONT}, Case{DEFAULT_GUI_FONT, OBJ_FONT}, Case{DEFAULT_PALETTE, OBJ_PAL}}) {
        HGDIOBJ h = GetStockObject(c.index);
        ASSERT_NE(h, nullptr) << c.index;
        EXPECT_EQ(GetObjectType(h), c.type) << c.index;
        EXPECT_EQ(GetStockObject(c.index), h);
        // Succeeds but changes nothing, which is why the type is read again afterwards.
        EXPECT_TRUE(DeleteObject(h));
        EXPECT_EQ(GetObjectType(h), c.type) << "stock objects survive DeleteObject";
    }
    // 9 is a gap in the numbering, between NULL_PEN (8) and OEM_FIXED_FONT (10); 30 and -1 lie
    // outside it.
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(30), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(GetStockObject(GRAY_BRUSH), sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(lb.lbColor, RGB(128, 128, 128));
}

TEST(Surface, VersionAndTicks) {
    // The low byte is the major version and the next the minor, 6.1; the high word 0x1DB1 is build
    // 7601.
    EXPECT_EQ(GetVersion(), 0x1DB10106u);
    EXPECT_EQ(GetVersion() & 0x80000000u, 0u) << "the NT family";
    DWORD a = GetTickCount();
    DWORD b = GetTickCount();
    // Unsigned subtraction stays right when the counter wraps between the calls: from 0xFFFFFFFF
    // to 4 gives 5. A clock that ran backwards would give a huge value and fail.
    EXPECT_LE(b - a, 1000u);
    EXPECT_TRUE(GdiFlush());
}

}  // namespace
