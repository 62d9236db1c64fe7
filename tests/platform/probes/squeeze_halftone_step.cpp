// One squeeze step in HALFTONE mode, the one where the layer and the platform part: on a
// 41 x 23 picture, (5, 4, 26, 13) onto itself into (6, 5, 24, 11), and the same from a
// separate surface holding the same picture. Prints the pixels of the target rectangle's
// first row and the hashes. Run with scripts/probe --diff: the platform and the layer each give
// the same picture both ways, but differ from each other on a few pixels by one in a
// channel (first row, 7th pixel: platform D65656, layer D55556; 19th: B7977A, B6967A).
#include "probe_kit.h"

int main() {
    Surface a(41, 23), t(41, 23);
    for (int y = 0; y < 23; y++)
        for (int x = 0; x < 41; x++) {
            COLORREF c = RGB(x * 37 + y * 11, x * 5 + y * 71, (x * y * 13) & 0xFF);
            SetPixel(a.dc, x, y, c);
            SetPixel(t.dc, x, y, c);
        }
    Surface b(41, 23);
    BitBlt(b.dc, 0, 0, 41, 23, t.dc, 0, 0, SRCCOPY);
    SetStretchBltMode(a.dc, HALFTONE);
    SetStretchBltMode(b.dc, HALFTONE);
    StretchBlt(a.dc, 6, 5, 24, 11, a.dc, 5, 4, 26, 13, SRCCOPY);
    StretchBlt(b.dc, 6, 5, 24, 11, t.dc, 5, 4, 26, 13, SRCCOPY);
    printf("onto itself %08X, from a copy %08X\n", SurfaceHash(a), SurfaceHash(b));
    for (int x = 6; x < 30; x++) printf("%06X ", a.px(x, 5));
    printf("\n");
    return 0;
}
