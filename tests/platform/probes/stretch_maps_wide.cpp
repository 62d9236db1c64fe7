// The index maps of StretchBlt for every pair of sizes from 1 to 24, both axes: for
// BLACKONWHITE the set of source pixels ANDed into each destination pixel, for COLORONCOLOR
// the one source pixel kept. Checked against the rule in gdi/stretch.cpp by a script.
#include "probe_kit.h"

static COLORREF Ref(unsigned rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

int main() {
    for (int vertical = 0; vertical < 2; vertical++)
        for (int mode : {BLACKONWHITE, COLORONCOLOR})
            for (int sw = 1; sw <= 24; sw++)
                for (int dw = 1; dw <= 24; dw++) {
                    int W = vertical ? 1 : 24, H = vertical ? 24 : 1;
                    Surface s(W, H), d(W, H, RGB(0x80, 0x80, 0x80));
                    for (int i = 0; i < sw; i++) {
                        unsigned c = 0xFFFFFF & ~(1u << i);
                        if (vertical) SetPixelV(s.dc, 0, i, Ref(c)); else SetPixelV(s.dc, i, 0, Ref(c));
                    }
                    SetStretchBltMode(d.dc, mode);
                    if (vertical) StretchBlt(d.dc, 0, 0, 1, dw, s.dc, 0, 0, 1, sw, SRCCOPY);
                    else StretchBlt(d.dc, 0, 0, dw, 1, s.dc, 0, 0, sw, 1, SRCCOPY);
                    printf("%c %c %d %d:", vertical ? 'V' : 'H', mode == BLACKONWHITE ? 'A' : 'C', sw, dw);
                    for (int i = 0; i < dw; i++) printf(" %06X", ~(vertical ? d.px(0, i) : d.px(i, 0)) & 0xFFFFFF);
                    printf("\n");
                }
}
