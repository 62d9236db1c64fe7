// HALFTONE shrink of a surface onto itself, as the squeeze's steps make it: the same copy
// made from a separate copy of the picture, to see whether the platform reads the source
// as it was before the copy. Prints both hashes for the squeeze's first steps on 30 x 17.
#include "probe_kit.h"

int main() {
    for (int k = 0; k < 4; k++) {
        Surface a(30, 17), b(30, 17), t(30, 17);
        for (int y = 0; y < 17; y++)
            for (int x = 0; x < 30; x++) {
                COLORREF c = RGB(x * 37 + y * 11, x * 5 + y * 71, (x * y * 13) & 0xFF);
                SetPixel(a.dc, x, y, c);
                SetPixel(b.dc, x, y, c);
            }
        SetStretchBltMode(a.dc, HALFTONE);
        SetStretchBltMode(b.dc, HALFTONE);
        int l = k, w = 30 - 2 * k, h = 17 - 2 * k;
        StretchBlt(a.dc, l + 1, l + 1, w - 2, h - 2, a.dc, l, l, w, h, SRCCOPY);
        BitBlt(t.dc, 0, 0, 30, 17, b.dc, 0, 0, SRCCOPY);
        StretchBlt(b.dc, l + 1, l + 1, w - 2, h - 2, t.dc, l, l, w, h, SRCCOPY);
        printf("inset %d: onto itself %08X, from a copy %08X, pixel (%d,%d) %06X vs %06X\n", k, SurfaceHash(a), SurfaceHash(b), l + 2,
               l + 2, a.px(l + 2, l + 2), b.px(l + 2, l + 2));
    }
    return 0;
}
