// HALFTONE geometry and arithmetic on random cases: a row of random colours stretched with
// random source and destination rectangles (partly outside either bitmap, mirrored), some
// with a clip rectangle; and small two-dimensional cases. Prints every destination pixel
// (-1 where the destination was left alone) for comparison with a model.
// scripts/probe unsteady on Wine: some mirrored HALFTONE stretches read memory Wine never wrote
#include "probe_kit.h"

static unsigned seed = 12345;
static int Rand(int n) { seed = seed * 1103515245u + 12345u; return (int)((seed >> 8) % (unsigned)n); }

int main() {
    const int SW = 12, DW = 24;
    for (int t = 0; t < 300; t++) {
        Surface s(SW, 1), d(DW, 1, RGB(1, 2, 3));
        for (int i = 0; i < SW; i++) s.bits[i] = ((unsigned)Rand(256) << 16) | ((unsigned)Rand(256) << 8) | (unsigned)Rand(256);
        int ws = Rand(2 * SW) + 1, wd = Rand(2 * DW) + 1;
        int xs = Rand(SW + 8) - 4 - (t % 3 == 0 ? ws / 2 : 0), xd = Rand(DW + 8) - 4 - (t % 4 == 0 ? wd / 2 : 0);
        if (Rand(3) == 0) { xs += ws - 1; ws = -ws; }
        if (Rand(3) == 0) { xd += wd - 1; wd = -wd; }
        int clipL = -1, clipR = -1;
        if (Rand(4) == 0) { clipL = Rand(DW / 2); clipR = clipL + 1 + Rand(DW / 2); IntersectClipRect(d.dc, clipL, 0, clipR, 1); }
        SetStretchBltMode(d.dc, HALFTONE);
        StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY);
        printf("R xs %d ws %d xd %d wd %d clip %d %d src", xs, ws, xd, wd, clipL, clipR);
        for (int i = 0; i < SW; i++) printf(" %u", s.bits[i] & 0xFFFFFF);
        printf(" dst");
        for (int i = 0; i < DW; i++) { unsigned v = d.px(i, 0); printf(" %d", v == 0x010203 ? -1 : (int)v); }
        printf("\n");
    }
    for (int t = 0; t < 60; t++) {
        int sw = Rand(5) + 1, sh = Rand(5) + 1, dw = Rand(7) + 1, dh = Rand(7) + 1;
        Surface s(sw, sh), d(dw, dh, RGB(1, 2, 3));
        for (int i = 0; i < sw * sh; i++) s.bits[i] = ((unsigned)Rand(256) << 16) | ((unsigned)Rand(256) << 8) | (unsigned)Rand(256);
        SetStretchBltMode(d.dc, HALFTONE);
        StretchBlt(d.dc, 0, 0, dw, dh, s.dc, 0, 0, sw, sh, SRCCOPY);
        printf("T %d %d %d %d src", sw, sh, dw, dh);
        for (int i = 0; i < sw * sh; i++) printf(" %u", s.bits[i] & 0xFFFFFF);
        printf(" dst");
        for (int i = 0; i < dw * dh; i++) printf(" %u", d.bits[i] & 0xFFFFFF);
        printf("\n");
    }
}
