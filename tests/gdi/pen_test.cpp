// Pens: what creation keeps and refuses, what GetObjectA reports, and the pen made ready for a
// surface. Values from tests/platform/probes/pen_objects.cpp and tests/platform/probes/pen_mono.cpp.
#include "support.h"

#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/raster/raster.h"

#include <climits>

namespace {

using namespace zefx::test;

// Reads the pen back into a record filled with junk, so a field that GetObjectA leaves unwritten
// shows up as 0xDEAD or -7 in the caller's checks. The size is checked with EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value; after a failure the caller
// still gets the record.
LOGPEN Report(HGDIOBJ pen) {
    LOGPEN lp{0xDEAD, {-7, -7}, 0xDEAD};
    EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), static_cast<int>(sizeof(LOGPEN)));
    return lp;
}

TEST(CreatePen, KeepsThePlainStylesAndTurnsAnythingElseSolid) {
    LeakGuard guard;
    // The style is matched as a whole value, not bit by bit: PS_DASH with an end cap flag is no
    // longer a dash and comes back solid, and PS_GEOMETRIC | PS_NULL comes back as a solid pen
    // that keeps its width and colour. Only the plain PS_NULL gets the fixed width 1 and colour 0.
    const struct {
        int style, width;
        UINT reportedStyle;
        LONG reportedWidth;
        COLORREF reportedColor;
    } cases[] = {
        {PS_SOLID, 0, PS_SOLID, 0, RGB(10, 20, 30)},
        {PS_SOLID, 3, PS_SOLID, 3, RGB(10, 20, 30)},
        {PS_SOLID, -5, PS_SOLID, 5, RGB(10, 20, 30)},  // a negative width is taken as its size
        {PS_DASH, 1, PS_DASH, 1, RGB(10, 20, 30)},
        {PS_DOT, 0, PS_DOT, 0, RGB(10, 20, 30)},
        {PS_DASHDOT, 3, PS_DASHDOT, 3, RGB(10, 20, 30)},
        {PS_DASHDOTDOT, 1, PS_DASHDOTDOT, 1, RGB(10, 20, 30)},
        {PS_INSIDEFRAME, 3, PS_INSIDEFRAME, 3, RGB(10, 20, 30)},
        {PS_NULL, 3, PS_NULL, 1, 0},  // the null pen forgets its width and colour
        {PS_NULL, -5, PS_NULL, 1, 0},
        {PS_USERSTYLE, 2, PS_SOLID, 2, RGB(10, 20, 30)},
        {PS_ALTERNATE, 0, PS_SOLID, 0, RGB(10, 20, 30)},
        {9, 1, PS_SOLID, 1, RGB(10, 20, 30)},
        {-1, 1, PS_SOLID, 1, RGB(10, 20, 30)},
        {PS_DASH | PS_ENDCAP_FLAT, 3, PS_SOLID, 3, RGB(10, 20, 30)},
        {PS_JOIN_MITER, 3, PS_SOLID, 3, RGB(10, 20, 30)},
        {PS_GEOMETRIC | PS_DOT, 1, PS_SOLID, 1, RGB(10, 20, 30)},
        {PS_GEOMETRIC | PS_NULL, 1, PS_SOLID, 1, RGB(10, 20, 30)},
        {PS_SOLID, INT_MIN, PS_SOLID, INT_MAX, RGB(10, 20, 30)},  // no overflow taking the size
    };
    for (const auto &c : cases) {
        HPEN pen = CreatePen(c.style, c.width, RGB(10, 20, 30));
        // ASSERT ends the test here, since every check below needs a real handle.
        ASSERT_NE(pen, nullptr) << c.style;
        LOGPEN lp = Report(pen);
        EXPECT_EQ(lp.lopnStyle, c.reportedStyle) << std::hex << c.style;
        EXPECT_EQ(lp.lopnWidth.x, c.reportedWidth) << std::hex << c.style << " " << std::dec << c.width;
        EXPECT_EQ(lp.lopnWidth.y, 0);
        EXPECT_EQ(lp.lopnColor, c.reportedColor) << std::hex << c.style;
        EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
        EXPECT_TRUE(DeleteObject(pen));
    }
}

TEST(CreatePen, KeepsColoursAsGiven) {
    LeakGuard guard;
    // Both values use the top byte, which creation must not mask off: PALETTEINDEX(3) is
    // 0x01000003. The index is looked up only when the pen is made ready for a surface, as the
    // RealizePen tests show.
    for (COLORREF c : {PALETTEINDEX(3), static_cast<COLORREF>(0xFF123456)}) {
        HPEN pen = CreatePen(PS_SOLID, 1, c);
        EXPECT_EQ(Report(pen).lopnColor, c);
        DeleteObject(pen);
    }
}

