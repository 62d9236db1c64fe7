// HALFTONE on colour surfaces: the response of each destination pixel to one bright source
// pixel (255 among zeros), one row, for a few sizes; and a two-dimensional case to see
// whether rows and columns are filtered independently.
#include "probe_kit.h"

// The w x h corner of src stretched over the dw x dh corner of dst in HALFTONE mode.
static void Halftone(Surface &dst, int dw, int dh, const Surface &src, int w, int h, DWORD rop = SRCCOPY) {
    SetStretchBltMode(dst.dc, HALFTONE);
    StretchBlt(dst.dc, 0, 0, dw, dh, src.dc, 0, 0, w, h, rop);
}

int main() {
    int pairs[][2] = {{5, 8}, {8, 5}, {3, 7}, {7, 3}, {2, 5}, {5, 2}, {8, 4}, {4, 8}, {6, 4}, {1, 3}, {3, 1}, {4, 4}};
    for (auto &p : pairs) {
        int sw = p[0], dw = p[1];
        printf("%d->%d\n", sw, dw);
        for (int j = 0; j < sw; j++) {
            Surface s(16, 1, RGB(0, 0, 0)), d(16, 1, RGB(0x80, 0x80, 0x80));
            SetPixelV(s.dc, j, 0, RGB(255, 255, 255));
            Halftone(d, dw, 1, s, sw, 1);
            printf("  src %d:", j);
            for (int i = 0; i < dw; i++) printf(" %3u", d.px(i, 0) & 0xFF);
            printf("   (r,g differ: %d)\n", (d.px(0, 0) >> 16) != (d.px(0, 0) & 0xFF));
        }
    }
    // linearity: two pixels at once
    Surface s(16, 1, RGB(0, 0, 0)), d(16, 1, RGB(0x80, 0x80, 0x80));
    SetPixelV(s.dc, 1, 0, RGB(100, 100, 100));
    SetPixelV(s.dc, 2, 0, RGB(200, 200, 200));
    Halftone(d, 5, 1, s, 8, 1);
    d.PrintFirstRow("8->5 (0,100,200,0..):", 5, 0);
    // 2-D: 4x4 source with one bright pixel at (1,2) onto 3x6
    Surface s2(8, 8, RGB(0, 0, 0)), d2(8, 8, RGB(0x80, 0x80, 0x80));
    SetPixelV(s2.dc, 1, 2, RGB(255, 255, 255));
    Halftone(d2, 3, 6, s2, 4, 4);
    for (int y = 0; y < 6; y++) {
        for (int x = 0; x < 3; x++) printf(" %3u", d2.px(x, y) & 0xFF);
        printf("\n");
    }
    // equal sizes in HALFTONE: a copy?
    Surface s3(4, 1), d3(4, 1);
    for (int i = 0; i < 4; i++) s3.bits[i] = 0x102030 * (i + 1);
    Halftone(d3, 4, 1, s3, 4, 1);
    d3.PrintFirstRow("equal:", 4, 0);
    // HALFTONE with another rop
    Surface s4(4, 1, RGB(0, 0, 0)), d4(4, 1, RGB(255, 0, 0));
    SetPixelV(s4.dc, 0, 0, RGB(0, 0, 255));
    Halftone(d4, 4, 1, s4, 2, 1, SRCPAINT);
    d4.PrintFirstRow("srcpaint:", 4, 0);
}
