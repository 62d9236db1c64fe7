// What a new surface holds, how deleting selected objects works, SaveDC/RestoreDC levels,
// stock objects and bitmap creation limits.
#include "probe_kit.h"
// One memory DC carries its state through the whole sequence, and results are printed rather than
// judged. The default bitmap kept in old is what later steps put back to free other bitmaps from
// the DC, so the sections cannot be reordered freely.
int main() {
    HDC m = CreateCompatibleDC(nullptr);
    printf("type %lu\n", (unsigned long)GetObjectType(m));
    BITMAP bm{};
    int n = GetObjectA(GetCurrentObject(m, OBJ_BITMAP), sizeof bm, &bm);
    printf("default bitmap n=%d %ldx%ld bpp %d wb %ld bits %p\n", n, bm.bmWidth, bm.bmHeight, bm.bmBitsPixel, bm.bmWidthBytes, bm.bmBits);
    printf("text %06lX ", (unsigned long)GetTextColor(m));
    printf("bk %06lX ", (unsigned long)GetBkColor(m));
    printf("bkmode %d ", GetBkMode(m));
    printf("stretch %d ", GetStretchBltMode(m));
    printf("poly %d ", GetPolyFillMode(m));
    printf("align %u ", GetTextAlign(m));
    printf("rop2 %d\n", GetROP2(m));
    printf("brush is white %d pen is black %d font is system %d\n", GetCurrentObject(m, OBJ_BRUSH) == GetStockObject(WHITE_BRUSH),
           GetCurrentObject(m, OBJ_PEN) == GetStockObject(BLACK_PEN), GetCurrentObject(m, OBJ_FONT) == GetStockObject(SYSTEM_FONT));
    // m still holds its default bitmap here, and the new bitmap takes its format from that.
    HBITMAP cb = CreateCompatibleBitmap(m, 4, 4);
    GetObjectA(cb, sizeof bm, &bm);
    printf("compatible with fresh memdc: bpp %d\n", bm.bmBitsPixel);
    // deleting a selected bitmap
    HBITMAP b = CreateBitmap(4, 4, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(m, b);
    BOOL d = DeleteObject(b);
    // GetObjectType gives 0 for a dead handle. Asking now and again after the deselect tells apart
    // a deletion that was refused, done at once or put off.
    printf("delete selected %d type after %lu\n", d, (unsigned long)GetObjectType(b));
    SelectObject(m, old);
    printf("type after deselect %lu\n", (unsigned long)GetObjectType(b));
    d = DeleteObject(b);
    printf("delete again %d\n", d);
    // the same bitmap into two DCs
    HDC m2 = CreateCompatibleDC(nullptr);
    SelectObject(m, cb);
    // cb is still selected in m, and a bitmap can be in only one DC at a time; a null result shows
    // the refusal.
    HGDIOBJ r = SelectObject(m2, cb);
    printf("select into second dc %p\n", r);
    SelectObject(m, old);
    // SaveDC
    int s1 = SaveDC(m);
    SetTextColor(m, RGB(1, 2, 3));
    int s2 = SaveDC(m);
    SetTextColor(m, RGB(4, 5, 6));
    printf("save %d %d\n", s1, s2);
    // Two levels are saved: the first with the initial text colour, the second with RGB(1, 2, 3).
    // This pops the second, so the colour reads 030201, red being the low byte; restoring level 1
    // then empties the stack for the calls that follow.
    BOOL rr = RestoreDC(m, -1);
    printf("restore -1 %d text %06lX\n", rr, (unsigned long)GetTextColor(m));
    rr = RestoreDC(m, 1);
    printf("restore 1 %d text %06lX\n", rr, (unsigned long)GetTextColor(m));
    rr = RestoreDC(m, -1);
    printf("restore -1 empty %d\n", rr);
    rr = RestoreDC(m, 0);
    printf("restore 0 %d\n", rr);
    printf("stock 9 %p stock 30 %p\n", GetStockObject(9), GetStockObject(30));
    printf("delete stock %d\n", DeleteObject(GetStockObject(BLACK_BRUSH)));
    printf("bogus type %lu\n", (unsigned long)GetObjectType((HGDIOBJ)0x12345));
    // Cleared so that an error left by an earlier call is not printed as this one's.
    SetLastError(0);
    HBITMAP huge = CreateCompatibleBitmap(CreateDCA("DISPLAY", 0, 0, 0), 100000, 100000);
    printf("huge %p err %lu\n", (void *)huge, (unsigned long)GetLastError());
    HBITMAP z = CreateCompatibleBitmap(m, 0, 5);
    GetObjectA(z, sizeof bm, &bm);
    printf("zero width -> %ldx%ld bpp %d\n", bm.bmWidth, bm.bmHeight, bm.bmBitsPixel);
    // 17 bits need 3 bytes, but rows of such a bitmap are padded to 16-bit words, which makes 4.
    HBITMAP odd = CreateBitmap(17, 2, 1, 1, nullptr);
    GetObjectA(odd, sizeof bm, &bm);
    printf("17 wide mono wb %ld\n", bm.bmWidthBytes);
    printf("getpixel outside %08lX\n", (unsigned long)GetPixel(m, 5, 5));
    printf("setpixel outside %08lX\n", (unsigned long)SetPixel(m, 5, 5, RGB(1, 2, 3)));
    printf("version %08lX\n", (unsigned long)GetVersion());
    DeleteDC(m2);
    // m goes last, since its second deletion tests a handle that is already dead.
    printf("deletedc %d ", DeleteDC(m));
    printf("again %d\n", DeleteDC(m));
}
