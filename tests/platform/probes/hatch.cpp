// The six hatch patterns, the gap rule in OPAQUE and TRANSPARENT modes, the brush origin,
// and a one-bit pattern brush drawn on colour (0 takes the text colour, 1 the background).
#include "probe_kit.h"
int main() {
    // The values 0 to 5 are HS_HORIZONTAL to HS_DIAGCROSS. A hatch repeats every 8 pixels, so the
    // 8 x 8 surface shows one whole tile.
    for (int hs = 0; hs < 6; hs++) {
        Surface s(8, 8);
        HBRUSH b = CreateHatchBrush(hs, RGB(0, 0, 0));
        RECT r{0, 0, 8, 8};
        FillRect(s.dc, &r, b);
        printf("hatch %d\n", hs);
        s.dumpAscii();
        // FillRect does not leave the brush selected, so it can be deleted without selecting
        // another one first.
        DeleteObject(b);
    }
    {
        // The blue ground differs from the red background colour, so a painted gap can be told
        // from one left alone.
        Surface s(8, 8, RGB(0, 0, 255));
        SetBkColor(s.dc, RGB(255, 0, 0));
        HBRUSH b = CreateHatchBrush(HS_CROSS, RGB(0, 255, 0));
        RECT r{0, 0, 4, 8};
        FillRect(s.dc, &r, b);
        // The mode changes between two fills with the same brush: the gap rule belongs to the
        // device context, not to the brush.
        SetBkMode(s.dc, TRANSPARENT);
        RECT r2{4, 0, 8, 8};
        FillRect(s.dc, &r2, b);
        printf("cross opaque|transparent\n");
        s.dumpAscii();
        DeleteObject(b);
    }
    {
        Surface s(8, 8);
        // The origin is set before the fill and moves the pattern 3 pixels right and 2 down.
        SetBrushOrgEx(s.dc, 3, 2, nullptr);
        HBRUSH b = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
        RECT r{0, 0, 8, 8};
        FillRect(s.dc, &r, b);
        printf("cross origin 3,2\n");
        s.dumpAscii();
        DeleteObject(b);
    }
    {
        WORD rows[8] = {0x8000, 0x4000, 0x2000, 0x1000, 0x0800, 0x0400, 0x0200, 0x0100};
        // Bitmap rows are read byte by byte with the leftmost pixel in the top bit of the first
        // byte, while a WORD is stored low byte first. Swapping turns 0x8000 into 0x0080, stored
        // as 80 00, which sets pixel 0; the last row, 0x0100, sets pixel 7.
        for (auto &w : rows) w = static_cast<WORD>(((w >> 8) & 0xFF) | ((w & 0xFF) << 8));
        HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
        HBRUSH b = CreatePatternBrush(bm);
        Surface s(8, 8);
        SetTextColor(s.dc, RGB(255, 0, 0));
        SetBkColor(s.dc, RGB(0, 0, 255));
        RECT r{0, 0, 8, 8};
        FillRect(s.dc, &r, b);
        printf("mono pattern: set bits (diagonal) ->\n");
        s.dumpAscii();
        DeleteObject(b);
        DeleteObject(bm);
    }
    {
        // a 3x2 colour pattern brush tiled with origin (1,0); the brush keeps its own copy
        Surface p(3, 2);
        SetPixel(p.dc, 0, 0, RGB(255, 0, 0));
        SetPixel(p.dc, 1, 0, RGB(0, 255, 0));
        SetPixel(p.dc, 2, 1, RGB(0, 0, 255));
        HBRUSH b = p.PatternBrush();
        // Changed after the brush was made: red in the picture, not black, shows that the brush
        // does not follow its source.
        SetPixel(p.dc, 0, 0, RGB(0, 0, 0));
        Surface s(7, 4);
        // Destination column x takes pattern column (x - 1) mod 3, so the red pixel lands at x = 1
        // and x = 4 on even rows.
        SetBrushOrgEx(s.dc, 1, 0, nullptr);
        RECT r{0, 0, 7, 4};
        FillRect(s.dc, &r, b);
        printf("colour pattern 3x2 origin 1,0\n");
        s.dumpAscii();
        DeleteObject(b);
    }
    {
        // hatch on a one-bit surface
        HDC m = CreateCompatibleDC(nullptr);
        // With no initial bits the contents are undefined, so the fill has to cover all 8 x 8
        // pixels, gaps included.
        HBITMAP bm = CreateBitmap(8, 8, 1, 1, nullptr);
        HGDIOBJ o = SelectObject(m, bm);
        HBRUSH b = CreateHatchBrush(HS_BDIAGONAL, RGB(255, 255, 255));
        SetBkColor(m, RGB(0, 0, 0));
        RECT r{0, 0, 8, 8};
        FillRect(m, &r, b);
        printf("bdiagonal white on black, mono\n");
        MonoSurface::DumpMono(m, 8, 8);
        // The bitmap must be out of the device context before it can be deleted.
        SelectObject(m, o);
        DeleteObject(b);
        DeleteObject(bm);
        DeleteDC(m);
    }
    LOGBRUSH lb;
    HBRUSH hb = CreateHatchBrush(HS_CROSS, RGB(1, 2, 3));
    int n = GetObjectA(hb, sizeof lb, &lb);
    // A COLORREF keeps red in its lowest byte, so RGB(1, 2, 3) reads as 030201.
    printf("getobject hatch %d style %u color %06lX hatch %lu\n", n, lb.lbStyle, (unsigned long)lb.lbColor, (unsigned long)lb.lbHatch);
    DeleteObject(hb);
    HBRUSH bad = CreateHatchBrush(9, 0);
    printf("hatch 9 -> %p\n", (void *)bad);
    // The attributes are read only if a brush was made for 9, which is outside the six patterns.
    if (bad) { GetObjectA(bad, sizeof lb, &lb); printf("  style %u hatch %lu\n", lb.lbStyle, (unsigned long)lb.lbHatch); DeleteObject(bad); }
    LOGBRUSH in{BS_NULL, 0, 0};
    HBRUSH nb = CreateBrushIndirect(&in);
    printf("indirect null %p stock null %p\n", (void *)nb, (void *)GetStockObject(NULL_BRUSH));
    DeleteObject(nb);
    printf("unrealize %d\n", UnrealizeObject(GetStockObject(BLACK_BRUSH)));
}
