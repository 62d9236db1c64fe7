// How the platform draws what the masked copy, the colour-keyed copy and the multi-pass
// stipple are built from: the call sequences run here with the real API.
#include "probe_kit.h"

// Runs raw GDI call sequences for masked copies, colour-to-mono conversion, palette sharing and
// stippling, and prints the pixels after each. The masked copy builds its result in two off-screen
// bitmaps: A keeps the destination where the mask is 1, B keeps the source where it is 0, and the
// two are ORed together. The later blocks depend on which colours and palette are selected at the
// moment of each BitBlt, so the order of the selections matters as much as the copies.
static void MaskedCopySeq(HDC dst, int x, int y, int cx, int cy, HDC src, int sx, int sy, HDC mask, int mx, int my,
                          DWORD rop) {
    HDC A = CreateCompatibleDC(dst), B = CreateCompatibleDC(dst);
    HBITMAP a = CreateCompatibleBitmap(dst, cx, cy), b = CreateCompatibleBitmap(dst, cx, cy);
    HGDIOBJ oa = SelectObject(A, a), ob = SelectObject(B, b);
    BitBlt(A, 0, 0, cx, cy, dst, x, y, SRCCOPY);
    // A and B are new device contexts with black text and white background, so mask bit 0 expands
    // to black and 1 to white. The AND therefore blacks out A wherever the mask is 0.
    BitBlt(A, 0, 0, cx, cy, mask, mx, my, SRCAND);
    // SRCCOPY overwrites B completely, so the destination is needed there only when rop mixes with
    // it.
    if (rop != SRCCOPY) BitBlt(B, 0, 0, cx, cy, dst, x, y, SRCCOPY);
    BitBlt(B, 0, 0, cx, cy, src, sx, sy, rop);
    // This code is destination AND NOT source: it blacks out B where the mask is 1, just where A
    // kept its pixels.
    BitBlt(B, 0, 0, cx, cy, mask, mx, my, 0x220326);
    BitBlt(A, 0, 0, cx, cy, B, 0, 0, SRCPAINT);
    // The destination is written only here, once the result is complete.
    BitBlt(dst, x, y, cx, cy, A, 0, 0, SRCCOPY);
    SelectObject(B, ob);
    SelectObject(A, oa);
    DeleteObject(b);
    DeleteObject(a);
    DeleteDC(B);
    DeleteDC(A);
}

static void DumpMono(HDC m, int w, int h) {
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) putchar(GetPixel(m, x, y) ? '.' : '#');
        putchar('\n');
    }
}

// Same layout as LOGPALETTE but with room for two entries, where the system type declares one. n
// must match the number of entries.
struct Pal2 {
    WORD v, n;
    PALETTEENTRY e[2];
};

