// The first step of the squeeze on the platform: a 12 x 6 picture whose pixels all differ,
// scaled onto itself from (0, 0, 12, 6) into (1, 1, 10, 4) with the surface's default
// stretching mode, as the squeeze's first step does with step 1. Prints the inner
// rectangle's pixels and the mode. Also the zoom's second copy of a 6 x 4 source into
// 4 x 2 at (1, 1) on another surface.
#include "probe_kit.h"

static COLORREF Old(int x, int y) { return RGB(x * 20 + 5, y * 40 + 3, (x * 7 + y * 13) & 0xFF); }

int main() {
    Surface d(12, 6);
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 12; x++) SetPixel(d.dc, x, y, Old(x, y));
    printf("mode %d\n", GetStretchBltMode(d.dc));
    StretchBlt(d.dc, 1, 1, 10, 4, d.dc, 0, 0, 12, 6, SRCCOPY);
    for (int y = 1; y < 5; y++) {
        for (int x = 1; x < 11; x++) printf("0x%06X, ", d.px(x, y));
        printf("\n");
    }
    Surface s(6, 4), z(6, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++) SetPixel(s.dc, x, y, Old(x, y));
    StretchBlt(z.dc, 1, 1, 4, 2, s.dc, 0, 0, 6, 4, SRCCOPY);
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 6; x++) printf("0x%06X, ", z.px(x, y));
        printf("\n");
    }
    return 0;
}
