// DrawTextA: measuring (DT_CALCRECT), line breaks, word breaks, tab stops, alignment inside
// the rectangle and clipping. The rules were shown by tests/platform/probes/text_layout.cpp and
// text_place.cpp on the platform; they are stated here through the font's own extents and
// metrics, so they hold for any face.
#include "support.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace {

using namespace zefx::test;

class DrawTextTest : public testing::Test {
protected:
    void SetUp() override {
        font_ = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                            "DejaVu Sans");
        old_ = SelectObject(s_.dc, font_);
        GetTextMetricsA(s_.dc, &tm_);
        h_ = tm_.tmHeight;
    }
    void TearDown() override {
        SelectObject(s_.dc, old_);
        DeleteObject(font_);
    }
    int Ext(const char *t) {
        SIZE sz{};
        GetTextExtentPoint32A(s_.dc, t, static_cast<int>(std::strlen(t)), &sz);
        return sz.cx;
    }
    struct Calc {
        int ret;
        RECT rc;
        int lines(int h) const { return ret / h; }
        int width() const { return rc.right - rc.left; }
    };
    Calc Measure(const char *t, UINT fmt, RECT rc, int len = -1) {
        Calc c{};
        c.rc = rc;
        c.ret = DrawTextA(s_.dc, t, len, &c.rc, fmt | DT_CALCRECT);
        return c;
    }
    struct Box {
        int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
        bool operator==(const Box &o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
    };
    Box Ink() const {
        Box b;
        for (int y = 0; y < s_.h; y++)
            for (int x = 0; x < s_.w; x++)
                if (s_.px(x, y) != 0xFFFFFF) {
                    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    static Box Shift(Box b, int dx, int dy) { return {b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}; }

    LeakGuard guard_;
    Surface s_{300, 200};
    HFONT font_ = nullptr;
    HGDIOBJ old_ = nullptr;
    TEXTMETRICA tm_{};
    int h_ = 0;
};

TEST_F(DrawTextTest, CalcRectGivesTheExtentAndTheLineHeight) {
    // Probe: "Hello" (29 x 14) in (10,20,110,220) measures (10,20,39,34) and returns 14,
    // whatever the horizontal alignment.
    for (UINT align : {0u, UINT(DT_CENTER), UINT(DT_RIGHT)}) {
        Calc c = Measure("Hello", align, {10, 20, 110, 220});
        EXPECT_EQ(c.ret, h_);
        EXPECT_EQ(c.rc.left, 10);
        EXPECT_EQ(c.rc.top, 20);
        EXPECT_EQ(c.rc.right, 10 + Ext("Hello"));
        EXPECT_EQ(c.rc.bottom, 20 + h_);
    }
    // The rectangle it starts from may be inverted or empty.
    Calc c = Measure("Hello", DT_SINGLELINE, {0, 0, -10, -10});
    EXPECT_EQ(c.rc.right, Ext("Hello"));
    EXPECT_EQ(c.rc.bottom, h_);
}

TEST_F(DrawTextTest, LinesBreakAtEachKindOfNewline) {
    struct Case {
        const char *text;
        int lines;
        const char *widest;
    };
    // Probe: "\r" alone breaks too; a break at the very end starts no new line.
    const Case cases[] = {
        {"ab\ncd", 2, "ab"}, {"ab\r\ncd", 2, "ab"}, {"ab\rcd", 2, "ab"},        {"ab\n", 1, "ab"},
        {"ab\n\ncd", 3, "ab"}, {"x\nlonger", 2, "longer"}, {"\n", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Calc m = Measure(c.text, 0, {10, 20, 110, 220});
        EXPECT_EQ(m.ret, c.lines * h_);
        EXPECT_EQ(m.rc.bottom, 20 + c.lines * h_);
        EXPECT_EQ(m.width(), Ext(c.widest));
    }
    // One line: the breaks are characters like any other.
    Calc single = Measure("ab\ncd", DT_SINGLELINE, {0, 0, 100, 100});
    EXPECT_EQ(single.ret, h_);
    EXPECT_GE(single.width(), Ext("abcd"));
}

TEST_F(DrawTextTest, EmptyTextMeasuresEmptyButReturnsALine) {
    // Probe: "" measures (10,20,10,20) and returns 14.
    Calc c = Measure("", 0, {10, 20, 110, 220});
    EXPECT_EQ(c.ret, h_);
    EXPECT_EQ(c.rc.right, 10);
    EXPECT_EQ(c.rc.bottom, 20);
    RECT r{0, 0, 100, 100};
    EXPECT_EQ(DrawTextA(s_.dc, "", -1, &r, 0), h_);
    EXPECT_EQ(Ink().x1, INT_MIN);
}

TEST_F(DrawTextTest, LengthLimitsWhatIsRead) {
    EXPECT_EQ(Measure("Hello", 0, {0, 0, 100, 100}, 3).width(), Ext("Hel"));
    EXPECT_EQ(Measure("Hello", 0, {0, 0, 100, 100}, -1).width(), Ext("Hello"));
    // No NUL: only the given characters are read.
    const char noNul[4] = {'a', 'b', '\n', 'c'};
    Calc c = Measure(noNul, 0, {0, 0, 100, 100}, 4);
    EXPECT_EQ(c.ret, 2 * h_);
    RECT r{0, 0, 100, 100};
    EXPECT_EQ(DrawTextA(s_.dc, noNul, 4, &r, 0), 2 * h_);
}

TEST_F(DrawTextTest, TabsExpandToStopsOfEightAverageWidths) {
    // Probe: average width 7, "a\tb" measures 56 + 7; "abcdefghijkl\tb" 112 + 7; "\t" 56.
    const int stop = 8 * tm_.tmAveCharWidth;
    ASSERT_LT(Ext("a"), stop);
    EXPECT_EQ(Measure("a\tb", DT_EXPANDTABS, {0, 0, 300, 100}).width(), stop + Ext("b"));
    EXPECT_EQ(Measure("\t", DT_EXPANDTABS, {0, 0, 300, 100}).width(), stop);
    std::string longer(static_cast<size_t>(stop / Ext("m") + 1), 'm');
    ASSERT_GT(Ext(longer.c_str()), stop);
    ASSERT_LT(Ext(longer.c_str()), 2 * stop);
    EXPECT_EQ(Measure((longer + "\tb").c_str(), DT_EXPANDTABS, {0, 0, 300, 100}).width(), 2 * stop + Ext("b"));
    // Stops count from the line's start.
    EXPECT_EQ(Measure("abc\na\tb", DT_EXPANDTABS, {0, 0, 300, 100}).width(), stop + Ext("b"));
    // Without DT_EXPANDTABS a tab is an ordinary character.
    EXPECT_EQ(Measure("a\tb", 0, {0, 0, 300, 100}).width(), Ext("a\tb"));
}

TEST_F(DrawTextTest, WordBreakKeepsWhatFitsWithItsTrailingSpace) {
    // The probe's widths for "aaa bbb ccc" (aaa 21, "aaa " 24, "aaa bbb" 45, "aaa bbb " 48,
    // "bbb ccc" 42): room 21..23 gives three lines 21 wide, 24 three lines 24 wide, 44..47 two
    // lines 42 wide (the second space does not fit, so "bbb" moves down), 48 two lines 48
    // wide, 66 one line.
    const int aaa = Ext("aaa"), aaaSp = Ext("aaa "), two = Ext("aaa bbb"), twoSp = Ext("aaa bbb ");
    const int all = Ext("aaa bbb ccc");
    const int tail = Ext("bbb ccc");
    const int word = std::max({Ext("aaa"), Ext("bbb"), Ext("ccc")});
    struct Case {
        int room, lines, width;
    };
    const Case cases[] = {
        {aaa, 3, word},        {aaaSp - 1, 3, word},  {aaaSp, 3, std::max({aaaSp, Ext("bbb ") <= aaaSp ? Ext("bbb ") : Ext("bbb"), Ext("ccc")})},
        {two, 2, std::max(aaaSp, tail)}, {twoSp - 1, 2, std::max(aaaSp, tail)},
        {twoSp, 2, twoSp},     {all, 1, all},         {0, 3, word},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        Calc m = Measure("aaa bbb ccc", DT_WORDBREAK, {5, 5, 5 + c.room, 300});
        EXPECT_EQ(m.lines(h_), c.lines);
        EXPECT_EQ(m.width(), c.width);
    }
    // DT_SINGLELINE wins over DT_WORDBREAK.
    EXPECT_EQ(Measure("aaa bbb ccc", DT_WORDBREAK | DT_SINGLELINE, {0, 0, aaa, 300}).lines(h_), 1);
    // Hard breaks still end lines.
    EXPECT_EQ(Measure("aaa bbb\nccc", DT_WORDBREAK, {0, 0, all, 300}).lines(h_), 2);
}

TEST_F(DrawTextTest, WordBreakLeavesLongWordsWholeAndBreaksAfterHyphens) {
    const char *alphabet = "abcdefghijklmnopqrstuvwxyz";
    // Probe: a word wider than the room stays whole on its own line.
    Calc one = Measure(alphabet, DT_WORDBREAK, {0, 0, 60, 300});
    EXPECT_EQ(one.lines(h_), 1);
    EXPECT_EQ(one.width(), Ext(alphabet));
    Calc mid = Measure("aa abcdefghijklmnopqrstuvwxyz b", DT_WORDBREAK, {0, 0, 60, 300});
    EXPECT_EQ(mid.lines(h_), 3);
    EXPECT_EQ(mid.width(), Ext(alphabet));
    // Probe: "aaa-bbb-ccc" in 40 gives three lines, the widest "aaa-".
    Calc hyphen = Measure("aaa-bbb-ccc", DT_WORDBREAK, {0, 0, Ext("aaa-bb"), 300});
    EXPECT_EQ(hyphen.lines(h_), 3);
    EXPECT_EQ(hyphen.width(), std::max(Ext("aaa-"), Ext("bbb-")));
    // Probe: a tab is no place to break: "aaa\tbbb ccc" in 60 keeps "aaa\tbbb" together.
    const int stop = 8 * tm_.tmAveCharWidth;
    Calc tab = Measure("aaa\tbbb ccc", DT_WORDBREAK | DT_EXPANDTABS, {0, 0, stop + 4, 300});
    EXPECT_EQ(tab.lines(h_), 2);
    EXPECT_EQ(tab.width(), stop + Ext("bbb"));
    // Spaces that fit stay on the line; the rest start the next (probe: "aaa  bbb" in 24).
    Calc spaces = Measure("aaa  bbb", DT_WORDBREAK, {0, 0, Ext("aaa "), 300});
    EXPECT_EQ(spaces.lines(h_), Ext(" bbb") <= Ext("aaa ") ? 2 : 3);
}

TEST_F(DrawTextTest, SingleLineVerticalPlacementAndResult) {
    // Probe: in (10,20,110,120) VCENTER returns 57 ((100-14)/2 + 14), BOTTOM 100; measuring
    // sets bottom to top + that.
    RECT r{10, 20, 110, 120};
    EXPECT_EQ(DrawTextA(s_.dc, "Hello", -1, &r, DT_SINGLELINE | DT_VCENTER), (100 - h_) / 2 + h_);
    EXPECT_EQ(DrawTextA(s_.dc, "Hello", -1, &r, DT_SINGLELINE | DT_BOTTOM), 100);
    Calc c = Measure("Hello", DT_SINGLELINE | DT_VCENTER, {10, 20, 110, 220});
    EXPECT_EQ(c.ret, (200 - h_) / 2 + h_);
    EXPECT_EQ(c.rc.top, 20);
    EXPECT_EQ(c.rc.bottom, 20 + c.ret);
    // Without DT_SINGLELINE the vertical flags do nothing.
    EXPECT_EQ(DrawTextA(s_.dc, "Hello", -1, &r, DT_VCENTER), h_);
}

TEST_F(DrawTextTest, AlignmentPlacesTheTextInTheRectangle) {
    SetBkMode(s_.dc, TRANSPARENT);
    const RECT r{50, 50, 151, 101};
    const int w = 101, hh = 51, cx = Ext("Hello");
    RECT t = r;
    DrawTextA(s_.dc, "Hello", -1, &t, 0);
    const Box base = Ink();
    // Probe (29 x 14 in a 101 x 51 rectangle at (50,50)): centre starts at 86, right at 122,
    // VCENTER at 68, BOTTOM at 87.
    struct Case {
        UINT fmt;
        int dx, dy;
    };
    const Case cases[] = {
        {DT_CENTER, (w - cx) / 2, 0},
        {DT_RIGHT, w - cx, 0},
        {DT_SINGLELINE | DT_VCENTER, 0, (hh - h_) / 2},
        {DT_SINGLELINE | DT_BOTTOM, 0, hh - h_},
        {DT_SINGLELINE | DT_VCENTER | DT_CENTER, (w - cx) / 2, (hh - h_) / 2},
        {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, w - cx, hh - h_},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fmt);
        s_.fill(RGB(255, 255, 255));
        t = r;
        DrawTextA(s_.dc, "Hello", -1, &t, c.fmt);
        EXPECT_EQ(Ink(), Shift(base, c.dx, c.dy));
        EXPECT_TRUE(EqualRect(&t, &r));  // drawing leaves the rectangle alone
    }
}

TEST_F(DrawTextTest, CentredLinesCountTheirTrailingSpace) {
    // Probe: "aaa bbb ccc" centred in 50 wide at x 50: the first line "aaa bbb " (48) starts
    // at 51, so its ink ends at 51 + 45.
    SetBkColor(s_.dc, RGB(255, 0, 0));
    const int room = Ext("aaa bbb ") + 2;
    RECT r{50, 50, 50 + room, 200};
    DrawTextA(s_.dc, "aaa bbb ccc", -1, &r, DT_WORDBREAK | DT_CENTER);
    // The opaque cells show where each line was put.
    const int first = 50 + (room - Ext("aaa bbb ")) / 2;
    const int second = 50 + (room - Ext("ccc")) / 2;
    EXPECT_EQ(s_.px(first - 1, 50), 0xFFFFFFu);
    EXPECT_NE(s_.px(first, 50), 0xFFFFFFu);
    EXPECT_NE(s_.px(first + Ext("aaa bbb ") - 1, 50), 0xFFFFFFu);
    EXPECT_EQ(s_.px(first + Ext("aaa bbb "), 50), 0xFFFFFFu);
    EXPECT_EQ(s_.px(second - 1, 50 + h_), 0xFFFFFFu);
    EXPECT_NE(s_.px(second, 50 + h_), 0xFFFFFFu);
}

TEST_F(DrawTextTest, OpaqueLinesCoverTheirTabs) {
    // Probe: "a\tb" opaque fills 50..112 (56 + 7) by 14.
    SetBkColor(s_.dc, RGB(0, 0, 255));
    RECT r{50, 50, 250, 200};
    DrawTextA(s_.dc, "a\tb", -1, &r, DT_EXPANDTABS);
    Box b = Ink();
    EXPECT_EQ(b, (Box{50, 50, 50 + 8 * tm_.tmAveCharWidth + Ext("b") - 1, 50 + h_ - 1}));
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
    SetBkMode(s_.dc, TRANSPARENT);
    RECT r{50, 50, 60, 55};
    DrawTextA(s_.dc, "Hello", -1, &r, 0);
    Box clipped = Ink();
    EXPECT_GE(clipped.x0, 50);
    EXPECT_LE(clipped.x1, 59);
    EXPECT_LE(clipped.y1, 54);
    s_.fill(RGB(255, 255, 255));
    DrawTextA(s_.dc, "Hello", -1, &r, DT_NOCLIP);
    EXPECT_GT(Ink().x1, 59);
    EXPECT_GT(Ink().y1, 54);
}

TEST_F(DrawTextTest, LeavesTheSurfaceAsItWasAndRefusesBadInput) {
    const auto before = Snapshot(s_.dc);
    RECT r{0, 0, 100, 100};
    DrawTextA(s_.dc, "one two\tthree\nfour", -1, &r, DT_WORDBREAK | DT_EXPANDTABS | DT_CENTER);
    EXPECT_TRUE(Snapshot(s_.dc) == before);
    EXPECT_EQ(DrawTextA(s_.dc, nullptr, -1, &r, 0), 0);
    EXPECT_EQ(DrawTextA(s_.dc, "ab", -1, nullptr, 0), 0);
    EXPECT_EQ(DrawTextA(nullptr, "ab", -1, &r, 0), 0);
    // Rectangles at the 32-bit limits measure and draw without overflowing.
    for (RECT far : {RECT{INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX}, RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                     RECT{INT_MAX, INT_MAX, INT_MIN, INT_MIN}}) {
        RECT c = far;
        EXPECT_GT(DrawTextA(s_.dc, "aaa bbb\tccc", -1, &c, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS), 0);
        c = far;
        DrawTextA(s_.dc, "aaa bbb", -1, &c, DT_WORDBREAK | DT_CENTER);
        c = far;
        DrawTextA(s_.dc, "aaa", -1, &c, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
}

}  // namespace
