// Which colours become white when drawn on a one-bit surface (SetPixel) and when a colour
// source is copied to one bit; and how a one-bit pattern brush lands on colour.
#include "probe_kit.h"
int main() {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateBitmap(8, 1, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(dc, bm);
    COLORREF cs[] = {RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255), RGB(127, 128, 128),
                     RGB(128, 128, 127), RGB(128, 127, 128), RGB(127, 127, 127), RGB(255, 0, 255), RGB(200, 200, 0),
                     RGB(130, 130, 124), RGB(200, 100, 84), RGB(0, 200, 200), RGB(255, 129, 0), RGB(255, 128, 0), RGB(127, 127, 128), RGB(255, 127, 0), RGB(0, 127, 255)};
    for (COLORREF c : cs) {
        SetPixel(dc, 0, 0, c);
        COLORREF r = GetPixel(dc, 0, 0);
        printf("%06lX -> %06lX\n", (unsigned long)c, (unsigned long)r);
    }
    // SetPixel return on mono
    COLORREF ret = SetPixel(dc, 1, 0, RGB(200, 200, 200));
    printf("setpixel ret %06lX\n", (unsigned long)ret);
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
}
