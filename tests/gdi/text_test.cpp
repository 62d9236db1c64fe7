// Single lines of text: extents, TextOutA and ExtTextOutA with every alignment, the current
// position, background fills, clipping, spacing arrays, rotation and one-bit surfaces.
// Layout rules come from tests/platform/probes/text_place.cpp (Arial -12 on the platform: "Hello" is
// 29 x 14, ascent 11; the shifts below are stated in those terms and hold for any face).
#include "support.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

struct Ink {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;  // inclusive
    int count = 0;
    bool operator==(const Ink &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};

Ink InkOf(const Surface &s, uint32_t background = 0xFFFFFF) {
    Ink ink;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            if (s.px(x, y) != background) {
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
                ink.count++;
            }
    return ink;
}

Ink Shifted(Ink i, int dx, int dy) { return {i.x0 + dx, i.y0 + dy, i.x1 + dx, i.y1 + dy, i.count}; }

// An aliased DejaVu font, so that ink boxes are exact.
HFONT MakeFont(LONG escapement = 0, BYTE quality = NONANTIALIASED_QUALITY, LONG height = -12) {
    return CreateFontA(height, 0, escapement, escapement, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, quality, 0,
                       "DejaVu Sans");
}

struct WithFont {
    HDC dc;
    HFONT font;
    HGDIOBJ old;
    WithFont(HDC d, HFONT f) : dc(d), font(f), old(SelectObject(d, f)) {}
    ~WithFont() {
        SelectObject(dc, old);
        DeleteObject(font);
    }
};

SIZE Extent(HDC dc, const char *s) {
    SIZE sz{};
    EXPECT_TRUE(GetTextExtentPoint32A(dc, s, static_cast<int>(std::strlen(s)), &sz));
    return sz;
}

TEXTMETRICA Metrics(HDC dc) {
    TEXTMETRICA tm{};
    EXPECT_TRUE(GetTextMetricsA(dc, &tm));
    return tm;
}

TEST(TextExtent, IsTheSumOfAdvancesAndTheCellHeight) {
    LeakGuard guard;
    Surface s(8, 8);
    WithFont f(s.dc, MakeFont());
    SIZE hello = Extent(s.dc, "Hello");
    int sum = 0;
    for (const char *c : {"H", "e", "l", "l", "o"}) sum += Extent(s.dc, c).cx;
    EXPECT_EQ(hello.cx, sum);
    EXPECT_EQ(hello.cy, Metrics(s.dc).tmHeight);
    // Only the characters counted are measured.
    SIZE part{};
    EXPECT_TRUE(GetTextExtentPoint32A(s.dc, "Hello", 3, &part));
    EXPECT_EQ(part.cx, Extent(s.dc, "Hel").cx);
    // No text: no width and, as on the platform, no height.
    SIZE none{5, 5};
    EXPECT_TRUE(GetTextExtentPoint32A(s.dc, "", 0, &none));
    EXPECT_EQ(none.cx, 0);
    EXPECT_EQ(none.cy, 0);
}

TEST(TextExtent, BadInputFails) {
    Surface s(8, 8);
    SIZE sz{};
    EXPECT_FALSE(GetTextExtentPoint32A(s.dc, "abc", -1, &sz));  // as on the platform
    EXPECT_FALSE(GetTextExtentPoint32A(s.dc, nullptr, 3, &sz));
    EXPECT_FALSE(GetTextExtentPoint32A(s.dc, "abc", 3, nullptr));
    EXPECT_FALSE(GetTextExtentPoint32A(nullptr, "abc", 3, &sz));
    EXPECT_TRUE(GetTextExtentPoint32A(s.dc, nullptr, 0, &sz));
}

TEST(TextOut, DrawsInsideTheCellAtTheReferencePoint) {
    LeakGuard guard;
    Surface s(120, 60);
    WithFont f(s.dc, MakeFont());
    SetBkMode(s.dc, TRANSPARENT);
    EXPECT_TRUE(TextOutA(s.dc, 30, 20, "Hello", 5));
    SIZE e = Extent(s.dc, "Hello");
    Ink ink = InkOf(s);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.x0, 30);
    EXPECT_LT(ink.x1, 30 + e.cx);
    EXPECT_GE(ink.y0, 20);
    EXPECT_LT(ink.y1, 20 + e.cy);
    // Aliased black text: only black and white pixels.
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) ASSERT_TRUE(s.px(x, y) == 0 || s.px(x, y) == 0xFFFFFF);
}

