// Which source pixel each destination pixel takes when StretchBlt scales in COLORONCOLOR
// mode, shrinking and enlarging, along x and y: the display services' nearest-pixel scaling
// takes the same pixels. Source pixel i has colour i + 1 (blue channel).
#include "probe_kit.h"

static void Run(int sw, int dw, bool vertical) {
    Surface s(vertical ? 1 : 16, vertical ? 16 : 1), d(vertical ? 1 : 16, vertical ? 16 : 1);
    for (int i = 0; i < sw; i++) SetPixel(s.dc, vertical ? 0 : i, vertical ? i : 0, RGB(0, 0, i + 1));
    SetStretchBltMode(d.dc, COLORONCOLOR);
    if (vertical)
        StretchBlt(d.dc, 0, 0, 1, dw, s.dc, 0, 0, 1, sw, SRCCOPY);
    else
        StretchBlt(d.dc, 0, 0, dw, 1, s.dc, 0, 0, sw, 1, SRCCOPY);
    printf("%c %2d->%2d:", vertical ? 'y' : 'x', sw, dw);
    for (int u = 0; u < dw; u++) printf(" %d", (int)(vertical ? d.px(0, u) : d.px(u, 0)) - 1);
    printf("\n");
}

int main() {
    const int pairs[][2] = {{2, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 3}, {5, 2}, {7, 3}, {16, 5}, {16, 7}, {16, 15},
                            {1, 2}, {2, 3}, {2, 5}, {3, 4}, {3, 7}, {5, 8}, {5, 16}, {7, 16}, {15, 16}};
    for (auto &p : pairs) {
        Run(p[0], p[1], false);
        Run(p[0], p[1], true);
    }
    return 0;
}
