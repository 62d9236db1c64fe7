// COLORONCOLOR index maps for larger sizes on both axes: source pixel i has colour i, so each
// destination pixel names the source pixel it kept.
#include "probe_kit.h"

int main() {
    int pairs[][2] = {{100, 37}, {37, 100}, {1000, 999}, {999, 1000}, {640, 480}, {480, 640}, {1023, 7},
                      {7, 1023}, {2, 1}, {3, 1}, {1, 9}, {997, 2}, {500, 499}, {333, 1000}, {1000, 333}};
    for (int vertical = 0; vertical < 2; vertical++)
        for (auto &p : pairs) {
            int sw = p[0], dw = p[1];
            int W = vertical ? 1 : 1024, H = vertical ? 1024 : 1;
            Surface s(W, H), d(W, H, RGB(0x80, 0x80, 0x80));
            for (int i = 0; i < sw; i++) s.bits[i] = i;
            SetStretchBltMode(d.dc, COLORONCOLOR);
            if (vertical) StretchBlt(d.dc, 0, 0, 1, dw, s.dc, 0, 0, 1, sw, SRCCOPY);
            else StretchBlt(d.dc, 0, 0, dw, 1, s.dc, 0, 0, sw, 1, SRCCOPY);
            printf("%c C %d %d:", vertical ? 'V' : 'H', sw, dw);
            for (int i = 0; i < dw; i++) printf(" %u", d.bits[i] & 0xFFFFFF);
            printf("\n");
        }
}