TEST(TextOut, AlignmentMovesTheCellAroundTheReferencePoint) {
    Surface s(200, 100);
    WithFont f(s.dc, MakeFont());
    SetBkMode(s.dc, TRANSPARENT);
    const SIZE e = Extent(s.dc, "Hello");
    const TEXTMETRICA tm = Metrics(s.dc);
    TextOutA(s.dc, 100, 50, "Hello", 5);
    const Ink base = InkOf(s);
    // Probe: left/top ink at x 101..127; centre 87..113 (-29/2); right 72..98 (-29);
    // baseline y 91..99 for 102..110 (-ascent 11); bottom 88..96 (-height 14).
    struct Case {
        UINT align;
        int dx, dy;
    };
    const Case cases[] = {
        {TA_CENTER | TA_TOP, -(e.cx / 2), 0},
        {TA_RIGHT | TA_TOP, -e.cx, 0},
        {TA_LEFT | TA_BASELINE, 0, -tm.tmAscent},
        {TA_LEFT | TA_BOTTOM, 0, -tm.tmHeight},
        {TA_RIGHT | TA_BOTTOM, -e.cx, -tm.tmHeight},
        {TA_CENTER | TA_BASELINE, -(e.cx / 2), -tm.tmAscent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.align);
        s.fill(RGB(255, 255, 255));
        UINT old = SetTextAlign(s.dc, c.align);
        TextOutA(s.dc, 100, 50, "Hello", 5);
        SetTextAlign(s.dc, old);
        EXPECT_EQ(InkOf(s), Shifted(base, c.dx, c.dy));
    }
}

TEST(TextOut, UpdateCpDrawsFromAndAdvancesTheCurrentPosition) {
    LeakGuard guard;
    Surface s(200, 40);
    WithFont f(s.dc, MakeFont());
    SetBkMode(s.dc, TRANSPARENT);
    const SIZE e = Extent(s.dc, "Hello");
    TextOutA(s.dc, 0, 0, "Hello", 5);
    const Ink first = InkOf(s);
    s.fill(RGB(255, 255, 255));

    // A new surface's current position is (0, 0); the coordinates given are ignored.
    SetTextAlign(s.dc, TA_UPDATECP);
    TextOutA(s.dc, 150, 30, "Hello", 5);
    EXPECT_EQ(InkOf(s), first);
    s.fill(RGB(255, 255, 255));
    TextOutA(s.dc, 150, 30, "Hello", 5);  // continues where the first ended
    EXPECT_EQ(InkOf(s), Shifted(first, e.cx, 0));
    s.fill(RGB(255, 255, 255));
    // Right-aligned text ends at the position and moves it back (probe: 39 -> 10).
    SetTextAlign(s.dc, TA_UPDATECP | TA_RIGHT);
    TextOutA(s.dc, 150, 30, "Hello", 5);
    EXPECT_EQ(InkOf(s), Shifted(first, e.cx, 0));
    s.fill(RGB(255, 255, 255));
    // Centred text leaves it where it is.
    SetTextAlign(s.dc, TA_UPDATECP | TA_CENTER);
    TextOutA(s.dc, 150, 30, "Hello", 5);
    TextOutA(s.dc, 150, 30, "Hello", 5);
    EXPECT_EQ(InkOf(s), Shifted(first, e.cx - e.cx / 2, 0));
    SetTextAlign(s.dc, 0);
}

