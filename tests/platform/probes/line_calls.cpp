// The line calls: results and last errors for bad input, the current position, XOR mix mode
// at joints and crossings, huge coordinates, one-bit surfaces and palette-index colours.
#include "probe_kit.h"

int main() {
    Surface s(20, 12);
    POINT pt{-1, -1};
    SetLastError(0);
    printf("MoveToEx(bad)=%d err=%lu\n", MoveToEx((HDC)0x1234, 1, 1, &pt), GetLastError());
    SetLastError(0);
    printf("MoveToEx(null)=%d err=%lu\n", MoveToEx(nullptr, 1, 1, &pt), GetLastError());
    SetLastError(0);
    printf("LineTo(bad)=%d err=%lu\n", LineTo((HDC)0x1234, 1, 1), GetLastError());
    SetLastError(0);
    printf("GetCurrentPositionEx(bad)=%d err=%lu\n", GetCurrentPositionEx((HDC)0x1234, &pt), GetLastError());
    // GetCurrentPositionEx(dc, nullptr) crashes the platform (page fault writing the point).
    SetLastError(0);
    printf("MoveToEx(null pt)=%d err=%lu\n", MoveToEx(s.dc, 3, 4, nullptr), GetLastError());
    GetCurrentPositionEx(s.dc, &pt);
    printf("pos %ld,%ld\n", pt.x, pt.y);
    MoveToEx(s.dc, 5, 6, &pt);
    printf("MoveToEx old %ld,%ld\n", pt.x, pt.y);
    POINT two[] = {{1, 1}, {5, 1}};
    for (int n : {-1, 0, 1, 2}) {
        SetLastError(0);
        BOOL r = Polyline(s.dc, two, n);
        printf("Polyline(n=%d)=%d err=%lu\n", n, r, GetLastError());
    }
    // Polyline(dc, nullptr, 2) crashes the platform (page fault reading the points).
    SetLastError(0);
    printf("Polyline(null,0)=%d err=%lu\n", Polyline(s.dc, nullptr, 0), GetLastError());
    SetLastError(0);
    printf("Polyline(bad,2)=%d err=%lu\n", Polyline((HDC)0x1234, two, 2), GetLastError());
    for (DWORD n : {0u, 1u}) {
        MoveToEx(s.dc, 2, 2, nullptr);
        SetLastError(0);
        BOOL r = PolylineTo(s.dc, two, n);
        GetCurrentPositionEx(s.dc, &pt);
        printf("PolylineTo(n=%lu)=%d err=%lu pos %ld,%ld\n", n, r, GetLastError(), pt.x, pt.y);
    }
    // PolylineTo(dc, nullptr, 1) is left out for the same reason.
    SetLastError(0);
    printf("PolylineTo(bad)=%d err=%lu\n", PolylineTo((HDC)0x1234, two, 2), GetLastError());
    MoveToEx(s.dc, 7, 7, nullptr);
    Polyline(s.dc, two, 2);
    GetCurrentPositionEx(s.dc, &pt);
    printf("after Polyline pos %ld,%ld\n", pt.x, pt.y);
    SetLastError(0);
    printf("LineTo(same point)=%d err=%lu\n", LineTo(s.dc, 7, 7), GetLastError());
    s.dumpAscii();

    // XOR: a closed polyline whose segments cross and meet, and a doubled-back one
    {
        Surface x(16, 12);
        SetROP2(x.dc, R2_XORPEN);
        Selected use(x.dc, CreatePen(PS_SOLID, 0, RGB(255, 255, 255)));
        POINT bow[] = {{1, 1}, {9, 9}, {9, 1}, {1, 9}, {1, 1}};
        Polyline(x.dc, bow, 5);
        POINT back[] = {{11, 2}, {14, 2}, {12, 2}, {12, 6}, {12, 4}};
        Polyline(x.dc, back, 5);
        POINT rep[] = {{14, 8}, {14, 8}, {14, 9}, {14, 9}, {14, 11}};
        Polyline(x.dc, rep, 5);
        x.dumpAscii();
    }
    // huge coordinates
    {
        Surface h(16, 8);
        DWORD t = GetTickCount();
        MoveToEx(h.dc, -2147483647, 1, nullptr);
        BOOL r = LineTo(h.dc, 2147483647, 1);
        printf("huge horizontal=%d\n", r);
        MoveToEx(h.dc, -2000000000, -1000000000, nullptr);
        r = LineTo(h.dc, 2000000000, 1000000004);
        printf("huge slope=%d\n", r);
        MoveToEx(h.dc, 3, -2147483647, nullptr);
        r = LineTo(h.dc, 4, 2147483647);
        printf("huge vertical=%d ms=%lu\n", r, GetTickCount() - t);
        POINT big[] = {{-2147483647 - 1, -2147483647 - 1}, {2147483647, 2147483647}};
        r = Polyline(h.dc, big, 2);
        printf("huge diagonal=%d\n", r);
        h.dumpAscii();
    }
    // a one-bit surface
    {
        HDC m = CreateCompatibleDC(nullptr);
        HBITMAP b = CreateBitmap(16, 3, 1, 1, nullptr);
        HGDIOBJ ob = SelectObject(m, b);
        PatBlt(m, 0, 0, 16, 3, WHITENESS);
        COLORREF cols[] = {RGB(0, 0, 0), RGB(100, 100, 100), RGB(128, 128, 128), RGB(200, 200, 200), RGB(255, 0, 0), RGB(0, 255, 0)};
        for (int i = 0; i < 6; i++) {
            HPEN p = CreatePen(PS_SOLID, 0, cols[i]);
            HGDIOBJ old = SelectObject(m, p);
            MoveToEx(m, 0, 1, nullptr);
            LineTo(m, 16, 1);
            printf("mono pen %06lx -> %s\n", cols[i], GetPixel(m, 3, 1) == 0 ? "black" : "white");
            SelectObject(m, old);
            DeleteObject(p);
            PatBlt(m, 0, 0, 16, 3, WHITENESS);
        }
        // dashes on mono with opaque gaps: bk white
        HPEN p = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(m, p);
        SetBkColor(m, RGB(255, 255, 255));
        MoveToEx(m, 0, 1, nullptr);
        LineTo(m, 16, 1);
        printf("mono dots: ");
        for (int x = 0; x < 16; x++) putchar(GetPixel(m, x, 1) == 0 ? '#' : '.');
        putchar('\n');
        SelectObject(m, old);
        DeleteObject(p);
        SelectObject(m, ob);
        DeleteObject(b);
        DeleteDC(m);
    }
    // palette-index pen on a colour surface with the default palette
    {
        Surface c(8, 2);
        Selected use(c.dc, CreatePen(PS_SOLID, 0, PALETTEINDEX(1)));
        MoveToEx(c.dc, 0, 0, nullptr);
        LineTo(c.dc, 8, 0);
        printf("PALETTEINDEX(1) -> %06x\n", c.px(2, 0));
    }
    // clip region and the mix modes on a grey background
    {
        Surface c(12, 4, RGB(0x33, 0x66, 0x99));
        HRGN r = CreateRectRgn(3, 0, 8, 4);
        SelectClipRgn(c.dc, r);
        DeleteObject(r);
        Selected use(c.dc, CreatePen(PS_SOLID, 0, RGB(0xF0, 0x0F, 0x55)));
        int modes[] = {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MASKPEN};
        for (int i = 0; i < 4; i++) {
            SetROP2(c.dc, modes[i]);
            MoveToEx(c.dc, 0, i, nullptr);
            LineTo(c.dc, 12, i);
            printf("rop2 %d -> %06x outside %06x\n", modes[i], c.px(4, i), c.px(1, i));
        }
    }
    // null pen: draws nothing but moves the position
    {
        Surface c(8, 2);
        SelectObject(c.dc, GetStockObject(NULL_PEN));
        MoveToEx(c.dc, 0, 0, nullptr);
        BOOL r = LineTo(c.dc, 8, 0);
        GetCurrentPositionEx(c.dc, &pt);
        printf("null pen LineTo=%d px=%06x pos %ld,%ld\n", r, c.px(2, 0), pt.x, pt.y);
    }
}
