// Logical palettes on a 32-bit surface: selection, realizing, palette-index colours,
// nearest colours and entries.
#include "probe_kit.h"
// Builds a three-entry palette, selects it into a surface four pixels wide and prints what each
// palette call returns or draws. It then asks a one-bit surface for its nearest grey and tries to
// create a palette with no entries. The order of the calls counts: the palette is deleted while it
// is still selected, and the type of its handle is read again once the old palette is back.
int main() {
    Surface s(4, 1);
    // LOGPALETTE declares an array of one entry, so a local struct with the same leading fields
    // makes room for three and is cast when passed.
    struct { WORD v, n; PALETTEENTRY e[3]; } lp = {0x300, 3, {{10, 20, 30, 0}, {255, 255, 255, 0}, {200, 0, 0, 0}}};
    HPALETTE p = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
    printf("create %d type %lu\n", p != nullptr, (unsigned long)GetObjectType(p));
    HPALETTE old = SelectPalette(s.dc, p, FALSE);
    printf("old is default %d\n", old == GetStockObject(DEFAULT_PALETTE));
    UINT r = RealizePalette(s.dc);
    printf("realize %u\n", r);
    SetPixel(s.dc, 0, 0, PALETTEINDEX(0));
    SetPixel(s.dc, 1, 0, PALETTEINDEX(2));
    // The entries are numbered 0 to 2, so index 7 shows what an index past the end draws.
    SetPixel(s.dc, 2, 0, PALETTEINDEX(7));
    SetPixel(s.dc, 3, 0, PALETTERGB(1, 2, 3));
    for (int x = 0; x < 4; x++) printf("%06X ", s.px(x, 0));
    printf("\n");
    printf("nearest %06lX\n", (unsigned long)GetNearestColor(s.dc, RGB(1, 2, 3)));
    COLORREF n2 = GetNearestColor(s.dc, PALETTEINDEX(2));
    printf("nearest index2 %08lX\n", (unsigned long)n2);
    // Entry 2 is the closest here: (200, 0, 0) differs from (190, 10, 0) by ten in red and ten in
    // green.
    printf("nearest idx %u\n", GetNearestPaletteIndex(p, RGB(190, 10, 0)));
    PALETTEENTRY e[4] = {};
    printf("entries null %u\n", GetPaletteEntries(p, 0, 0, nullptr));
    printf("entries 1..5 %u first %d\n", GetPaletteEntries(p, 1, 5, e), e[0].peRed);
    // For a palette GetObjectA hands back only the number of entries as a WORD, hence the two-byte
    // buffer.
    int sz = 0; WORD cnt = 0; sz = GetObjectA(p, sizeof cnt, &cnt);
    printf("getobject %d count %u\n", sz, cnt);
    printf("bad select %p\n", (void *)SelectPalette(s.dc, (HPALETTE)0x1234, FALSE));
    printf("delete selected %d type %lu\n", DeleteObject(p), (unsigned long)GetObjectType(p));
    SelectPalette(s.dc, old, FALSE);
    printf("type after %lu\n", (unsigned long)GetObjectType(p));
    printf("select obj palette %p\n", SelectObject(s.dc, GetStockObject(DEFAULT_PALETTE)));
    // mono dc
    HDC m = CreateCompatibleDC(nullptr);
    HBITMAP mb = CreateBitmap(2, 1, 1, 1, nullptr);
    HGDIOBJ mo = SelectObject(m, mb);
    printf("mono nearest grey %06lX\n", (unsigned long)GetNearestColor(m, RGB(200, 200, 200)));
    printf("realize mono %u\n", RealizePalette(m));
    SelectObject(m, mo);
    DeleteObject(mb);
    DeleteDC(m);
    struct { WORD v, n; PALETTEENTRY e[1]; } z = {0x300, 0, {{0, 0, 0, 0}}};
    HPALETTE zp = CreatePalette(reinterpret_cast<LOGPALETTE *>(&z));
    printf("zero entries %p\n", (void *)zp);
    if (zp) DeleteObject(zp);
}