TEST(TextOut, OpaqueBackgroundFillsExactlyTheCell) {
    Surface s(120, 60);
    WithFont f(s.dc, MakeFont());
    SetBkColor(s.dc, RGB(255, 0, 0));
    ASSERT_EQ(GetBkMode(s.dc), OPAQUE);
    TextOutA(s.dc, 30, 20, "Hello", 5);
    const SIZE e = Extent(s.dc, "Hello");
    // Probe: "opaque cell: ink x 100..128 y 100..113" for a 29 x 14 cell at (100, 100).
    EXPECT_EQ(InkOf(s), (Ink{30, 20, 30 + e.cx - 1, 20 + e.cy - 1}));
    EXPECT_EQ(s.px(30, 20), 0xFF0000u);
}

TEST(TextOut, UnderlineAndStrikeOutRunTheWidthOfTheCell) {
    LeakGuard guard;
    for (int style = 0; style < 2; style++) {
        SCOPED_TRACE(style ? "strike-out" : "underline");
        Surface s(120, 40);
        HFONT font = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, style == 0, style == 1, ANSI_CHARSET, 0, 0,
                                 NONANTIALIASED_QUALITY, 0, "DejaVu Sans");
        WithFont f(s.dc, font);
        SetBkMode(s.dc, TRANSPARENT);
        TextOutA(s.dc, 10, 5, "i i", 3);
        const SIZE e = Extent(s.dc, "i i");
        const TEXTMETRICA tm = Metrics(s.dc);
        // A row of ink from the cell's left edge to its right one.
        int fullRow = -1;
        for (int y = 5; y < 5 + tm.tmHeight && fullRow < 0; y++) {
            bool full = true;
            for (int x = 10; x < 10 + e.cx; x++) full = full && s.px(x, y) == 0;
            if (full) fullRow = y;
        }
        ASSERT_GE(fullRow, 0);
        EXPECT_EQ(s.px(9, fullRow), 0xFFFFFFu);
        EXPECT_EQ(s.px(10 + e.cx, fullRow), 0xFFFFFFu);
        if (style == 0) {
            EXPECT_GE(fullRow, 5 + tm.tmAscent);  // below the baseline
        } else {
            EXPECT_LT(fullRow, 5 + tm.tmAscent);
        }
    }
}

