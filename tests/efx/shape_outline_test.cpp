// The shape outlines. Expected values were drawn on the platform by the library's own
// DrawShapeOutline in tests/platform/probes/shape_outlines.cpp: the worked examples equal one
// platform figure each, and every shape covers the pixels and box the platform showed.
#include "platform_expected.h"
#include "support.h"

#include "gdi/faults.h"
#include "kernel/faults.h"
#include "shapes/outline.h"

#include <zefx/efx.h>
#include <zefx/shapes.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

namespace {

using namespace zefx::test;

constexpr COLORREF kGrey = RGB(128, 128, 128);

// Draws with a brush and pen selected into the surface, then puts the stock ones back.
void WithTools(const Surface &s, HGDIOBJ brush, HGDIOBJ pen, const std::function<void()> &draw) {
    HGDIOBJ oldBrush = SelectObject(s.dc, brush), oldPen = SelectObject(s.dc, pen);
    int oldMode = SetPolyFillMode(s.dc, WINDING);
    draw();
    SetPolyFillMode(s.dc, oldMode);
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
}

int32_t Outline(HDC dc, uint32_t shape, RECT r) { return DrawShapeOutline(dc, shape, &r, nullptr, &r, 0, 0, 0); }

int Drawn(const Surface &s) {
    int n = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) n += s.px(x, y) != 0xFFFFFF;
    return n;
}

void Polygon(HDC dc, std::vector<POINT> pts) { ::Polygon(dc, pts.data(), static_cast<int>(pts.size())); }

// The worked examples on a 100 x 60 rectangle at (0, 0): the shape is exactly one figure,
// with a null pen and a black brush and with a black pen and a grey brush.
struct Example {
    uint32_t shape;
    std::function<void(HDC)> figure;
    int nullPenPixels, blackPenPixels;  // as the platform drew them
};

TEST(ShapeOutline, WorkedExamplesAreOneFigureEach) {
    const Example examples[] = {
        {1000, [](HDC dc) { Rectangle(dc, 20, 0, 80, 60); }, 3481, 3600},
        {2001, [](HDC dc) { RoundRect(dc, 0, 0, 100, 60, 25, 15); }, 5920, 5920},
        {3000, [](HDC dc) { Polygon(dc, {{0, 0}, {74, 0}, {99, 59}, {25, 59}}); }, 4366, 4500},
        {5000, [](HDC dc) { Polygon(dc, {{24, 30}, {74, 59}, {74, 0}}); }, 1451, 1555},
        {6000,
         [](HDC dc) { Polygon(dc, {{38, 0}, {61, 0}, {79, 18}, {79, 41}, {61, 59}, {38, 59}, {20, 41}, {20, 18}}); },
         2833, 2916},
        {9000,
         [](HDC dc) { Polygon(dc, {{80, 30}, {55, 35}, {50, 60}, {45, 35}, {20, 30}, {45, 25}, {50, 0}, {55, 25}}); },
         600, 701},
        {10000,
         [](HDC dc) {
             Polygon(dc, {{37, 0}, {37, 22}, {0, 22}, {0, 37}, {37, 37}, {37, 59}, {62, 59}, {62, 37}, {99, 37},
                          {99, 22}, {62, 22}, {62, 0}});
         },
         2585, 2744},
        {8001, [](HDC dc) { Pie(dc, 0, 0, 99, 59, 49, 0, 0, 29); }, 1108, 1162},
        // Two points: only the pen draws.
        {6004, [](HDC dc) { Polygon(dc, {{0, 0}, {100, 60}}); }, 0, 101},
    };
    for (const Example &e : examples) {
        for (bool pen : {false, true}) {
            SCOPED_TRACE(testing::Message() << "shape " << e.shape << (pen ? " black pen" : " null pen"));
            Surface mine(104, 64), direct(104, 64);
            LeakGuard guard;
            HBRUSH grey = CreateSolidBrush(kGrey);
            HGDIOBJ brush = pen ? grey : GetStockObject(BLACK_BRUSH);
            HGDIOBJ penObject = GetStockObject(pen ? BLACK_PEN : NULL_PEN);
            WithTools(mine, brush, penObject, [&] { EXPECT_EQ(Outline(mine.dc, e.shape, {0, 0, 100, 60}), 1); });
            WithTools(direct, brush, penObject, [&] { e.figure(direct.dc); });
            DeleteObject(grey);
            EXPECT_EQ(Drawn(mine), pen ? e.blackPenPixels : e.nullPenPixels);
            EXPECT_EQ(mine.ascii(), direct.ascii());
        }
    }
}

