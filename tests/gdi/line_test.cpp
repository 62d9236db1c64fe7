// Cosmetic lines and the line calls: the pixels of every octant, dashes, background modes,
// mix modes, clipping, one-bit and palette colours, the current position and bad input.
// Pixel tables and pictures were drawn on the platform by tests/platform/probes/line_ring.cpp (rings of
// radius 7 and 8), tests/platform/probes/line_random.cpp (long lines), tests/platform/probes/line_dashes.cpp
// and tests/platform/probes/line_calls.cpp.
#include "support.h"

#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/line.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

// A COLORREF keeps red in its low byte, so this is 0x0000FF here but reads back from a surface as
// 0xFF0000. It serves as the background colour, which makes the gaps of opaque dashes differ from
// both the black pen and the white ground.
constexpr COLORREF kRed = RGB(255, 0, 0);

// Pixels of one row as '#' (black), 'r' (red), '.' (white), '?' (anything else).
std::string Row(const Surface &s, int y, int x0, int n, int step = 1) {
    // A step of -1 reads leftwards from x0, so a line drawn right to left can be compared with its
    // pattern in drawing order. The start x0 is the first pixel read, whichever way the row runs.
    std::string out;
    for (int k = 0; k < n; k++) {
        uint32_t v = s.px(x0 + k * step, y);
        // The match is on exact colours: a blended or otherwise unexpected pixel becomes '?' and
        // fails the comparison instead of passing for black or white.
        out += v == 0 ? '#' : v == 0xFF0000 ? 'r' : v == 0xFFFFFF ? '.' : '?';
    }
    return out;
}

// Draws a line with the selected pen and checks that the call left the surface as it was.
void Line(HDC dc, int x0, int y0, int x1, int y1) {
    // The snapshot is taken before the move, and both calls below change the current position, so
    // the equality checked at the end has to be about state other than that position.
    auto before = Snapshot(dc);
    // A failed ASSERT returns from this helper alone: the calling test goes on and fails again on
    // its pixels.
    ASSERT_TRUE(MoveToEx(dc, x0, y0, nullptr));
    ASSERT_TRUE(LineTo(dc, x1, y1));
    EXPECT_TRUE(Snapshot(dc) == before);
}

// Selects a new pen for the life of the object and deletes it afterwards.
struct PenIn {
    HDC dc;
    HPEN pen;
    HGDIOBJ old;
    // Members are initialised in the order they are declared, so the pen exists by the time
    // SelectObject uses it to fill old. Moving old above pen in the struct would select an
    // uninitialised handle.
    PenIn(HDC d, int style, int width, COLORREF c) : dc(d), pen(CreatePen(style, width, c)), old(SelectObject(d, pen)) {}
    ~PenIn() {
        // The old pen goes back first, because a pen should not be deleted while it is still
        // selected. The surface must still exist here, so a PenIn is declared after its Surface
        // and is destroyed before it.
        SelectObject(dc, old);
        DeleteObject(pen);
    }
};

// A line from the centre: its offset to the end and, for each step along the longer axis,
// the distance (always toward the end) along the shorter one.
struct RingLine {
    int dx, dy;
    // One digit per pixel, max(|dx|, |dy|) of them, because the end point is not drawn. For {-6,
    // -7, "0123345"} step 4 has digit 3: the pixel lies 4 up and 3 left of the centre.
    const char *minor;
};