int main() {
    // Masked copy: destination white with a grey column, source red/blue, mask 1 0 1 0 1 0 / 0 0 1 1 0 0.
    {
        Surface dst(6, 2), src(8, 2, RGB(255, 0, 0));
        for (int y = 0; y < 2; y++) SetPixel(dst.dc, 2, y, RGB(128, 128, 128));
        for (int y = 0; y < 2; y++) SetPixel(src.dc, 5, y, RGB(0, 0, 255));
        WORD rows[2] = {0x00A8, 0x0030};  // row bytes: 10101000, 00110000
        MonoSurface mask(6, 2, rows);
        HDC m = mask.dc;
        printf("mask:\n");
        DumpMono(m, 6, 2);
        // Row 0 of the mask is 1 0 1 0 1 0, so columns 1, 3 and 5 take source columns 3, 5 and 7:
        // white, red, gray, blue, white, red.
        MaskedCopySeq(dst.dc, 0, 0, 6, 2, src.dc, 2, 0, m, 0, 0, SRCCOPY);
        printf("masked copy SRCCOPY, source from x=2:\n");
        dst.dumpAscii();
        Surface d2(6, 2, RGB(0, 255, 0));
        MaskedCopySeq(d2.dc, 0, 0, 6, 2, src.dc, 2, 0, m, 0, 0, SRCINVERT);
        printf("masked copy SRCINVERT on green:\n");
        d2.dumpAscii();
    }
    // Colour to one bit against the background colour, direct and through a palette index.
    {
        Surface src(6, 1, RGB(10, 20, 30));
        SetPixel(src.dc, 1, 0, RGB(200, 0, 0));
        SetPixel(src.dc, 4, 0, RGB(200, 0, 0));
        MonoSurface mask(6, 1, nullptr);
        HDC m = mask.dc;
        SetBkColor(src.dc, RGB(200, 0, 0));
        // Going from colour to one bit, pixels equal to the source's background colour become 1
        // and the rest 0, so columns 1 and 4 print as '.'.
        BitBlt(m, 0, 0, 6, 1, src.dc, 0, 0, SRCCOPY);
        printf("mono from colour, bk = 200,0,0:\n");
        DumpMono(m, 6, 1);
        // Palette of the source: entry 1 is (200, 0, 0); key PALETTEINDEX(1) resolved in a copy.
        Pal2 lp = {0x300, 2, {{10, 20, 30, 0}, {200, 0, 0, 0}}};
        HPALETTE p = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
        HPALETTE srcOld = SelectPalette(src.dc, p, FALSE);
        Pal2 two = {0x300, 2, {{0, 0, 0, 0}, {255, 255, 255, 0}}};
        HPALETTE bw = CreatePalette(reinterpret_cast<LOGPALETTE *>(&two));
        // SelectPalette returns the palette it replaces, so P is p, now free to be lent to T while
        // bw stands in for it.
        HPALETTE P = SelectPalette(src.dc, bw, FALSE);
        printf("source palette back = ours: %d\n", P == p);
        HDC R = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        HDC T = CreateCompatibleDC(src.dc);
        // A new memory surface holds a one-bit bitmap, so one made compatible with T would lose
        // the colours; the display's context is used instead.
        HBITMAP t = CreateCompatibleBitmap(R, 6, 1);
        HGDIOBJ ot = SelectObject(T, t);
        HPALETTE tOld = SelectPalette(T, P, TRUE);
        printf("lent palette selected into copy: %d, realize=%u\n", tOld != nullptr, RealizePalette(T));
        BitBlt(T, 0, 0, 6, 1, src.dc, 0, 0, SRCCOPY);
        // The index is looked up in the palette selected into T, so P has to be there first.
        COLORREF ob = SetBkColor(T, PALETTEINDEX(1));
        printf("bk of copy after SetBkColor(PALETTEINDEX(1)) = %08lX\n", (unsigned long)GetBkColor(T));
        // Wipes the first result so that it can't pass for the second.
        PatBlt(m, 0, 0, 6, 1, BLACKNESS);
        BitBlt(m, 0, 0, 6, 1, T, 0, 0, SRCCOPY);
        printf("mono from copy, bk = PALETTEINDEX(1):\n");
        DumpMono(m, 6, 1);
        SetBkColor(T, ob);
        SelectPalette(src.dc, P, FALSE);
        SelectPalette(T, tOld, FALSE);
        DeleteObject(bw);
        SelectObject(T, ot);
        DeleteObject(t);
        DeleteDC(T);
        DeleteDC(R);
        SelectPalette(src.dc, srcOld, FALSE);
        DeleteObject(p);
        // The same palette in two surfaces at once.
        HPALETTE q = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
        HDC d1 = CreateCompatibleDC(nullptr), d2 = CreateCompatibleDC(nullptr);
        HPALETTE r1 = SelectPalette(d1, q, FALSE), r2 = SelectPalette(d2, q, FALSE);
        printf("one palette in two memory surfaces: first %d second %d\n", r1 != nullptr, r2 != nullptr);
        SelectPalette(d1, r1, FALSE);
        // A null r2 means the second selection failed and there is nothing to put back.
        if (r2) SelectPalette(d2, r2, FALSE);
        DeleteDC(d1);
        DeleteDC(d2);
        DeleteObject(q);
    }
    // The stipple: a black source through 0xCA0749 with one-bit pattern brushes.
    {
        struct Case {
            const char *name;
            BYTE rows[8];
            COLORREF text;
        } cases[] = {
            {"pass 1 of 2", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, RGB(0, 0, 0)},
            {"pass 2 of 4", {0x00, 0x55, 0x00, 0x55, 0x00, 0x55, 0x00, 0x55}, RGB(0, 0, 0)},
            {"pass 1 of 2, destination text colour red", {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},
             RGB(255, 0, 0)},
        };
        for (auto &c : cases) {
            BYTE bytes[16] = {};
            // CreateBitmap pads rows to 16 bits, so each 8-pixel row goes in the even byte and the
            // odd one is padding.
            for (int r = 0; r < 8; r++) bytes[2 * r] = c.rows[r];
            HBITMAP pb = CreateBitmap(8, 8, 1, 1, bytes);
            HBRUSH br = CreatePatternBrush(pb);
            DeleteObject(pb);
            Surface dst(10, 3), src(10, 3, RGB(0, 0, 255));
            SetTextColor(dst.dc, c.text);
            HGDIOBJ ob = SelectObject(dst.dc, br);
            // The code takes the source where the pattern bit is 1 and the destination where it is
            // 0. A one-bit brush draws its 0 bits in the text colour, so with red text those
            // pixels take only their red channel from the source: blue over white gives cyan.
            BitBlt(dst.dc, 1, 0, 9, 3, src.dc, 1, 0, 0xCA0749);
            SelectObject(dst.dc, ob);
            DeleteObject(br);
            printf("%s, source blue, area from x=1:\n", c.name);
            dst.dumpAscii();
        }
    }
    // Zero-size compatible bitmaps, and a deleted surface.
    {
        Surface s(2, 2);
        HBITMAP z = CreateCompatibleBitmap(s.dc, 0, 0);
        // Zeroed so that a null bitmap prints as 0x0.
        BITMAP bm{};
        GetObjectA(z, sizeof bm, &bm);
        printf("CreateCompatibleBitmap 0x0: %s, %ldx%ld %d bpp\n", z ? "made" : "null", bm.bmWidth, bm.bmHeight,
               bm.bmBitsPixel);
        DeleteObject(z);
        HDC d = CreateCompatibleDC(nullptr);
        printf("type of a memory surface %lu\n", (unsigned long)GetObjectType(d));
        DeleteDC(d);
        // GetObjectType answers 0 for a handle that is no longer valid.
        printf("type of a deleted surface %lu\n", (unsigned long)GetObjectType(d));
    }
}