TEST(ExtTextOut, OpaqueFillsTheRectangleAndClippedKeepsTheTextInIt) {
    LeakGuard guard;
    Surface s(160, 80);
    WithFont f(s.dc, MakeFont());
    SetBkMode(s.dc, TRANSPARENT);
    SetBkColor(s.dc, RGB(255, 0, 0));
    TextOutA(s.dc, 100, 40, "Hello", 5);
    const Ink text = InkOf(s);
    s.fill(RGB(255, 255, 255));

    // ETO_OPAQUE paints the rectangle whatever the background mode; without ETO_CLIPPED
    // the text is not held to it (probe: rect 50..69 filled, text still at 101..127).
    RECT apart{10, 10, 30, 30};
    EXPECT_TRUE(ExtTextOutA(s.dc, 100, 40, ETO_OPAQUE, &apart, "Hello", 5, nullptr));
    EXPECT_EQ(s.px(10, 10), 0xFF0000u);
    EXPECT_EQ(s.px(29, 29), 0xFF0000u);
    EXPECT_EQ(s.px(30, 30), 0xFFFFFFu);
    FillRect(s.dc, &apart, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(InkOf(s), text);

    // ETO_CLIPPED: nothing outside the rectangle.
    s.fill(RGB(255, 255, 255));
    RECT clip{text.x0 + 3, text.y0 + 2, text.x0 + 12, text.y1 - 1};
    ExtTextOutA(s.dc, 100, 40, ETO_CLIPPED, &clip, "Hello", 5, nullptr);
    Ink clipped = InkOf(s);
    ASSERT_GT(clipped.count, 0);
    EXPECT_GE(clipped.x0, clip.left);
    EXPECT_LT(clipped.x1, clip.right);
    EXPECT_GE(clipped.y0, clip.top);
    EXPECT_LT(clipped.y1, clip.bottom);

    // No text: the rectangle is still painted.
    s.fill(RGB(255, 255, 255));
    EXPECT_TRUE(ExtTextOutA(s.dc, 100, 40, ETO_OPAQUE, &apart, "", 0, nullptr));
    EXPECT_EQ(InkOf(s), (Ink{10, 10, 29, 29}));
}

TEST(ExtTextOut, OpaqueModeCellIsClippedToo) {
    Surface s(160, 80);
    WithFont f(s.dc, MakeFont());
    SetBkColor(s.dc, RGB(0, 0, 255));
    RECT clip{40, 42, 50, 47};
    ExtTextOutA(s.dc, 30, 40, ETO_CLIPPED, &clip, "Hello", 5, nullptr);
    Ink ink = InkOf(s);
    EXPECT_EQ(ink, (Ink{40, 42, 49, 46}));
}

TEST(ExtTextOut, SpacingArraySetsEachAdvance) {
    Surface s(200, 40);
    WithFont f(s.dc, MakeFont());
    SetBkMode(s.dc, TRANSPARENT);
    TextOutA(s.dc, 100, 10, "l", 1);
    const Ink one = InkOf(s);
    s.fill(RGB(255, 255, 255));
    // Probe: "lll" with {20, 20, 20} inks 101..141, right-aligned 41..81.
    const INT dx[3] = {20, 20, 20};
    ExtTextOutA(s.dc, 100, 10, 0, nullptr, "lll", 3, dx);
    EXPECT_EQ(InkOf(s), (Ink{one.x0, one.y0, one.x1 + 40, one.y1}));
    s.fill(RGB(255, 255, 255));
    SetTextAlign(s.dc, TA_RIGHT);
    ExtTextOutA(s.dc, 100, 10, 0, nullptr, "lll", 3, dx);
    EXPECT_EQ(InkOf(s), (Ink{one.x0 - 60, one.y0, one.x1 - 20, one.y1}));
    SetTextAlign(s.dc, 0);
    // The opaque cell is as wide as the advances add up to (probe: 100..159).
    s.fill(RGB(255, 255, 255));
    SetBkMode(s.dc, OPAQUE);
    SetBkColor(s.dc, RGB(0, 255, 0));
    ExtTextOutA(s.dc, 100, 10, 0, nullptr, "lll", 3, dx);
    Ink cell = InkOf(s);
    EXPECT_EQ(cell.x0, 100);
    EXPECT_EQ(cell.x1, 159);
}

TEST(ExtTextOut, EscapementTurnsTheTextAboutTheReferencePoint) {
    // Probe (upright "Hello" inks x 151..177, y 152..160 from (150, 150)): 900 inks
    // x 152..160, y 122..148; 1800 inks x 122..148, y 139..147; -900 inks x 139..147,
    // y 151..177. Each pixel (dx, dy) from the reference lands on the one the exact turn
    // of its square gives.
    Surface s(300, 300);
    SetBkMode(s.dc, TRANSPARENT);
    Ink up;
    {
        WithFont f(s.dc, MakeFont());
        TextOutA(s.dc, 150, 150, "Hello", 5);
        up = Shifted(InkOf(s), -150, -150);
    }
    struct Case {
        LONG esc;
        Ink expect;  // relative to the reference point
    };
    const Case cases[] = {
        {900, {up.y0, -up.x1 - 1, up.y1, -up.x0 - 1}},
        {1800, {-up.x1 - 1, -up.y1 - 1, -up.x0 - 1, -up.y0 - 1}},
        {-900, {-up.y1 - 1, up.x0, -up.y0 - 1, up.x1}},
        {2700, {-up.y1 - 1, up.x0, -up.y0 - 1, up.x1}},
        {3600 + 900, {up.y0, -up.x1 - 1, up.y1, -up.x0 - 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.esc);
        s.fill(RGB(255, 255, 255));
        WithFont f(s.dc, MakeFont(c.esc));
        EXPECT_TRUE(TextOutA(s.dc, 150, 150, "Hello", 5));
        Ink ink = Shifted(InkOf(s), -150, -150);
        EXPECT_EQ(ink, c.expect);
        EXPECT_EQ(ink.count, up.count);
    }
}

TEST(ExtTextOut, TurnedTextAlignsAndAdvancesAlongItsBaseline) {
    Surface s(300, 300);
    SetBkMode(s.dc, TRANSPARENT);
    WithFont f(s.dc, MakeFont(900));
    const TEXTMETRICA tm = Metrics(s.dc);
    const SIZE e = Extent(s.dc, "Hello");
    TextOutA(s.dc, 150, 150, "Hello", 5);
    const Ink top = InkOf(s);
    // Probe: at 900 the baseline alignment moves the ink left by the ascent (152 -> 141).
    s.fill(RGB(255, 255, 255));
    SetTextAlign(s.dc, TA_BASELINE);
    TextOutA(s.dc, 150, 150, "Hello", 5);
    EXPECT_EQ(InkOf(s), Shifted(top, -tm.tmAscent, 0));
    // Right alignment puts the end of the text at the reference: below it at 900.
    s.fill(RGB(255, 255, 255));
    SetTextAlign(s.dc, TA_RIGHT);
    TextOutA(s.dc, 150, 150, "Hello", 5);
    EXPECT_EQ(InkOf(s), Shifted(top, 0, e.cx));
    // The current position moves up the screen by the extent (probe: (150,150) -> (150,121)).
    s.fill(RGB(255, 255, 255));
    SetTextAlign(s.dc, TA_UPDATECP);
    TextOutA(s.dc, 0, 0, "Hello", 5);  // from (0, 0): drawn above the surface
    EXPECT_EQ(InkOf(s).count, 0);
    SetTextAlign(s.dc, 0);
}

TEST(ExtTextOut, TurnedCurrentPositionTruncatesTheStep) {
    // Probe: at 450 "Hello" (29 wide) moves the position from (150,150) to (170,130):
    // 29 cos 45 = 20.5 taken as 20 each way. Here the text runs down at -450 from a
    // position moved right by upright text first.
    Surface s(300, 200);
    SetBkMode(s.dc, TRANSPARENT);
    SetTextAlign(s.dc, TA_UPDATECP);
    SIZE e{};
    {
        WithFont f(s.dc, MakeFont());
        e = Extent(s.dc, "Hello");
        for (int i = 0; i < 3; i++) TextOutA(s.dc, 0, 0, "Hello", 5);
    }
    s.fill(RGB(255, 255, 255));
    WithFont f(s.dc, MakeFont(-450));
    TextOutA(s.dc, 0, 0, "Hello", 5);
    const Ink first = InkOf(s);
    s.fill(RGB(255, 255, 255));
    TextOutA(s.dc, 0, 0, "Hello", 5);
    const int step = static_cast<int>(e.cx * 0.70710678118654752);
    EXPECT_EQ(InkOf(s), Shifted(first, step, step));
    SetTextAlign(s.dc, 0);
}

TEST(ExtTextOut, TurnedOpaqueCellIsTurnedToo) {
    Surface s(100, 100);
    WithFont f(s.dc, MakeFont(900));
    SetBkColor(s.dc, RGB(255, 0, 0));
    const SIZE e = Extent(s.dc, "Hello");
    TextOutA(s.dc, 40, 80, "Hello", 5);
    EXPECT_EQ(InkOf(s), (Ink{40, 80 - e.cx, 40 + e.cy - 1, 79}));
}

TEST(ExtTextOut, AntialiasingFollowsQualityAndDepth) {
    LeakGuard guard;
    auto greys = [](const Surface &s) {
        int n = 0;
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++) n += s.px(x, y) != 0 && s.px(x, y) != 0xFFFFFF;
        return n;
    };
    for (BYTE quality : {BYTE(DEFAULT_QUALITY), BYTE(ANTIALIASED_QUALITY), BYTE(NONANTIALIASED_QUALITY)}) {
        for (LONG esc : {0L, 300L}) {
            Surface s(100, 60);
            WithFont f(s.dc, MakeFont(esc, quality, -16));
            SetBkMode(s.dc, TRANSPARENT);
            TextOutA(s.dc, 10, 30, "Wave", 4);
            SCOPED_TRACE(testing::Message() << "quality " << int(quality) << " esc " << esc);
            EXPECT_GT(InkOf(s).count, 0);
            if (quality == NONANTIALIASED_QUALITY) {
                EXPECT_EQ(greys(s), 0);
            } else {
                EXPECT_GT(greys(s), 0);
            }
        }
    }
}

TEST(ExtTextOut, OneBitSurfacesGetAliasedText) {
    LeakGuard guard;
    // The same glyphs as aliased text on a colour surface; black text gives 0 bits. The probe
    // (text_place.cpp) drew "Hi" black even in grey (100,100,100) text: the nearer of the two.
    Surface colour(48, 20);
    {
        WithFont f(colour.dc, MakeFont());
        SetBkMode(colour.dc, TRANSPARENT);
        TextOutA(colour.dc, 1, 1, "Hi", 2);
    }
    for (COLORREF text : {RGB(0, 0, 0), RGB(100, 100, 100)}) {
        MonoSurface mono(48, 20);
        PatBlt(mono.dc, 0, 0, 48, 20, WHITENESS);
        WithFont f(mono.dc, MakeFont(0, ANTIALIASED_QUALITY));
        SetBkMode(mono.dc, TRANSPARENT);
        SetTextColor(mono.dc, text);
        TextOutA(mono.dc, 1, 1, "Hi", 2);
        EXPECT_EQ(mono.ascii(), colour.ascii());
    }
    // White text on a one-bit surface sets bits.
    MonoSurface mono(48, 20);
    WithFont f(mono.dc, MakeFont());
    SetBkMode(mono.dc, TRANSPARENT);
    SetTextColor(mono.dc, RGB(255, 255, 255));
    TextOutA(mono.dc, 1, 1, "Hi", 2);
    EXPECT_NE(mono.ascii().find('.'), std::string::npos);
}

TEST(ExtTextOut, StaysInsideTheClipRegion) {
    Surface s(100, 40);
    WithFont f(s.dc, MakeFont(0, DEFAULT_QUALITY, -20));
    SetBkColor(s.dc, RGB(255, 0, 0));
    HRGN rgn = CreateRectRgn(20, 0, 40, 40);
    HRGN second = CreateRectRgn(60, 0, 70, 40);
    CombineRgn(rgn, rgn, second, RGN_OR);
    SelectClipRgn(s.dc, rgn);
    TextOutA(s.dc, 5, 5, "WWWWWWWW", 8);
    SelectClipRgn(s.dc, nullptr);
    DeleteObject(rgn);
    DeleteObject(second);
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            bool inside = (x >= 20 && x < 40) || (x >= 60 && x < 70);
            if (!inside) {
                ASSERT_EQ(s.px(x, y), 0xFFFFFFu) << x << "," << y;
            }
        }
    EXPECT_EQ(s.px(20, 5), 0xFF0000u);
}

