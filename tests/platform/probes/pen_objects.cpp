// What CreatePen, CreatePenIndirect and GetObjectA accept, refuse and report.
#include "probe_kit.h"

// Creates pens from many pairs of style and width, then prints the record GetObjectA reads back
// or, for a refused pen, the last error. report owns the handle it is given: it fetches the last
// error before another call can change it and deletes the pen once printed. The style loop clears
// the last error ahead of each creation, so an old code cannot show up there. The rest reads one
// pen through buffers of several sizes, and then the stock pens.
static void report(const char *what, HPEN p) {
    DWORD err = GetLastError();
    if (!p) { printf("%s -> NULL err=%lu\n", what, err); return; }
    LOGPEN lp{};
    int n = GetObjectA(p, sizeof lp, &lp);
    printf("%s -> ok n=%d style=%#x width=%ld,%ld color=%06lx\n", what, n, lp.lopnStyle, lp.lopnWidth.x, lp.lopnWidth.y, lp.lopnColor);
    DeleteObject(p);
}

int main() {
    char buf[64];
    // Besides small numbers the list sets bits in the higher hex digits, alone and with a low
    // digit, so the reported style shows whether such bits are refused, kept or dropped.
    int styles[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, -1, 0x100, 0x200, 0x300, 0x1000, 0x2000, 0x3000, 0x10000, 0x10001, 0x20000, 0x10006, 0x10005, 0x10008, 0x10007};
    int widths[] = {-5, 0, 1, 3};
    for (int s : styles)
        for (int w : widths) {
            SetLastError(0);
            snprintf(buf, sizeof buf, "CreatePen(%#x,%d)", s, w);
            report(buf, CreatePen(s, w, RGB(10, 20, 30)));
        }
    SetLastError(0);
    report("CreatePen(0,1,PALETTEINDEX(3))", CreatePen(0, 1, PALETTEINDEX(3)));
    report("CreatePen(0,1,0xFF123456)", CreatePen(0, 1, 0xFF123456));
    // The two width members differ so that the output shows what becomes of the second one.
    LOGPEN lp{PS_DASH, {7, 9}, RGB(1, 2, 3)};
    SetLastError(0);
    report("Indirect(dash,7,9)", CreatePenIndirect(&lp));
    lp.lopnStyle = 99;
    SetLastError(0);
    report("Indirect(99)", CreatePenIndirect(&lp));
    SetLastError(0);
    // CreatePenIndirect(nullptr) crashes the platform (page fault reading the record).
    HPEN p = CreatePen(PS_DOT, 2, RGB(4, 5, 6));
    SetLastError(0);
    printf("GetObject(null buf)=%d\n", GetObjectA(p, 0, nullptr));
    LOGPEN big[2]{};
    printf("GetObject(size 100)=%d\n", GetObjectA(p, 100, big));
    SetLastError(0);
    // Eight bytes end after lopnWidth.x, so the style and that width are the only fields that fit.
    int n = GetObjectA(p, 8, big);
    printf("GetObject(size 8)=%d err=%lu style=%x width=%ld\n", n, GetLastError(), big[0].lopnStyle, big[0].lopnWidth.x);
    SetLastError(0);
    n = GetObjectA(p, 4, big);
    printf("GetObject(size 4)=%d err=%lu\n", n, GetLastError());
    DeleteObject(p);
    int stocks[] = {WHITE_PEN, BLACK_PEN, NULL_PEN, DC_PEN};
    for (int s : stocks) {
        LOGPEN q{};
        // Stock pens belong to the system, so they are read directly and not passed to report,
        // which would delete them.
        int m = GetObjectA(GetStockObject(s), sizeof q, &q);
        printf("stock %d: n=%d style=%x width=%ld,%ld color=%06lx\n", s, m, q.lopnStyle, q.lopnWidth.x, q.lopnWidth.y, q.lopnColor);
    }
    Surface s(4, 4);
    printf("default pen is BLACK_PEN: %d\n", GetCurrentObject(s.dc, OBJ_PEN) == GetStockObject(BLACK_PEN));
}
