// Ellipses and rounded rectangles, drawn and as regions. The pictures were drawn on the
// platform by tests/platform/probes/curve_ellipse_thin.cpp, curve_ellipse_basic.cpp and curve_misc.cpp
// (the interior of null-pen ellipses against elliptic regions over every box up to 70 x 70:
// tests/platform/probes/curve_ellipse_rule.cpp).
#include "support.h"

#include "gdi/engine/curves.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace zefx::test;

// Draws one figure with the black pen (or none) and a grey brush on a white surface.
std::string Drawn(int w, int h, bool pen, const std::function<void(HDC)> &draw) {
    Surface s(w, h);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(s.dc, GetStockObject(pen ? BLACK_PEN : NULL_PEN));
    HGDIOBJ oldBrush = SelectObject(s.dc, pen ? static_cast<HGDIOBJ>(grey) : GetStockObject(BLACK_BRUSH));
    draw(s.dc);
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DeleteObject(grey);
    return s.ascii();
}

struct FigureCase {
    const char *name;
    int w, h;  // the surface
    RECT box;
    bool pen;
    std::vector<const char *> rows;
};

std::string Joined(const std::vector<const char *> &rows) {
    std::string out;
    for (const char *r : rows) out += std::string(r) + "\n";
    return out;
}

TEST(EllipseFigure, TakesThePlatformsPixels) {
    LeakGuard guard;
    const FigureCase cases[] = {
        // Without a pen the whole box is the ellipse, except that a box one or two pixels
        // across fills the rectangle one pixel smaller.
        {"1x1 null", 3, 3, {1, 1, 2, 2}, false, {"...", "...", "..."}},
        {"2x2 null", 4, 4, {1, 1, 3, 3}, false, {"....", ".#..", "....", "...."}},
        {"2x5 null", 4, 7, {1, 1, 3, 6}, false, {"....", ".#..", ".#..", ".#..", ".#..", "....", "...."}},
        {"5x2 null", 7, 4, {1, 1, 6, 3}, false, {".......", ".####..", ".......", "......."}},
        {"3x3 null", 5, 5, {1, 1, 4, 4}, false, {".....", "..#..", ".###.", "..#..", "....."}},
        {"4x4 null", 6, 6, {1, 1, 5, 5}, false, {"......", "..##..", ".####.", ".####.", "..##..", "......"}},
        // The outline walk never reaches the tips of a tall, narrow ellipse: those rows stay empty.
        {"3x8 null", 5, 10, {1, 1, 4, 9}, false,
         {".....", ".....", "..#..", ".###.", ".###.", ".###.", ".###.", "..#..", ".....", "....."}},
        {"7x7 null", 9, 9, {1, 1, 8, 8}, false,
         {".........", "...###...", "..#####..", ".#######.", ".#######.", ".#######.", "..#####..", "...###...", "........."}},
        {"reversed corners", 9, 9, {8, 8, 1, 1}, false,
         {".........", "...###...", "..#####..", ".#######.", ".#######.", ".#######.", "..#####..", "...###...", "........."}},
        // A one-pixel pen takes the ellipse's edge; thin boxes are all edge, a single pixel nothing.
        {"1x1 pen", 3, 3, {1, 1, 2, 2}, true, {"...", "...", "..."}},
        {"1x3 pen", 3, 5, {1, 1, 2, 4}, true, {"...", ".#.", ".#.", ".#.", "..."}},
        {"2x2 pen", 4, 4, {1, 1, 3, 3}, true, {"....", ".##.", ".##.", "...."}},
        {"3x4 pen", 5, 6, {1, 1, 4, 5}, true, {".....", "..#..", ".#a#.", ".#a#.", "..#..", "....."}},
        {"6x6 pen", 9, 9, {1, 1, 7, 7}, true,
         {".........", "...##....", "..#aa#...", ".#aaaa#..", ".#aaaa#..", "..#aa#...", "...##....", ".........", "........."}},
        {"8x8 pen", 10, 10, {1, 1, 9, 9}, true,
         {"..........", "...####...", "..#aaaa#..", ".#aaaaaa#.", ".#aaaaaa#.", ".#aaaaaa#.", ".#aaaaaa#.", "..#aaaa#..",
          "...####...", ".........."}},
        {"8x3 pen", 10, 5, {1, 1, 9, 4}, true, {"..........", "...####...", ".##aaaa##.", "...####...", ".........."}},
    };
    for (const FigureCase &c : cases) {
        const RECT b = c.box;
        EXPECT_EQ(Drawn(c.w, c.h, c.pen, [&](HDC dc) { EXPECT_TRUE(Ellipse(dc, b.left, b.top, b.right, b.bottom)); }),
                  Joined(c.rows))
            << c.name;
    }
}

