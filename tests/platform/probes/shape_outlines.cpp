// The shape outlines drawn on the platform by the library's own DrawShapeOutline (the
// library sources built with the i686 mingw compiler against the platform's drawing
// library and run under Wine by scripts/probe).
//
// First the worked examples on a 100 x 60 rectangle at (0, 0): each shape is compared pixel
// for pixel with the one figure it should be, drawn straight with the platform's call (a
// black brush and a null pen, then a one-pixel black pen and a grey brush). Then small
// pictures of some shapes, the expected values of shape_outline_test.cpp.
#include "probe_kit.h"

#include "shapes/outline.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

int Differences(const Surface &a, const Surface &b) {
    int n = 0;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++) n += a.px(x, y) != b.px(x, y);
    return n;
}

int Filled(const Surface &a) {
    int n = 0;
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++) n += a.px(x, y) != 0xFFFFFF;
    return n;
}

void Compare(const char *name, unsigned shape, const std::function<void(HDC)> &figure) {
    for (int pass = 0; pass < 2; pass++) {
        Surface mine(104, 64), direct(104, 64);
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ brush = pass == 0 ? GetStockObject(BLACK_BRUSH) : grey;
        HGDIOBJ pen = GetStockObject(pass == 0 ? NULL_PEN : BLACK_PEN);
        RECT r{0, 0, 100, 60};
        for (Surface *s : {&mine, &direct}) {
            SelectObject(s->dc, brush);
            SelectObject(s->dc, pen);
            SetPolyFillMode(s->dc, WINDING);
        }
        DrawShapeOutline(mine.dc, shape, &r, nullptr, &r, 0, 0, 0);
        figure(direct.dc);
        for (Surface *s : {&mine, &direct}) {
            SelectObject(s->dc, GetStockObject(WHITE_BRUSH));
            SelectObject(s->dc, GetStockObject(BLACK_PEN));
        }
        DeleteObject(grey);
        std::printf("%-6u %-8s %s: %d pixels drawn, %d differ\n", shape, name, pass == 0 ? "null pen " : "black pen",
                    Filled(mine), Differences(mine, direct));
    }
}

void Poly(HDC dc, std::vector<POINT> pts) { Polygon(dc, pts.data(), static_cast<int>(pts.size())); }

void Picture(unsigned shape, int w, int h) {
    Surface s(w, h);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    SelectObject(s.dc, grey);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SetPolyFillMode(s.dc, WINDING);
    RECT r{0, 0, w, h};
    DrawShapeOutline(s.dc, shape, &r, nullptr, &r, 0, 0, 0);
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    DeleteObject(grey);
    std::printf("shape %u on %d x %d, grey brush, null pen\n", shape, w, h);
    s.dumpAscii();
}

// Pixels a shape covers with a one-pixel black pen and a grey brush, and their bounding box.
void Extent(unsigned shape, int w, int h) {
    Surface s(w + 4, h + 4);
    HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
    SelectObject(s.dc, grey);
    SelectObject(s.dc, GetStockObject(BLACK_PEN));
    SetPolyFillMode(s.dc, WINDING);
    RECT r{2, 2, 2 + w, 2 + h};
    DrawShapeOutline(s.dc, shape, &r, nullptr, &r, 0, 0, 0);
    SelectObject(s.dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(grey);
    int n = 0, x0 = s.w, y0 = s.h, x1 = -1, y1 = -1, black = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) {
            unsigned v = s.px(x, y);
            if (v == 0xFFFFFF) continue;
            n++;
            black += v == 0;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    std::printf("{%u, %d, %d, %d, %d, {%d, %d, %d, %d}},\n", shape, w, h, n, black, x0 - 2, y0 - 2, x1 - 1, y1 - 1);
}

}  // namespace

int main() {
    Compare("square", 1000, [](HDC dc) { Rectangle(dc, 20, 0, 80, 60); });
    Compare("rounded", 2001, [](HDC dc) { RoundRect(dc, 0, 0, 100, 60, 25, 15); });
    Compare("parallel", 3000, [](HDC dc) { Poly(dc, {{0, 0}, {74, 0}, {99, 59}, {25, 59}}); });
    Compare("triangle", 5000, [](HDC dc) { Poly(dc, {{24, 30}, {74, 59}, {74, 0}}); });
    Compare("octagon", 6000, [](HDC dc) {
        Poly(dc, {{38, 0}, {61, 0}, {79, 18}, {79, 41}, {61, 59}, {38, 59}, {20, 41}, {20, 18}});
    });
    Compare("star", 9000, [](HDC dc) {
        Poly(dc, {{80, 30}, {55, 35}, {50, 60}, {45, 35}, {20, 30}, {45, 25}, {50, 0}, {55, 25}});
    });
    Compare("plus", 10000, [](HDC dc) {
        Poly(dc, {{37, 0}, {37, 22}, {0, 22}, {0, 37}, {37, 37}, {37, 59}, {62, 59}, {62, 37}, {99, 37}, {99, 22},
                  {62, 22}, {62, 0}});
    });
    Compare("pie", 8001, [](HDC dc) { Pie(dc, 0, 0, 99, 59, 49, 0, 0, 29); });
    Compare("line", 6004, [](HDC dc) { Poly(dc, {{0, 0}, {100, 60}}); });
    Compare("none", 12000, [](HDC) {});
    Compare("none", 999, [](HDC) {});

    for (unsigned shape : {5000u, 5002u, 6001u, 6002u, 6003u, 7001u, 7009u, 8006u, 9001u, 9002u, 11001u, 11014u})
        Picture(shape, 16, 10);

    // Every shape on the worked examples' rectangle, and the fitted boxes on a tall one:
    // {code, width, height, pixels drawn, of them black, box drawn relative to the rectangle}.
    const unsigned codes[] = {1000,  1001,  2000,  2001,  3000,  3001,  3002,  3003,  4000,  4001,  4002,  4003,
                              5000,  5001,  5002,  5003,  5004,  5005,  5006,  5007,  5008,  5009,  5010,  5011,
                              6000,  6001,  6002,  6003,  6004,  7000,  7001,  7002,  7003,  7004,  7005,  7006,
                              7007,  7008,  7009,  7010,  7011,  7012,  8000,  8001,  8002,  8003,  8004,  8005,
                              8006,  8007,  8008,  8009,  8010,  8011,  8012,  9000,  9001,  9002,  9003,  9004,
                              9005,  10000, 10001, 10002, 11000, 11001, 11002, 11003, 11004, 11005, 11006, 11007,
                              11008, 11009, 11010, 11011, 11012, 11013, 11014};
    for (unsigned shape : codes) Extent(shape, 100, 60);
    for (unsigned shape : {1000u, 5000u, 5002u, 6002u, 6003u, 7000u, 7005u, 9000u, 9001u}) Extent(shape, 60, 100);
    return 0;
}