TEST(ExtTextOut, LeavesTheSurfaceAsItWas) {
    LeakGuard guard;
    Surface s(100, 40);
    WithFont f(s.dc, MakeFont(900));
    SetTextColor(s.dc, RGB(1, 2, 3));
    SetBkColor(s.dc, RGB(4, 5, 6));
    SetTextAlign(s.dc, TA_BASELINE | TA_CENTER);
    SetROP2(s.dc, R2_XORPEN);  // text goes through no mix mode
    const auto before = Snapshot(s.dc);
    RECT r{0, 0, 50, 40};
    ExtTextOutA(s.dc, 20, 30, ETO_OPAQUE | ETO_CLIPPED, &r, "Hi", 2, nullptr);
    TextOutA(s.dc, 20, 30, "Hi", 2);
    EXPECT_TRUE(Snapshot(s.dc) == before);
    SetROP2(s.dc, R2_COPYPEN);
}

TEST(ExtTextOut, BadInputFailsCleanly) {
    LeakGuard guard;
    Surface s(40, 20);
    const std::string before = s.ascii();
    // Counts the platform reads as negative fail, as there (probe: TextOutA(.., -1) = 0).
    EXPECT_FALSE(TextOutA(s.dc, 0, 0, "abc", -1));
    EXPECT_FALSE(ExtTextOutA(s.dc, 0, 0, 0, nullptr, "abc", static_cast<UINT>(-1), nullptr));
    EXPECT_FALSE(ExtTextOutA(s.dc, 0, 0, 0, nullptr, nullptr, 3, nullptr));
    EXPECT_TRUE(TextOutA(s.dc, 0, 0, nullptr, 0));
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "abc", 3));
    EXPECT_EQ(s.ascii(), before);
    // Far-away coordinates draw nothing and do not overflow.
    for (int v : {INT_MAX, INT_MIN, INT_MAX - 5, INT_MIN + 5}) {
        EXPECT_TRUE(TextOutA(s.dc, v, 0, "abc", 3));
        EXPECT_TRUE(TextOutA(s.dc, 0, v, "abc", 3));
        RECT far{v, v, v, v};
        EXPECT_TRUE(ExtTextOutA(s.dc, v, v, ETO_OPAQUE | ETO_CLIPPED, &far, "abc", 3, nullptr));
    }
    HFONT turned = MakeFont(450);
    HGDIOBJ old = SelectObject(s.dc, turned);
    EXPECT_TRUE(TextOutA(s.dc, INT_MAX, INT_MIN, "abc", 3));
    SetTextAlign(s.dc, TA_UPDATECP);
    for (int i = 0; i < 3; i++) EXPECT_TRUE(TextOutA(s.dc, 0, 0, "abcdefgh", 8));
    SetTextAlign(s.dc, 0);
    SelectObject(s.dc, old);
    DeleteObject(turned);
    // Characters are read up to the count only (no NUL here).
    const char noNul[3] = {'a', 'b', 'c'};
    EXPECT_TRUE(TextOutA(s.dc, 0, 0, noNul, 3));
    // A deleted surface.
    HDC dc = CreateCompatibleDC(nullptr);
    DeleteDC(dc);
    EXPECT_FALSE(TextOutA(dc, 0, 0, "abc", 3));
}