TEST(EllipseFigure, InsideFramePenStaysInTheBox) {
    // tests/platform/probes/curve_misc.cpp: Ellipse(2, 2, 14, 12) with PS_INSIDEFRAME pens of 2 to 5
    // pixels keeps every pixel within columns 2..13 and rows 2..11.
    for (int width : {2, 3, 4, 5}) {
        Surface s(16, 14);
        HPEN pen = CreatePen(PS_INSIDEFRAME, width, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(s.dc, pen);
        EXPECT_TRUE(Ellipse(s.dc, 2, 2, 14, 12));
        SelectObject(s.dc, old);
        DeleteObject(pen);
        for (int y = 0; y < 14; y++) {
            for (int x = 0; x < 16; x++) {
                const bool outside = x < 2 || x > 13 || y < 2 || y > 11;
                if (outside) {
                    EXPECT_EQ(s.px(x, y), 0xFFFFFFu) << width << " " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(s.px(2, 7), 0u) << width;   // the left edge is reached
        EXPECT_EQ(s.px(7, 2), 0u) << width;   // and the top
    }
}

// A PS_INSIDEFRAME pen's centre runs from `width / 2` in from the left and top to
// `(width - 1) / 2` in from the last column and row. Where that leaves a single row the pen
// stops at the row's end; where the pen is wider than the box the two cross over and the
// centre runs round the rectangle between them, so the figure grows out of its box. Drawn at
// (3, 3) on a white surface eight pixels larger than the box, grey brush, by
// tests/platform/probes/frame_pen_cases.cpp (random boxes up to 80 x 80 and pens up to 12:
// frame_pen_random.cpp).
TEST(EllipseFigure, InsideFramePenAsThePlatformDrawsIt) {
    LeakGuard guard;
    struct Case {
        bool roundRect;
        int w, h, pen, cornerW, cornerH;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        // A single row left for the centre: the pen ends at its last pixel.
        {false, 14, 3, 3, 0, 0,
         {"......................", "......................", "......................", "....############......",
          "...##############.....", "....############......", "......................", "......................",
          "......................", "......................", "......................"}},
        {false, 14, 6, 6, 0, 0,
         {"......................", "......................", "......................", ".....##########.......",
          "....############......", "...##############.....", "...##############.....", "....############......",
          ".....##########.......", "......................", "......................", "......................",
          "......................", "......................"}},
        // The centre left with a single pixel: the pen's dot.
        {false, 3, 3, 3, 0, 0,
         {"...........", "...........", "...........", "....#......", "...###.....", "....#......", "...........",
          "...........", "...........", "...........", "..........."}},
        // Wider than the box: the centre runs between the crossed-over rows 2 and 5.
        {false, 14, 1, 4, 0, 0,
         {"....############......", "...##############.....", "...##############.....", "...##############.....",
          "...##############.....", "...##############.....", "....############......", "......................",
          "......................"}},
        // Crossed over in height only, and in width only: a rectangle, not an ellipse.
        {false, 23, 3, 6, 0, 0,
         {".....###################.......", "....#####################......", "...#######################.....",
          "...#######################.....", "...#######################.....", "...#######################.....",
          "...#######################.....", "....#####################......", ".....###################.......",
          "...............................", "..............................."}},
        {false, 2, 18, 6, 0, 0,
         {"..........", "..........", "..........", ".######...", "########..", "#########.", "#########.",
          "#########.", "#########.", "#########.", "#########.", "#########.", "#########.", "#########.",
          "#########.", "#########.", "#########.", "#########.", "#########.", "########..", ".######...",
          "..........", "..........", "..........", "..........", ".........."}},
        // A rounded rectangle crossed over loses its corners the same way.
        {true, 15, 4, 6, 11, 30,
         {".......................", ".....###########.......", "....#############......", "...###############.....",
          "...###############.....", "...###############.....", "...###############.....", "....#############......",
          ".....###########.......", ".......................", ".......................", "......................."}},
    };
    for (const Case &c : cases) {
        Surface s(c.w + 8, c.h + 8);
        HPEN pen = CreatePen(PS_INSIDEFRAME, c.pen, RGB(0, 0, 0));
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ oldPen = SelectObject(s.dc, pen), oldBrush = SelectObject(s.dc, grey);
        if (c.roundRect)
            EXPECT_TRUE(RoundRect(s.dc, 3, 3, 3 + c.w, 3 + c.h, c.cornerW, c.cornerH));
        else
            EXPECT_TRUE(Ellipse(s.dc, 3, 3, 3 + c.w, 3 + c.h));
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(grey);
        EXPECT_EQ(s.ascii(), Joined(c.rows)) << (c.roundRect ? "RoundRect " : "Ellipse ") << c.w << "x" << c.h << " pen " << c.pen;
    }
}

// An ellipse two pixels wide is drawn as the rectangle it almost is, and its dashes start at
// its top right corner: Ellipse(2, 2, 4, 5) with PS_DOT in OPAQUE mode, red background
// (tests/platform/probes/frame_pen_dash_narrow.cpp).
// A frame pen far wider than its box would grow the figure to the pen's size; past a million
// pixels it is drawn as nothing rather than traced for seconds.
TEST(EllipseFigure, HugeFramePenOnASmallBox) {
    LeakGuard guard;
    Surface s(16, 16);
    HPEN pen = CreatePen(PS_INSIDEFRAME, 3000000, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(s.dc, pen);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Ellipse(s.dc, 4, 4, 12, 12));
    EXPECT_TRUE(RoundRect(s.dc, 4, 4, 12, 12, 3, 3));
    EXPECT_TRUE(Pie(s.dc, 4, 4, 12, 12, 0, 0, 16, 16));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    SelectObject(s.dc, old);
    DeleteObject(pen);
}

TEST(EllipseFigure, NarrowDashedOutlineStartsAtTheTopRight) {
    LeakGuard guard;
    Surface s(6, 7);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(s.dc, pen), oldBrush = SelectObject(s.dc, GetStockObject(GRAY_BRUSH));
    SetBkMode(s.dc, OPAQUE);
    SetBkColor(s.dc, RGB(255, 0, 0));
    EXPECT_TRUE(Ellipse(s.dc, 2, 2, 4, 5));
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DeleteObject(pen);
    EXPECT_EQ(s.ascii(), Art({"......", "......", "..##..", "..#a..", "..aa..", "......", "......"}));
}

TEST(EllipseFigure, XorPenDrawsEachEdgePixelOnce) {
    // Spikes of the edge (the 8 x 3 box's ends) must not be drawn twice under R2_XORPEN.
    Surface s(10, 5);
    SelectObject(s.dc, GetStockObject(WHITE_PEN));
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    SetROP2(s.dc, R2_XORPEN);
    EXPECT_TRUE(Ellipse(s.dc, 1, 1, 9, 4));
    EXPECT_EQ(s.ascii(), Art({"..........", "...####...", ".##....##.", "...####...", ".........."}));
}

// Dashed pens start on the right where the curve meets the straight side (an ellipse's middle
// row) and run anticlockwise; opaque gaps take the background colour, transparent ones show
// the brush, which fills under the edge too (tests/platform/probes/curve_pens.cpp).
TEST(CurveFigures, DashedPensAsThePlatformDrawsThem) {
    LeakGuard guard;
    struct Case {
        const char *name;
        int style, bkMode;
        bool roundRect;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        {"dashed ellipse, opaque", PS_DASH, OPAQUE, false,
         {"........................", "........########........", ".....a##bbbbbbbb###.....", "....abbbbbbbbbbbbbb#....",
          "...abbbbbbbbbbbbbbbb#...", "..abbbbbbbbbbbbbbbbbb#..", ".abbbbbbbbbbbbbbbbbbbb#.", ".abbbbbbbbbbbbbbbbbbbb#.",
          ".#bbbbbbbbbbbbbbbbbbbba.", ".#bbbbbbbbbbbbbbbbbbbba.", "..#bbbbbbbbbbbbbbbbbba..", "...#bbbbbbbbbbbbbbbba...",
          "....#bbbbbbbbbbbbbba....", ".....###bbbbbbbb##a.....", "........########........", "........................"}},
        {"dashed ellipse, transparent", PS_DASH, TRANSPARENT, false,
         {"........................", "........########........", ".....a##aaaaaaaa###.....", "....aaaaaaaaaaaaaaa#....",
          "...aaaaaaaaaaaaaaaaa#...", "..aaaaaaaaaaaaaaaaaaa#..", ".aaaaaaaaaaaaaaaaaaaaa#.", ".aaaaaaaaaaaaaaaaaaaaa#.",
          ".#aaaaaaaaaaaaaaaaaaaaa.", ".#aaaaaaaaaaaaaaaaaaaaa.", "..#aaaaaaaaaaaaaaaaaaa..", "...#aaaaaaaaaaaaaaaaa...",
          "....#aaaaaaaaaaaaaaa....", ".....###aaaaaaaa##a.....", "........########........", "........................"}},
        {"dotted round rect, transparent", PS_DOT, TRANSPARENT, true,
         {"........................", "...##aaa###aaa###aaa#...", "..#aaaaaaaaaaaaaaaaaa#..", ".aaaaaaaaaaaaaaaaaaaaa#.",
          ".aaaaaaaaaaaaaaaaaaaaaa.", ".aaaaaaaaaaaaaaaaaaaaaa.", ".#aaaaaaaaaaaaaaaaaaaaa.", ".#aaaaaaaaaaaaaaaaaaaa#.",
          ".#aaaaaaaaaaaaaaaaaaaa#.", ".aaaaaaaaaaaaaaaaaaaaa#.", ".aaaaaaaaaaaaaaaaaaaaaa.", ".aaaaaaaaaaaaaaaaaaaaaa.",
          ".#aaaaaaaaaaaaaaaaaaaaa.", "..#aaaaaaaaaaaaaaaaaa#..", "...#aaa###aaa###aaa##...", "........................"}},
    };
    for (const Case &c : cases) {
        Surface s(24, 16);
        HPEN pen = CreatePen(c.style, 1, RGB(0, 0, 0));
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ oldPen = SelectObject(s.dc, pen), oldBrush = SelectObject(s.dc, grey);
        SetBkMode(s.dc, c.bkMode);
        SetBkColor(s.dc, RGB(255, 0, 0));
        if (c.roundRect)
            EXPECT_TRUE(RoundRect(s.dc, 1, 1, 23, 15, 8, 6));
        else
            EXPECT_TRUE(Ellipse(s.dc, 1, 1, 23, 15));
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(grey);
        EXPECT_EQ(s.ascii(), Joined(c.rows)) << c.name;
    }
}

// The brush goes through the mix mode over the whole figure, then the pen over its edge: on
// blue, a yellow pen and green brush under R2_XORPEN leave cyan inside and magenta on the
// edge; under R2_NOT the edge is inverted twice (tests/platform/probes/curve_pens.cpp).
TEST(CurveFigures, BrushAndPenBothGoThroughTheMixMode) {
    LeakGuard guard;
    auto drawn = [](int rop) {
        Surface s(16, 12, RGB(0, 0, 255));
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 255, 0));
        HGDIOBJ oldPen = SelectObject(s.dc, pen), oldBrush = SelectObject(s.dc, brush);
        const int oldRop = SetROP2(s.dc, rop);
        EXPECT_TRUE(Ellipse(s.dc, 1, 1, 15, 11));
        SetROP2(s.dc, oldRop);
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        return s.ascii();
    };
    EXPECT_EQ(drawn(R2_XORPEN), Art({"aaaaaaaaaaaaaaaa", "aaaaabbbbbbaaaaa", "aaabbccccccbbaaa", "aabccccccccccbaa",
                                     "abccccccccccccba", "abccccccccccccba", "abccccccccccccba", "abccccccccccccba",
                                     "aabccccccccccbaa", "aaabbccccccbbaaa", "aaaaabbbbbbaaaaa", "aaaaaaaaaaaaaaaa"}));
    EXPECT_EQ(drawn(R2_NOT), Art({"aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa", "aaaaabbbbbbaaaaa", "aaabbbbbbbbbbaaa",
                                  "aabbbbbbbbbbbbaa", "aabbbbbbbbbbbbaa", "aabbbbbbbbbbbbaa", "aabbbbbbbbbbbbaa",
                                  "aaabbbbbbbbbbaaa", "aaaaabbbbbbaaaaa", "aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaaa"}));
}

// A hatch brush follows the surface's brush origin, and both brush and pen stay inside the
// clip region (tests/platform/probes/curve_pens.cpp).
TEST(CurveFigures, HatchOriginAndClip) {
    LeakGuard guard;
    {
        Surface s(16, 12);
        HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
        HGDIOBJ oldPen = SelectObject(s.dc, GetStockObject(NULL_PEN)), oldBrush = SelectObject(s.dc, hatch);
        POINT oldOrg{};
        SetBrushOrgEx(s.dc, 3, 1, &oldOrg);
        EXPECT_TRUE(Ellipse(s.dc, 1, 1, 15, 11));
        SetBrushOrgEx(s.dc, oldOrg.x, oldOrg.y, nullptr);
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        DeleteObject(hatch);
        EXPECT_EQ(s.ascii(), Art({"................", "..........#.....", "....#....#..#...", ".....#..#....#..",
                                  "......##......#.", "......##......#.", ".....#..#....#..", ".#..#....#..#...",
                                  "..##......##....", "...#......##....", ".........#......", "................"}));
    }
    {
        Surface s(16, 12);
        HRGN clip = CreateRectRgn(4, 0, 10, 12);
        SelectClipRgn(s.dc, clip);
        DeleteObject(clip);
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ oldPen = SelectObject(s.dc, GetStockObject(BLACK_PEN)), oldBrush = SelectObject(s.dc, grey);
        EXPECT_TRUE(Ellipse(s.dc, 1, 1, 15, 11));
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        SelectClipRgn(s.dc, nullptr);
        DeleteObject(grey);
        EXPECT_EQ(s.ascii(), Art({"................", ".....#####......", "....#aaaaa......", "....aaaaaa......",
                                  "....aaaaaa......", "....aaaaaa......", "....aaaaaa......", "....aaaaaa......",
                                  "....aaaaaa......", "....#aaaaa......", ".....#####......", "................"}));
    }
}

TEST(RoundRectFigure, CornersAsThePlatformDrawsThem) {
    LeakGuard guard;
    struct Case {
        int cw, ch;
        bool pen;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        // Corners two pixels or less leave a rectangle; with no pen it is one pixel smaller.
        {0, 0, false, {"............", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", "............", "............"}},
        {2, 2, true, {"............", ".##########.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".##########.", "............"}},
        {4, 0, true, {"............", ".##########.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".##########.", "............"}},
        {3, 3, false, {"............", "..########..", ".##########.", ".##########.", ".##########.", ".##########.", ".##########.", ".##########.", "..########..", "............"}},
        // Negative sizes count as their size; sizes past the box are the box.
        {-4, -4, true, {"............", "..########..", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", "..########..", "............"}},
        {20, 20, true, {"............", "....####....", "..##aaaa##..", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", ".#aaaaaaaa#.", "..##aaaa##..", "....####....", "............"}},
        {20, 20, false, {"............", "....####....", "..########..", ".##########.", ".##########.", ".##########.", ".##########.", "..########..", "....####....", "............"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Drawn(12, 10, c.pen, [&](HDC dc) { EXPECT_TRUE(RoundRect(dc, 1, 1, 11, 9, c.cw, c.ch)); }), Joined(c.rows))
            << c.cw << "x" << c.ch << (c.pen ? " pen" : " null");
}

TEST(RoundRectRgn, IsTheBoxOnePixelSmaller) {
    LeakGuard guard;
    struct Case {
        int cw, ch;
        std::vector<const char *> rows;
    };
    const Case cases[] = {
        {0, 0, {"............", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", "............", "............"}},
        {3, 3, {"............", "..#######...", ".#########..", ".#########..", ".#########..", ".#########..", ".#########..", "..#######...", "............", "............"}},
        {20, 20, {"............", "...#####....", "..#######...", ".#########..", ".#########..", ".#########..", "..#######...", "...#####....", "............", "............"}},
    };
    for (const Case &c : cases) {
        Surface s(12, 10);
        HRGN rgn = CreateRoundRectRgn(1, 1, 11, 9, c.cw, c.ch);
        ASSERT_NE(rgn, nullptr);
        FillRgn(s.dc, rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DeleteObject(rgn);
        EXPECT_EQ(s.ascii(), Joined(c.rows)) << c.cw;
    }
    // A box spanning the 32-bit plane with small corners is made (its right and bottom edges
    // one pixel in, as tests/platform/probes/curve_misc.cpp shows).
    HRGN huge = CreateRoundRectRgn(-2147483647, -2147483647, 2147483647, 2147483647, 100, 100);
    ASSERT_NE(huge, nullptr);
    RECT box{};
    GetRgnBox(huge, &box);
    EXPECT_EQ(box.left, -2147483647);
    EXPECT_EQ(box.top, -2147483647);
    EXPECT_EQ(box.right, 2147483646);
    EXPECT_EQ(box.bottom, 2147483646);
    DeleteObject(huge);
}

TEST(CurveFigures, BadInputAndLimits) {
    LeakGuard guard;
    HDC bad = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));
    // tests/platform/probes/curve_misc.cpp: FALSE and ERROR_INVALID_HANDLE for a bad surface.
    SetLastError(0);
    EXPECT_FALSE(Ellipse(bad, 0, 0, 4, 4));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SetLastError(0);
    EXPECT_FALSE(RoundRect(bad, 0, 0, 4, 4, 1, 1));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    Surface s(8, 8);
    const auto before = Snapshot(s.dc);
    // Empty boxes and boxes near the limits succeed and draw nothing, as on the platform.
    EXPECT_TRUE(Ellipse(s.dc, 5, 5, 5, 9));
    EXPECT_TRUE(Ellipse(s.dc, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647));
    EXPECT_TRUE(RoundRect(s.dc, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, 2147483647, -2147483647 - 1));
    EXPECT_EQ(s.px(3, 3), 0xFFFFFFu);
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(CurveShapes, EdgeChainCoversTheEdgeInSingleSteps) {
    using namespace zefx::gdi;
    for (int64_t w = 1; w <= 24; w++)
        for (int64_t h = 1; h <= 24; h++) {
            CurveShape shape;
            ASSERT_TRUE(w <= 2 || h <= 2 ? (shape = RectShape(0, 0, w, h), true) : EllipseShape(0, 0, w, h, shape));
            std::vector<StrokePoint> chain;
            bool closed = false;
            ShapeEdgeChain(shape, (h - 1) / 2, chain, closed);
            if (!closed) chain.pop_back();
            Rgn edge, visited;
            ShapeToRgn(ShapeEdge(shape), edge);
            std::vector<pixman_box32_t> boxes;
            for (const StrokePoint &p : chain)
                boxes.push_back({static_cast<int32_t>(p.x), static_cast<int32_t>(p.y), static_cast<int32_t>(p.x + 1),
                                 static_cast<int32_t>(p.y + 1)});
            pixman_region32_fini(visited.get());
            pixman_region32_init_rects(visited.get(), boxes.data(), static_cast<int>(boxes.size()));
            EXPECT_TRUE(pixman_region32_equal(edge.get(), visited.get())) << w << "x" << h;
            int n = 0;
            int64_t area = 0;
            const pixman_box32_t *b = pixman_region32_rectangles(edge.get(), &n);
            for (int i = 0; i < n; i++) area += int64_t{b[i].x2 - b[i].x1} * (b[i].y2 - b[i].y1);
            // Pixels repeat only to step back out of a spike, so never more than a few.
            EXPECT_GE(static_cast<int64_t>(chain.size()), area) << w << "x" << h;
            EXPECT_LE(static_cast<int64_t>(chain.size()), area + 8) << w << "x" << h;
            auto touching = [](StrokePoint a, StrokePoint b) { return std::llabs(a.x - b.x) <= 1 && std::llabs(a.y - b.y) <= 1; };
            for (size_t i = 0; i + 1 < chain.size(); i++) {
                EXPECT_TRUE(touching(chain[i], chain[i + 1])) << w << "x" << h << " step " << i;
            }
            if (closed) {
                EXPECT_TRUE(touching(chain.back(), chain.front())) << w << "x" << h;
            }
        }
}

}  // namespace
