// The concentric-ellipse gradient leaves out, while painting a band, a staircase well
// inside the next band's ellipse. This runs the library's fill sources on the platform
// (scripts/probe builds them in) and compares, pixel for pixel, with
// every band painted whole over the one before; it prints the pixels that differ.
#include "probe_kit.h"

#include "fills/draw.cpp"
#include "fills/gradient_boxes.cpp"
#include "fills/gradient_corner.cpp"
#include "fills/gradient_diagonal.cpp"
#include "fills/gradient_ellipse.cpp"
#include "fills/gradient_fill.cpp"
#include "fills/gradient_sweep.cpp"

static void Overpaint(Surface &s, RECT r, int bands) {
    HRGN clip = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    SelectClipRgn(s.dc, clip);
    HGDIOBJ penOld = SelectObject(s.dc, GetStockObject(NULL_PEN));
    long long W = r.right - r.left, H = r.bottom - r.top;
    for (int i = 0; i < bands; i++) {
        HBRUSH b = CreateSolidBrush(RGB(i, 0, 0));
        HGDIOBJ old = SelectObject(s.dc, b);
        long long x0 = i * W / (2 * bands), y0 = i * H / (2 * bands);
        if (i == 0) PatBlt(s.dc, r.left, r.top, (int)W, (int)H, PATCOPY);
        else Ellipse(s.dc, (int)(r.left + x0), (int)(r.top + y0), (int)(r.right - x0), (int)(r.bottom - y0));
        SelectObject(s.dc, old);
        DeleteObject(b);
    }
    SelectObject(s.dc, penOld);
    SelectClipRgn(s.dc, nullptr);
    DeleteObject(clip);
}

int main() {
    struct C { int w, h; RECT r; int bands; } cases[] = {
        {40, 30, {0, 0, 40, 30}, 2},   {40, 30, {0, 0, 40, 30}, 5},   {41, 31, {0, 0, 41, 31}, 7},
        {64, 64, {0, 0, 64, 64}, 256}, {100, 20, {0, 0, 100, 20}, 9}, {20, 100, {0, 0, 20, 100}, 9},
        {300, 12, {0, 0, 300, 12}, 6}, {12, 300, {0, 0, 12, 300}, 6}, {90, 70, {-30, -20, 110, 80}, 33},
        {90, 70, {5, 3, 86, 68}, 100}, {200, 150, {0, 0, 200, 150}, 256}, {257, 129, {0, 0, 257, 129}, 17},
        {640, 480, {0, 0, 640, 480}, 256}, {1000, 9, {0, 0, 1000, 9}, 4}, {999, 37, {0, 0, 999, 37}, 200},
    };
    for (auto &c : cases) {
        Surface a(c.w, c.h), b(c.w, c.h);
        int res = Z_EfxGradientFillRect(a.dc, &c.r, 4000, RGB(0, 0, 0), RGB(c.bands - 1, 0, 0), c.bands);
        Overpaint(b, c.r, c.bands);
        int differ = 0;
        for (int y = 0; y < c.h; y++)
            for (int x = 0; x < c.w; x++) differ += a.px(x, y) != b.px(x, y);
        printf("%dx%d bands %d result %d differing pixels %d\n", c.w, c.h, c.bands, res, differ);
    }
    return 0;
}