// Radius 7 comes first, then radius 8. With 7 steps a minor offset can't fall exactly halfway, so
// opposite lines have equal digits. With 8 steps it can, and the half goes to the smaller
// coordinate: to (4, 8) step 1 is at +0.5 and stays at 0 ("00112233"), while to (-4, -8) it is at
// -0.5 and goes to -1, a distance of 1 ("01122334").
const RingLine kRing[] = {
    {-7, -7, "0123456"}, {7, 7, "0123456"}, {-6, -7, "0123345"}, {6, 7, "0123345"}, {-5, -7, "0112344"}, {5, 7, "0112344"},
    {-4, -7, "0112233"}, {4, 7, "0112233"}, {-3, -7, "0011223"}, {3, 7, "0011223"}, {-2, -7, "0011112"}, {2, 7, "0011112"},
    {-1, -7, "0000111"}, {1, 7, "0000111"}, {0, -7, "0000000"}, {0, 7, "0000000"}, {1, -7, "0000111"}, {-1, 7, "0000111"},
    {2, -7, "0011112"}, {-2, 7, "0011112"}, {3, -7, "0011223"}, {-3, 7, "0011223"}, {4, -7, "0112233"}, {-4, 7, "0112233"},
    {5, -7, "0112344"}, {-5, 7, "0112344"}, {6, -7, "0123345"}, {-6, 7, "0123345"}, {7, -7, "0123456"}, {-7, 7, "0123456"},
    {-7, -6, "0123345"}, {7, 6, "0123345"}, {7, -6, "0123345"}, {-7, 6, "0123345"}, {-7, -5, "0112344"}, {7, 5, "0112344"},
    {7, -5, "0112344"}, {-7, 5, "0112344"}, {-7, -4, "0112233"}, {7, 4, "0112233"}, {7, -4, "0112233"}, {-7, 4, "0112233"},
    {-7, -3, "0011223"}, {7, 3, "0011223"}, {7, -3, "0011223"}, {-7, 3, "0011223"}, {-7, -2, "0011112"}, {7, 2, "0011112"},
    {7, -2, "0011112"}, {-7, 2, "0011112"}, {-7, -1, "0000111"}, {7, 1, "0000111"}, {7, -1, "0000111"}, {-7, 1, "0000111"},
    {-7, 0, "0000000"}, {7, 0, "0000000"}, {7, 0, "0000000"}, {-7, 0, "0000000"}, {-7, 1, "0000111"}, {7, -1, "0000111"},
    {7, 1, "0000111"}, {-7, -1, "0000111"}, {-7, 2, "0011112"}, {7, -2, "0011112"}, {7, 2, "0011112"}, {-7, -2, "0011112"},
    {-7, 3, "0011223"}, {7, -3, "0011223"}, {7, 3, "0011223"}, {-7, -3, "0011223"}, {-7, 4, "0112233"}, {7, -4, "0112233"},
    {7, 4, "0112233"}, {-7, -4, "0112233"}, {-7, 5, "0112344"}, {7, -5, "0112344"}, {7, 5, "0112344"}, {-7, -5, "0112344"},
    {-7, 6, "0123345"}, {7, -6, "0123345"}, {7, 6, "0123345"}, {-7, -6, "0123345"}, {-7, 7, "0123456"}, {7, -7, "0123456"},
    {-6, 7, "0123345"}, {6, -7, "0123345"}, {-5, 7, "0112344"}, {5, -7, "0112344"}, {-4, 7, "0112233"}, {4, -7, "0112233"},
    {-3, 7, "0011223"}, {3, -7, "0011223"}, {-2, 7, "0011112"}, {2, -7, "0011112"}, {-1, 7, "0000111"}, {1, -7, "0000111"},
    {0, 7, "0000000"}, {0, -7, "0000000"}, {1, 7, "0000111"}, {-1, -7, "0000111"}, {2, 7, "0011112"}, {-2, -7, "0011112"},
    {3, 7, "0011223"}, {-3, -7, "0011223"}, {4, 7, "0112233"}, {-4, -7, "0112233"}, {5, 7, "0112344"}, {-5, -7, "0112344"},
    {6, 7, "0123345"}, {-6, -7, "0123345"}, {7, 7, "0123456"}, {-7, -7, "0123456"},
    {-8, -8, "01234567"}, {8, 8, "01234567"}, {-7, -8, "01234456"}, {7, 8, "01233456"}, {-6, -8, "01223455"}, {6, 8, "01123445"},
    {-5, -8, "01123344"}, {5, 8, "01122344"}, {-4, -8, "01122334"}, {4, 8, "00112233"}, {-3, -8, "00112223"}, {3, 8, "00111223"},
    {-2, -8, "00111122"}, {2, 8, "00011112"}, {-1, -8, "00001111"}, {1, 8, "00000111"}, {0, -8, "00000000"}, {0, 8, "00000000"},
    {1, -8, "00000111"}, {-1, 8, "00001111"}, {2, -8, "00011112"}, {-2, 8, "00111122"}, {3, -8, "00111223"}, {-3, 8, "00112223"},
    {4, -8, "00112233"}, {-4, 8, "01122334"}, {5, -8, "01122344"}, {-5, 8, "01123344"}, {6, -8, "01123445"}, {-6, 8, "01223455"},
    {7, -8, "01233456"}, {-7, 8, "01234456"}, {8, -8, "01234567"}, {-8, 8, "01234567"}, {-8, -7, "01234456"}, {8, 7, "01233456"},
    {8, -7, "01234456"}, {-8, 7, "01233456"}, {-8, -6, "01223455"}, {8, 6, "01123445"}, {8, -6, "01223455"}, {-8, 6, "01123445"},
    {-8, -5, "01123344"}, {8, 5, "01122344"}, {8, -5, "01123344"}, {-8, 5, "01122344"}, {-8, -4, "01122334"}, {8, 4, "00112233"},
    {8, -4, "01122334"}, {-8, 4, "00112233"}, {-8, -3, "00112223"}, {8, 3, "00111223"}, {8, -3, "00112223"}, {-8, 3, "00111223"},
    {-8, -2, "00111122"}, {8, 2, "00011112"}, {8, -2, "00111122"}, {-8, 2, "00011112"}, {-8, -1, "00001111"}, {8, 1, "00000111"},
    {8, -1, "00001111"}, {-8, 1, "00000111"}, {-8, 0, "00000000"}, {8, 0, "00000000"}, {8, 0, "00000000"}, {-8, 0, "00000000"},
    {-8, 1, "00000111"}, {8, -1, "00001111"}, {8, 1, "00000111"}, {-8, -1, "00001111"}, {-8, 2, "00011112"}, {8, -2, "00111122"},
    {8, 2, "00011112"}, {-8, -2, "00111122"}, {-8, 3, "00111223"}, {8, -3, "00112223"}, {8, 3, "00111223"}, {-8, -3, "00112223"},
    {-8, 4, "00112233"}, {8, -4, "01122334"}, {8, 4, "00112233"}, {-8, -4, "01122334"}, {-8, 5, "01122344"}, {8, -5, "01123344"},
    {8, 5, "01122344"}, {-8, -5, "01123344"}, {-8, 6, "01123445"}, {8, -6, "01223455"}, {8, 6, "01123445"}, {-8, -6, "01223455"},
    {-8, 7, "01233456"}, {8, -7, "01234456"}, {8, 7, "01233456"}, {-8, -7, "01234456"}, {-8, 8, "01234567"}, {8, -8, "01234567"},
    {-7, 8, "01234456"}, {7, -8, "01233456"}, {-6, 8, "01223455"}, {6, -8, "01123445"}, {-5, 8, "01123344"}, {5, -8, "01122344"},
    {-4, 8, "01122334"}, {4, -8, "00112233"}, {-3, 8, "00112223"}, {3, -8, "00111223"}, {-2, 8, "00111122"}, {2, -8, "00011112"},
    {-1, 8, "00001111"}, {1, -8, "00000111"}, {0, 8, "00000000"}, {0, -8, "00000000"}, {1, 8, "00000111"}, {-1, -8, "00001111"},
    {2, 8, "00011112"}, {-2, -8, "00111122"}, {3, 8, "00111223"}, {-3, -8, "00112223"}, {4, 8, "00112233"}, {-4, -8, "01122334"},
    {5, 8, "01122344"}, {-5, -8, "01123344"}, {6, 8, "01123445"}, {-6, -8, "01223455"}, {7, 8, "01233456"}, {-7, -8, "01234456"},
    {8, 8, "01234567"}, {-8, -8, "01234567"},
};

// The expected picture is built from the table and the whole surface is compared with it, so a
// stray pixel fails as surely as a missing one.
TEST(CosmeticLine, TakesThePlatformPixelsInEveryOctantAndDirection) {
    // Declared first so that it is destroyed last, after the surfaces and pens of the test have
    // gone. The other tests keep the same order.
    LeakGuard guard;
    for (const RingLine &l : kRing) {
        Surface s(19, 19);
        // The centre of a 19 by 19 surface: a radius of 8 reaches from 1 to 17, which leaves a
        // border of one pixel where an overshoot would show.
        const int c = 9;
        Line(s.dc, c, c, c + l.dx, c + l.dy);
        std::string want(19 * 19, '.');
        // An exact diagonal counts as x-major here. The choice makes no difference to it, since
        // its digits equal the step number and both axes move together.
        const bool xMajor = std::abs(l.dx) >= std::abs(l.dy);
        const int n = std::max(std::abs(l.dx), std::abs(l.dy));
        // Stops before n, so the end point stays white in the expected picture.
        for (int i = 0; i < n; i++) {
            int major = i, minor = l.minor[i] - '0';
            int ox = xMajor ? major : minor, oy = xMajor ? minor : major;
            // The table holds distances toward the end, so the signs of dx and dy turn them into
            // coordinates. An axis with no offset has only zeros, and its sign doesn't matter.
            int x = c + (l.dx < 0 ? -ox : ox), y = c + (l.dy < 0 ? -oy : oy);
            want[y * 19 + x] = '#';
        }
        std::string got;
        for (int y = 0; y < 19; y++)
            for (int x = 0; x < 19; x++) got += s.px(x, y) == 0 ? '#' : '.';
        EXPECT_EQ(got, want) << "line to " << l.dx << "," << l.dy;
    }
}

