// StretchBlt with the source rectangle partly or wholly outside the source bitmap, in the
// point-sampling modes and HALFTONE: which destination pixels are drawn and from where.
// Source pixel i has colour 0x10 * (i + 1); '_' is a destination pixel left alone.
#include "probe_kit.h"

static void Row(const char *what, int mode, int sw_bmp, int xd, int wd, int xs, int ws, int dstW = 24) {
    Surface s(sw_bmp, 1), d(dstW, 1, RGB(0x80, 0x80, 0x80));
    for (int i = 0; i < sw_bmp; i++) s.bits[i] = 0x10 * (i + 1);
    SetStretchBltMode(d.dc, mode);
    BOOL r = StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY);
    printf("%-28s mode %d r=%d:", what, mode, r);
    for (int i = 0; i < dstW; i++) {
        unsigned v = d.px(i, 0);
        if (v == 0x808080) printf("  _");
        else if (v % 0x10 == 0 && v <= 0x100) printf(" %2u", v / 0x10 - 1);
        else printf(" %06X", v);
    }
    printf("\n");
}

int main() {
    for (int mode : {COLORONCOLOR, HALFTONE, BLACKONWHITE}) {
        Row("inside 4->8", mode, 4, 0, 8, 0, 4);
        Row("src -2..6 (8) -> 16", mode, 4, 0, 16, -2, 8);
        Row("src -2..2 (4) -> 8", mode, 4, 0, 8, -2, 4);
        Row("src 2..6 (4) -> 8", mode, 4, 0, 8, 2, 4);
        Row("src -4..8 (12) -> 6", mode, 4, 0, 6, -4, 12);
        Row("src -3..5 (8) -> 3", mode, 4, 0, 3, -3, 8);
        Row("src -1..4 (5) -> 7", mode, 4, 0, 7, -1, 5);
        Row("src 1..5 (4) -> 4 equal", mode, 4, 0, 4, 1, 4);
        Row("src -1..3 (4) -> 4 equal", mode, 4, 0, 4, -1, 4);
        Row("src 5..9 outside -> 8", mode, 4, 0, 8, 5, 4);
        Row("src -8..-4 outside -> 8", mode, 4, 0, 8, -8, 4);
        Row("mirror src 5..-3 -> 16", mode, 4, 0, 16, 5, -8);
        Row("mirror dst, src -2..6", mode, 4, 15, -16, -2, 8);
        Row("dst -4..12, src 0..4", mode, 4, -4, 16, 0, 4);
        Row("dst 20..28 (edge), src 0..4", mode, 4, 20, 8, 0, 4);
    }
}
