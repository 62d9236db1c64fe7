// Pies, chords and arcs. Expected values from tests/platform/probes/curve_misc.cpp: the example pie
// Pie(0, 0, 99, 59, 49, 0, 0, 29) (the upper-left quarter of the ellipse); from
// tests/platform/probes/curve_pie_sweep.cpp, the twelve quarter, half and three-quarter pies; and from
// tests/platform/probes/pie_fixtures.cpp the pictures that show where an arc starts and ends: each edge
// pixel stands at its offset from the middle in whole pixels (an even side's two middle pixels
// both at 0), the radials are measured from the middle pixel, and the arc runs from the first
// pixel at or after the start radial to the last one at or before the end radial. The rule was
// checked against the platform on a few thousand random pies, chords and arcs
// (tests/platform/probes/pie_random.cpp, pie_sweep.cpp, pie_ties_exact.cpp, pie_degenerate.cpp,
// pie_pens.cpp).
#include "support.h"

#include <string>
#include <vector>

namespace {

using namespace zefx::test;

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
// computes them (tests/platform/probes/curve_pie_sweep.cpp).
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
// centre in the middle of pixel (4, 3)), such a pixel counts as lying a hair to the left of
// the radial: after an upward start radial and before a downward end radial; on the horizontal
// axis it belongs to a start radial, and to an end radial only when that points straight right
// (tests/platform/probes/curve_pie_ties.cpp, tests/platform/probes/pie_fixtures.cpp, pie_ties_exact.cpp).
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
        // Diagonal radials through the middles of (6, 1) and (6, 5) (tests/platform/probes/pie_fixtures.cpp):
        // a pixel on an upward radial is after it, one on a downward radial before it.
        {6, 1, 0, 3, {"..####....", ".#####....", "#####.....", "..........", "..........", "..........", "..........", ".........."}},
        {6, 5, 9, 3, {"..........", "..........", "..........", "....####..", "......##..", "..........", "..........", ".........."}},
        {0, 3, 6, 1, {"..........", "..........", "......##..", "########..", "########..", ".######...", "..........", ".........."}},
        {0, 3, 6, 5, {"..........", "..........", "..........", "####......", "#####.....", ".#####....", "..........", ".........."}},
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

// The upper half of the ellipse in (1, 1, 13, 11): the radials point straight right and left
// from the middle pixel (7, 6); the arc starts at (12, 5) (the pixel just below the axis is
// the ring's last) and ends at (1, 4), the last pixel before the left axis. Rows 0 to 7.
TEST(PieFigure, UpperHalvesAsPieChordAndArc) {
    LeakGuard guard;
    struct Case {
        const char *name;
        BOOL (*call)(HDC, int, int, int, int, int, int, int, int);
        int x1, y1, x2, y2;
        std::string rows;
    };
    const Case cases[] = {
        {"pie", &Pie, 13, 6, 1, 6,
         Art({"..............", ".....####.....", "...##aaaa##...", "..#aaaaaaaa#..", ".##aaaaaaaaa#.", "...###aaaa###.",
              "......####....", ".............."})},
        {"chord", &Chord, 13, 6, 1, 6,
         Art({"..............", ".....####.....", "...##aaaa##...", "..#aaaaaaaa#..", ".######aaaaa#.", ".......######.",
              "..............", ".............."})},
        // The arc leaves its last point, (1, 4), out.
        {"arc", &Arc, 13, 6, 1, 6,
         Art({"..............", ".....####.....", "...##....##...", "..#........#..", "............#.", "............#.",
              "..............", ".............."})},
        // The same point twice: the whole ellipse from the left radial round to itself.
        {"same point", &Pie, 1, 6, 1, 6,
         Art({"..............", ".....####.....", "...##aaaa##...", "..#aaaaaaaa#..", ".##aaaaaaaaa#.", ".#####aaaaaa#.",
              ".#aaa###aaaa#.", ".#aaaaaaaaaa#."})},
    };
    for (const Case &c : cases) {
        Painted p(14, 8, true);
        EXPECT_TRUE(c.call(p.s.dc, 1, 1, 13, 11, c.x1, c.y1, c.x2, c.y2));
        EXPECT_EQ(p.s.ascii(), c.rows) << c.name;
    }
}

// Shape 7010 of the 3D shapes: Pie(8, 1, 26, 19, 17, 19, 8, 10), from straight down round to
// straight left of the middle pixel (17, 10), with no pen and with a one-pixel inside-frame pen.
TEST(PieFigure, TheShapeTablesThreeQuarterPie) {
    LeakGuard guard;
    const std::string brushOnly = Art({
        "............................", "..............aaaaa.........", "............aaaaaaaaa.......",
        "...........aaaaaaaaaaa......", "..........aaaaaaaaaaaaa.....", ".........aaaaaaaaaaaaaaa....",
        ".........aaaaaaaaaaaaaaa....", "........aaaaaaaaaaaaaaaaa...", "........aaaaaaaaaaaaaaaaa...",
        ".............aaaaaaaaaaaa...", ".................aaaaaaaa...", "..................aaaaaaa...",
        "..................aaaaaaa...", "..................aaaaaa....", "..................aaaaaa....",
        "..................aaaaa.....", "..................aaaa......", "..................aa........",
        "............................", "............................"});
    const std::string framed = Art({
        "............................", "..............######........", "............##aaaaaa##......",
        "...........#aaaaaaaaaa#.....", "..........#aaaaaaaaaaaa#....", ".........#aaaaaaaaaaaaaa#...",
        ".........#aaaaaaaaaaaaaa#...", "........#aaaaaaaaaaaaaaaa#..", "........###aaaaaaaaaaaaaa#..",
        "...........####aaaaaaaaaa#..", "...............###aaaaaaa#..", ".................#aaaaaaa#..",
        ".................#aaaaaaa#..", ".................#aaaaaa#...", ".................#aaaaaa#...",
        "..................#aaaa#....", "..................#aaa#.....", "..................#a##......",
        "..................##........", "............................"});
    HPEN frame = CreatePen(PS_INSIDEFRAME, 1, RGB(0, 0, 0));
    for (HGDIOBJ pen : {GetStockObject(NULL_PEN), static_cast<HGDIOBJ>(frame)}) {
        Painted p(28, 20, false);
        SelectObject(p.s.dc, pen);
        EXPECT_TRUE(Pie(p.s.dc, 8, 1, 26, 19, 17, 19, 8, 10));
        EXPECT_EQ(p.s.ascii(), pen == frame ? framed : brushOnly);
        SelectObject(p.s.dc, GetStockObject(NULL_PEN));
    }
    DeleteObject(frame);
}

// In (1, 1, 21, 21) the middle pixel is (11, 11) and the edge pixels (20, 10) and (20, 11) both
// stand on the axis, the first opening the ring and the second closing it: a start radial just
// below the axis starts at (20, 11), one on the axis at (20, 10), one just above it at (20, 9)
// (each above the middle of the pixel it starts at). Rows 0 to 11.
TEST(PieFigure, AnEvenSideMeasuresFromItsInnerMiddlePixel) {
    LeakGuard guard;
    const char *top[] = {"......................", ".............#........", "..............##......",
                         "................#.....", ".................#....", "..................#...",
                         "...................#..", "...................#..", "....................#."};
    struct Case {
        int startY;
        int lastRow;  // the last row of column 20 the arc takes
    };
    for (const Case c : {Case{12, 11}, Case{11, 10}, Case{10, 9}}) {
        Surface s(22, 12);
        EXPECT_TRUE(Arc(s.dc, 1, 1, 21, 21, 10011, c.startY, 11, -10000));
        std::string want;
        for (const char *r : top) want += std::string(r) + "\n";
        for (int y = 9; y < 12; y++) want += y <= c.lastRow ? "....................#.\n" : "......................\n";
        EXPECT_EQ(s.ascii(), want) << c.startY;
    }
}

// A sweep of two degrees that passes no edge pixel runs all the way round, from the first
// pixel after the start radial to the last one before the end radial.
TEST(PieFigure, ASweepNarrowerThanAPixelRunsAllTheWayRound) {
    LeakGuard guard;
    Surface s(14, 12);
    EXPECT_TRUE(Arc(s.dc, 1, 1, 13, 11, 13, 9, 14, 10));
    EXPECT_EQ(s.ascii(), Art({"..............", ".....####.....", "...##....##...", "..#........#..", ".#..........#.",
                              ".#..........#.", ".#..........#.", ".#..........#.", "..#...........", "...##....#....",
                              ".....####.....", ".............."}));
}

// A radial through the middle pixel itself points straight right: this pie ends on the axis
// pixel (11, 5) that closes the ring.
TEST(PieFigure, ARadialThroughTheMiddlePointsStraightRight) {
    LeakGuard guard;
    Painted p(14, 12, true);
    EXPECT_TRUE(Pie(p.s.dc, 1, 1, 12, 10, 6, 0, 6, 5));
    EXPECT_EQ(p.s.ascii(), Art({"..............", "....###.......", "...#aa#.......", "..#aaa#.......", ".#aaaa#.......",
                                ".#aaaa######..", ".#aaaaaaaaa#..", "..#aaaaaaa#...", "...#aaaaa#....", "....#####.....",
                                "..............", ".............."}));
}

// An arc of one point of the ring has nothing to stroke, even with a wide pen; the bottom
// pixel of an odd width lies on the ring twice (both lower quarters end or start there), and a
// wide pen draws that as a dot.
TEST(PieFigure, WidePenArcsOfOnePoint) {
    LeakGuard guard;
    HPEN wide = CreatePen(PS_SOLID, 5, RGB(0, 0, 0));
    {
        Surface s(43, 22);
        HGDIOBJ old = SelectObject(s.dc, wide);
        EXPECT_TRUE(Arc(s.dc, 6, 6, 37, 16, 26, 47, 34, 39));
        SelectObject(s.dc, old);
        std::string blank;
        for (int y = 0; y < 22; y++) blank += std::string(43, '.') + "\n";
        EXPECT_EQ(s.ascii(), blank);
    }
    {
        Surface s(24, 14);
        HGDIOBJ old = SelectObject(s.dc, wide);
        EXPECT_TRUE(Arc(s.dc, 6, 3, 17, 10, 7, 36, 19, 53));
        SelectObject(s.dc, old);
        EXPECT_EQ(s.ascii(), Art({"........................", "........................", "........................",
                                  "........................", "........................", "........................",
                                  "........................", "..........###...........", ".........#####..........",
                                  ".........#####..........", ".........#####..........", "..........###...........",
                                  "........................", "........................"}));
    }
    DeleteObject(wide);
}

// Sides of two pixels (tests/platform/probes/pie_fixtures.cpp). Two pixels wide, the ring is the middle
// row alone; two pixels high, the two middle pixels of each row stand at the middle itself
// and sit at the end of an upper quarter and at the start of a lower one.
TEST(PieFigure, SidesOfTwoPixels) {
    LeakGuard guard;
    struct Case {
        const char *name;
        BOOL (*call)(HDC, int, int, int, int, int, int, int, int);
        int box[4], radials[4];
        int w, h;
        std::vector<const char *> rows;  // the rows that are not blank, from row 1
    };
    const Case cases[] = {
        // Nearly all the way round: the middle row, and nothing for the brush.
        {"narrow pie", &Pie, {1, 1, 3, 10}, {17, 20, 8, 22}, 5, 12, {".....", ".....", ".....", ".....", ".##.."}},
        // From the lower right to straight right: no pixel lies after the start radial.
        {"narrow arc to the right", &Arc, {1, 1, 3, 5}, {12, 17, 28, 3}, 5, 7, {}},
        // From straight right to straight up: no pixel lies before the end, so the arc runs on.
        {"narrow quarter", &Arc, {1, 1, 3, 11}, {10002, 6, 2, -9994}, 5, 13, {".....", ".....", ".....", ".....", ".##..", ".#..."}},
        {"flat quarter", &Arc, {1, 1, 11, 3}, {10006, 2, 6, -9998}, 13, 5, {"........###.."}},
        {"flat from straight down", &Arc, {1, 1, 35, 3}, {18, 33, 8, 23}, 37, 5,
         {".##################################..", ".################..################.."}},
    };
    for (const Case &c : cases) {
        Painted p(c.w, c.h, true);
        EXPECT_TRUE(c.call(p.s.dc, c.box[0], c.box[1], c.box[2], c.box[3], c.radials[0], c.radials[1], c.radials[2], c.radials[3]));
        std::string want = std::string(c.w, '.') + "\n";
        for (const char *r : c.rows) want += std::string(r) + "\n";
        while (want.size() < static_cast<size_t>((c.w + 1) * c.h)) want += std::string(c.w, '.') + "\n";
        EXPECT_EQ(p.s.ascii(), want) << c.name;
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
