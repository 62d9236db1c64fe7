// Pen colours on a one-bit surface: which colours draw white, and whether the background
// colour plays a part (as it does for one-bit brushes).
#include "probe_kit.h"

int main() {
    HDC m = CreateCompatibleDC(nullptr);
    HBITMAP b = CreateBitmap(16, 3, 1, 1, nullptr);
    HGDIOBJ ob = SelectObject(m, b);
    COLORREF cols[] = {RGB(0, 0, 0), RGB(100, 100, 100), RGB(127, 128, 128), RGB(128, 128, 128), RGB(200, 200, 200), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 0)};
    COLORREF bks[] = {RGB(255, 255, 255), RGB(0, 0, 0)};
    for (COLORREF bk : bks)
        for (COLORREF c : cols)
            for (int ground = 0; ground < 2; ground++) {
                PatBlt(m, 0, 0, 16, 3, ground ? WHITENESS : BLACKNESS);
                SetBkColor(m, bk);
                Selected use(m, CreatePen(PS_SOLID, 0, c));
                MoveToEx(m, 0, 1, nullptr);
                LineTo(m, 16, 1);
                COLORREF got = GetPixel(m, 3, 1);
                printf("bk %06lx ground %s pen %06lx -> %06lx\n", bk, ground ? "white" : "black", c, got);
            }
    SelectObject(m, ob);
    DeleteObject(b);
    DeleteDC(m);
}