TEST(CreatePenIndirect, TakesTheWidthFromXAndRefusesNoRecord) {
    LeakGuard guard;
    // x and y differ so that taking the wrong one would show; the 9 is dropped and y reads back as
    // 0.
    LOGPEN in{PS_DASH, {7, 9}, RGB(1, 2, 3)};
    HPEN pen = CreatePenIndirect(&in);
    LOGPEN out = Report(pen);
    EXPECT_EQ(out.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(out.lopnWidth.x, 7);
    EXPECT_EQ(out.lopnWidth.y, 0);
    EXPECT_EQ(out.lopnColor, RGB(1, 2, 3));
    DeleteObject(pen);
    // 99 is no pen style, so the record takes the same fallback to solid as CreatePen.
    in.lopnStyle = 99;
    pen = CreatePenIndirect(&in);
    EXPECT_EQ(Report(pen).lopnStyle, static_cast<UINT>(PS_SOLID));
    DeleteObject(pen);
    // The platform crashes reading a null record; we refuse it.
    SetLastError(0);
    EXPECT_EQ(CreatePenIndirect(nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(PenGetObject, ReportsTheSizeOrNothingForAShortBuffer) {
    LeakGuard guard;
    HPEN pen = CreatePen(PS_DOT, 2, RGB(4, 5, 6));
    // A null buffer asks for the size needed: 4 bytes of style, 8 of width and 4 of colour make
    // 16.
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), 16);
    LOGPEN big[2]{};
    // The result is the size of the record, not the 32 bytes offered.
    EXPECT_EQ(GetObjectA(pen, sizeof big, big), 16);
    LOGPEN untouched{0xAB, {0xAB, 0xAB}, 0xAB};
    SetLastError(0);
    // Eight bytes would hold the style and half the width, but nothing is copied in part. The
    // failure shows only in the returned 0, as the last error stays clear.
    EXPECT_EQ(GetObjectA(pen, 8, &untouched), 0);
    EXPECT_EQ(GetObjectA(pen, 4, &untouched), 0);
    EXPECT_EQ(GetLastError(), 0u);
    // The style is the first field, so even a 4-byte partial copy would have overwritten it.
    EXPECT_EQ(untouched.lopnStyle, 0xABu);
    DeleteObject(pen);
}

TEST(PenGetObject, StockPens) {
    LeakGuard guard;
    // The stock null pen reports the same width 1 and colour 0 as one made by CreatePen, and the
    // DC pen reads black.
    const struct {
        int stock;
        UINT style;
        LONG width;
        COLORREF color;
    } cases[] = {
        {WHITE_PEN, PS_SOLID, 0, RGB(255, 255, 255)},
        {BLACK_PEN, PS_SOLID, 0, RGB(0, 0, 0)},
        {NULL_PEN, PS_NULL, 1, RGB(0, 0, 0)},
        {DC_PEN, PS_SOLID, 0, RGB(0, 0, 0)},
    };
    for (const auto &c : cases) {
        LOGPEN lp = Report(GetStockObject(c.stock));
        EXPECT_EQ(lp.lopnStyle, c.style) << c.stock;
        EXPECT_EQ(lp.lopnWidth.x, c.width) << c.stock;
        EXPECT_EQ(lp.lopnColor, c.color) << c.stock;
    }
    // A new surface starts with the stock black pen selected, compared here by handle.
    Surface s(4, 4);
    EXPECT_EQ(GetCurrentObject(s.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
}

// ---- the pen made ready for one surface ----

using zefx::gdi::Dc;
using zefx::gdi::DcLock;
using zefx::gdi::Lookup;
using zefx::gdi::PenUse;

// Holds the DC's lock while the pen is realized. The result is returned by value, so callers can
// read it after the lock is released.
PenUse Realized(HDC hdc) {
    auto dc = Lookup<Dc>(hdc);
    EXPECT_TRUE(dc);
    DcLock lock(*dc);
    return zefx::gdi::RealizePen(*dc);
}

TEST(RealizePen, KindStyleAndFrameByWidthAndStyle) {
    LeakGuard guard;
    Surface s(4, 4);
    // Widths 0 and 1 both give a cosmetic pen of width 1, and wide pens start at 2. PS_INSIDEFRAME
    // becomes solid plus a flag, which is set even for a cosmetic pen.
    const struct {
        int style, width;
        PenUse::Kind kind;
        UINT dash;
        int32_t width2;
        bool insideFrame;
    } cases[] = {
        {PS_SOLID, 0, PenUse::Kind::Cosmetic, PS_SOLID, 1, false},
        {PS_SOLID, 1, PenUse::Kind::Cosmetic, PS_SOLID, 1, false},
        {PS_DASH, 1, PenUse::Kind::Cosmetic, PS_DASH, 1, false},
        {PS_DASHDOTDOT, 0, PenUse::Kind::Cosmetic, PS_DASHDOTDOT, 1, false},
        {PS_DOT, 2, PenUse::Kind::Wide, PS_DOT, 2, false},
        {PS_SOLID, -6, PenUse::Kind::Wide, PS_SOLID, 6, false},
        {PS_INSIDEFRAME, 5, PenUse::Kind::Wide, PS_SOLID, 5, true},
        {PS_INSIDEFRAME, 1, PenUse::Kind::Cosmetic, PS_SOLID, 1, true},
        {PS_NULL, 5, PenUse::Kind::Null, PS_SOLID, 1, false},
    };
    for (const auto &c : cases) {
        HPEN pen = CreatePen(c.style, c.width, RGB(1, 2, 3));
        HGDIOBJ old = SelectObject(s.dc, pen);
        PenUse use = Realized(s.dc);
        EXPECT_EQ(use.kind, c.kind) << c.style << "/" << c.width;
        // For a null pen only the kind is checked; the other columns of its row are fillers.
        if (c.kind != PenUse::Kind::Null) {
            EXPECT_EQ(use.style, c.dash) << c.style << "/" << c.width;
            EXPECT_EQ(use.width, c.width2) << c.style << "/" << c.width;
            EXPECT_EQ(use.insideFrame, c.insideFrame) << c.style << "/" << c.width;
            // The word holds red in the high byte, the reverse of a COLORREF: RGB(1, 2, 3) is
            // 0x030201 there and 0x010203 here.
            EXPECT_EQ(use.word, 0x010203u);
        }
        // The old pen goes back first, because a pen must not be deleted while it is selected into
        // a DC.
        SelectObject(s.dc, old);
        DeleteObject(pen);
    }
}

TEST(RealizePen, ColoursModesAndMixModeOfTheSurface) {
    LeakGuard guard;
    Surface s(4, 4);
    // A dashed pen has gaps, which the background colour and mode checked below apply to.
    HPEN pen = CreatePen(PS_DASH, 0, PALETTEINDEX(1));
    HGDIOBJ old = SelectObject(s.dc, pen);
    SetBkColor(s.dc, RGB(0x11, 0x22, 0x33));
    PenUse use = Realized(s.dc);
    EXPECT_EQ(use.word, 0x800000u);  // entry 1 of the default palette
    EXPECT_EQ(use.bkWord, 0x112233u);
    EXPECT_TRUE(use.opaqueGaps);
    // The default mix mode copies the pen. In these codes the pen is 0xF0 and the destination
    // 0xAA, so the xor further down is 0xF0 ^ 0xAA = 0x5A.
    EXPECT_EQ(use.rop, 0xF0);
    // The pen stays selected while the modes change, so the next call must pick up the DC's
    // current state and not repeat the earlier result.
    SetBkMode(s.dc, TRANSPARENT);
    SetROP2(s.dc, R2_XORPEN);
    use = Realized(s.dc);
    EXPECT_FALSE(use.opaqueGaps);
    EXPECT_EQ(use.rop, 0x5A);  // P xor D
    SelectObject(s.dc, old);
    DeleteObject(pen);

    MonoSurface m(4, 4);
    pen = CreatePen(PS_SOLID, 0, RGB(200, 200, 200));
    old = SelectObject(m.dc, pen);
    use = Realized(m.dc);  // white background: anything but white draws black
    EXPECT_EQ(use.word, 0u);
    EXPECT_EQ(use.bkWord, zefx::gdi::kMonoOne);
    // Only the background changes, yet the same pen goes from 0 to kMonoOne: the bit depends on an
    // exact match with the background colour, not on how light the pen is.
    SetBkColor(m.dc, RGB(200, 200, 200));
    use = Realized(m.dc);  // the background colour itself draws as the background's bit
    EXPECT_EQ(use.word, zefx::gdi::kMonoOne);
    SelectObject(m.dc, old);
    DeleteObject(pen);
}

}  // namespace
