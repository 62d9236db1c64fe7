// Brushes drawn on a one-bit surface: solid greys, a colour pattern, a one-bit pattern with
// other text and background colours set.
#include "probe_kit.h"
int main() {
    HDC m = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateBitmap(8, 4, 1, 1, nullptr);
    HGDIOBJ o = SelectObject(m, bm);
    COLORREF cs[] = {RGB(128, 128, 128), RGB(192, 192, 192), RGB(64, 64, 64), RGB(0, 255, 0)};
    for (COLORREF c : cs) {
        HBRUSH b = CreateSolidBrush(c);
        RECT r{0, 0, 8, 4};
        FillRect(m, &r, b);
        printf("solid %06lX on mono\n", (unsigned long)c);
        MonoSurface::DumpMono(m, 8, 4);
        DeleteObject(b);
    }
    // colour pattern: white, black, red, grey 128, the dc's bk colour (set to red below)
    Surface p(5, 1);
    SetPixel(p.dc, 0, 0, RGB(255, 255, 255));
    SetPixel(p.dc, 1, 0, RGB(0, 0, 0));
    SetPixel(p.dc, 2, 0, RGB(255, 0, 0));
    SetPixel(p.dc, 3, 0, RGB(128, 128, 128));
    SetPixel(p.dc, 4, 0, RGB(0, 0, 255));
    // The first row of the one-bit surface filled with a brush, after a line saying what.
    auto fill = [m](HBRUSH brush, int width, const char *what) {
        RECT r{0, 0, width, 1};
        FillRect(m, &r, brush);
        printf("%s\n", what);
        MonoSurface::DumpMono(m, width, 1);
        DeleteObject(brush);
    };
    SetBkColor(m, RGB(255, 0, 0));
    fill(p.PatternBrush(), 5, "colour pattern W K R G128 B on mono (bk red)");
    // one-bit pattern 10100000 with text white, bk black on mono
    WORD rows[1] = {0x00A0};
    HBITMAP mb = CreateBitmap(8, 1, 1, 1, rows);
    SetTextColor(m, RGB(255, 255, 255));
    SetBkColor(m, RGB(0, 0, 0));
    fill(CreatePatternBrush(mb), 8, "mono pattern 10100000, text white bk black, on mono");
    DeleteObject(mb);
    SelectObject(m, o);
    DeleteObject(bm);
    DeleteDC(m);
}