// What every shape covers on the 100 x 60 rectangle at (2, 2) with a one-pixel black pen
// and a grey brush, and on a tall 60 x 100 one for the fitted boxes: the number of pixels
// drawn, how many of them the pen drew, and the box they span (relative to the rectangle,
// right and bottom exclusive).
struct Extent {
    uint32_t shape;
    int w, h, pixels, black;
    RECT box;
};

// The extents as tests/platform/probes/shape_outlines.cpp printed them on the platform: its
// "{shape, w, h, pixels, black, {box}}," lines, 79 shapes on the wide rectangle and 9 on the tall one.
std::vector<Extent> RecordedExtents() {
    std::vector<Extent> extents;
    for (const auto &n : zefx::test::PlatformExpectedNumbers("shape_outlines", "{")) {
        if (n.size() != 9) {
            ADD_FAILURE() << "an extent line with " << n.size() << " numbers";
            continue;
        }
        extents.push_back({static_cast<uint32_t>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]), static_cast<int>(n[3]),
                           static_cast<int>(n[4]),
                           {static_cast<LONG>(n[5]), static_cast<LONG>(n[6]), static_cast<LONG>(n[7]), static_cast<LONG>(n[8])}});
    }
    return extents;
}

TEST(ShapeOutline, EveryShapeCoversWhatThePlatformShowed) {
    const std::vector<Extent> extents = RecordedExtents();
    ASSERT_EQ(extents.size(), 88u);
    for (const Extent &e : extents) {
        SCOPED_TRACE(testing::Message() << "shape " << e.shape << " on " << e.w << " x " << e.h);
        Surface s(e.w + 4, e.h + 4);
        HBRUSH grey = CreateSolidBrush(kGrey);
        WithTools(s, grey, GetStockObject(BLACK_PEN), [&] { EXPECT_EQ(Outline(s.dc, e.shape, {2, 2, 2 + e.w, 2 + e.h}), 1); });
        DeleteObject(grey);
        int pixels = 0, black = 0;
        RECT box{s.w, s.h, -1, -1};
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++) {
                uint32_t v = s.px(x, y);
                if (v == 0xFFFFFF) continue;
                pixels++;
                black += v == 0;
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                       std::max<LONG>(box.bottom, y + 1)};
            }
        EXPECT_EQ(pixels, e.pixels);
        EXPECT_EQ(black, e.black);
        RECT expected = e.box;
        OffsetRect(&expected, 2, 2);
        EXPECT_TRUE(EqualRect(&box, &expected)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    }
}

TEST(ShapeOutline, EightyCodesAndNoOthers) {
    std::vector<uint32_t> codes;
    for (uint32_t c = 0; c < 20000; c++)
        if (IsShapeCode(c)) codes.push_back(c);
    std::vector<uint32_t> drawn;
    for (const Extent &e : RecordedExtents())
        if (e.w == 100) drawn.push_back(e.shape);
    drawn.push_back(EFX_SHAPE_REGION);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(codes, drawn);
    EXPECT_FALSE(IsShapeCode(0xFFFFFFFFu));
}

TEST(ShapeOutline, UnknownCodesDrawNothing) {
    for (uint32_t code : {0u, 999u, 1002u, 2002u, 3004u, 4004u, 5012u, 6006u, 7013u, 8013u, 9006u, 10003u, 11015u,
                          12000u, 0xFFFFFFFFu}) {
        Surface s(20, 12);
        LeakGuard guard;
        WithTools(s, GetStockObject(BLACK_BRUSH), GetStockObject(BLACK_PEN),
                  [&] { EXPECT_EQ(Outline(s.dc, code, {0, 0, 20, 12}), 1) << code; });
        EXPECT_EQ(Drawn(s), 0) << code;
    }
}

