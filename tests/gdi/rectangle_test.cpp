// Rectangle: which pixels the brush and the pen take. The pictures were drawn on the platform
// by tests/platform/probes/rectangle_pixels.cpp (tiny and reversed boxes, wide and inside-frame pens,
// the dash pattern's start, mix modes, the 32-bit limits) and tests/platform/probes/rectangle_thin.cpp
// (boxes one pixel across); the red brush shows as 'a'.
#include "support.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace zefx::test;

// Ends every row with a newline, the last one too. The result is compared for exact equality with
// Surface::ascii(), so the two formats have to stay the same.
std::string Joined(const std::vector<std::string> &rows) {
    std::string out;
    for (const auto &r : rows) out += r + "\n";
    return out;
}

// Draws Rectangle with `pen` (null: the null pen) and a red brush (or `brush`), and returns
// the picture, checking that the call put the surface back and left no object behind.
std::string Draw(int w, int h, HPEN pen, RECT box, int rop = R2_COPYPEN, HBRUSH brush = nullptr) {
    // Declared before the surface and so destroyed after it: what the surface holds is released
    // before the guard's scope ends.
    LeakGuard guard;
    Surface s(w, h);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldPen = SelectObject(s.dc, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
    // The red brush is made and deleted even when the caller passes its own; the caller's brush
    // stays the caller's to delete.
    HGDIOBJ oldBrush = SelectObject(s.dc, brush ? brush : red);
    SetROP2(s.dc, rop);
    // Taken after the pen, brush and mix mode are set, so the comparison below covers only what
    // Rectangle itself changes.
    const auto before = Snapshot(s.dc);
    EXPECT_TRUE(Rectangle(s.dc, box.left, box.top, box.right, box.bottom));
    EXPECT_TRUE(Snapshot(s.dc) == before);
    std::string out = s.ascii();
    // The old pen and brush go back before any deletion, because GDI does not delete a pen or
    // brush that is still selected into a device context. This also lets callers delete their own
    // pen as soon as Draw returns.
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DeleteObject(red);
    return out;
}

// A stock object, one pixel wide, so callers don't delete it. It shows as '#' in the pictures.
HPEN BlackPen() { return static_cast<HPEN>(GetStockObject(BLACK_PEN)); }

// w and h are the size of the box, not of the surface, and may be zero. art holds the eight rows
// of the 8 by 8 surface.
struct TinyCase {
    bool pen;
    int w, h;
    std::vector<std::string> art;
};

// Without a pen the brush takes [left, right - 1) x [top, bottom - 1); a one-pixel pen takes
// the box's outermost pixels and the brush what lies inside them. A box one pixel across is
// outline only, one pixel square draws nothing, and an empty one nothing at all.
TEST(Rectangle, TinyBoxes) {
    // Take 4x3, which becomes the box {2, 2, 6, 5}. Without a pen the brush fills columns 2 to 4
    // and rows 2 to 3, one short of the box on the right and at the bottom. With the pen the
    // outline runs along columns 2 and 5 and rows 2 and 4, and the brush keeps columns 3 to 4 of
    // row 3.
    const TinyCase cases[] = {
    {false, 0, 0,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 0, 3,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 3, 0,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 1, 1,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 1, 2,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 2, 1,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 1, 4,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {false, 2, 2,
     {"........", "........", "..a.....", "........", "........", "........", "........", "........"}},
    {false, 3, 3,
     {"........", "........", "..aa....", "..aa....", "........", "........", "........", "........"}},
    {false, 4, 3,
     {"........", "........", "..aaa...", "..aaa...", "........", "........", "........", "........"}},
    {false, 3, 4,
     {"........", "........", "..aa....", "..aa....", "..aa....", "........", "........", "........"}},
    {false, 4, 4,
     {"........", "........", "..aaa...", "..aaa...", "..aaa...", "........", "........", "........"}},
    {true, 0, 0,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {true, 0, 3,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {true, 3, 0,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {true, 1, 1,
     {"........", "........", "........", "........", "........", "........", "........", "........"}},
    {true, 1, 2,
     {"........", "........", "..#.....", "..#.....", "........", "........", "........", "........"}},
    {true, 2, 1,
     {"........", "........", "..##....", "........", "........", "........", "........", "........"}},
    {true, 1, 4,
     {"........", "........", "..#.....", "..#.....", "..#.....", "..#.....", "........", "........"}},
    {true, 2, 2,
     {"........", "........", "..##....", "..##....", "........", "........", "........", "........"}},
    {true, 3, 3,
     {"........", "........", "..###...", "..#a#...", "..###...", "........", "........", "........"}},
    {true, 4, 3,
     {"........", "........", "..####..", "..#aa#..", "..####..", "........", "........", "........"}},
    {true, 3, 4,
     {"........", "........", "..###...", "..#a#...", "..#a#...", "..###...", "........", "........"}},
    {true, 4, 4,
     {"........", "........", "..####..", "..#aa#..", "..#aa#..", "..####..", "........", "........"}},
    };
    for (const TinyCase &c : cases) {
        SCOPED_TRACE(std::string(c.pen ? "pen " : "null pen ") + std::to_string(c.w) + "x" + std::to_string(c.h));
        // Starting at (2, 2) leaves at least two blank pixels on every side of the largest box,
        // 4x4, so a pixel drawn outside the box shows in the comparison.
        EXPECT_EQ(Draw(8, 8, c.pen ? BlackPen() : nullptr, RECT{2, 2, 2 + c.w, 2 + c.h}), Joined(c.art));
    }
}

TEST(Rectangle, CornersInAnyOrder) {
    const std::vector<std::string> withPen{"........", "........", "..####..", "..#aa#..",
                                           "..####..", "........", "........", "........"};
    const std::vector<std::string> noPen{"........", "........", "..aaa...", "..aaa...",
                                         "........", "........", "........", "........"};
    // Each of these is {2, 2, 6, 5} with both pairs of edges swapped, or only left and right, or
    // only top and bottom. The pictures are those of the 4x3 rows in TinyBoxes, so edges are put
    // in order before the right and bottom ones are left out.
    for (RECT box : {RECT{6, 5, 2, 2}, RECT{6, 2, 2, 5}, RECT{2, 5, 6, 2}}) {
        EXPECT_EQ(Draw(8, 8, BlackPen(), box), Joined(withPen));
        EXPECT_EQ(Draw(8, 8, nullptr, box), Joined(noPen));
    }
}

// box is in surface coordinates. The size of art also sets the size of the surface, so art must
// have at least one row and its rows must be equally long.
struct WideCase {
    UINT style;
    int width;
    RECT box;
    std::vector<std::string> art;
};

// A wide pen is centred on the outermost pixels (an even width's extra pixel above and left
// of them), with round corners from width 3; PS_INSIDEFRAME moves the outline in until the
// pen stays inside the box, and turns it over when the box is narrower than the pen.
TEST(Rectangle, WideAndInsideFramePens) {
    // For the box {4, 4, 14, 12} the outermost columns are 4 and 13. A solid pen of width 2 covers
    // columns 3 to 4 and 12 to 13 and leaves 5 to 11 to the brush. An inside-frame pen of width 3
    // covers 4 to 6 and 11 to 13 and leaves 7 to 10. At width 4 its top and bottom bands fill all
    // eight rows, so no brush shows. In the 3 by 2 box {4, 4, 7, 6} the turned-over outline of
    // width 3 marks rows 3 to 6, outside the box's rows 4 and 5.
    const WideCase cases[] = {
    {PS_SOLID, 2, {4, 4, 14, 12},
     {"..................", "..................", "..................", "...###########....",
      "...###########....", "...##aaaaaaa##....", "...##aaaaaaa##....", "...##aaaaaaa##....",
      "...##aaaaaaa##....", "...##aaaaaaa##....", "...###########....", "...###########....",
      "..................", "..................", "..................", ".................."}},
    {PS_SOLID, 3, {4, 4, 14, 12},
     {"..................", "..................", "..................", "....##########....",
      "...############...", "...############...", "...###aaaaaa###...", "...###aaaaaa###...",
      "...###aaaaaa###...", "...###aaaaaa###...", "...############...", "...############...",
      "....##########....", "..................", "..................", ".................."}},
    {PS_SOLID, 4, {4, 4, 14, 12},
     {"..................", "..................", "...###########....", "..#############...",
      "..#############...", "..#############...", "..####aaaaa####...", "..####aaaaa####...",
      "..####aaaaa####...", "..#############...", "..#############...", "..#############...",
      "...###########....", "..................", "..................", ".................."}},
    {PS_SOLID, 5, {4, 4, 7, 6},
     {"..................", "..................", "...#####..........", "..#######.........",
      "..#######.........", "..#######.........", "..#######.........", "...#####..........",
      "..................", "..................", "..................", "..................",
      "..................", "..................", "..................", ".................."}},
    {PS_INSIDEFRAME, 2, {4, 4, 14, 12},
     {"..................", "..................", "..................", "..................",
      "....##########....", "....##########....", "....##aaaaaa##....", "....##aaaaaa##....",
      "....##aaaaaa##....", "....##aaaaaa##....", "....##########....", "....##########....",
      "..................", "..................", "..................", ".................."}},
    {PS_INSIDEFRAME, 3, {4, 4, 14, 12},
     {"..................", "..................", "..................", "..................",
      ".....########.....", "....##########....", "....##########....", "....###aaaa###....",
      "....###aaaa###....", "....##########....", "....##########....", ".....########.....",
      "..................", "..................", "..................", ".................."}},
    {PS_INSIDEFRAME, 4, {4, 4, 14, 12},
     {"..................", "..................", "..................", "..................",
      ".....########.....", "....##########....", "....##########....", "....##########....",
      "....##########....", "....##########....", "....##########....", ".....########.....",
      "..................", "..................", "..................", ".................."}},
    {PS_INSIDEFRAME, 3, {4, 4, 7, 6},
     {"..................", "..................", "..................", ".....#............",
      "....###...........", "....###...........", ".....#............", "..................",
      "..................", "..................", "..................", "..................",
      "..................", "..................", "..................", ".................."}},
    {PS_INSIDEFRAME, 4, {4, 4, 7, 6},
     {"..................", "..................", "....###...........", "...#####..........",
      "...#####..........", "...#####..........", "...#####..........", "....###...........",
      "..................", "..................", "..................", "..................",
      "..................", "..................", "..................", ".................."}},
    {PS_SOLID, 2, {4, 4, 5, 8},
     {"............", "............", "............", "...##.......", "...##.......", "...##.......",
      "...##.......", "...##.......", "............", "............", "............", "............"}},
    {PS_SOLID, 3, {4, 4, 5, 8},
     {"............", "............", "............", "....#.......", "...###......", "...###......",
      "...###......", "...###......", "....#.......", "............", "............", "............"}},
    {PS_INSIDEFRAME, 2, {4, 4, 5, 8},
     {"............", "............", "............", "............", "...###......", "...###......",
      "...###......", "...###......", "............", "............", "............", "............"}},
    {PS_INSIDEFRAME, 3, {4, 4, 5, 5},
     {"............", "............", "...###......", "..#####.....", "..#####.....", "..#####.....",
      "...###......", "............", "............", "............", "............", "............"}},
    };
    for (const WideCase &c : cases) {
        SCOPED_TRACE((c.style == PS_INSIDEFRAME ? "inside frame " : "solid ") + std::to_string(c.width) + " box " +
                     std::to_string(c.box.left) + "," + std::to_string(c.box.top) + "," + std::to_string(c.box.right) +
                     "," + std::to_string(c.box.bottom));
        HPEN pen = CreatePen(static_cast<int>(c.style), c.width, RGB(0, 0, 0));
        // The surface is as large as the expected picture: 18 by 16 for most rows, 12 by 12 for
        // the boxes one pixel wide.
        const int w = static_cast<int>(c.art[0].size()), h = static_cast<int>(c.art.size());
        // The thin boxes were drawn over a white brush.
        const bool thin = c.box.right - c.box.left == 1;
        // A null brush argument makes Draw use its red one, which is where the 'a' pixels come
        // from.
        EXPECT_EQ(Draw(w, h, pen, c.box, R2_COPYPEN, thin ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)) : nullptr),
                  Joined(c.art));
        // Draw has already selected the old pen back, so nothing holds this one any more.
        DeleteObject(pen);
    }
}

// A box of no width or no height has no outermost pixels for the pen to be centred on, so even a
// pen three pixels wide leaves no mark. A box one pixel wide does get an outline, as the thin rows
// of the test above show.
TEST(Rectangle, EmptyBoxWithAWidePenDrawsNothing) {
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    // The expected picture comes from a fresh surface that nothing was drawn on, so it follows
    // whatever ascii() prints for a blank one.
    const std::string blank = Surface(12, 12).ascii();
    EXPECT_EQ(Draw(12, 12, pen, RECT{4, 4, 4, 8}), blank);
    EXPECT_EQ(Draw(12, 12, pen, RECT{4, 4, 8, 4}), blank);
    DeleteObject(pen);
}

// The outline starts at the top-right corner and runs anticlockwise on the screen: the dash
// pattern (the platform's dash: 18 on, 6 off) starts at the top right going left, and the
// gap where the pattern ends runs round the bottom-right corner.
TEST(Rectangle, OutlineStartsTopRightAndRunsAnticlockwise) {
    // Draw is not used here because this test needs the null brush and a transparent background
    // mode.
    LeakGuard guard;
    HPEN pen = CreatePen(PS_DASH, 1, RGB(0, 0, 0));
    Surface s(26, 12);
    HGDIOBJ old = SelectObject(s.dc, pen);
    SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    // In opaque mode the gaps between dashes would be painted in the background colour;
    // transparent mode leaves the surface as it was there.
    SetBkMode(s.dc, TRANSPARENT);
    // The outermost pixels are columns 1 to 23 and rows 1 to 10, 62 in all. From (23, 1) going
    // left, 18 pixels reach column 6. The gap of 6 takes columns 5 to 1 and then (1, 2). The next
    // 18 go down column 1 from row 3 and along row 10 to column 11, the gap takes columns 12 to
    // 17, and the last 14 run through the bottom-right corner and up to (23, 2).
    EXPECT_TRUE(Rectangle(s.dc, 1, 1, 24, 11));
    EXPECT_EQ(s.ascii(), zefx::test::Art({"..........................", "......##################..",
                                          ".......................#..", ".#.....................#..",
                                          ".#.....................#..", ".#.....................#..",
                                          ".#.....................#..", ".#.....................#..",
                                          ".#.....................#..", ".#.....................#..",
                                          ".###########......######..", ".........................."}));
    // The surface is still alive here, so the pen has to be selected out by hand before it can be
    // deleted.
    SelectObject(s.dc, old);
    DeleteObject(pen);
}

// Under R2_NOT a pixel the fill and the outline shared would be inverted twice; the platform
// inverts every pixel of the box once, for thin and wide pens alike.
TEST(Rectangle, FillAndOutlineMeetEachPixelOnce) {
    // R2_NOT inverts what is on the surface and ignores the colours of pen and brush, so a pixel
    // met once shows as '#' and one met twice returns to '.'. The box {2, 2, 10, 9} with a pen of
    // width 1 must therefore be solid over columns 2 to 9 and rows 2 to 8. With width 3 the mark
    // reaches one pixel further on each side, with the corner pixels left out.
    struct Case {
        UINT style;
        int width;
        RECT box;
        std::vector<std::string> art;
    } cases[] = {
        {PS_SOLID, 1, {2, 2, 10, 9},
         {"............", "............", "..########..", "..########..", "..########..", "..########..",
          "..########..", "..########..", "..########..", "............", "............", "............"}},
        {PS_SOLID, 3, {2, 2, 10, 9},
         {"............", "..########..", ".##########.", ".##########.", ".##########.", ".##########.",
          ".##########.", ".##########.", ".##########.", "..########..", "............", "............"}},
        {PS_INSIDEFRAME, 3, {3, 3, 13, 11},
         {"................", "................", "................", "....########....", "...##########...",
          "...##########...", "...##########...", "...##########...", "...##########...", "...##########...",
          "....########....", "................", "................", "................"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.width);
        HPEN pen = CreatePen(static_cast<int>(c.style), c.width, RGB(0, 0, 0));
        const int w = static_cast<int>(c.art[0].size()), h = static_cast<int>(c.art.size());
        // The brush's colour has no effect under this mode, but there has to be a brush that
        // paints, or the inside would not be inverted.
        EXPECT_EQ(Draw(w, h, pen, c.box, R2_NOT, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), Joined(c.art));
        DeleteObject(pen);
    }
    // Without a pen the fill alone is inverted once.
    EXPECT_EQ(Draw(6, 6, nullptr, RECT{1, 1, 5, 4}, R2_NOT, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))),
              Joined({"......", ".###..", ".###..", "......", "......", "......"}));
}

// Boxes reaching the 32-bit limits: the outline lies where the box's edges are, however far,
// and the fill covers what the surface shows of the inside.
TEST(Rectangle, BoxesReachingTheLimits) {
    // The width, INT_MAX - INT_MIN, does not fit in a signed 32-bit integer, so this box breaks
    // code that works out its size in an int. Its outline lies far outside the surface, which
    // shows the brush alone.
    EXPECT_EQ(Draw(8, 8, BlackPen(), RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}),
              Joined({"aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa"}));
    // An ordinary box hanging over the top-left corner, for comparison: the outermost column and
    // row on the far side are 4, and the brush shows in 0 to 3.
    EXPECT_EQ(Draw(8, 8, BlackPen(), RECT{-3, -3, 5, 5}),
              Joined({"aaaa#...", "aaaa#...", "aaaa#...", "aaaa#...", "#####...", "........", "........", "........"}));
    // Only the left and top edges are in view. The outline stays at column 4 and row 4, and the
    // brush runs from 5 to the edge of the surface.
    EXPECT_EQ(Draw(8, 8, BlackPen(), RECT{4, 4, INT_MAX, INT_MAX}),
              Joined({"........", "........", "........", "........", "....####", "....#aaa", "....#aaa", "....#aaa"}));
    // The mirror case: right and bottom are left out of the box, so the outline is at column 3 and
    // row 3. The size, 4 - INT_MIN, is again too large for a signed 32-bit integer.
    EXPECT_EQ(Draw(8, 8, BlackPen(), RECT{INT_MIN, INT_MIN, 4, 4}),
              Joined({"aaa#....", "aaa#....", "aaa#....", "####....", "........", "........", "........", "........"}));
    // With no pen the brush stops one pixel short of right and bottom, which here is still far
    // beyond the surface, so the picture matches the one drawn with a pen.
    EXPECT_EQ(Draw(8, 8, nullptr, RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}),
              Joined({"aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa"}));
}

TEST(Rectangle, BadSurfaces) {
    LeakGuard guard;
    // Kept after its deletion as a handle that was once valid.
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    // Three kinds of bad handle: null, a number that no create call returned, and a device context
    // already deleted. All must fail in the same way.
    for (HDC bad : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234)), gone}) {
        // Cleared on each pass, so that the error left by the handle before can't satisfy the
        // check below.
        SetLastError(0);
        EXPECT_FALSE(Rectangle(bad, 0, 0, 4, 4));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

}  // namespace