TEST(ExtTextOut, SurfacesDrawTextOnSeveralThreadsAtOnce) {
    LeakGuard guard;
    HFONT shared = MakeFont(0, ANTIALIASED_QUALITY, -15);
    auto draw = [shared](Surface &s, int i) {
        HGDIOBJ old = SelectObject(s.dc, shared);
        HFONT own = MakeFont(300 * (i % 4), DEFAULT_QUALITY, -10 - i % 7);
        for (int k = 0; k < 20; k++) {
            SelectObject(s.dc, shared);
            TextOutA(s.dc, 2, 2, "The quick brown fox", 19);
            SelectObject(s.dc, own);
            TextOutA(s.dc, 60, 40, "jumps over", 10);
        }
        SelectObject(s.dc, old);
        DeleteObject(own);
    };
    constexpr int kThreads = 8;
    std::vector<std::string> expected;
    for (int i = 0; i < kThreads; i++) {
        Surface s(160, 80);
        draw(s, i);
        expected.push_back(s.ascii());
    }
    std::vector<std::string> got(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; i++)
        threads.emplace_back([&, i] {
            Surface s(160, 80);
            draw(s, i);
            got[static_cast<size_t>(i)] = s.ascii();
        });
    for (auto &t : threads) t.join();
    EXPECT_EQ(got, expected);
    DeleteObject(shared);
}

}  // namespace