// Small pictures from the probe: a grey brush and a null pen on 16 x 10 ('a' grey).
TEST(ShapeOutline, SmallShapesAsOnThePlatform) {
    struct Case {
        uint32_t shape;
        std::string art;
    };
    const Case cases[] = {
        {5000, Art({"................", "..........a.....", ".........aa.....", ".......aaaa.....", "......aaaaa.....",
                    "....aaaaaaa.....", "......aaaaa.....", "........aaa.....", "..........a.....", "................"})},
        {6002, Art({"................", ".......aaa......", ".....aaaaaa.....", "...aaaaaaaaa....", "....aaaaaaaa....",
                    "....aaaaaaaa....", "....aaaaaaa.....", ".....aaaaaa.....", ".....aaaaaa.....", "................"})},
        {8006, Art({"........aa......", "........aaaa....", "........aaaaa...", "........aaaaaa..", ".......aaaaaaa..",
                    "........aaaaaa..", "........aaaaa...", "........aaa.....", "................", "................"})},
        {9001, Art({"................", "........a.......", "........a.......", "...aaaaaaaaa....", ".....aaaaaa.....",
                    "......aaaa......", "......aaaa......", "......aaaa......", "......a..a......", "................"})},
        {11014, Art({"................", "......aaaa......", "......aaaa......", "......aaaa......", ".aaaaaaaaaaaaa..",
                     "aaaaaaaaaaaaaaa.", ".a....aaaa...a..", "......aaaa......", "....aaaaaaaa....", "................"})},
    };
    for (const Case &c : cases) {
        Surface s(16, 10);
        HBRUSH grey = CreateSolidBrush(kGrey);
        WithTools(s, grey, GetStockObject(NULL_PEN), [&] { Outline(s.dc, c.shape, {0, 0, 16, 10}); });
        DeleteObject(grey);
        EXPECT_EQ(s.ascii(), c.art) << "shape " << c.shape;
    }
}

// Coordinates at the ends of the 32-bit range neither wrap nor crash; the rectangle's
// visible part is drawn as it would be for any rectangle.
TEST(ShapeOutline, RectanglesAtTheLimits) {
    const RECT rects[] = {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                          {INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX},
                          {0, 0, INT32_MAX, 40},
                          {30, 20, 0, 0}};
    for (const RECT &r : rects) {
        for (uint32_t code = 0; code < 12000; code++) {
            if (!IsShapeCode(code) || code == EFX_SHAPE_REGION) continue;
            Surface s(40, 30);
            WithTools(s, GetStockObject(BLACK_BRUSH), GetStockObject(BLACK_PEN),
                      [&] { EXPECT_EQ(Outline(s.dc, code, r), 1) << code; });
        }
    }
}

// ---- shape 6005: a region fitted into the box ----

struct RegionCase {
    const char *name;
    RECT caller;             // the caller's rectangle, the region's space
    std::vector<RECT> parts; // the region, in the caller's space
    RECT box;                // where it is drawn
    uint32_t borderStyle;
    int32_t borderWidth;
    std::string art;  // 'a' the grey brush, '#' the black frame
};

