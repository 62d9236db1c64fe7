// Transfers between one-bit and colour surfaces, a pattern operation with a hatch brush,
// and an overlapping copy on one surface.
#include "probe_kit.h"
int main() {
    // colour -> mono: white where the source equals the source's background colour
    Surface c(4, 1);
    SetPixel(c.dc, 0, 0, RGB(255, 0, 0));
    SetPixel(c.dc, 1, 0, RGB(0, 0, 0));
    SetPixel(c.dc, 2, 0, RGB(255, 255, 255));
    SetPixel(c.dc, 3, 0, RGB(254, 0, 0));
    SetBkColor(c.dc, RGB(255, 0, 0));
    HDC m = CreateCompatibleDC(nullptr);
    HBITMAP mb = CreateBitmap(4, 1, 1, 1, nullptr);
    HGDIOBJ mo = SelectObject(m, mb);
    SetBkColor(m, RGB(0, 0, 0));  // the destination's colours do not matter here
    BitBlt(m, 0, 0, 4, 1, c.dc, 0, 0, SRCCOPY);
    printf("colour R K W r(254) bk=red -> mono\n");
    MonoSurface::DumpMono(m, 4, 1);
    // mono -> colour: 0 takes the destination's text colour, 1 its background colour
    Surface d(4, 1);
    SetTextColor(d.dc, RGB(0, 0, 255));
    SetBkColor(d.dc, RGB(0, 255, 0));
    BitBlt(d.dc, 0, 0, 4, 1, m, 0, 0, SRCCOPY);
    printf("mono -> colour, text blue bk green\n");
    d.dumpAscii();
    // SRCAND of mono onto colour
    Surface e(4, 1, RGB(255, 0, 255));
    BitBlt(e.dc, 0, 0, 4, 1, m, 0, 0, SRCAND);
    printf("mono SRCAND onto magenta (text black, bk white)\n");
    e.dumpAscii();
    // 0xB8074A: destination where source 1, else pattern (hatched brush)
    Surface f(8, 4, RGB(0, 0, 255));
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(255, 0, 0));
    HGDIOBJ ob = SelectObject(f.dc, hb);
    HBITMAP mb2 = CreateBitmap(8, 4, 1, 1, nullptr);
    SelectObject(m, mb2);
    PatBlt(m, 0, 0, 4, 4, WHITENESS);
    BitBlt(f.dc, 0, 0, 8, 4, m, 0, 0, 0xB8074A);
    printf("0xB8074A left half source 1 keeps blue, right half pattern (vertical red hatch, bk white)\n");
    f.dumpAscii();
    SelectObject(f.dc, ob);
    DeleteObject(hb);
    SelectObject(m, mo);
    DeleteObject(mb);
    DeleteObject(mb2);
    DeleteDC(m);
    // overlapping copy: move a row right by 2 and down-left
    Surface g(6, 3);
    for (int x = 0; x < 6; x++) SetPixel(g.dc, x, 0, RGB(x * 40, 0, 0));
    BitBlt(g.dc, 2, 0, 4, 1, g.dc, 0, 0, SRCCOPY);
    for (int x = 0; x < 6; x++) SetPixel(g.dc, x, 1, RGB(0, x * 40, 0));
    BitBlt(g.dc, 0, 1, 4, 1, g.dc, 2, 1, SRCCOPY);
    for (int x = 0; x < 6; x++) printf("%06X ", g.px(x, 0));
    printf("\n");
    for (int x = 0; x < 6; x++) printf("%06X ", g.px(x, 1));
    printf("\n");
}
