// The shape outlines. Expected values were drawn on the platform by the library's own
// DrawShapeOutline in tests/platform/probes/shape_outlines.cpp: the worked examples equal one
// platform figure each, and every shape covers the pixels and box the platform showed.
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

const Extent kExtents[] = {
    {1000, 100, 60, 3600, 236, {20, 0, 80, 60}},     {1001, 100, 60, 3552, 220, {20, 0, 80, 60}},
    {2000, 100, 60, 6000, 316, {0, 0, 100, 60}},     {2001, 100, 60, 5920, 296, {0, 0, 100, 60}},
    {3000, 100, 60, 4500, 266, {0, 0, 100, 60}},     {3001, 100, 60, 4500, 266, {0, 0, 100, 60}},
    {3002, 100, 60, 4500, 286, {0, 0, 100, 60}},     {3003, 100, 60, 4500, 286, {0, 0, 100, 60}},
    {4000, 100, 60, 4500, 286, {0, 0, 100, 60}},     {4001, 100, 60, 4500, 286, {0, 0, 100, 60}},
    {4002, 100, 60, 4500, 266, {0, 0, 100, 60}},     {4003, 100, 60, 4500, 266, {0, 0, 100, 60}},
    {5000, 100, 60, 1555, 159, {24, 0, 75, 60}},     {5001, 100, 60, 1555, 159, {24, 0, 75, 60}},
    {5002, 100, 60, 2100, 186, {15, 0, 84, 60}},     {5003, 100, 60, 2100, 186, {15, 0, 84, 60}},
    {5004, 100, 60, 3050, 256, {0, 0, 100, 60}},     {5005, 100, 60, 3050, 256, {0, 0, 100, 60}},
    {5006, 100, 60, 3030, 217, {0, 0, 100, 60}},     {5007, 100, 60, 3030, 217, {0, 0, 100, 60}},
    {5008, 100, 60, 3050, 257, {0, 0, 100, 60}},     {5009, 100, 60, 3050, 257, {0, 0, 100, 60}},
    {5010, 100, 60, 3050, 257, {0, 0, 100, 60}},     {5011, 100, 60, 3050, 257, {0, 0, 100, 60}},
    {6000, 100, 60, 2916, 164, {20, 0, 80, 60}},     {6001, 100, 60, 1800, 119, {20, 0, 80, 60}},
    {6002, 100, 60, 2620, 174, {18, 0, 81, 60}},     {6003, 100, 60, 3103, 186, {15, 0, 84, 60}},
    {6004, 100, 60, 101, 101, {0, 0, 101, 61}},      {7000, 100, 60, 2820, 168, {20, 0, 80, 60}},
    {7001, 100, 60, 696, 98, {20, 0, 50, 30}},       {7002, 100, 60, 711, 99, {20, 29, 50, 59}},
    {7003, 100, 60, 696, 98, {49, 0, 79, 30}},       {7004, 100, 60, 696, 98, {49, 29, 79, 59}},
    {7005, 100, 60, 1392, 140, {20, 0, 50, 59}},     {7006, 100, 60, 1362, 138, {49, 0, 79, 59}},
    {7007, 100, 60, 1377, 139, {20, 0, 79, 30}},     {7008, 100, 60, 1392, 140, {20, 29, 79, 59}},
    {7009, 100, 60, 2058, 180, {20, 0, 79, 59}},     {7010, 100, 60, 2043, 179, {20, 0, 79, 59}},
    {7011, 100, 60, 2073, 181, {20, 0, 79, 59}},     {7012, 100, 60, 2073, 181, {20, 0, 79, 59}},
    {8000, 100, 60, 4708, 232, {0, 0, 100, 60}},     {8001, 100, 60, 1162, 134, {0, 0, 50, 30}},
    {8002, 100, 60, 1187, 135, {0, 29, 50, 59}},     {8003, 100, 60, 1172, 134, {49, 0, 99, 30}},
    {8004, 100, 60, 1172, 134, {49, 29, 99, 59}},    {8005, 100, 60, 2324, 172, {0, 0, 50, 59}},
    {8006, 100, 60, 2294, 170, {49, 0, 99, 59}},     {8007, 100, 60, 2319, 211, {0, 0, 99, 30}},
    {8008, 100, 60, 2344, 212, {0, 29, 99, 59}},     {8009, 100, 60, 3466, 248, {0, 0, 99, 59}},
    {8010, 100, 60, 3441, 247, {0, 0, 99, 59}},      {8011, 100, 60, 3481, 249, {0, 0, 99, 59}},
    {8012, 100, 60, 3481, 249, {0, 0, 99, 59}},      {9000, 100, 60, 701, 192, {20, 0, 81, 61}},
    {9001, 100, 60, 1304, 274, {18, 0, 81, 60}},     {9002, 100, 60, 2061, 184, {20, 0, 81, 61}},
    {9003, 100, 60, 2117, 268, {20, 0, 81, 61}},     {9004, 100, 60, 2137, 363, {20, 0, 81, 61}},
    {9005, 100, 60, 2209, 455, {20, 0, 81, 61}},     {10000, 100, 60, 2744, 316, {0, 0, 100, 60}},
    {10001, 100, 60, 4500, 316, {0, 0, 100, 60}},    {10002, 100, 60, 5664, 316, {0, 0, 100, 60}},
    {11000, 100, 60, 3020, 266, {0, 0, 100, 60}},    {11001, 100, 60, 3015, 266, {0, 0, 100, 60}},
    {11002, 100, 60, 3045, 284, {0, 0, 100, 60}},    {11003, 100, 60, 3040, 284, {0, 0, 100, 60}},
    {11004, 100, 60, 3035, 276, {0, 0, 100, 60}},    {11005, 100, 60, 3085, 352, {0, 0, 100, 60}},
    {11006, 100, 60, 2468, 314, {0, 0, 100, 60}},    {11007, 100, 60, 2468, 314, {0, 0, 100, 60}},
    {11008, 100, 60, 2468, 314, {0, 0, 100, 60}},    {11009, 100, 60, 2468, 314, {0, 0, 100, 60}},
    {11010, 100, 60, 2689, 344, {0, 0, 100, 61}},    {11011, 100, 60, 2694, 362, {0, 0, 100, 61}},
    {11012, 100, 60, 2662, 342, {0, 0, 100, 60}},    {11013, 100, 60, 2684, 362, {0, 0, 101, 60}},
    {11014, 100, 60, 2861, 388, {0, 0, 100, 60}},
    // The fitted boxes, centred on a tall rectangle.
    {1000, 60, 100, 3600, 236, {0, 20, 60, 80}},     {5000, 60, 100, 2100, 186, {0, 15, 60, 84}},
    {5002, 60, 100, 1555, 159, {0, 24, 60, 75}},     {6002, 60, 100, 2349, 164, {0, 21, 60, 78}},
    {6003, 60, 100, 2280, 158, {0, 24, 60, 75}},     {7000, 60, 100, 2820, 168, {0, 20, 60, 80}},
    {7005, 60, 100, 1392, 140, {0, 20, 30, 79}},     {9000, 60, 100, 701, 192, {0, 20, 61, 81}},
    {9001, 60, 100, 1173, 259, {0, 21, 60, 78}},
};

TEST(ShapeOutline, EveryShapeCoversWhatThePlatformShowed) {
    for (const Extent &e : kExtents) {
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
    for (const Extent &e : kExtents)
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
