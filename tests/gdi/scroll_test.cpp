// ScrollDC: which pixels move, and the update rectangle and region, against what the platform
// showed in tests/platform/probes/scroll_cases.cpp and scroll_cases2.cpp.
#include "support.h"

#include <climits>

namespace {

using namespace zefx::test;

// Scrolls small surfaces and compares the outcome with pictures drawn in text, one character a
// pixel. The helper numbers the pixels of a fresh surface, applies the optional clip, calls
// ScrollDC once and turns the moved pixels, the update region and the update rectangle into an
// Outcome that a table of cases is checked against. The remaining tests call ScrollDC directly for
// optional or invalid handles, contexts without a picture to move, one-bit pixels and offsets at
// the ends of the int range. Output rectangles and regions start with values no correct call would
// leave, so an output that was never written shows up as a failure.
constexpr int kW = 8, kH = 6;

struct Outcome {
    BOOL ok;
    std::string pixels;  // '.' kept its own pixel, 'm' holds the one (dx, dy) back, '?' other
    std::string update;  // '#' inside the update region
    int kind;            // of the update region
    RECT rect;           // the update rectangle
};

// Pixel (x, y) of an 8x6 surface starts as y * 16 + x.
Outcome Scroll(int dx, int dy, const RECT *scroll, const RECT *clip, const RECT *dcClip) {
    // A new surface for each call keeps one case's moved pixels out of the next.
    Surface s(kW, kH);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) s.bits[y * kW + x] = static_cast<uint32_t>(y * 16 + x);
    if (dcClip) IntersectClipRect(s.dc, dcClip->left, dcClip->top, dcClip->right, dcClip->bottom);
    // Starts as a one-pixel box far off the surface. If ScrollDC left it alone, the picture would
    // show no '#', but the kind would still be SIMPLEREGION instead of the expected NULLREGION.
    HRGN update = CreateRectRgn(100, 100, 101, 101);
    Outcome o{};
    // Marks the rectangle as unwritten; an empty result must come back as exactly {0, 0, 0, 0}.
    o.rect = RECT{-7, -7, -7, -7};
    o.ok = ScrollDC(s.dc, dx, dy, scroll, clip, update, &o.rect);
    RECT box;
    o.kind = GetRgnBox(update, &box);
    for (int y = 0; y < kH; y++) {
        for (int x = 0; x < kW; x++) {
            uint32_t v = s.px(x, y);
            // The unchanged test comes first, so a scroll by (0, 0), where both values agree,
            // reads as '.' throughout. Rows are 16 apart but only 8 wide, which keeps values
            // distinct: after a move of 2 to the right, pixel (3, 1) holds 1 * 16 + 1 = 17 and
            // reads 'm'. Negative origins wrap in the unsigned cast, which is harmless as only
            // equality is tested.
            o.pixels += v == static_cast<uint32_t>(y * 16 + x)                   ? '.'
                        : v == static_cast<uint32_t>((y - dy) * 16 + (x - dx)) ? 'm'
                                                                                 : '?';
            o.update += PtInRegion(update, x, y) ? '#' : '.';
        }
        o.pixels += '\n';
        o.update += '\n';
    }
    // The region never reaches outside the surface.
    EXPECT_FALSE(PtInRegion(update, -1, 0) || PtInRegion(update, kW, 0) || PtInRegion(update, 0, kH));
    DeleteObject(update);
    return o;
}

