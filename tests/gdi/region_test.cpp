// Regions: rectangles as the platform normalises them, CombineRgn's modes and result types,
// offsets that wrap at 32 bits, the queries, bad handles, and painting regions (the selected
// brush, a given brush, frames, the mix mode and the clip). Expected values were printed on the
// platform by tests/platform/probes/region_basics.cpp and tests/platform/probes/region_paint.cpp.
#include "support.h"

#include <climits>

namespace {

using namespace zefx::test;

// Made-up handle values that no create call in these tests returned, cast to each handle type, so
// a call given one has to reject it and not merely an invalid null.
const HRGN kBadRgn = reinterpret_cast<HRGN>(static_cast<uintptr_t>(0x1234));
const HDC kBadDc = reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234));
const HBRUSH kBadBrush = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(0x1234));

// Reads a region's box and, when asked, its kind. The -7 sides are a marker: where GetRgnBox
// refuses the handle and writes nothing, the caller gets {-7, -7, -7, -7} back, which can't be
// taken for the all-zero box of an empty region.
RECT Box(HRGN r, int *kind = nullptr) {
    RECT b{-7, -7, -7, -7};
    int k = GetRgnBox(r, &b);
    if (kind) *kind = k;
    return b;
}

::testing::AssertionResult BoxIs(HRGN r, int kind, RECT want) {
    int k = 0;
    RECT b = Box(r, &k);
    if (k == kind && EqualRect(&b, &want)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "kind " << k << " box " << b.left << "," << b.top << "," << b.right << ","
                                         << b.bottom;
}

TEST(Region, RectanglesAreNormalised) {
    LeakGuard guard;
    // The corners come in as (10, 20) and (0, 5); each axis is put in order on its own, which
    // gives {0, 5, 10, 20}.
    HRGN a = CreateRectRgn(10, 20, 0, 5);
    EXPECT_TRUE(BoxIs(a, SIMPLEREGION, {0, 5, 10, 20}));
    RECT inv{8, 9, 2, 1};
    HRGN b = CreateRectRgnIndirect(&inv);
    EXPECT_TRUE(BoxIs(b, SIMPLEREGION, {2, 1, 8, 9}));
    // Left equals right, so the region holds no pixel. It must then report zeros and drop the 3s
    // and the 9 it was made from.
    HRGN e = CreateRectRgn(3, 3, 3, 9);
    EXPECT_TRUE(BoxIs(e, NULLREGION, {0, 0, 0, 0}));
    // The sides of this region are 2^32 - 1 long, more than an int holds, so normalising and
    // emptiness tests have to compare coordinates and not subtract them.
    HRGN full = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(BoxIs(full, SIMPLEREGION, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    // The same handle is reused: SetRectRgn replaces the old rectangle, with the same ordering of
    // corners as creation, and with zero width it leaves an empty region.
    EXPECT_TRUE(SetRectRgn(a, 5, 6, 1, 2));
    EXPECT_TRUE(BoxIs(a, SIMPLEREGION, {1, 2, 5, 6}));
    EXPECT_TRUE(SetRectRgn(a, 5, 6, 5, 9));
    EXPECT_TRUE(BoxIs(a, NULLREGION, {0, 0, 0, 0}));
    EXPECT_FALSE(SetRectRgn(kBadRgn, 0, 0, 1, 1));
    EXPECT_EQ(CreateRectRgnIndirect(nullptr), nullptr);  // a page fault on the platform
    for (HRGN r : {a, b, e, full}) DeleteObject(r);
}

TEST(Region, CombineModesAndResultTypes) {
    LeakGuard guard;
    HRGN r1 = CreateRectRgn(0, 0, 10, 10), r2 = CreateRectRgn(5, 5, 15, 15), r3 = CreateRectRgn(20, 20, 30, 30);
    HRGN top = CreateRectRgn(0, 0, 10, 5), bottom = CreateRectRgn(0, 5, 10, 10), none = CreateRectRgn(0, 0, 0, 0);
    HRGN dst = CreateRectRgn(0, 0, 1, 1);
    // The result type follows the shape that is left and not the mode. r1 or r2 covers a stepped
    // outline that takes several boxes, so it is COMPLEXREGION with box {0, 0, 15, 15}; r1 less
    // its upper half is the single rectangle {0, 5, 10, 10}, so RGN_DIFF gives SIMPLEREGION there.
    struct {
        const char *name;
        HRGN s1, s2;
        int mode, result;
        RECT box;
    } cases[] = {
        {"and overlap", r1, r2, RGN_AND, SIMPLEREGION, {5, 5, 10, 10}},
        {"and disjoint", r1, r3, RGN_AND, NULLREGION, {0, 0, 0, 0}},
        {"or overlap", r1, r2, RGN_OR, COMPLEXREGION, {0, 0, 15, 15}},
        {"or touching halves", top, bottom, RGN_OR, SIMPLEREGION, {0, 0, 10, 10}},
        {"or with empty", none, r2, RGN_OR, SIMPLEREGION, {5, 5, 15, 15}},
        {"xor itself", r1, r1, RGN_XOR, NULLREGION, {0, 0, 0, 0}},
        {"xor overlap", r1, r2, RGN_XOR, COMPLEXREGION, {0, 0, 15, 15}},
        {"diff corner", r1, r2, RGN_DIFF, COMPLEXREGION, {0, 0, 10, 10}},
        {"diff all", r1, r1, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
        {"diff strip", r1, top, RGN_DIFF, SIMPLEREGION, {0, 5, 10, 10}},
        {"copy", r2, nullptr, RGN_COPY, SIMPLEREGION, {5, 5, 15, 15}},
        {"copy ignores a bad second", r2, kBadRgn, RGN_COPY, SIMPLEREGION, {5, 5, 15, 15}},
        {"copy empty", none, nullptr, RGN_COPY, NULLREGION, {0, 0, 0, 0}},
        // Refused: the destination keeps what it had.
        {"mode 0", r1, r2, 0, ERROR, {100, 100, 101, 101}},
        {"mode 6", r1, r2, 6, ERROR, {100, 100, 101, 101}},
        {"and without a second", r1, nullptr, RGN_AND, ERROR, {100, 100, 101, 101}},
        {"bad first", kBadRgn, r2, RGN_OR, ERROR, {100, 100, 101, 101}},
    };
    for (const auto &c : cases) {
        // Every case starts from a one-pixel box that no successful row expects. A refused call is
        // therefore recognised by {100, 100, 101, 101} still being there, and no case sees the
        // result of the one before it.
        SetRectRgn(dst, 100, 100, 101, 101);
        EXPECT_EQ(CombineRgn(dst, c.s1, c.s2, c.mode), c.result) << c.name;
        RECT b = Box(dst);
        EXPECT_TRUE(EqualRect(&b, &c.box)) << c.name << ": " << b.left << "," << b.top << "," << b.right << "," << b.bottom;
    }
    EXPECT_EQ(CombineRgn(kBadRgn, r1, r2, RGN_OR), ERROR);
    // The destination may be either source.
    HRGN self = CreateRectRgn(0, 0, 10, 10);
    // These three calls build on each other, so their order matters. The AND leaves {5, 5, 10,
    // 10}; r2 XOR that leaves r2 without its upper left quarter, whose box is {5, 5, 15, 15}; the
    // OR of that with itself keeps the shape and so stays complex.
    EXPECT_EQ(CombineRgn(self, self, r2, RGN_AND), SIMPLEREGION);
    EXPECT_TRUE(BoxIs(self, SIMPLEREGION, {5, 5, 10, 10}));
    EXPECT_EQ(CombineRgn(self, r2, self, RGN_XOR), COMPLEXREGION);
    EXPECT_TRUE(BoxIs(self, COMPLEXREGION, {5, 5, 15, 15}));
    EXPECT_EQ(CombineRgn(self, self, self, RGN_OR), COMPLEXREGION);
    for (HRGN r : {r1, r2, r3, top, bottom, none, dst, self}) DeleteObject(r);
}

TEST(Region, OffsetsWrapAtThirtyTwoBits) {
    LeakGuard guard;
    HRGN o = CreateRectRgn(0, 0, 10, 10);
    EXPECT_EQ(OffsetRgn(o, 5, -5), SIMPLEREGION);
    EXPECT_TRUE(BoxIs(o, SIMPLEREGION, {5, -5, 15, 5}));
    // Both edges pass INT_MAX together: 5 + 2147483647 is 2147483652, which less 2^32 is
    // -2147483644, and the right edge 15 becomes -2147483634. The region keeps its width of 10 and
    // its edge order, so it stays simple.
    EXPECT_EQ(OffsetRgn(o, INT_MAX, 0), SIMPLEREGION);
    EXPECT_TRUE(BoxIs(o, SIMPLEREGION, {-2147483644, -5, -2147483634, 5}));
    // Moving by -2147483647 wraps back the other way and restores the left edge to 5, so wrapping
    // loses nothing.
    EXPECT_EQ(OffsetRgn(o, INT_MIN + 1, 0), SIMPLEREGION);
    EXPECT_TRUE(BoxIs(o, SIMPLEREGION, {5, -5, 15, 5}));
    // The largest move here that does not wrap: the right edge becomes 15 + 2147483627 =
    // 2147483642, five short of INT_MAX.
    EXPECT_EQ(OffsetRgn(o, INT_MAX - 20, 0), SIMPLEREGION);
    EXPECT_TRUE(BoxIs(o, SIMPLEREGION, {2147483632, -5, 2147483642, 5}));
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(OffsetRgn(empty, 5, 5), NULLREGION);
    // A region of two separate boxes has to move as a whole: its outer box goes from 0..30 to
    // 1..31 and the kind stays complex.
    HRGN two = CreateRectRgn(0, 0, 10, 10), far = CreateRectRgn(20, 20, 30, 30);
    CombineRgn(two, two, far, RGN_OR);
    EXPECT_EQ(OffsetRgn(two, 1, 1), COMPLEXREGION);
    EXPECT_TRUE(BoxIs(two, COMPLEXREGION, {1, 1, 31, 31}));
    EXPECT_EQ(OffsetRgn(kBadRgn, 1, 1), ERROR);
    for (HRGN r : {o, empty, two, far}) DeleteObject(r);
}

TEST(Region, Queries) {
    LeakGuard guard;
    // The second region is given its corners in reverse and normalises to the same rectangle as
    // the first, so EqualRgn has to compare the stored shape and not the arguments.
    HRGN r1 = CreateRectRgn(0, 0, 10, 10), same = CreateRectRgn(10, 10, 0, 0), other = CreateRectRgn(5, 5, 15, 15);
    // Two empty regions made at different places; they must compare equal, because neither keeps
    // its position.
    HRGN empty1 = CreateRectRgn(0, 0, 0, 0), empty2 = CreateRectRgn(5, 5, 5, 5);
    EXPECT_TRUE(PtInRegion(r1, 0, 0));
    EXPECT_TRUE(PtInRegion(r1, 9, 9));
    // Right and bottom edges are outside the region: x = 9 is the last column of a region that
    // ends at 10.
    EXPECT_FALSE(PtInRegion(r1, 10, 5));
    EXPECT_FALSE(PtInRegion(r1, -1, 0));
    // The overlap test uses the same half-open edges. {9, 9, 20, 20} shares pixel (9, 9) with the
    // region, while {10, 10, 20, 20} and {-5, -5, 0, 0} only meet its corners and do not count.
    struct {
        RECT rc;
        BOOL in;
    } rects[] = {
        {{9, 9, 20, 20}, TRUE},  {{10, 10, 20, 20}, FALSE}, {{20, 20, 9, 9}, TRUE},  // inverted: normalised
        {{5, 5, 5, 8}, TRUE},                                                      // a line across it counts
        {{-5, -5, 0, 0}, FALSE},
    };
    for (const auto &c : rects) EXPECT_EQ(RectInRegion(r1, &c.rc), c.in) << c.rc.left << "," << c.rc.top;
    EXPECT_FALSE(RectInRegion(r1, nullptr));  // a page fault on the platform
    EXPECT_TRUE(EqualRgn(r1, same));
    EXPECT_FALSE(EqualRgn(r1, other));
    EXPECT_TRUE(EqualRgn(empty1, empty2));
    EXPECT_TRUE(EqualRgn(r1, r1));
    EXPECT_TRUE(BoxIs(empty1, NULLREGION, {0, 0, 0, 0}));
    for (HRGN r : {r1, same, other, empty1, empty2}) DeleteObject(r);
}

TEST(Region, BadDeletedAndWrongTypeHandlesAreRefused) {
    LeakGuard guard;
    HRGN ok = CreateRectRgn(0, 0, 5, 5);
    HRGN deleted = CreateRectRgn(0, 0, 5, 5);
    DeleteObject(deleted);
    HBRUSH brush = CreateSolidBrush(0);
    RECT q{-7, -7, -7, -7}, probe{0, 0, 1, 1};
    // Four ways for a handle to be wrong: made up, already deleted, a live object of another type,
    // and null. The cast on nullptr is needed because the braced list must deduce one element
    // type, HRGN.
    for (HRGN bad : {kBadRgn, deleted, reinterpret_cast<HRGN>(brush), static_cast<HRGN>(nullptr)}) {
        EXPECT_EQ(GetRgnBox(bad, &q), ERROR);
        // The bad handle is tried as the source and then as the destination, since CombineRgn has
        // to check both. The good region is the destination of the first call, so the box check
        // after the loop shows that a refusal leaves it alone.
        EXPECT_EQ(CombineRgn(ok, bad, nullptr, RGN_COPY), ERROR);
        EXPECT_EQ(CombineRgn(bad, ok, nullptr, RGN_COPY), ERROR);
        EXPECT_EQ(OffsetRgn(bad, 1, 1), ERROR);
        EXPECT_FALSE(PtInRegion(bad, 1, 1));
        EXPECT_FALSE(RectInRegion(bad, &probe));
        EXPECT_FALSE(EqualRgn(ok, bad));
        EXPECT_FALSE(SetRectRgn(bad, 0, 0, 1, 1));
    }
    // All four failed GetRgnBox calls were handed this rectangle, so an untouched marker means
    // none of them wrote to it.
    EXPECT_EQ(q.left, -7);
    EXPECT_TRUE(BoxIs(ok, SIMPLEREGION, {0, 0, 5, 5}));
    DeleteObject(ok);
    DeleteObject(brush);
}

// Row 0 filled by FillRgn, row 1 by PaintRgn, on a surface whose left half is black.
std::string MixedFill(int rop2) {
    Surface s(8, 2);
    RECT half{0, 0, 4, 2};
    FillRect(s.dc, &half, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetROP2(s.dc, rop2);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Columns 2 to 5 straddle the edge between black and white at column 4, so each row shows the
    // mix over both: two pixels on black, then two on white.
    HRGN r = CreateRectRgn(2, 0, 6, 1);
    EXPECT_TRUE(FillRgn(s.dc, r, red));
    HGDIOBJ old = SelectObject(s.dc, red);
    OffsetRgn(r, 0, 1);
    EXPECT_TRUE(PaintRgn(s.dc, r));
    // The brush has to leave the DC before it is deleted, as GDI objects should not be deleted
    // while selected.
    SelectObject(s.dc, old);
    DeleteObject(r);
    DeleteObject(red);
    return s.ascii();
}

TEST(PaintRgn, FillAndPaintUseTheMixMode) {
    LeakGuard guard;
    EXPECT_EQ(MixedFill(R2_COPYPEN), Art({"##aaaa..", "##aaaa.."}));
    // Red XOR black is red, red XOR white is cyan. Below, R2_NOT ignores the brush and inverts the
    // four pixels, R2_NOP changes nothing, and R2_MASKPEN keeps black black and turns white red.
    EXPECT_EQ(MixedFill(R2_XORPEN), Art({"##aabb..", "##aabb.."}));  // a = red, b = cyan
    EXPECT_EQ(MixedFill(R2_NOT), Art({"##..##..", "##..##.."}));
    EXPECT_EQ(MixedFill(R2_NOP), Art({"####....", "####...."}));
    EXPECT_EQ(MixedFill(R2_MASKPEN), Art({"####aa..", "####aa.."}));
}

TEST(PaintRgn, SelectedBrushNullBrushAndClip) {
    LeakGuard guard;
    Surface s(8, 3, RGB(0, 0, 0));
    HRGN r = CreateRectRgn(1, 0, 7, 3);
    EXPECT_TRUE(PaintRgn(s.dc, r));  // the default brush is white
    // A null brush succeeds but paints nothing, so the white from the call before it must survive.
    HGDIOBJ old = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(PaintRgn(s.dc, r));
    SelectObject(s.dc, old);
    EXPECT_EQ(s.ascii(), Art({"#......#", "#......#", "#......#"}));

    Surface c(8, 3);
    // The clip allows columns 0 to 3 of rows 1 and 2. The region spans columns 1 to 6 of all three
    // rows, so only columns 1 to 3 of the lower two rows turn black.
    IntersectClipRect(c.dc, 0, 1, 4, 3);
    EXPECT_TRUE(FillRgn(c.dc, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(c.ascii(), Art({"........", ".###....", ".###...."}));
    HGDIOBJ cold = SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    // After the move the region reaches columns 2 to 7, of which the clip lets through 2 and 3,
    // already black. The picture must stay the same; a paint that ignored the clip would blacken
    // columns 4 to 7.
    OffsetRgn(r, 1, 0);
    EXPECT_TRUE(PaintRgn(c.dc, r));
    SelectObject(c.dc, cold);
    EXPECT_EQ(c.ascii(), Art({"........", ".###....", ".###...."}));
    DeleteObject(r);
}

TEST(PaintRgn, BadInput) {
    LeakGuard guard;
    Surface s(4, 4);
    HRGN r = CreateRectRgn(0, 0, 2, 2), empty = CreateRectRgn(0, 0, 0, 0);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    EXPECT_FALSE(FillRgn(s.dc, kBadRgn, red));
    EXPECT_FALSE(FillRgn(s.dc, r, kBadBrush));
    EXPECT_FALSE(FillRgn(kBadDc, r, red));
    EXPECT_FALSE(PaintRgn(s.dc, kBadRgn));
    EXPECT_FALSE(PaintRgn(kBadDc, r));
    EXPECT_FALSE(FrameRgn(s.dc, kBadRgn, red, 1, 1));
    EXPECT_FALSE(FrameRgn(s.dc, r, kBadBrush, 1, 1));
    EXPECT_FALSE(FrameRgn(kBadDc, r, red, 1, 1));
    EXPECT_TRUE(FillRgn(s.dc, empty, red));
    EXPECT_TRUE(PaintRgn(s.dc, empty));
    EXPECT_FALSE(FrameRgn(s.dc, empty, red, 1, 1));  // framing nothing fails
    // One look at the end covers every call above: neither the refused calls nor the empty region
    // may have touched a pixel.
    EXPECT_EQ(s.ascii(), Art({"....", "....", "....", "...."}));
    // Surfaces with nothing to draw on succeed without drawing.
    HDC fresh = CreateCompatibleDC(nullptr);
    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_TRUE(FillRgn(fresh, r, red));
    EXPECT_TRUE(FillRgn(display, r, red));
    DeleteDC(fresh);
    DeleteDC(display);
    DeleteObject(r);
    DeleteObject(empty);
    DeleteObject(red);
}

// Frames a region 8 columns wide and 6 rows high on a 10 x 8 surface. The first size is the
// thickness of the left and right edges, the second that of the top and bottom ones.
std::string FramedRect(int w, int h) {
    Surface s(10, 8);
    HRGN r = CreateRectRgn(1, 1, 9, 7);
    EXPECT_TRUE(FrameRgn(s.dc, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), w, h));
    DeleteObject(r);
    return s.ascii();
}

TEST(FrameRgn, RectangleFramesOfEverySize) {
    LeakGuard guard;
    const std::string thin = Art({"..........", ".########.", ".#......#.", ".#......#.", ".#......#.", ".#......#.",
                                  ".########.", ".........."});
    const std::string wide = Art({"..........", ".########.", ".##....##.", ".##....##.", ".##....##.", ".##....##.",
                                  ".########.", ".........."});
    const std::string solid = Art({"..........", ".########.", ".########.", ".########.", ".########.",
                                   ".########.", ".########.", ".........."});
    EXPECT_EQ(FramedRect(1, 1), thin);
    EXPECT_EQ(FramedRect(-1, -1), thin);  // negative sizes frame as their size
    EXPECT_EQ(FramedRect(2, 1), wide);
    EXPECT_EQ(FramedRect(-2, 1), wide);
    // Three rows from the top and three from the bottom use up all six rows, so nothing is left
    // inside. At 5 x 5 the two sides overlap, 10 columns against 8, with the same result.
    EXPECT_EQ(FramedRect(1, 3), solid);
    EXPECT_EQ(FramedRect(5, 5), solid);
    // A zero size draws no edge in that direction yet the call still succeeds; with 0 and 1 only
    // the top and bottom rows appear.
    EXPECT_EQ(FramedRect(0, 0), Art({"..........", "..........", "..........", "..........", "..........",
                                     "..........", "..........", ".........."}));
    EXPECT_EQ(FramedRect(0, 1), Art({"..........", ".########.", "..........", "..........", "..........",
                                     "..........", ".########.", ".........."}));
    // The size of INT_MIN is 2147483648, which an int can't hold, so it must not be negated as
    // one; it has to act as a very thick frame and fill the region.
    EXPECT_EQ(FramedRect(INT_MIN, 1), solid);
    // A region spanning the whole plane framed as wide as the plane: nothing stays inside.
    Surface s(6, 4);
    // Moved right by 2^31 the region starts at 0, and moved left by 2^31 it ends at -1, so the two
    // copies share nothing. If those moves wrapped at 32 bits, part of the rows could wrongly
    // count as inside.
    HRGN plane = CreateRectRgn(INT_MIN, 1, INT_MAX, 3);
    EXPECT_TRUE(FrameRgn(s.dc, plane, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), INT_MIN, 0));
    EXPECT_EQ(s.ascii(), Art({"......", "######", "######", "......"}));
    DeleteObject(plane);
}

TEST(FrameRgn, EllipseLShapePiecesAndMixMode) {
    LeakGuard guard;
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    {
        Surface s(14, 12);
        HRGN e = CreateEllipticRgn(1, 1, 13, 11);
        // Frame thickness follows the curve through straight moves only. In row 3, column 3 is
        // framed because row 1, two rows up, begins at column 4; column 4 itself has region on all
        // four sides at that distance and stays clear.
        FrameRgn(s.dc, e, black, 1, 2);
        EXPECT_EQ(s.ascii(), Art({"..............", "....#####.....", "...#######....", "..##.....##...",
                                  ".##.......##..", ".#.........#..", ".##.......##..", "..##.....##...",
                                  "...#######....", "....#####.....", "..............", ".............."}));
        DeleteObject(e);
    }
    {
        Surface s(10, 10);
        // The two rectangles overlap in rows 6 to 8. The frame must follow the outline of the
        // union with no seam at the join, and pixel (3, 6) stays clear although its diagonal
        // neighbour (4, 5) is outside, since diagonals don't count.
        HRGN l = CreateRectRgn(1, 1, 4, 9), foot = CreateRectRgn(1, 6, 9, 9);
        CombineRgn(l, l, foot, RGN_OR);
        FrameRgn(s.dc, l, black, 1, 1);
        EXPECT_EQ(s.ascii(), Art({"..........", ".###......", ".#.#......", ".#.#......", ".#.#......", ".#.#......",
                                  ".#..#####.", ".#......#.", ".########.", ".........."}));
        // The surface is cleared so that the second frame is not judged on top of the first. At
        // thickness 2 the three-column stem has no inside left and fills up.
        s.fill(RGB(255, 255, 255));
        FrameRgn(s.dc, l, black, 2, 1);
        EXPECT_EQ(s.ascii(), Art({"..........", ".###......", ".###......", ".###......", ".###......", ".###......",
                                  ".##.#####.", ".##....##.", ".########.", ".........."}));
        DeleteObject(l);
        DeleteObject(foot);
    }
    {
        // Only what survives moving the region by exactly w across (or h up or down) is
        // inside: the pixels one and two columns beside a one-pixel hole are not framed
        // (tests/platform/probes/region_frame_hole.cpp).
        Surface s(12, 8);
        // The hole is column 5, rows 3 and 4. At a distance of 3 it claims columns 2 and 8, which
        // the side frames cover already, and one row up and down it claims column 5, the lone
        // pixels in rows 2 and 5.
        HRGN r = CreateRectRgn(1, 1, 11, 7), hole = CreateRectRgn(5, 3, 6, 5);
        CombineRgn(r, r, hole, RGN_DIFF);
        FrameRgn(s.dc, r, black, 3, 1);
        EXPECT_EQ(s.ascii(), Art({"............", ".##########.", ".###.#..###.", ".###....###.", ".###....###.",
                                  ".###.#..###.", ".##########.", "............"}));
        DeleteObject(r);
        DeleteObject(hole);
    }
    {
        // The frame follows the region's own edges, also where they lie off the surface.
        Surface s(10, 6);
        // The outer edges lie at columns -2 and 11, outside the 10-column surface. Columns 0 and 9
        // must stay clear in the middle rows; cutting the region to the surface before framing
        // would draw false edges there.
        HRGN p = CreateRectRgn(-2, 1, 4, 5), q = CreateRectRgn(6, 1, 12, 5);
        CombineRgn(p, p, q, RGN_OR);
        FrameRgn(s.dc, p, black, 1, 1);
        EXPECT_EQ(s.ascii(), Art({"..........", "####..####", "...#..#...", "...#..#...", "####..####", ".........."}));
        DeleteObject(p);
        DeleteObject(q);
    }
    {
        Surface s(10, 6);
        RECT half{0, 0, 5, 6};
        FillRect(s.dc, &half, black);
        SetROP2(s.dc, R2_XORPEN);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        HRGN z = CreateRectRgn(1, 1, 9, 5);
        FrameRgn(s.dc, z, red, 2, 1);
        // Red shows over the black half and cyan over the white one. The corners, where side and
        // top edges meet, are mixed once like the rest: a second XOR there would bring back the
        // original colour.
        EXPECT_EQ(s.ascii(), Art({"#####.....", "#aaaabbbb.", "#aa##..bb.", "#aa##..bb.", "#aaaabbbb.", "#####....."}));
        DeleteObject(z);
        DeleteObject(red);
    }
}

}  // namespace
