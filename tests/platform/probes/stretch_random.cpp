// StretchBlt in the point-sampling modes on random cases: random rectangles (partly outside
// either bitmap, mirrored either way), random raster operations with a pattern brush, one-bit
// and colour surfaces on either side, and a clip region now and then. Prints a checksum line
// per case and the pixels of the destination.
#include "probe_kit.h"

// Every random choice comes from this one sequence, so adding, removing or moving a Rand call
// changes all the cases after it. Each case builds two fresh surfaces, fills them, draws the
// rectangles, clip, brush and operation, makes one StretchBlt, and prints its parameters above the
// resulting pixels.
static unsigned seed = 777;
// Gives 0 to n - 1, so n must be positive. The low 8 bits are dropped because they repeat with
// short periods in such a generator.
static int Rand(int n) { seed = seed * 1103515245u + 12345u; return (int)((seed >> 8) % (unsigned)n); }

struct Dib {
    HDC dc; HBITMAP bmp; HGDIOBJ old; int w, h; bool mono;
    Dib(int width, int height, bool isMono) : w(width), h(height), mono(isMono) {
        dc = CreateCompatibleDC(nullptr);
        // The screen DC is the reference because a new memory DC holds a one-bit bitmap, and a
        // bitmap compatible with that would be one-bit too.
        bmp = isMono ? CreateBitmap(w, h, 1, 1, nullptr) : CreateCompatibleBitmap(Screen(), w, h);
        old = SelectObject(dc, bmp);
    }
    static HDC Screen() { static HDC s = CreateDCA("DISPLAY", nullptr, nullptr, nullptr); return s; }
    ~Dib() { SelectObject(dc, old); DeleteObject(bmp); DeleteDC(dc); }
};

int main(int argc, char **) {
    bool sourceOnly = argc > 1;  // any argument: only operations without a pattern
    // The first five must stay free of the pattern: the sourceOnly choice below indexes just
    // those.
    const DWORD rops[] = {SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, MERGECOPY, 0x00B8074A, 0x00E20746, 0x001D0000, 0x00960000};
    for (int t = 0; t < 400; t++) {
        bool smono = Rand(4) == 0, dmono = Rand(4) == 0;
        int SW = 3 + Rand(10), SH = 3 + Rand(6), DW = 3 + Rand(14), DH = 3 + Rand(8);
        Dib s(SW, SH, smono), d(DW, DH, dmono);
        for (int y = 0; y < SH; y++)
            for (int x = 0; x < SW; x++) {
                int v = Rand(8);
                COLORREF c = smono ? (v & 1 ? RGB(255, 255, 255) : 0) : RGB(v * 36, (v * 97) & 255, (v * 53) & 255);
                SetPixelV(s.dc, x, y, c);
            }
        for (int y = 0; y < DH; y++)
            for (int x = 0; x < DW; x++) SetPixelV(d.dc, x, y, (x + y) & 1 ? RGB(255, 255, 255) : RGB(10, 200, 90));
        // This is the source colour for v = 1, so going from colour to one bit some pixels match
        // the background and turn white.
        SetBkColor(s.dc, RGB(36, 97, 53));
        SetTextColor(d.dc, RGB(200, 0, 0));
        SetBkColor(d.dc, RGB(0, 0, 220));
        int mode = 1 + Rand(3);
        SetStretchBltMode(d.dc, mode);
        int ws = 1 + Rand(SW + 4), hs = 1 + Rand(SH + 3), wd = 1 + Rand(DW + 6), hd = 1 + Rand(DH + 4);
        int xs = Rand(SW + 2) - 2 - (Rand(3) == 0 ? ws / 2 : 0), ys = Rand(SH + 2) - 2;
        int xd = Rand(DW + 2) - 2 - (Rand(3) == 0 ? wd / 2 : 0), yd = Rand(DH + 2) - 2;
        // Mirroring starts from the last pixel: xs 2, ws 5 becomes xs 6, ws -5.
        if (Rand(3) == 0) { xs += ws - 1; ws = -ws; }
        if (Rand(4) == 0) { ys += hs - 1; hs = -hs; }
        if (Rand(3) == 0) { xd += wd - 1; wd = -wd; }
        if (Rand(4) == 0) { yd += hd - 1; hd = -hd; }
        int cl = -1, ct = -1, cr = -1;
        if (Rand(5) == 0) {
            // The clip is never empty: with DW 9, cl is 0 to 3 and cr is 4 to 8.
            cl = Rand(DW / 2); ct = Rand(DH / 2); cr = DW / 2 + Rand(DW / 2 + 1);
            IntersectClipRect(d.dc, cl, ct, cr, DH);
        }
        HBRUSH hb = Rand(2) ? CreateHatchBrush(Rand(6), RGB(250, 250, 0)) : CreateSolidBrush(RGB(0, 128, 255));
        HGDIOBJ ob = SelectObject(d.dc, hb);
        SetBrushOrgEx(d.dc, Rand(8), Rand(8), nullptr);
        DWORD rop = rops[Rand(10)];
        // Remapping the drawn operation instead of drawing again keeps the sequence, and so the
        // geometry, the same in both modes: MERGECOPY has 0xC0 = 192 in its high byte, 192 % 5 =
        // 2, which picks SRCAND.
        if (sourceOnly) rop = rops[(rop >> 16) % 5];
        BOOL r = StretchBlt(d.dc, xd, yd, wd, hd, s.dc, xs, ys, ws, hs, rop);
        SelectObject(d.dc, ob);
        DeleteObject(hb);
        // GetPixel fails outside the clip region, so the clip goes before the pixels are read.
        SelectClipRgn(d.dc, nullptr);
        printf("case %d mono %d%d mode %d rop %06lX d(%d,%d,%d,%d) s(%d,%d,%d,%d) bmp %dx%d->%dx%d clip %d,%d,%d r=%d\n", t, smono, dmono,
               mode, (unsigned long)(rop >> 16), xd, yd, wd, hd, xs, ys, ws, hs, SW, SH, DW, DH, cl, ct, cr, r);
        for (int y = 0; y < DH; y++) {
            printf("  ");
            for (int x = 0; x < DW; x++) printf(" %06lX", (unsigned long)GetPixel(d.dc, x, y));
            printf("\n");
        }
    }
}
