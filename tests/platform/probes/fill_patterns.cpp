// The calls of the pattern fill made directly on the platform: each hatch pattern painted
// into (1, 1)-(9, 7) of a 10 x 8 surface whose background mode was TRANSPARENT, with
// red lines on blue gaps; a solid fill; a rectangle given bottom above top; and what the
// surface's mode and colour read afterwards.
#include "probe_kit.h"
int main() {
    const int styles[] = {HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL, HS_FDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    for (int k = 0; k < 6; k++) {
        Surface s(10, 8);
        SetBkMode(s.dc, TRANSPARENT);
        SetBkColor(s.dc, RGB(0, 255, 0));
        HBRUSH b = CreateHatchBrush(styles[k], RGB(255, 0, 0));
        int oldMode = SetBkMode(s.dc, OPAQUE);
        HGDIOBJ old = SelectObject(s.dc, b);
        COLORREF oldBk = SetBkColor(s.dc, RGB(0, 0, 255));
        PatBlt(s.dc, 1, 1, 8, 6, PATCOPY);
        SetBkMode(s.dc, oldMode);
        SetBkColor(s.dc, oldBk);
        SelectObject(s.dc, old);
        DeleteObject(b);
        printf("hatch style %d\n", styles[k]);
        s.dumpAscii();
        int mode = GetBkMode(s.dc);
        COLORREF bk = GetBkColor(s.dc);
        printf("after: mode %d bk %06lX\n", mode, (unsigned long)bk);
    }
    {
        Surface s(6, 8);
        HBRUSH b = CreateSolidBrush(RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(s.dc, b);
        // rect (1, 5, 4, 2): bottom above top; painted from top 5 down by 3 rows
        PatBlt(s.dc, 1, 5, 3, 3, PATCOPY);
        SelectObject(s.dc, old);
        DeleteObject(b);
        printf("solid, bottom above top\n");
        s.dumpAscii();
    }
    return 0;
}
