// Where the brush pattern lands in StretchBlt and BitBlt when the operation reads both the
// pattern and a source: a vertical and a horizontal hatch, brush origin and destination
// position varied. PatBlt is printed for reference.
#include "probe_kit.h"

// Each group of five lines shows one hatch brush drawn by five kinds of transfer, so a shift of
// the pattern stands out between neighbouring lines. main picks the axis, the brush origin and the
// start, and gives each kind a fresh destination; Show then prints 16 pixels along the axis, '#'
// for exactly black and '.' for anything else.
static void Show(const char *what, Surface &d, bool vertical) {
    printf("%-40s", what);
    for (int i = 0; i < 16; i++) putchar((vertical ? d.px(0, i) : d.px(i, 0)) == 0 ? '#' : '.');
    printf("\n");
}

int main() {
    for (int vertical = 0; vertical < 2; vertical++)
        for (int org : {0, 3})
            for (int pos : {0, 1, 3}) {
                int W = vertical ? 1 : 16, H = vertical ? 16 : 1;
                // The hatch lines have to cross the one-pixel-wide strip; lines running along it
                // would print as all '#' or all '.'.
                HBRUSH hb = CreateHatchBrush(vertical ? HS_HORIZONTAL : HS_VERTICAL, RGB(0, 0, 0));
                Surface s(16, 16);
                char what[80];
                for (int kind = 0; kind < 5; kind++) {
                    Surface d(W, H);
                    HGDIOBJ ob = SelectObject(d.dc, hb);
                    SetBrushOrgEx(d.dc, vertical ? 0 : org, vertical ? org : 0, nullptr);
                    // The far edge stays at 16: pos 3 leaves a length of 13.
                    int x = vertical ? 0 : pos, y = vertical ? pos : 0, w = vertical ? 1 : 16 - pos, h = vertical ? 16 - pos : 1;
                    const char *name = "";
                    switch (kind) {
                    case 0: PatBlt(d.dc, x, y, w, h, PATCOPY); name = "PatBlt"; break;
                    case 1: BitBlt(d.dc, x, y, w, h, s.dc, 0, 0, MERGECOPY); name = "BitBlt MERGECOPY"; break;
                    // Two source pixels over 16 - pos force real scaling, unlike kind 4, whose
                    // source has the destination's size.
                    case 2: StretchBlt(d.dc, x, y, w, h, s.dc, 0, 0, vertical ? 1 : 2, vertical ? 2 : 1, MERGECOPY); name = "StretchBlt MERGECOPY"; break;
                    case 3: StretchBlt(d.dc, x, y, w, h, s.dc, 0, 0, 1, 1, PATCOPY); name = "StretchBlt PATCOPY"; break;
                    case 4: StretchBlt(d.dc, x, y, w, h, s.dc, 0, 0, w, h, MERGECOPY); name = "StretchBlt equal MERGECOPY"; break;
                    }
                    SelectObject(d.dc, ob);
                    snprintf(what, sizeof what, "%c org %d pos %d %s", vertical ? 'V' : 'H', org, pos, name);
                    Show(what, d, vertical);
                }
                DeleteObject(hb);
            }
}
