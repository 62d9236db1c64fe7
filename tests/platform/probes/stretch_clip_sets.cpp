// Which source pixels each destination pixel collapses when the source rectangle lies partly
// outside the source bitmap (BLACKONWHITE, one row or column, plain or mirrored: see main's arguments): source pixel i has every colour bit but
// bit i set, so the AND names the set; '_' is a destination pixel left alone.
#include "probe_kit.h"

static unsigned seed = 4242;
static int Rand(int n) { seed = seed * 1103515245u + 12345u; return (int)((seed >> 8) % (unsigned)n); }

int main(int argc, char **argv) {
    const int SW = 12, DW = 24;
    bool column = argc > 2;  // a second argument: the same down one column
    int mirror = argc > 1 ? argv[1][0] - '0' : 0;  // 1: mirror the source, 2: the destination, 3: both
    for (int t = 0; t < 200; t++) {
        Surface s(column ? 1 : SW, column ? SW : 1), d(column ? 1 : DW, column ? DW : 1, RGB(0x80, 0x80, 0x80));
        for (int i = 0; i < SW; i++) s.bits[i] = 0xFFFFFF & ~(1u << i);
        int ws = 1 + Rand(20), wd = 1 + Rand(24);
        int xs = Rand(SW + 6) - 6, xd = Rand(10) - 4;
        if (mirror & 1) { xs += ws - 1; ws = -ws; }
        if (mirror & 2) { xd += wd - 1; wd = -wd; }
        SetStretchBltMode(d.dc, BLACKONWHITE);
        BOOL r = column ? StretchBlt(d.dc, 0, xd, 1, wd, s.dc, 0, xs, 1, ws, SRCCOPY)
                        : StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY);
        printf("xd %d wd %d xs %d ws %d r=%d:", xd, wd, xs, ws, r);
        for (int i = 0; i < DW; i++) {
            unsigned v = column ? d.px(0, i) : d.px(i, 0);
            if (v == 0x808080) { printf(" _"); continue; }
            unsigned bits = ~v & 0xFFFFFF;
            printf(" {");
            bool first = true;
            for (int b = 0; b < 24; b++)
                if (bits & (1u << b)) { printf(first ? "%d" : ",%d", b); first = false; }
            printf("}");
        }
        printf("\n");
    }
}
