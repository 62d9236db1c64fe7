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
    HBRUSH cb = p.PatternBrush();
    SetBkColor(m, RGB(255, 0, 0));
    RECT r{0, 0, 5, 1};
    FillRect(m, &r, cb);
    printf("colour pattern W K R G128 B on mono (bk red)\n");
    MonoSurface::DumpMono(m, 5, 1);
    DeleteObject(cb);
    // one-bit pattern 10100000 with text white, bk black on mono
    WORD rows[1] = {0x00A0};
    HBITMAP mb = CreateBitmap(8, 1, 1, 1, rows);
    HBRUSH mbr = CreatePatternBrush(mb);
    SetTextColor(m, RGB(255, 255, 255));
    SetBkColor(m, RGB(0, 0, 0));
    RECT r2{0, 0, 8, 1};
    FillRect(m, &r2, mbr);
    printf("mono pattern 10100000, text white bk black, on mono\n");
    MonoSurface::DumpMono(m, 8, 1);
    DeleteObject(mbr);
    DeleteObject(mb);
    SelectObject(m, o);
    DeleteObject(bm);
    DeleteDC(m);
}