TEST(ShapeOutline, RegionShapeIsTheSourceScaledIntoTheBox) {
    const RegionCase cases[] = {
        {"left half, same size", {10, 10, 18, 14}, {{10, 10, 14, 14}}, {1, 1, 9, 5}, 0, 0,
         Art({"..........", ".aaaa.....", ".aaaa.....", ".aaaa.....", ".aaaa.....", ".........."})},
        {"a corner, scaled up twice", {0, 0, 4, 2}, {{0, 0, 1, 1}}, {1, 1, 9, 5}, 0, 0,
         Art({"..........", ".aa.......", ".aa.......", "..........", "..........", ".........."})},
        // The box grows by the border, and the frame lies inside the region's edge.
        {"framed", {0, 0, 8, 4}, {{0, 0, 8, 4}}, {2, 2, 8, 4}, 1, 1,
         Art({"..........", ".########.", ".#aaaaaa#.", ".#aaaaaa#.", ".########.", ".........."})},
        {"frame width but no border style", {0, 0, 8, 4}, {{0, 0, 8, 4}}, {2, 2, 8, 4}, 0, 1,
         Art({"..........", ".aaaaaaaa.", ".aaaaaaaa.", ".aaaaaaaa.", ".aaaaaaaa.", ".........."})},
    };
    for (const RegionCase &c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(10, 6);
        HRGN source = CreateRectRgn(0, 0, 0, 0);
        for (const RECT &p : c.parts) {
            HRGN part = CreateRectRgnIndirect(&p);
            CombineRgn(source, source, part, RGN_OR);
            DeleteObject(part);
        }
        HBRUSH grey = CreateSolidBrush(kGrey);
        {
            LeakGuard guard;
            auto before = Snapshot(s.dc);
            WithTools(s, grey, GetStockObject(NULL_PEN), [&] {
                EXPECT_EQ(DrawShapeOutline(s.dc, EFX_SHAPE_REGION, &c.box, source, &c.caller, RGB(0, 0, 0),
                                           c.borderStyle, c.borderWidth),
                          1);
            });
            EXPECT_TRUE(Snapshot(s.dc) == before);
        }
        DeleteObject(grey);
        DeleteObject(source);
        EXPECT_EQ(s.ascii(), c.art);
    }
}

TEST(ShapeOutline, RegionShapeRefusesWhatItCannotScale) {
    Surface s(10, 6);
    HRGN source = CreateRectRgn(0, 0, 4, 4);
    HBRUSH brush = CreateSolidBrush(kGrey);
    const RECT box{1, 1, 9, 5}, caller{0, 0, 4, 4}, flat{0, 0, 4, 0}, far{INT32_MIN, 0, 4, 4};
    struct Case {
        const char *name;
        const void *source;
        const RECT *caller;
        const RECT *box;
    };
    const Case cases[] = {
        {"no source", nullptr, &caller, &box},
        {"a brush for a source", brush, &caller, &box},
        {"no caller's rectangle", source, nullptr, &box},
        {"a caller's rectangle of no height", source, &flat, &box},
        {"a caller's rectangle too wide to scale", source, &far, &box},
    };
    for (const Case &c : cases) {
        LeakGuard guard;
        EXPECT_EQ(DrawShapeOutline(s.dc, EFX_SHAPE_REGION, c.box, c.source, c.caller, 0, 1, 1), EFX_ERR_PARAMETER)
            << c.name;
    }
    const RECT empty{5, 5, 5, 5};
    EXPECT_EQ(DrawShapeOutline(s.dc, EFX_SHAPE_REGION, &empty, source, &caller, 0, 0, 0), EFX_ERR_PARAMETER);
    DeleteObject(brush);
    DeleteObject(source);
    EXPECT_EQ(Drawn(s), 0);
}

TEST(ShapeOutline, RegionShapeReleasesEverythingWhenMakingFails) {
    Surface s(10, 6);
    HRGN source = CreateRectRgn(0, 0, 4, 4);
    const RECT box{1, 1, 9, 5}, caller{0, 0, 4, 4};
    for (uint32_t n = 1; n <= 8; n++) {
        LeakGuard guard;
        s.fill(RGB(255, 255, 255));
        zefx::gdi::faults::FailNthCreation(n);
        int32_t r = DrawShapeOutline(s.dc, EFX_SHAPE_REGION, &box, source, &caller, 0, 1, 1);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_TRUE(r == EFX_SUCCESS || r == EFX_ERR_RESOURCE) << n;
        if (r != EFX_SUCCESS) {
            EXPECT_EQ(Drawn(s), 0) << n;
        }
    }
    for (uint32_t n = 1; n <= 4; n++) {
        LeakGuard guard;
        s.fill(RGB(255, 255, 255));
        zefx::kernel::faults::FailNthAllocation(n);
        int32_t r = DrawShapeOutline(s.dc, EFX_SHAPE_REGION, &box, source, &caller, 0, 1, 1);
        zefx::kernel::faults::FailNthAllocation(0);
        EXPECT_TRUE(r == EFX_SUCCESS || r == EFX_ERR_RESOURCE) << n;
        if (r != EFX_SUCCESS) {
            EXPECT_EQ(Drawn(s), 0) << n;
        }
    }
    DeleteObject(source);
}

}  // namespace