// RECT has no equality operator. Edges are compared exactly, so two empty rectangles with
// different coordinates are not the same.
bool SameRect(const RECT &a, const RECT &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Scroll, MovesPixelsAndReportsTheUncoveredPart) {
    LeakGuard guard;
    // Right and bottom edges are exclusive: sc covers columns 1 to 6 and rows 1 to 4, leaving a
    // border one pixel wide in which a block landing outside its own rectangle can be seen.
    const RECT sc{1, 1, 7, 5}, clipLeft{0, 0, 5, 6}, inner{2, 2, 6, 4}, clipRight{2, 1, 8, 5}, all{0, 0, 8, 6},
        beyond{-4, -4, 20, 20}, dcClip{0, 0, 6, 4};
    struct Case {
        const char *name;
        int dx, dy;
        const RECT *scroll, *clip, *dcClip;
        std::string pixels, update;
        int kind;
        RECT rect;
    };
    // Serves both pictures: no pixel changed, or an empty update region.
    const std::string none = Art({"........", "........", "........", "........", "........", "........"});
    // The block is the scroll rectangle cut by the clips and the surface; it is shifted and cut
    // again, and the update is the block minus where it landed. For "diagonal, scroll and clip"
    // the block is {2, 2, 6, 4}, shifted to {3, 3, 7, 5} and cut to {3, 3, 6, 4}, leaving an L of
    // row 2 and one pixel of row 3. A clip region in the context does not by itself cause a
    // report; a scroll or clip rectangle has to be passed.
    const Case cases[] = {
        // Without either rectangle the whole surface moves and nothing is reported.
        {"right 2", 2, 0, nullptr, nullptr, nullptr,
         Art({"..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm"}), none, NULLREGION, {0, 0, 0, 0}},
        {"up-left", -1, -2, nullptr, nullptr, nullptr,
         Art({"mmmmmmm.", "mmmmmmm.", "mmmmmmm.", "mmmmmmm.", "........", "........"}), none, NULLREGION, {0, 0, 0, 0}},
        {"more than the surface", 10, 0, nullptr, nullptr, nullptr, none, none, NULLREGION, {0, 0, 0, 0}},
        // The whole surface named explicitly reports the strip it uncovered.
        {"right 2, scroll all", 2, 0, &all, nullptr, nullptr,
         Art({"..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm"}),
         Art({"##......", "##......", "##......", "##......", "##......", "##......"}), SIMPLEREGION, {0, 0, 2, 6}},
        {"right 2, scroll beyond the surface", 2, 0, &beyond, nullptr, nullptr,
         Art({"..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm", "..mmmmmm"}),
         Art({"##......", "##......", "##......", "##......", "##......", "##......"}), SIMPLEREGION, {0, 0, 2, 6}},
        // A scroll rectangle alone: the block lands wherever it goes, even outside it.
        {"right 2, scroll rect", 2, 0, &sc, nullptr, nullptr,
         Art({"........", "...mmmmm", "...mmmmm", "...mmmmm", "...mmmmm", "........"}),
         Art({"........", ".##.....", ".##.....", ".##.....", ".##.....", "........"}), SIMPLEREGION, {1, 1, 3, 5}},
        {"left 2, scroll rect", -2, 0, &sc, nullptr, nullptr,
         Art({"........", "mmmmm...", "mmmmm...", "mmmmm...", "mmmmm...", "........"}),
         Art({"........", ".....##.", ".....##.", ".....##.", ".....##.", "........"}), SIMPLEREGION, {5, 1, 7, 5}},
        {"up 1, scroll rect", 0, -1, &sc, nullptr, nullptr,
         Art({".mmmmmm.", ".mmmmmm.", ".mmmmmm.", ".mmmmmm.", "........", "........"}),
         Art({"........", "........", "........", "........", ".######.", "........"}), SIMPLEREGION, {1, 4, 7, 5}},
        {"right 7, more than the rect", 7, 0, &sc, nullptr, nullptr, none,
         Art({"........", ".######.", ".######.", ".######.", ".######.", "........"}), SIMPLEREGION, {1, 1, 7, 5}},
        {"zero, scroll rect", 0, 0, &sc, nullptr, nullptr, none, none, NULLREGION, {0, 0, 0, 0}},
        // A clip rectangle cuts both the block and where it lands.
        {"right 2, clip rect", 2, 0, nullptr, &clipLeft, nullptr,
         Art({"..mmm...", "..mmm...", "..mmm...", "..mmm...", "..mmm...", "..mmm..."}),
         Art({"##......", "##......", "##......", "##......", "##......", "##......"}), SIMPLEREGION, {0, 0, 2, 6}},
        {"right 2, clip = scroll", 2, 0, &sc, &sc, nullptr,
         Art({"........", "...mmmm.", "...mmmm.", "...mmmm.", "...mmmm.", "........"}),
         Art({"........", ".##.....", ".##.....", ".##.....", ".##.....", "........"}), SIMPLEREGION, {1, 1, 3, 5}},
        {"diagonal, scroll and clip", 1, 1, &sc, &inner, nullptr,
         Art({"........", "........", "........", "...mmm..", "........", "........"}),
         Art({"........", "........", "..####..", "..#.....", "........", "........"}), COMPLEXREGION, {2, 2, 6, 4}},
        {"diagonal back, scroll and clip", -1, 1, &sc, &clipRight, nullptr,
         Art({"........", "........", "..mmmm..", "..mmmm..", "..mmmm..", "........"}),
         Art({"........", "..#####.", "......#.", "......#.", "......#.", "........"}), COMPLEXREGION, {2, 1, 7, 5}},
        // The surface's clip region cuts the block and where it lands, like a clip rectangle.
        {"right 2, clip region", 2, 0, nullptr, nullptr, &dcClip,
         Art({"..mmmm..", "..mmmm..", "..mmmm..", "..mmmm..", "........", "........"}), none, NULLREGION, {0, 0, 0, 0}},
        {"diagonal, clip region and scroll", 1, 1, &sc, nullptr, &dcClip,
         Art({"........", "........", "..mmmm..", "..mmmm..", "........", "........"}),
         Art({"........", ".#####..", ".#......", ".#......", "........", "........"}), COMPLEXREGION, {1, 1, 6, 4}},
        {"up-left, clip region, scroll all", -1, -1, &all, nullptr, &dcClip,
         Art({"mmmmm...", "mmmmm...", "mmmmm...", "........", "........", "........"}),
         Art({".....#..", ".....#..", ".....#..", "######..", "........", "........"}), COMPLEXREGION, {0, 0, 6, 4}},
    };
    for (const Case &c : cases) {
        Outcome o = Scroll(c.dx, c.dy, c.scroll, c.clip, c.dcClip);
        EXPECT_TRUE(o.ok) << c.name;
        EXPECT_EQ(o.pixels, c.pixels) << c.name;
        EXPECT_EQ(o.update, c.update) << c.name;
        // The kind tells a plain strip from an L-shaped remainder, which the bounding rectangle
        // alone cannot.
        EXPECT_EQ(o.kind, c.kind) << c.name;
        EXPECT_TRUE(SameRect(o.rect, c.rect)) << c.name << ": " << o.rect.left << "," << o.rect.top << ","
                                              << o.rect.right << "," << o.rect.bottom;
    }
}

