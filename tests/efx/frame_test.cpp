// The bevelled frame: its three bands as the platform draws them, the rectangle written
// back, the flag checks, a null surface, brushes that cannot be made, and rectangles and
// widths at the 32-bit limits. Pictures from tests/platform/probes/fill_gradients.cpp.
#include "support.h"

#include "gdi/faults.h"

#include <zefx/fills.h>

#include <chrono>
#include <climits>
#include <string>

namespace {

using namespace zefx::test;

constexpr COLORREF kYellow = RGB(255, 255, 0), kBlack = RGB(0, 0, 0), kBlue = RGB(0, 0, 255);
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

struct Widths {
    uint32_t middle, inner, outer;
};

// Outer yellow over black, middle blue, inner red over green.
int32_t Frame(HDC hdc, RECT *r, uint32_t flags, Widths w) {
    return Z_EfxDrawFrame(hdc, r, flags, w.middle, kBlue, w.inner, kRed, kGreen, w.outer, kYellow, kBlack);
}

bool Same(const RECT &a, const RECT &b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(DrawFrame, DrawsTheThreeBandsThePlatformDraws) {
    struct PictureCase {
        const char *name;
        int surfaceW, surfaceH;
        RECT rect;
        uint32_t flags;
        Widths widths;
        RECT written;
        std::string picture;
    };
    const PictureCase cases[] = {
        // Yellow 'a' over black, blue 'b', red 'c' over green 'd': every ring's top-right
        // and bottom-left corners take the bottom-right colour.
        {"raised", 22, 22, {1, 1, 21, 21}, EFX_FRAME_WRITE_BACK, {2, 3, 1}, {7, 7, 15, 15},
         Art({"......................", ".aaaaaaaaaaaaaaaaaaa#.", ".abbbbbbbbbbbbbbbbbb#.", ".abbbbbbbbbbbbbbbbbb#.",
              ".abbcccccccccccccdbb#.", ".abbccccccccccccddbb#.", ".abbcccccccccccdddbb#.", ".abbccc........dddbb#.",
              ".abbccc........dddbb#.", ".abbccc........dddbb#.", ".abbccc........dddbb#.", ".abbccc........dddbb#.",
              ".abbccc........dddbb#.", ".abbccc........dddbb#.", ".abbccc........dddbb#.", ".abbccddddddddddddbb#.",
              ".abbcdddddddddddddbb#.", ".abbddddddddddddddbb#.", ".abbbbbbbbbbbbbbbbbb#.", ".abbbbbbbbbbbbbbbbbb#.",
              ".####################.", "......................"})},
        // 0x11 swaps both bevelled bands: black over yellow, green 'c' over red 'd'.
        {"sunken", 12, 10, {1, 1, 11, 9}, EFX_FRAME_WRITE_BACK | EFX_FRAME_SWAP_INNER | EFX_FRAME_SWAP_OUTER,
         {1, 1, 1}, {4, 4, 8, 6},
         Art({"............", ".#########a.", ".#bbbbbbbba.", ".#bcccccdba.", ".#bc....dba.", ".#bc....dba.",
              ".#bddddddba.", ".#bbbbbbbba.", ".aaaaaaaaaa.", "............"})},
        // The inner band is wider than what is left: it stops at the centre, and the
        // rectangle written back is inverted as the rectangle arithmetic leaves it.
        {"past the centre", 9, 7, {1, 1, 8, 6}, EFX_FRAME_WRITE_BACK, {1, 4, 1}, {7, 7, 2, 0},
         Art({".........", ".aaaaaa#.", ".abbbbb#.", ".abcccb#.", ".abbbbb#.", ".#######.", "........."})},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(c.surfaceW, c.surfaceH);
        auto before = Snapshot(s.dc);
        RECT r = c.rect;
        EXPECT_EQ(Frame(s.dc, &r, c.flags, c.widths), EFX_SUCCESS) << c.name;
        EXPECT_EQ(s.ascii(), c.picture) << c.name;
        EXPECT_TRUE(Same(r, c.written)) << c.name << ": " << r.left << "," << r.top << "," << r.right << ","
                                        << r.bottom;
        EXPECT_TRUE(Snapshot(s.dc) == before) << c.name;
    }
}

TEST(DrawFrame, WritesBackTheInsideRectangleOnlyWhenAsked) {
    struct WriteCase {
        const char *name;
        HDC hdc;  // null: nothing is drawn, the rectangle is still worked out
        uint32_t flags;
        Widths widths;
        RECT written;
    };
    Surface s(24, 24);
    const WriteCase cases[] = {
        {"widths 2, 3 and 1", s.dc, EFX_FRAME_WRITE_BACK, {2, 3, 1}, {6, 6, 14, 14}},
        {"no bands", s.dc, EFX_FRAME_WRITE_BACK, {0, 0, 0}, {0, 0, 20, 20}},
        {"not asked", s.dc, 0, {2, 3, 1}, {0, 0, 20, 20}},
        {"higher bits ignored", s.dc, 0x200, {2, 3, 1}, {0, 0, 20, 20}},
        {"write back among ignored bits", s.dc, 0xFFFFFF00, {2, 3, 1}, {6, 6, 14, 14}},
        {"null surface", nullptr, EFX_FRAME_WRITE_BACK, {2, 3, 1}, {6, 6, 14, 14}},
        {"too wide", nullptr, EFX_FRAME_WRITE_BACK, {5, 4, 3}, {12, 12, 8, 8}},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        RECT r{0, 0, 20, 20};
        EXPECT_EQ(Frame(c.hdc, &r, c.flags, c.widths), EFX_SUCCESS) << c.name;
        EXPECT_TRUE(Same(r, c.written)) << c.name;
    }
    // No bands draw nothing.
    Surface clean(24, 24);
    RECT r{0, 0, 20, 20};
    EXPECT_EQ(Frame(clean.dc, &r, EFX_FRAME_WRITE_BACK, {0, 0, 0}), EFX_SUCCESS);
    EXPECT_EQ(clean.ascii(), Surface(24, 24).ascii());
}

TEST(DrawFrame, RefusesUnknownFlagsAndAMissingRectangleBeforeDrawing) {
    LeakGuard guard;
    Surface s(8, 8);
    const HDC gone = zefx::test::DeletedSurface();
    struct BadCase {
        const char *name;
        HDC hdc;
        uint32_t flags;
    };
    const BadCase cases[] = {
        {"inner nibble 2", s.dc, 0x102}, {"inner nibble 15", s.dc, 0x10F}, {"outer nibble 2", s.dc, 0x120},
        {"outer nibble 15", s.dc, 0x1F0}, {"both", s.dc, 0x122},          {"deleted surface", gone, 0x100},
    };
    for (const auto &c : cases) {
        RECT r{0, 0, 8, 8};
        EXPECT_EQ(Frame(c.hdc, &r, c.flags, {1, 1, 1}), EFX_ERR_PARAMETER) << c.name;
        EXPECT_TRUE(Same(r, RECT{0, 0, 8, 8})) << c.name;
        EXPECT_EQ(s.ascii(), Surface(8, 8).ascii()) << c.name;
    }
    EXPECT_EQ(Frame(s.dc, nullptr, 0, {1, 1, 1}), EFX_ERR_PARAMETER);
}

TEST(DrawFrame, EmptyRectanglesDrawNothingAndStillShrink) {
    LeakGuard guard;
    Surface s(8, 8);
    RECT r{6, 2, 2, 6};  // right left of left
    EXPECT_EQ(Frame(s.dc, &r, EFX_FRAME_WRITE_BACK, {1, 1, 1}), EFX_SUCCESS);
    EXPECT_TRUE(Same(r, RECT{9, 5, -1, 3}));
    EXPECT_EQ(s.ascii(), Surface(8, 8).ascii());
}

TEST(DrawFrame, ABrushThatCannotBeMadeIsReportedNotPaintedOver) {
    namespace faults = zefx::gdi::faults;
    // Two brushes a ring; failing any of the first ring's leaves the surface as it was.
    // Failing one in a later ring keeps the rings before.
    struct FailCase {
        uint32_t creation;
        std::string picture;
    };
    const FailCase cases[] = {
        {1, Art({"......", "......", "......", "......", "......", "......"})},
        {2, Art({"......", "......", "......", "......", "......", "......"})},
        {3, Art({"aaaaa#", "a....#", "a....#", "a....#", "a....#", "######"})},
        {6, Art({"aaaaa#", "abbbb#", "ab..b#", "ab..b#", "abbbb#", "######"})},
    };
    for (const auto &c : cases) {
        uint32_t n = c.creation;
        LeakGuard guard;
        Surface s(6, 6);
        HGDIOBJ old = SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        auto before = Snapshot(s.dc);
        RECT r{0, 0, 6, 6};
        faults::FailNthCreation(n);
        int32_t result = Frame(s.dc, &r, EFX_FRAME_WRITE_BACK, {1, 1, 1});
        faults::FailNthCreation(0);
        EXPECT_EQ(result, EFX_ERR_RESOURCE) << n;
        EXPECT_TRUE(Same(r, RECT{0, 0, 6, 6})) << n;  // not written on failure
        EXPECT_TRUE(Snapshot(s.dc) == before) << n;
        EXPECT_EQ(s.ascii(), c.picture) << n;
        SelectObject(s.dc, old);
    }
}

TEST(DrawFrame, HugeRectanglesAndWidthsEndQuickly) {
    // Rings the surface cannot show are not drawn: four billion rings of a rectangle
    // covering the 32-bit plane finish at once.
    auto start = std::chrono::steady_clock::now();
    LeakGuard guard;
    Surface s(6, 4);
    auto before = Snapshot(s.dc);
    RECT r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(Frame(s.dc, &r, 0, {UINT32_MAX, UINT32_MAX, UINT32_MAX}), EFX_SUCCESS);
    // Every ring lies in the outer band. The plane's centre is at (-0.5, -0.5), so the
    // surface meets only the right columns and bottom rows of its innermost rings.
    EXPECT_EQ(s.ascii(), Art({"######", "######", "######", "######"}));
    EXPECT_TRUE(Snapshot(s.dc) == before);
    // A frame reaching in from far up and left: only its last rings are on the surface.
    Surface t(6, 6);
    RECT off{-1000000, -1000000, 3, 3};
    EXPECT_EQ(Frame(t.dc, &off, 0, {0, 0, 1000000}), EFX_SUCCESS);
    EXPECT_EQ(t.ascii(), Art({"###...", "###...", "###...", "......", "......", "......"}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace

namespace {

// A frame partly off a small surface shows what the same frame shows there when drawn
// whole on a large one: leaving out the rings the surface cannot show changes nothing.
TEST(DrawFrame, PartlyShownFramesMatchTheWholeFrame) {
    for (int dy = -9; dy <= 7; dy += 2)
        for (int dx = -11; dx <= 7; dx += 3) {
            Surface small(7, 5), large(40, 40);
            RECT a{dx, dy, dx + 12, dy + 9}, b{20 + dx, 20 + dy, 20 + dx + 12, 20 + dy + 9};
            ASSERT_EQ(Frame(small.dc, &a, 0, {2, 1, 3}), EFX_SUCCESS);
            ASSERT_EQ(Frame(large.dc, &b, 0, {2, 1, 3}), EFX_SUCCESS);
            for (int y = 0; y < 5; y++)
                for (int x = 0; x < 7; x++)
                    ASSERT_EQ(small.px(x, y), large.px(20 + x, 20 + y)) << dx << "," << dy << " at " << x << "," << y;
        }
}

}  // namespace