TEST(CosmeticLine, LongShallowLinesStepWhereThePlatformSteps) {
    LeakGuard guard;
    // Start, end and the lengths of the runs of one row each, from the start.
    struct Case {
        int x0, y0, x1, y1;
        // The runs add up to the longer extent of the line, since one pixel is drawn per step and
        // the end is left out: 38 + 75 + 37 = 150 for x from 38 to 188.
        std::vector<int> runs;
    };
    // The cases include exact halves in both directions. Going up 2 rows in 136 steps, step 34 is
    // at -0.5 and moves to the next row at once, so the first run is 34. Going down 2 rows in 132
    // steps, step 33 is at +0.5 and stays, so the first run is 34 pixels, steps 0 to 33, and the
    // last is 32.
    const Case cases[] = {
        {38, 15, 188, 13, {38, 75, 37}}, {29, 15, 165, 13, {34, 68, 34}}, {59, 35, 183, 37, {32, 62, 30}},
        {192, 6, 71, 4, {31, 60, 30}},   {41, 4, 173, 6, {34, 66, 32}},   {167, 50, 31, 53, {23, 46, 45, 22}},
    };
    for (const Case &c : cases) {
        Surface s(200, 60);
        Line(s.dc, c.x0, c.y0, c.x1, c.y1);
        // No case here is flat or upright, so a sign of 1 or -1 per axis is enough.
        const int sx = c.x1 > c.x0 ? 1 : -1, sy = c.y1 > c.y0 ? 1 : -1;
        int x = c.x0, y = c.y0;
        for (int run : c.runs) {
            std::string want(run, '#');
            // The row is read in drawing direction from the first pixel of the run. A run that is
            // too short shows up here, and one that is too long leaves a white pixel at the start
            // of the next row's run.
            EXPECT_EQ(Row(s, y, x, run, sx), want) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
            x += run * sx;
            y += sy;
        }
        EXPECT_EQ(s.px(c.x1, c.y1), 0xFFFFFFu) << "the end point is left out";
    }
}

