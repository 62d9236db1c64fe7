// Which source pixels each destination pixel of StretchBlt takes, for every stretching mode,
// enlarging and shrinking, plain and mirrored. The source is one row (or column) of pixels
// whose colours carry one bit each (the complement of one bit for BLACKONWHITE, which ANDs),
// so a destination pixel's colour names the set of source pixels that made it.
#include "probe_kit.h"
#include <cstring>

static const char *ModeName(int m) {
    return m == BLACKONWHITE ? "BLACKONWHITE" : m == WHITEONBLACK ? "WHITEONBLACK" : m == COLORONCOLOR ? "COLORONCOLOR" : "HALFTONE";
}

// Source pixel i: bit i set (OR modes) or cleared (AND mode) in a 24-bit word.
static unsigned Code(int mode, int i) { return mode == BLACKONWHITE ? (0xFFFFFF & ~(1u << i)) : (1u << i); }
static COLORREF Ref(unsigned rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

static void Decode(int mode, unsigned v) {
    unsigned bits = mode == BLACKONWHITE ? (~v & 0xFFFFFF) : v;
    if (mode == HALFTONE) { printf(" %06X", v); return; }
    printf(" {");
    bool first = true;
    for (int i = 0; i < 24; i++)
        if (bits & (1u << i)) { printf(first ? "%d" : ",%d", i); first = false; }
    printf("}");
}

static void Run(int mode, int sw, int dw, bool mirrorSrc, bool mirrorDst, bool vertical) {
    int W = vertical ? 1 : 16, H = vertical ? 16 : 1;
    Surface s(W, H), d(W, H, RGB(0x80, 0x80, 0x80));
    for (int i = 0; i < 16; i++) {
        unsigned c = i < sw ? Code(mode, i) : 0x808080;
        if (vertical) SetPixelV(s.dc, 0, i, Ref(c)); else SetPixelV(s.dc, i, 0, Ref(c));
    }
    SetStretchBltMode(d.dc, mode);
    int xs = mirrorSrc ? sw - 1 : 0, ws = mirrorSrc ? -sw : sw;
    int xd = mirrorDst ? dw - 1 : 0, wd = mirrorDst ? -dw : dw;
    BOOL r;
    if (vertical) r = StretchBlt(d.dc, 0, xd, 1, wd, s.dc, 0, xs, 1, ws, SRCCOPY);
    else r = StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY);
    printf("%s %s %d->%d%s%s r=%d:", ModeName(mode), vertical ? "V" : "H", sw, dw, mirrorSrc ? " mirrorSrc" : "",
           mirrorDst ? " mirrorDst" : "", r);
    for (int i = 0; i < W * H && i < 16; i++) {
        unsigned v = vertical ? d.px(0, i) : d.px(i, 0);
        if (v == 0x808080) { printf(" _"); continue; }
        Decode(mode, v);
    }
    printf("\n");
}

int main(int argc, char **argv) {
    int pairs[][2] = {{5, 8}, {8, 5}, {3, 7}, {7, 3}, {2, 5}, {5, 2}, {4, 8}, {8, 4}, {3, 8}, {8, 3}, {6, 4}, {4, 6}};
    int modes[] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE};
    bool vertical = argc > 1 && !strcmp(argv[1], "v");
    for (int mode : modes)
        for (auto &p : pairs)
            for (int m = 0; m < 4; m++) Run(mode, p[0], p[1], m & 1, m & 2, vertical);
}