TEST(Scroll, OutputsAreOptionalAndBadOnesIgnored) {
    LeakGuard guard;
    Surface s(4, 4);
    // Each pixel holds y * 4 + x, so (1, 1) is 5.
    for (int i = 0; i < 16; i++) s.bits[i] = static_cast<uint32_t>(i);
    auto before = Snapshot(s.dc);
    const RECT sc{1, 1, 7, 5};
    EXPECT_TRUE(ScrollDC(s.dc, 1, 0, &sc, nullptr, nullptr, nullptr));
    EXPECT_EQ(s.px(2, 1), 5u);  // moved from (1, 1)
    RECT r{-7, -7, -7, -7};
    EXPECT_TRUE(ScrollDC(s.dc, 1, 0, &sc, nullptr, nullptr, &r));
    // The block {1, 1, 4, 4} lands on {2, 1, 4, 4} after the cut, leaving column 1 uncovered.
    EXPECT_TRUE(SameRect(r, RECT{1, 1, 2, 4}));  // the block is cut to the 4x4 surface
    // A deleted region and, below, a brush passed as a region: the scroll still succeeds, since a
    // bad update handle does not fail the call.
    HRGN gone = CreateRectRgn(0, 0, 1, 1);
    DeleteObject(gone);
    EXPECT_TRUE(ScrollDC(s.dc, 1, 0, &sc, nullptr, gone, nullptr));
    EXPECT_TRUE(ScrollDC(s.dc, 1, 0, &sc, nullptr, reinterpret_cast<HRGN>(GetStockObject(BLACK_BRUSH)), nullptr));
    // The scrolls have moved pixels by now, so what must match is the context's state, not its
    // picture.
    EXPECT_TRUE(Snapshot(s.dc) == before);

    // Unlike the update handle, the context must be valid: null, a made-up value and a bitmap's
    // handle each return FALSE.
    EXPECT_FALSE(ScrollDC(nullptr, 1, 0, &sc, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ScrollDC(reinterpret_cast<HDC>(0x12345), 1, 0, &sc, nullptr, nullptr, nullptr));
    EXPECT_FALSE(ScrollDC(reinterpret_cast<HDC>(s.bmp), 1, 0, &sc, nullptr, nullptr, nullptr));
}

TEST(Scroll, SurfacesWithoutPixelsReportNothing) {
    LeakGuard guard;
    const RECT sc{1, 1, 7, 5};
    // Begins non-empty, so the NULLREGION below proves that the call emptied it.
    HRGN update = CreateRectRgn(0, 0, 5, 5);
    for (HDC dc : {CreateDCA("DISPLAY", nullptr, nullptr, nullptr), CreateCompatibleDC(nullptr)}) {
        RECT r{-7, -7, -7, -7};
        EXPECT_TRUE(ScrollDC(dc, 1, 0, &sc, nullptr, update, &r));
        EXPECT_TRUE(SameRect(r, RECT{0, 0, 0, 0}));
        RECT box;
        EXPECT_EQ(GetRgnBox(update, &box), NULLREGION);
        DeleteDC(dc);
    }
    DeleteObject(update);
}

TEST(Scroll, OneBitSurfaceAndMovesNearThe32BitLimits) {
    LeakGuard guard;
    MonoSurface m(8, 2);
    SetPixel(m.dc, 0, 0, RGB(255, 255, 255));
    SetPixel(m.dc, 1, 1, RGB(255, 255, 255));
    ASSERT_TRUE(ScrollDC(m.dc, 3, 0, nullptr, nullptr, nullptr, nullptr));
    // White shows as '.' and black as '#'. The first three columns keep their old pixels, so row
    // 0's white pixel appears both at 0 and, moved, at 3.
    EXPECT_EQ(m.ascii(), Art({".##.####", "#.##.###"}));

    Surface s(8, 6);
    const RECT sc{1, 1, 7, 5};
    // INT_MIN cannot be negated in an int, and adding INT_MAX to an edge of 1 overflows, so
    // offsets like these need wider arithmetic. A move of 9 either way is the ordinary case that
    // already clears the 8x6 surface.
    for (int d : {INT_MIN, INT_MIN + 1, -9, 9, INT_MAX}) {
        RECT r{-7, -7, -7, -7};
        EXPECT_TRUE(ScrollDC(s.dc, d, d, &sc, nullptr, nullptr, &r)) << d;
        EXPECT_TRUE(SameRect(r, sc)) << d;  // nothing lands on the surface: the whole block is uncovered
        EXPECT_TRUE(ScrollDC(s.dc, d, 0, nullptr, nullptr, nullptr, nullptr)) << d;
    }
    EXPECT_EQ(s.ascii(), Art({"........", "........", "........", "........", "........", "........"}));
    // Its width, INT_MAX - INT_MIN, does not fit in an int either. Cut to the surface it becomes
    // {0, 0, 8, 6}, and the huge move to the right uncovers all of that.
    const RECT huge{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    RECT r{-7, -7, -7, -7};
    EXPECT_TRUE(ScrollDC(s.dc, INT_MAX, 1, &huge, &huge, nullptr, &r));
    EXPECT_TRUE(SameRect(r, RECT{0, 0, 8, 6}));
}

}  // namespace