TEST(CosmeticLine, FarOffCoordinatesCostOnlyTheVisiblePixels) {
    LeakGuard guard;
    Surface s(16, 8);
    // A steady clock isn't moved by changes to the system time. These lines are about four
    // thousand million steps long, so walking them pixel by pixel could not meet the limit of one
    // second below.
    auto start = std::chrono::steady_clock::now();
    Line(s.dc, -2147483647, 1, 2147483647, 1);
    // The extents are 4000000000 by 2000000004, a slope just over one half. At x = 0 the line is
    // 2000000000 steps in and has gone down 1000000002, which puts it at y = 2. At x = 1 it is
    // slightly past 2.5 and rounds to 3.
    Line(s.dc, -2000000000, -1000000000, 2000000000, 1000000004);
    // The middle of this line is at y = 0, where x is exactly 3.5 and rounds down to 3. Below that
    // row it is past the half and takes x = 4, which is the step between the first two rows of the
    // picture.
    Line(s.dc, 3, -2147483647, 4, 2147483647);
    // The difference of these coordinates is 4294967295, which does not fit in 32 signed bits. The
    // true line is the plain diagonal x = y.
    const POINT corners[] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    EXPECT_TRUE(Polyline(s.dc, corners, 2));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Exact 64-bit pixels. The platform draws these four with 32-bit overflow (the slope line
    // through (0,0) instead of (0,2), the near-vertical one at x=0); we keep the true line.
    EXPECT_EQ(s.ascii(), Art({"#..#............",
                              "################",
                              "#.#.#...........",
                              ".####...........",
                              "...##...........",
                              "....###.........",
                              "....#.###.......",
                              "....#..#.##....."}));
}

TEST(CosmeticLine, DashedLinesFromFarAwayMatchThePlatform) {
    LeakGuard guard;
    // From tests/platform/probes/line_far.cpp: a dash-dot line from 158,000 pixels outside; the
    // pattern's place at the surface is counted from the far start point.
    Surface s(32, 20);
    PenIn pen(s.dc, PS_DASHDOT, 0, RGB(0, 0, 0));
    SetBkColor(s.dc, kRed);
    // The surface's corner lies 123456 steps in, which is 5144 whole periods of 24. The pattern
    // therefore begins afresh at (0, 0): nine dash pixels for x from 0 to 8, then a gap from x =
    // 9.
    Line(s.dc, -123456, -98765, 123456, 98765);
    EXPECT_EQ(s.ascii(), Art({"#...............................",
                              ".#..............................",
                              "..##............................",
                              "....#...........................",
                              ".....#..........................",
                              "......#.........................",
                              ".......##.......................",
                              ".........a......................",
                              "..........a.....................",
                              "...........a....................",
                              "............aa..................",
                              "..............a.................",
                              "...............#................",
                              "................#...............",
                              ".................#a.............",
                              "...................a............",
                              "....................a...........",
                              ".....................a..........",
                              "......................aa........",
                              "........................#......."}));
}

// The unclipped drawing is the reference, so this checks that clipping agrees with it rather than
// with a fixed picture.
TEST(CosmeticLine, AClippedLineKeepsThePixelsOfTheWholeLine) {
    LeakGuard guard;
    // Each line drawn whole on a big surface and, moved, through a small window of a small
    // one: the window shows the same pixels, however far the line starts outside it.
    const RECT lines[] = {{5, 3, 190, 50}, {190, 50, 5, 3}, {190, 3, 5, 50}, {5, 50, 190, 3},
                          {150, 0, 143, 59}, {143, 59, 150, 0}, {0, 10, 199, 12}, {199, 12, 0, 10}};
    for (const RECT &l : lines) {
        // Dashed, so that the pattern's place along the line is checked too.
        Surface big(200, 60);
        PenIn bigPen(big.dc, PS_DASHDOTDOT, 0, RGB(0, 0, 0));
        SetBkColor(big.dc, kRed);
        Line(big.dc, l.left, l.top, l.right, l.bottom);
        // A shift is the place of the small surface's corner on the big one. With {140, 37} the
        // line from (5, 3) starts at (-135, -34), far outside, while {0, 0} leaves the coordinates
        // as they are.
        for (const POINT &shift : {POINT{140, 37}, POINT{60, 20}, POINT{0, 0}}) {
            const int dx = shift.x, dy = shift.y;
            Surface small(20, 10);
            PenIn smallPen(small.dc, PS_DASHDOTDOT, 0, RGB(0, 0, 0));
            SetBkColor(small.dc, kRed);
            // The right and bottom edges of a region are exclusive, so this covers x from 4 to 16
            // and y from 2 to 8. It is smaller than the surface, so the clip cuts the line and not
            // just the surface's edge.
            HRGN clip = CreateRectRgn(4, 2, 17, 9);
            SelectClipRgn(small.dc, clip);
            // SelectClipRgn works on a copy of the region, so the handle can be deleted before
            // drawing.
            DeleteObject(clip);
            // Moving both ends by whole pixels leaves the offsets from the start unchanged, so
            // rounding and dash position must come out as on the big surface.
            Line(small.dc, l.left - dx, l.top - dy, l.right - dx, l.bottom - dy);
            for (int y = 0; y < 10; y++)
                for (int x = 0; x < 20; x++) {
                    bool inClip = x >= 4 && x < 17 && y >= 2 && y < 9;
                    // Outside the clip the pixels must still be the white ground, even where the
                    // big surface has a line.
                    uint32_t want = inClip ? big.px(x + dx, y + dy) : 0xFFFFFFu;
                    EXPECT_EQ(small.px(x, y), want) << l.left << "," << l.top << " pixel " << x << "," << y;
                }
        }
    }
}

TEST(CosmeticDashes, EachStyleHasThePlatformPatternAndGaps) {
    LeakGuard guard;
    struct Case {
        int style;
        int mode;
        const char *row;
    };
    // A period is 24 pixels, except for PS_DOT, where it is 6. The line has 90 pixels, so for the
    // longer periods it ends 18 pixels into the fourth one. The two pixels read after it stay
    // white, which shows that the pattern isn't finished past the end.
    const Case cases[] = {
        {PS_DASH, OPAQUE, "##################rrrrrr##################rrrrrr##################rrrrrr##################.."},
        {PS_DASH, TRANSPARENT, "##################......##################......##################......##################.."},
        {PS_DOT, OPAQUE, "###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr###rrr.."},
        {PS_DOT, TRANSPARENT, "###...###...###...###...###...###...###...###...###...###...###...###...###...###...###....."},
        {PS_DASHDOT, OPAQUE, "#########rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rrrrrr###.."},
        {PS_DASHDOT, TRANSPARENT, "#########......###......#########......###......#########......###......#########......###.."},
        {PS_DASHDOTDOT, OPAQUE, "#########rrr###rrr###rrr#########rrr###rrr###rrr#########rrr###rrr###rrr#########rrr###rrr.."},
        {PS_DASHDOTDOT, TRANSPARENT, "#########...###...###...#########...###...###...#########...###...###...#########...###....."},
    };
    for (const Case &c : cases)
        for (int width : {0, 1}) {  // width 1 is dashed exactly like width 0
            Surface s(100, 3);
            PenIn pen(s.dc, c.style, width, RGB(0, 0, 0));
            // The background is set for both modes. Red gaps in OPAQUE rows and white ones in
            // TRANSPARENT rows show that the mode decides whether this colour is used.
            SetBkColor(s.dc, kRed);
            SetBkMode(s.dc, c.mode);
            Line(s.dc, 0, 1, 90, 1);
            EXPECT_EQ(Row(s, 1, 0, 92), c.row) << "style " << c.style << " width " << width;
        }
}

TEST(CosmeticDashes, RunOnePixelPerStepInEveryDirection) {
    LeakGuard guard;
    const std::string dashDot = "#########rrrrrr###rrrrrr";  // one period
    // Cuts the repeated period to n pixels: 90 of them are three periods and 18 pixels more.
    auto repeated = [&](size_t n) {
        std::string s;
        while (s.size() < n) s += dashDot;
        return s.substr(0, n);
    };
    Surface s(100, 100);
    PenIn pen(s.dc, PS_DASHDOT, 0, RGB(0, 0, 0));
    SetBkColor(s.dc, kRed);
    Line(s.dc, 90, 1, 0, 1);  // right to left: the pattern starts at the start point
    // Drawing from 90 to 0 leaves out x = 0, so the 90 pixels read are x = 90 down to x = 1.
    EXPECT_EQ(Row(s, 1, 90, 90, -1), repeated(90));
    Line(s.dc, 0, 3, 60, 63);  // diagonal: one pattern pixel per diagonal step
    std::string diag;
    // One pixel is read from each row, at (i, 3 + i). Counting by distance instead of by step
    // would make the dashes about 1.4 times too short here.
    for (int i = 0; i < 60; i++) diag += Row(s, 3 + i, i, 1);
    EXPECT_EQ(diag, repeated(60));
    // The column x = 98 is clear of the two earlier lines, so neither can disturb the pixels read
    // from it.
    Line(s.dc, 98, 0, 98, 90);
    std::string vert;
    for (int y = 0; y < 90; y++) vert += Row(s, y, 98, 1);
    EXPECT_EQ(vert, repeated(90));
}

TEST(CosmeticDashes, RunOnAcrossOnePolylineAndRestartWithEachCall) {
    LeakGuard guard;
    Surface s(100, 12);
    PenIn pen(s.dc, PS_DASHDOT, 0, RGB(0, 0, 0));
    SetBkColor(s.dc, kRed);
    // The joints at 7, 20 and 31 fall inside dashes and gaps rather than between periods of 24, so
    // a restart at a joint would change the row.
    const POINT pl[] = {{0, 1}, {7, 1}, {20, 1}, {31, 1}, {90, 1}};
    auto before = Snapshot(s.dc);
    // Called directly, so the check that the state is unchanged, which the Line helper makes for
    // single lines, is repeated around it.
    EXPECT_TRUE(Polyline(s.dc, pl, 5));
    EXPECT_TRUE(Snapshot(s.dc) == before);
    EXPECT_EQ(Row(s, 1, 0, 92), "#########rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rrrrrr###..");
    // Four LineTo calls: each starts the pattern again at its first pixel.
    MoveToEx(s.dc, 0, 3, nullptr);
    for (int x : {7, 20, 31, 90}) LineTo(s.dc, x, 3);
    // The first call draws 7 dash pixels and the second begins with a full dash of 9, which join
    // into a run of 16. The second has 13 pixels, 9 dash and 4 gap, and the third has 11, 9 and 2,
    // before the last starts again at x = 31.
    EXPECT_EQ(Row(s, 3, 0, 92), "################rrrr#########rr#########rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rr..");
    // LineTo then PolylineTo: the same restart.
    MoveToEx(s.dc, 0, 5, nullptr);
    LineTo(s.dc, 7, 5);
    const POINT to[] = {{90, 5}};
    EXPECT_TRUE(PolylineTo(s.dc, to, 1));
    // The 7 pixels of LineTo and the first dash of PolylineTo join into a run of 16. Had the
    // pattern carried on, the first gap would start at x = 9.
    EXPECT_EQ(Row(s, 5, 0, 92), "################rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rrrrrr###rrrrrr#########rr..");
}

TEST(CosmeticDashes, GapsGoThroughTheMixModeLikeDashes) {
    LeakGuard guard;
    // From tests/platform/probes/line_dash_mix.cpp: pen F00F55, background 0FF000, ground 336699.
    const struct {
        // Both colours are combined with the ground in the same way. Under XOR the dash is F00F55
        // ^ 336699 = C369CC and the gap is 0FF000 ^ 336699 = 3C9699. R2_NOT ignores the pen, so
        // dash and gap come out alike.
        int rop2;
        uint32_t dash, gap;
    } cases[] = {{R2_COPYPEN, 0xF00F55, 0x0FF000},
                 {R2_XORPEN, 0xC369CC, 0x3C9699},
                 {R2_NOT, 0xCC9966, 0xCC9966},
                 {R2_MERGEPEN, 0xF36FDD, 0x3FF699}};
    for (const auto &c : cases) {
        Surface s(30, 1, RGB(0x33, 0x66, 0x99));
        PenIn pen(s.dc, PS_DOT, 0, RGB(0xF0, 0x0F, 0x55));
        SetBkColor(s.dc, RGB(0x0F, 0xF0, 0x00));
        SetROP2(s.dc, c.rop2);
        Line(s.dc, 0, 0, 12, 0);
        // With dots of 3 on and 3 off, x = 1 lies in the first dot and x = 4 in the gap after it.
        // At x = 12 is the end point, which keeps the ground colour.
        EXPECT_EQ(s.px(1, 0), c.dash) << c.rop2;
        EXPECT_EQ(s.px(4, 0), c.gap) << c.rop2;
        EXPECT_EQ(s.px(12, 0), 0x336699u) << c.rop2;
    }
}

TEST(CosmeticDashes, TurnCornersWithoutLosingStep) {
    LeakGuard guard;
    Surface s(24, 24);
    PenIn pen(s.dc, PS_DOT, 0, RGB(0, 0, 0));
    SetBkColor(s.dc, kRed);
    // The segments have 7, 8, 7 and 19 steps, and the pattern position is the running total modulo
    // 6. The corners come at steps 7, 15 and 22, so at positions 1, 3 and 4: a dash pixel at (8,
    // 1), then gap pixels at (8, 9) and (1, 16). A corner counts once, as the start of the next
    // segment.
    const POINT pl[] = {{1, 1}, {8, 1}, {8, 9}, {1, 16}, {20, 22}};
    EXPECT_TRUE(Polyline(s.dc, pl, 5));
    EXPECT_EQ(s.ascii(), Art({"........................",
                              ".###aaa##...............",
                              "........#...............",
                              "........a...............",
                              "........a...............",
                              "........a...............",
                              "........#...............",
                              "........#...............",
                              "........#...............",
                              "........a...............",
                              ".......a................",
                              "......a.................",
                              ".....#..................",
                              "....#...................",
                              "...#....................",
                              "..a.....................",
                              ".aa.....................",
                              "...###..................",
                              "......aaa...............",
                              ".........###a...........",
                              ".............aa#........",
                              "................##a.....",
                              "...................a....",
                              "........................"}));
}

TEST(LineCalls, XorShowsEachSegmentDrawsItsOwnPixels) {
    LeakGuard guard;
    Surface s(16, 12);
    // XOR with a white pen inverts a pixel: drawn once it turns from white to black, drawn twice
    // it is white again. The picture therefore shows whether a pixel was drawn an odd or an even
    // number of times.
    SetROP2(s.dc, R2_XORPEN);
    PenIn pen(s.dc, PS_SOLID, 0, RGB(255, 255, 255));
    // A closed bow: the joints are drawn once, the crossing twice (so it comes back white).
    const POINT bow[] = {{1, 1}, {9, 9}, {9, 1}, {1, 9}, {1, 1}};
    EXPECT_TRUE(Polyline(s.dc, bow, 5));
    // Doubling back over itself, and points repeated (zero-length segments draw nothing).
    const POINT back[] = {{11, 2}, {14, 2}, {12, 2}, {12, 6}, {12, 4}};
    // The segments overlap at (12, 2), (13, 2) and (12, 5), which are drawn twice and come back
    // white. The turning points (14, 2) and (12, 6) are drawn once, as starts of the segments that
    // leave them, so they stay black.
    EXPECT_TRUE(Polyline(s.dc, back, 5));
    // If a repeated point drew its pixel, (14, 8) and (14, 9) would be inverted twice and be
    // missing from the column.
    const POINT rep[] = {{14, 8}, {14, 8}, {14, 9}, {14, 9}, {14, 11}};
    EXPECT_TRUE(Polyline(s.dc, rep, 5));
    EXPECT_EQ(s.ascii(), Art({"................",
                              ".#.......#......",
                              ".##.....##.#..#.",
                              ".#.#...#.#..#...",
                              ".#..#.#..#..#...",
                              ".#.......#......",
                              ".#..#.#..#..#...",
                              ".#.#...#.#......",
                              ".##.....##....#.",
                              ".#.......#....#.",
                              "..............#.",
                              "................"}));
}

TEST(LineCalls, XorDashesAndGapsCrossingEachOther) {
    LeakGuard guard;
    // From tests/platform/probes/line_far.cpp: blue dash-dot, red gaps, XOR on white ('a' a gap,
    // 'b' a dash, 'c' a dash over a gap, white where two gaps or two dashes cross).
    Surface s(32, 20);
    // On white a blue dash gives FFFF00 and a red gap gives 00FFFF, while one over the other gives
    // 00FF00. Two of a kind cancel back to white, so each sort of crossing can be told apart.
    SetROP2(s.dc, R2_XORPEN);
    PenIn pen(s.dc, PS_DASHDOT, 0, RGB(0, 0, 255));
    SetBkColor(s.dc, kRed);
    // The pattern runs on through all five segments. At (16, 4) the first segment is at step 14, a
    // gap, and the third passes at step 56, which is 8 in the period and so a dash: that is the
    // first 'c' in the row.
    const POINT cross[] = {{2, 4}, {30, 4}, {16, 18}, {16, 0}, {30, 14}, {2, 14}};
    EXPECT_TRUE(Polyline(s.dc, cross, 6));
    EXPECT_EQ(s.ascii(), Art({"................a...............",
                              "................aa..............",
                              "................a.a.............",
                              "................a..b............",
                              "..bbbbbbbbbaaaaacbbbcaaaaabbbbb.",
                              "................b....b.......b..",
                              "................b.....a.....b...",
                              "................b......a...b....",
                              "................b.......a.b.....",
                              "................b...............",
                              "................b.......a.a.....",
                              "................b......a...a....",
                              "................b.....a.....b...",
                              "................a....a.......b..",
                              "...bbbbbbaaaaaabcbaa.aaabbbbbbb.",
                              "................a..b............",
                              "................a.b.............",
                              "................ab..............",
                              "................a...............",
                              "................................"}));
}

TEST(LineCalls, WidePensFillTheirCoveredAreaOnce) {
    LeakGuard guard;
    // From tests/platform/probes/pen_wide_lines.cpp: width 3 solid, dashed (drawn solid) and
    // inside-frame lines, then a width-4 blue polyline under XOR ('a' where it lands on black,
    // 'b' on white) whose segments overlap at the joint: the covered area is filled once, so
    // the joint shows no pixel drawn twice.
    Surface s(40, 24);
    const int styles[] = {PS_SOLID, PS_DASH, PS_INSIDEFRAME};
    for (int i = 0; i < 3; i++) {
        // The pen lives for one turn of the loop, so the old pen is back before the next is
        // created and before the blue one is selected below.
        PenIn pen(s.dc, styles[i], 3, RGB(0, 0, 0));
        // The centres at y = 3, 8 and 13 are five rows apart and the strokes are three rows thick,
        // so the black lines don't touch one another.
        Line(s.dc, 3, 3 + 5 * i, 36, 3 + 5 * i);
    }
    PenIn pen(s.dc, PS_SOLID, 4, RGB(0, 0, 255));
    SetROP2(s.dc, R2_XORPEN);
    // The ends lie close enough to the last black line for the blue stroke to run over it in rows
    // 13 and 14, so the picture covers XOR on both black and white.
    const POINT pl[] = {{4, 16}, {20, 21}, {34, 15}};
    EXPECT_TRUE(Polyline(s.dc, pl, 3));
    EXPECT_EQ(s.ascii(), Art({
                              "........................................",
                              "........................................",
                              "...##################################...",
                              "..####################################..",
                              "...##################################...",
                              "........................................",
                              "........................................",
                              "...##################################...",
                              "..####################################..",
                              "...##################################...",
                              "........................................",
                              "........................................",
                              "...##################################...",
                              "..###############################aa###..",
                              "...aa##########################aaaaa#...",
                              "..bbbbbbb....................bbbbbbb....",
                              "..bbbbbbbbbb..............bbbbbbbbb.....",
                              "...bbbbbbbbbbbb.........bbbbbbbbbbb.....",
                              "...bbbbbbbbbbbbbbb....bbbbbbbbbbb.......",
                              ".......bbbbbbbbbbbbbbbbbbbbbbbb.........",
                              "..........bbbbbbbbbbbbbbbbbb............",
                              ".............bbbbbbbbbbbbb..............",
                              "................bbbbbbbb................",
                              "........................................"}));
}

TEST(LineCalls, MixModesAndClipApply) {
    LeakGuard guard;
    Surface s(12, 4, RGB(0x33, 0x66, 0x99));
    // This leaves x from 3 to 7 open to drawing. The checks below take x = 4 inside and x = 1 and
    // x = 8 outside, the last being the first column past the exclusive right edge.
    HRGN clip = CreateRectRgn(3, 0, 8, 4);
    SelectClipRgn(s.dc, clip);
    DeleteObject(clip);
    PenIn pen(s.dc, PS_SOLID, 0, RGB(0xF0, 0x0F, 0x55));
    const struct {
        // The modes act bit by bit on pen F00F55 and ground 336699. R2_MASKPEN is their AND: F0 &
        // 33 = 30, 0F & 66 = 06 and 55 & 99 = 11.
        int rop2;
        uint32_t inside;
    } cases[] = {{R2_COPYPEN, 0xF00F55}, {R2_XORPEN, 0xC369CC}, {R2_NOT, 0xCC9966}, {R2_MASKPEN, 0x300611}};
    for (int i = 0; i < 4; i++) {
        SetROP2(s.dc, cases[i].rop2);
        Line(s.dc, 0, i, 12, i);
        EXPECT_EQ(s.px(4, i), cases[i].inside) << cases[i].rop2;
        EXPECT_EQ(s.px(1, i), 0x336699u);
        EXPECT_EQ(s.px(8, i), 0x336699u);
    }
}

TEST(LineCalls, OneBitSurfacesDrawTheBackgroundColourAsItsBitAndAllElseAsTheOther) {
    LeakGuard guard;
    // From tests/platform/probes/pen_mono.cpp: with a white background only a white pen draws white;
    // with a black one only a black pen draws black.
    const struct {
        COLORREF bk, pen;
        // The expected pixel doesn't follow from how light the pen is: (200, 200, 200) draws black
        // on a white background, and the darker (100, 100, 100) draws white on a black one.
        bool white;
    } cases[] = {
        {RGB(255, 255, 255), RGB(0, 0, 0), false},     {RGB(255, 255, 255), RGB(200, 200, 200), false},
        {RGB(255, 255, 255), RGB(255, 255, 255), true}, {RGB(255, 255, 255), RGB(0, 255, 0), false},
        {RGB(0, 0, 0), RGB(0, 0, 0), false},           {RGB(0, 0, 0), RGB(100, 100, 100), true},
        {RGB(0, 0, 0), RGB(255, 0, 0), true},          {RGB(0, 0, 0), RGB(255, 255, 255), true},
    };
    for (const auto &c : cases)
        for (DWORD ground : {WHITENESS, BLACKNESS}) {
            MonoSurface m(16, 3);
            // Both grounds are tried because a line that drew nothing would pass on a ground that
            // already has the expected colour.
            PatBlt(m.dc, 0, 0, 16, 3, ground);
            SetBkColor(m.dc, c.bk);
            PenIn pen(m.dc, PS_SOLID, 0, c.pen);
            MoveToEx(m.dc, 0, 1, nullptr);
            LineTo(m.dc, 16, 1);
            EXPECT_EQ(GetPixel(m.dc, 3, 1), c.white ? RGB(255, 255, 255) : RGB(0, 0, 0))
                << std::hex << c.bk << " " << c.pen;
        }
    MonoSurface m(16, 3);
    // Starting from black makes the gaps prove themselves: white ones must have been painted in
    // the default white background, since untouched pixels would read as '#'.
    PatBlt(m.dc, 0, 0, 16, 3, BLACKNESS);
    PenIn pen(m.dc, PS_DOT, 0, RGB(0, 0, 0));
    MoveToEx(m.dc, 0, 1, nullptr);
    LineTo(m.dc, 16, 1);
    std::string dots;
    for (int x = 0; x < 16; x++) dots += GetPixel(m.dc, x, 1) == 0 ? '#' : '.';
    EXPECT_EQ(dots, "###...###...###.");
}

TEST(LineCalls, PaletteIndexColoursNameTheSurfacesPalette) {
    LeakGuard guard;
    Surface s(8, 2);
    // The colour value holds an index and no red, green or blue, so it gets its meaning from the
    // palette of the surface it is drawn on.
    PenIn pen(s.dc, PS_SOLID, 0, PALETTEINDEX(1));
    Line(s.dc, 0, 0, 8, 0);
    EXPECT_EQ(s.px(2, 0), 0x800000u);  // entry 1 of the default palette

    // From tests/platform/probes/line_palette.cpp: with a palette selected, pen and background indexes
    // name its entries, and an index past the end names entry 0.
    Surface t(16, 4);
    // LOGPALETTE is declared with room for one entry, so this struct repeats its layout with
    // three: two 16-bit fields, then the entries. The count must match the array, because
    // CreatePalette reads that many entries.
    struct {
        WORD version, count;
        PALETTEENTRY e[3];
    } lp = {0x300, 3, {{10, 20, 30, 0}, {200, 100, 50, 0}, {5, 250, 125, 0}}};
    HPALETTE pal = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
    HPALETTE oldPal = SelectPalette(t.dc, pal, FALSE);
    const struct {
        WORD index;
        // The values are the entries written as pixels: 10, 20, 30 is 0A141E and 200, 100, 50 is
        // C86432. Index 7 is past the three entries and expects the colour of entry 0.
        uint32_t dash;
    } cases[] = {{0, 0x0A141E}, {1, 0xC86432}, {2, 0x05FA7D}, {7, 0x0A141E}};
    for (int i = 0; i < 4; i++) {
        PenIn dotted(t.dc, PS_DOT, 0, PALETTEINDEX(cases[i].index));
        SetBkColor(t.dc, PALETTEINDEX(2));
        Line(t.dc, 0, i, 16, i);
        EXPECT_EQ(t.px(0, i), cases[i].dash) << cases[i].index;
        // The gap comes from the background index 2 whatever the pen's index is. In the third row
        // dash and gap are thus the same colour.
        EXPECT_EQ(t.px(4, i), 0x05FA7Du) << cases[i].index;
    }
    // The old palette is selected again first, so that pal is no longer in use when it is deleted.
    SelectPalette(t.dc, oldPal, FALSE);
    DeleteObject(pal);
}

TEST(LineCalls, CurrentPosition) {
    LeakGuard guard;
    Surface s(20, 12);
    // The fields start at -1 so that a call which returned TRUE without writing the point would
    // fail the checks for 0.
    POINT pt{-1, -1};
    EXPECT_TRUE(GetCurrentPositionEx(s.dc, &pt));  // a new surface starts at 0,0
    EXPECT_EQ(pt.x, 0);
    EXPECT_EQ(pt.y, 0);
    // SaveDC keeps the position and RestoreDC brings it back (tests/platform/probes/line_position_saved.cpp).
    MoveToEx(s.dc, 3, 4, nullptr);
    int saved = SaveDC(s.dc);
    MoveToEx(s.dc, 7, 8, nullptr);
    EXPECT_TRUE(RestoreDC(s.dc, saved));
    // MoveToEx hands back the position it replaces, so pt shows what RestoreDC brought back: (3,
    // 4) and not the (7, 8) set after the save.
    EXPECT_TRUE(MoveToEx(s.dc, 3, 4, &pt));
    EXPECT_EQ(pt.x, 3);
    EXPECT_EQ(pt.y, 4);
    EXPECT_TRUE(GetCurrentPositionEx(s.dc, &pt));
    EXPECT_EQ(pt.x, 3);
    EXPECT_EQ(pt.y, 4);
    EXPECT_TRUE(MoveToEx(s.dc, 5, 6, &pt));
    EXPECT_EQ(pt.x, 3);
    EXPECT_EQ(pt.y, 4);
    EXPECT_TRUE(LineTo(s.dc, 9, 6));
    GetCurrentPositionEx(s.dc, &pt);
    EXPECT_EQ(pt.x, 9);
    EXPECT_EQ(pt.y, 6);
    // The reading starts one pixel early, at x = 4. The line has x from 5 to 8, so the pixel
    // before its start and the end point at x = 9 are both checked as white.
    EXPECT_EQ(Row(s, 6, 4, 7), ".####..");
    const POINT two[] = {{1, 1}, {5, 1}};
    EXPECT_TRUE(Polyline(s.dc, two, 2));  // neither uses nor moves the position
    GetCurrentPositionEx(s.dc, &pt);
    // The position is still where LineTo left it. Polyline ends at x = 5, so a position that had
    // moved would show.
    EXPECT_EQ(pt.x, 9);
    const POINT to[] = {{9, 9}, {12, 9}};
    EXPECT_TRUE(PolylineTo(s.dc, to, 2));  // starts at it and moves it to the last point
    GetCurrentPositionEx(s.dc, &pt);
    EXPECT_EQ(pt.x, 12);
    EXPECT_EQ(pt.y, 9);
    // This pixel belongs to the segment from the current position (9, 6) to the first given point
    // (9, 9). It would be white if PolylineTo began at its first point instead.
    EXPECT_EQ(s.px(9, 7), 0u);
    EXPECT_EQ(s.px(11, 9), 0u);
    EXPECT_EQ(s.px(12, 9), 0xFFFFFFu);
    EXPECT_TRUE(LineTo(s.dc, 12, 9));  // to where it is: nothing drawn, still TRUE
    EXPECT_EQ(s.px(12, 9), 0xFFFFFFu);
    // The null pen draws nothing but moves the position.
    HGDIOBJ old = SelectObject(s.dc, GetStockObject(NULL_PEN));
    EXPECT_TRUE(LineTo(s.dc, 12, 11));
    // The move from (12, 9) to (12, 11) would pass through this pixel with a drawing pen.
    EXPECT_EQ(s.px(12, 10), 0xFFFFFFu);
    GetCurrentPositionEx(s.dc, &pt);
    EXPECT_EQ(pt.y, 11);
    SelectObject(s.dc, old);
}

TEST(LineCalls, SurfacesWithNothingToDrawOnStillTrackThePosition) {
    LeakGuard guard;
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HDC memory = CreateCompatibleDC(nullptr);  // only its stock one-pixel bitmap
    for (HDC dc : {display, memory}) {
        ASSERT_NE(dc, nullptr);
        EXPECT_TRUE(MoveToEx(dc, -5, 7, nullptr));
        // The end is far outside both surfaces, so the call must succeed and the position must
        // move without a pixel being reached.
        EXPECT_TRUE(LineTo(dc, 9000, -3));
        const POINT pts[] = {{0, 0}, {100, 100}, {-100, 30}};
        EXPECT_TRUE(Polyline(dc, pts, 3));
        EXPECT_TRUE(PolylineTo(dc, pts, 3));
        POINT pt{};
        EXPECT_TRUE(GetCurrentPositionEx(dc, &pt));
        // The position is that of the last point of PolylineTo, kept as given and not cut to the
        // surface's size.
        EXPECT_EQ(pt.x, -100);
        EXPECT_EQ(pt.y, 30);
    }
    DeleteDC(display);
    DeleteDC(memory);
}

TEST(LineCalls, BadInputFailsLikeThePlatform) {
    LeakGuard guard;
    Surface s(8, 8);
    HDC bad = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));
    // Unlike the made-up value above, this handle was valid once, so it checks that a handle stops
    // working after DeleteDC.
    HDC deleted = CreateCompatibleDC(nullptr);
    DeleteDC(deleted);
    const POINT two[] = {{1, 1}, {5, 1}};
    POINT pt{};
    for (HDC dc : {bad, deleted, static_cast<HDC>(nullptr)}) {
        // A bad surface fails without touching the last error.
        SetLastError(0);
        EXPECT_FALSE(MoveToEx(dc, 1, 1, &pt));
        EXPECT_FALSE(GetCurrentPositionEx(dc, &pt));
        EXPECT_FALSE(LineTo(dc, 1, 1));
        EXPECT_FALSE(Polyline(dc, two, 2));
        EXPECT_FALSE(PolylineTo(dc, two, 2));
        EXPECT_EQ(GetLastError(), 0u);
    }
    auto before = Snapshot(s.dc);
    const struct {
        const POINT *pts;
        int n;
        BOOL result;
        DWORD error;
    } polylines[] = {
        {two, -1, FALSE, 0}, {two, 0, FALSE, 0}, {two, 1, FALSE, 0}, {nullptr, 0, FALSE, 0},
        {two, 2, TRUE, 0},
        // The platform crashes on a null array; we refuse it.
        {nullptr, 2, FALSE, ERROR_INVALID_PARAMETER},
    };
    // The count is judged before the array: a null array with a count of 0 fails with no error
    // set, while with a count of 2 it gives ERROR_INVALID_PARAMETER.
    for (const auto &c : polylines) {
        SetLastError(0);
        EXPECT_EQ(Polyline(s.dc, c.pts, c.n), c.result) << c.n;
        EXPECT_EQ(GetLastError(), c.error) << c.n;
    }
    const struct {
        const POINT *pts;
        DWORD n;
        BOOL result;
        DWORD error;
    } polylineTos[] = {
        {two, 0, FALSE, 0}, {two, 1, TRUE, 0}, {nullptr, 1, FALSE, ERROR_INVALID_PARAMETER},
        {two, 0x80000000u, FALSE, ERROR_INVALID_PARAMETER},
    };
    // One point is enough for PolylineTo, because the current position supplies the start. The
    // count is unsigned here, and 0x80000000, one more than a signed 32-bit count can hold, must
    // be refused without reading that far past the two points.
    for (const auto &c : polylineTos) {
        // Every case starts from (2, 2), so x = 2 afterwards means the position stayed. The
        // successful case ends at (1, 1) and gives x = 1.
        MoveToEx(s.dc, 2, 2, nullptr);
        SetLastError(0);
        EXPECT_EQ(PolylineTo(s.dc, c.pts, c.n), c.result) << c.n;
        EXPECT_EQ(GetLastError(), c.error) << c.n;
        GetCurrentPositionEx(s.dc, &pt);
        EXPECT_EQ(pt.x, c.result ? 1 : 2) << "the position moves only when the call draws";
    }
    // The platform crashes on a null point; we refuse it.
    SetLastError(0);
    EXPECT_FALSE(GetCurrentPositionEx(s.dc, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(MoveToEx(s.dc, 3, 3, nullptr));
    // Compares with the snapshot taken before the two tables, so none of the refused calls may
    // leave a change in the state it covers.
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(LineCalls, DrawOnDifferentSurfacesAtOnce) {
    LeakGuard guard;
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized while they run. Each thread writes its own
    // element, so the vector needs no lock.
    std::vector<std::string> results(4);
    for (int t = 0; t < 4; t++)
        threads.emplace_back([t, &results] {
            // Surface and pen are created inside the thread and belong to it, so the threads share
            // no handle made by this test.
            Surface s(64, 64);
            PenIn pen(s.dc, PS_DASHDOT, 0, RGB(0, 0, 0));
            for (int k = 0; k < 200; k++) {
                MoveToEx(s.dc, 0, k % 64, nullptr);
                // Later lines cross earlier ones, and their opaque gaps paint over what is there,
                // so the picture depends on the order of the lines and on each line's dash
                // position. State leaking from one thread to another would be likely to show.
                LineTo(s.dc, 63, (k * 7) % 64);
            }
            results[t] = s.ascii();
        });
    // All threads are joined before the comparison, so the strings are complete when they are
    // read. The first surface serves as the reference for the other three.
    for (auto &th : threads) th.join();
    for (int t = 1; t < 4; t++) EXPECT_EQ(results[t], results[0]);
}

// ---- the stroke dispatcher, as the figures use it ----

using zefx::gdi::Dc;
using zefx::gdi::DcLock;
using zefx::gdi::Lookup;
using zefx::gdi::PenUse;
using zefx::gdi::RealizePen;
using zefx::gdi::StrokeOutline;
using zefx::gdi::StrokePoint;

void Outline(HDC hdc, const std::vector<StrokePoint> &pts, bool closed) {
    auto dc = Lookup<Dc>(hdc);
    // A handle that isn't found ends this helper here, before anything is dereferenced.
    ASSERT_TRUE(dc);
    // The lock is held while the pen is realised and while the outline is stroked. It is declared
    // after dc, so it is released before dc lets go of the object it locks.
    DcLock lock(*dc);
    StrokeOutline(*dc, RealizePen(*dc), pts.data(), pts.size(), closed);
}

TEST(StrokeOutline, APixelChainTakesExactlyItsPixelsOnce) {
    LeakGuard guard;
    Surface s(8, 6);
    SetROP2(s.dc, R2_XORPEN);
    PenIn pen(s.dc, PS_SOLID, 0, RGB(255, 255, 255));
    // A small closed curve as a chain, with a repeated point and a pixel visited twice.
    Outline(s.dc, {{2, 1}, {3, 1}, {4, 2}, {4, 2}, {4, 3}, {3, 4}, {2, 4}, {1, 3}, {2, 3}, {1, 3}, {1, 2}}, true);
    // The chain comes to (1, 3) twice and lists (4, 2) twice, yet both are black, so each was
    // inverted once. This differs from the crossings of a Polyline, where a second pass under XOR
    // turns a pixel white again.
    EXPECT_EQ(s.ascii(), Art({"........",
                              "..##....",
                              ".#..#...",
                              ".##.#...",
                              "..##....",
                              "........"}));
}

TEST(StrokeOutline, DashesRunAlongAChainPixelByPixel) {
    LeakGuard guard;
    Surface s(12, 4);
    PenIn pen(s.dc, PS_DOT, 0, RGB(0, 0, 0));
    SetBkColor(s.dc, kRed);
    std::vector<StrokePoint> chain;
    // The y values alternate between 1 and 2, so successive points are diagonal neighbours and
    // each step of the chain is a single pixel.
    for (int x = 0; x < 10; x++) chain.push_back({x, x % 2 ? 2 : 1});
    Outline(s.dc, chain, false);
    std::string got;
    // Follows the zigzag back along the chain, one pixel per point. The ten points make nine
    // steps: three dash, three gap and three dash pixels, then the undrawn end.
    for (int x = 0; x < 10; x++) got += Row(s, x % 2 ? 2 : 1, x, 1);
    EXPECT_EQ(got, "###rrr###.");  // the chain's last point is its end, left out
}

TEST(StrokeOutline, AClosedOutlineMeetsItselfExactly) {
    LeakGuard guard;
    Surface s(8, 6);
    SetROP2(s.dc, R2_XORPEN);
    PenIn pen(s.dc, PS_SOLID, 0, RGB(255, 255, 255));
    // Closing adds the side from (1, 4) back to (1, 1). The sides have 5, 3, 5 and 3 steps, which
    // gives the 16 pixels of the frame. Under XOR a corner drawn by both of its sides would be
    // white, and so would one drawn by neither.
    Outline(s.dc, {{1, 1}, {6, 1}, {6, 4}, {1, 4}}, true);
    EXPECT_EQ(s.ascii(), Art({"........",
                              ".######.",
                              ".#....#.",
                              ".#....#.",
                              ".######.",
                              "........"}));
}

}  // namespace
