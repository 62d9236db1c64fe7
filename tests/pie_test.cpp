// Pies, chords and arcs. Expected values from tests/probes/curve_misc.cpp: the example pie
// Pie(0, 0, 99, 59, 49, 0, 0, 29) (the upper-left quarter of the ellipse) and the upper halves
// of the ellipse in (1, 1, 13, 11) as a pie, a chord and an arc; and from
// tests/probes/curve_pie_sweep.cpp, the twelve quarter, half and three-quarter pies.
#include "support.h"

#include <string>
#include <vector>

namespace {

using zefx::test::LeakGuard;
using zefx::test::Snapshot;
using zefx::test::Surface;

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0, kGrey = 0x808080;

struct Painted {
    Surface s;
    Painted(int w, int h, bool pen) : s(w, h) {
        grey = CreateSolidBrush(RGB(128, 128, 128));
        oldPen = SelectObject(s.dc, GetStockObject(pen ? BLACK_PEN : NULL_PEN));
        oldBrush = SelectObject(s.dc, grey);
    }
    ~Painted() {
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        DeleteObject(grey);
    }
    HBRUSH grey;
    HGDIOBJ oldPen, oldBrush;
};

TEST(PieFigure, TheExampleQuarter) {
    LeakGuard guard;
    Painted p(102, 62, true);
    const auto before = Snapshot(p.s.dc);
    EXPECT_TRUE(Pie(p.s.dc, 0, 0, 99, 59, 49, 0, 0, 29));
    EXPECT_TRUE(Snapshot(p.s.dc) == before);
    // The arc from the top middle round to the left middle, as on the platform.
    EXPECT_EQ(p.s.px(40, 0), kBlack);
    EXPECT_EQ(p.s.px(39, 0), kWhite);
    EXPECT_EQ(p.s.px(0, 25), kBlack);
    EXPECT_EQ(p.s.px(12, 10), kBlack);
    // The radials: column 49 from the top down to the centre (49, 29), and the line from the
    // arc's end at (0, 28) to the centre, which steps down a row half way; the pixel (0, 29)
    // on the end radial is left out.
    for (int y = 0; y <= 28; y++) EXPECT_EQ(p.s.px(49, y), kBlack) << y;
    for (int x = 0; x <= 24; x++) EXPECT_EQ(p.s.px(x, 28), kBlack) << x;
    for (int x = 25; x <= 49; x++) EXPECT_EQ(p.s.px(x, 29), kBlack) << x;
    EXPECT_EQ(p.s.px(0, 29), kWhite);
    EXPECT_EQ(p.s.px(48, 20), kGrey);
    EXPECT_EQ(p.s.px(50, 20), kWhite);
    EXPECT_EQ(p.s.px(30, 15), kGrey);
    EXPECT_EQ(p.s.px(70, 15), kWhite);
    EXPECT_EQ(p.s.px(30, 45), kWhite);
    EXPECT_EQ(p.s.px(70, 45), kWhite);
}

// The pies of the shape table in the box (1, 1, 24, 18): cx = 11 and cy = 8 as the table
// computes them (tests/probes/curve_pie_sweep.cpp).
TEST(PieFigure, QuarterHalfAndThreeQuarterPies) {
    LeakGuard guard;
    struct Case {
        const char *name;
        int x1, y1, x2, y2;
        bool pen;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        {"upper-left quarter", 11, 1, 1, 8, true,
         {"..........................", ".........###..............", "......###aa#..............", ".....#aaaaa#..............",
          "...##aaaaaa#..............", "..#aaaaaaaa#..............", "..#aaaaaaaaa#.............", ".###aaaaaaaa#.............",
          "....######aa#.............", "..........###.............", "..........................", "..........................",
          "..........................", "..........................", "..........................", "..........................",
          "..........................", "..........................", "..........................", ".........................."}},
        {"upper half", 24, 8, 1, 8, true,
         {"..........................", ".........#######..........", "......###aaaaaaa###.......", ".....#aaaaaaaaaaaaa#......",
          "...##aaaaaaaaaaaaaaa##....", "..#aaaaaaaaaaaaaaaaaaa#...", "..#aaaaaaaaaaaaaaaaaaa#...", ".###aaaaaaaaaaaaaaaaaaa#..",
          "....######aaaaaaaa######..", "..........########........", "..........................", "..........................",
          "..........................", "..........................", "..........................", "..........................",
          "..........................", "..........................", "..........................", ".........................."}},
        {"all but the upper-left quarter", 1, 8, 11, 1, true,
         {"..........................", "............####..........", "............#aaa###.......", "............#aaaaaa#......",
          "............#aaaaaaa##....", "............#aaaaaaaaa#...", "............#aaaaaaaaa#...", "............#aaaaaaaaaa#..",
          ".######.....#aaaaaaaaaa#..", ".#aaaaa######aaaaaaaaaa#..", ".#aaaaaaaaaaaaaaaaaaaaa#..", ".#aaaaaaaaaaaaaaaaaaaaa#..",
          "..#aaaaaaaaaaaaaaaaaaa#...", "..#aaaaaaaaaaaaaaaaaaa#...", "...##aaaaaaaaaaaaaaa##....", ".....#aaaaaaaaaaaaa#......",
          "......###aaaaaaa###.......", ".........#######..........", "..........................", ".........................."}},
        {"all but the upper-left quarter, no pen", 1, 8, 11, 1, false,
         {"..........................", "............aaa...........", "............aaaaaa........", "............aaaaaaa.......",
          "............aaaaaaaaa.....", "............aaaaaaaaaa....", "............aaaaaaaaaa....", "............aaaaaaaaaaa...",
          "............aaaaaaaaaaa...", ".aaaaaaaaaaaaaaaaaaaaaa...", ".aaaaaaaaaaaaaaaaaaaaaa...", ".aaaaaaaaaaaaaaaaaaaaaa...",
          "..aaaaaaaaaaaaaaaaaaaa....", "..aaaaaaaaaaaaaaaaaaaa....", "....aaaaaaaaaaaaaaaa......", ".....aaaaaaaaaaaaaa.......",
          "........aaaaaaaa..........", "..........................", "..........................", ".........................."}},
    };
    for (const Case &c : cases) {
        Painted p(26, 20, c.pen);
        EXPECT_TRUE(Pie(p.s.dc, 1, 1, 24, 18, c.x1, c.y1, c.x2, c.y2));
        std::string want;
        for (const char *r : c.rows) want += std::string(r) + "\n";
        EXPECT_EQ(p.s.ascii(), want) << c.name;
    }
}

// Where a radial runs exactly through the middles of pixels (the box (0, 0, 9, 7) has its
// centre in the middle of pixel (4, 3)), the start radial keeps them unless it points
// straight down, and the end radial keeps them only when it points straight down or right
// (tests/probes/curve_pie_ties.cpp).
TEST(PieFigure, PixelsOnTheRadials) {
    LeakGuard guard;
    struct Case {
        int x1, y1, x2, y2;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        {4, 0, 4, 7, {"..##......", ".###......", "####......", "####......", "####......", ".###......", "..........", ".........."}},
        {4, 7, 4, 0, {".....#....", ".....##...", ".....###..", "....####..", ".....###..", ".....##...", "..........", ".........."}},
        {9, 3, 0, 3, {"..####....", ".######...", "########..", "..........", "..........", "..........", "..........", ".........."}},
        {0, 3, 9, 3, {"..........", "..........", "..........", "########..", "########..", ".######...", "..........", ".........."}},
        {4, 7, 9, 3, {"..........", "..........", "..........", "....####..", ".....###..", ".....##...", "..........", ".........."}},
        {9, 3, 4, 0, {".....#....", ".....##...", ".....###..", "..........", "..........", "..........", "..........", ".........."}},
    };
    for (const Case &c : cases) {
        Surface s(10, 8);
        HGDIOBJ oldPen = SelectObject(s.dc, GetStockObject(NULL_PEN));
        HGDIOBJ oldBrush = SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        EXPECT_TRUE(Pie(s.dc, 0, 0, 9, 7, c.x1, c.y1, c.x2, c.y2));
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        std::string want;
        for (const char *r : c.rows) want += std::string(r) + "\n";
        EXPECT_EQ(s.ascii(), want) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    }
}

TEST(PieFigure, UpperHalvesAsPieChordAndArc) {
    LeakGuard guard;
    {
        Painted p(14, 12, true);
        EXPECT_TRUE(Pie(p.s.dc, 1, 1, 13, 11, 13, 6, 1, 6));
        EXPECT_EQ(p.s.px(6, 1), kBlack);   // the top of the arc
        EXPECT_EQ(p.s.px(6, 3), kGrey);    // inside
        EXPECT_EQ(p.s.px(6, 9), kWhite);   // the lower half stays
    }
    {
        Painted p(14, 12, false);
        EXPECT_TRUE(Chord(p.s.dc, 1, 1, 13, 11, 13, 6, 1, 6));
        EXPECT_EQ(p.s.px(6, 3), kGrey);
        EXPECT_EQ(p.s.px(6, 8), kWhite);
    }
    {
        // An arc is the curve alone: platform rows "...##....##..." and "..#........#..".
        Painted p(14, 12, true);
        EXPECT_TRUE(Arc(p.s.dc, 1, 1, 13, 11, 13, 6, 1, 6));
        EXPECT_EQ(p.s.px(3, 2), kBlack);
        EXPECT_EQ(p.s.px(2, 3), kBlack);
        EXPECT_EQ(p.s.px(6, 3), kWhite);
        EXPECT_EQ(p.s.px(6, 9), kWhite);
    }
}

TEST(PieFigure, SameRadialTwiceIsTheWholeEllipse) {
    Painted p(14, 12, false);
    EXPECT_TRUE(Pie(p.s.dc, 1, 1, 13, 11, 13, 6, 13, 6));
    EXPECT_EQ(p.s.px(6, 3), kGrey);
    EXPECT_EQ(p.s.px(6, 8), kGrey);
    EXPECT_EQ(p.s.px(3, 6), kGrey);
}

TEST(PieFigure, BadInput) {
    LeakGuard guard;
    HDC bad = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));
    for (auto call : {&Pie, &Chord, &Arc}) {
        SetLastError(0);
        EXPECT_FALSE(call(bad, 0, 0, 4, 4, 1, 1, 2, 2));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    Painted p(8, 8, true);
    EXPECT_TRUE(Pie(p.s.dc, 3, 3, 3, 3, 0, 0, 0, 0));
    EXPECT_TRUE(Pie(p.s.dc, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, 0, 0, 5, 5));
    EXPECT_TRUE(Chord(p.s.dc, 2, 2, 6, 6, 4, 4, 4, 4));  // radials through the centre
    EXPECT_EQ(p.s.px(0, 0), kWhite);
}

}  // namespace
