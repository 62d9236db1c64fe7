// Palette-index pen colours with a palette selected into the surface: which entry each index
// draws, an index past the end, and the background colour of dashes as an index.
#include "probe_kit.h"

int main() {
    Surface s(16, 4);
    struct {
        WORD version, count;
        PALETTEENTRY e[3];
    } lp = {0x300, 3, {{10, 20, 30, 0}, {200, 100, 50, 0}, {5, 250, 125, 0}}};
    HPALETTE pal = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
    HPALETTE oldPal = SelectPalette(s.dc, pal, FALSE);
    for (int i = 0; i < 4; i++) {
        Selected use(s.dc, CreatePen(PS_DOT, 0, PALETTEINDEX(i == 3 ? 7 : i)));
        SetBkColor(s.dc, PALETTEINDEX(2));
        MoveToEx(s.dc, 0, i, nullptr);
        LineTo(s.dc, 16, i);
        printf("index %d: dash %06x gap %06x\n", i == 3 ? 7 : i, s.px(0, i), s.px(4, i));
    }
    SelectPalette(s.dc, oldPal, FALSE);
    DeleteObject(pal);
}
