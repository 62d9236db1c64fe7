// The brush pattern of a scaled source-and-pattern transfer onto a one-bit surface: a
// vertical hatch (black lines on the white background), destination start varied, origin 0.
#include "probe_kit.h"

int main() {
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    for (int xd : {0, 1, 3}) {
        HDC s = CreateCompatibleDC(nullptr), d = CreateCompatibleDC(nullptr);
        HBITMAP sb = CreateBitmap(64, 1, 1, 1, nullptr), db = CreateBitmap(24, 1, 1, 1, nullptr);
        HGDIOBJ os = SelectObject(s, sb), od = SelectObject(d, db);
        PatBlt(s, 0, 0, 64, 1, WHITENESS);
        PatBlt(d, 0, 0, 24, 1, WHITENESS);
        HGDIOBJ ob = SelectObject(d, hb);
        StretchBlt(d, xd, 0, 20, 1, s, 0, 0, 10, 1, MERGECOPY);
        SelectObject(d, ob);
        printf("mono xd %d: ", xd);
        for (int i = 0; i < 24; i++) putchar(GetPixel(d, i, 0) == 0 ? '#' : '.');
        printf("\n");
        SelectObject(s, os); SelectObject(d, od);
        DeleteObject(sb); DeleteObject(db); DeleteDC(s); DeleteDC(d);
    }
    DeleteObject(hb);
}
