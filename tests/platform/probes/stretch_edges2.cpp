// More StretchBlt edges: zero source sizes with a source operation, the order of depth
// conversion and AND/OR when pixels collapse, HALFTONE onto one-bit surfaces, the brush
// pattern's alignment, and the sizes from which huge rectangles stop drawing.
#include "probe_kit.h"
#include <climits>

// Prints how StretchBlt treats zero and huge sizes, collapsing pixels, one-bit targets and brush
// patterns, through return values and pixels. The blocks in main stand alone and share only r.
// Where a result could be mistaken for an untouched pixel, several cases run on both a black and a
// white start; where a pattern's position matters, an unstretched fill or copy gives the
// reference.
static void Clear(Surface &s, unsigned v = 0xFFFFFF) { s.SetBits(v); }
static void Line(const char *what, const Surface &s, int n) { s.PrintFirstRow(what, n); }
using Mono = FilledMono;

int main() {
    BOOL r;
    {
        Surface d(8, 1), s(4, 1, RGB(255, 0, 0));
        r = StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 0, 1, SRCCOPY); printf("wSrc 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 4, 0, SRCCOPY); printf("hSrc 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 0, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("wDst 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 0, 0, s.dc, 0, 0, 0, 0, SRCCOPY); printf("all 0: %d\n", r);
        Line("after zero sizes (red source)", d, 8);
        r = StretchBlt(d.dc, 0, 0, 0, 1, s.dc, 0, 0, 4, 1, BLACKNESS); printf("wDst 0 BLACKNESS: %d\n", r);
        Line("", d, 8);
    }
    {   // colour -> one-bit, 4 -> 2 so pairs collapse: (FF00FF, 00FFFF) AND = bk 0000FF
        Surface s(4, 1);
        // The second pair tests OR: on colours 0000FF and 123456 give 1234FF, not the background
        // and so 0, while on converted bits 1 OR 0 is 1. With COLORONCOLOR it also tells which
        // pixel of the pair is kept.
        s.bits[0] = 0xFF00FF; s.bits[1] = 0x00FFFF; s.bits[2] = 0x0000FF; s.bits[3] = 0x123456;
        SetBkColor(s.dc, RGB(0, 0, 255));
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            // A bit that comes out the same from both starts was written; one that follows the
            // start was left alone.
            for (int white = 0; white < 2; white++) {
                Mono m(2, 1, white);
                SetStretchBltMode(m.dc, mode);
                r = StretchBlt(m.dc, 0, 0, 2, 1, s.dc, 0, 0, 4, 1, SRCCOPY);
                char what[80]; snprintf(what, sizeof what, "colour->mono 4->2 mode %d init %d r=%d", mode, white, r);
                m.dump(what, 2);
            }
        }
    }
    {   // one-bit -> colour 4 -> 2: bits (0,1),(1,1); text red, bk green
        Mono m(4, 1, false);
        SetPixel(m.dc, 1, 0, RGB(255, 255, 255));
        SetPixel(m.dc, 2, 0, RGB(255, 255, 255));
        SetPixel(m.dc, 3, 0, RGB(255, 255, 255));
        // The pair (1,1) is the control, green whichever step comes first. For (0,1), bits first
        // gives red under AND and green under OR; colours first gives black and yellow.
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            Surface d(2, 1, RGB(0x80, 0x80, 0x80));
            SetTextColor(d.dc, RGB(255, 0, 0));
            SetBkColor(d.dc, RGB(0, 255, 0));
            SetStretchBltMode(d.dc, mode);
            StretchBlt(d.dc, 0, 0, 2, 1, m.dc, 0, 0, 4, 1, SRCCOPY);
            char what[64]; snprintf(what, sizeof what, "mono(0,1,1,1)->colour 4->2 mode %d", mode);
            Line(what, d, 2);
        }
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            for (int white = 0; white < 2; white++) {
                Mono d(6, 1, white);
                SetStretchBltMode(d.dc, mode);
                // Pixels 0 and 1 come from shrinking four bits to two, pixels 2 to 5 from
                // enlarging the first two bits; r reports only the shrink.
                r = StretchBlt(d.dc, 0, 0, 2, 1, m.dc, 0, 0, 4, 1, SRCCOPY);
                StretchBlt(d.dc, 2, 0, 4, 1, m.dc, 0, 0, 2, 1, SRCCOPY);
                char what[80]; snprintf(what, sizeof what, "mono->mono mode %d init %d r=%d", mode, white, r);
                d.dump(what, 6);
            }
        }
        // HALFTONE to one-bit from a colour ramp, white start
        Surface s(8, 1);
        for (int i = 0; i < 8; i++) s.bits[i] = 0x202020 * i + 0x101010;
        SetBkColor(s.dc, RGB(0x30, 0x30, 0x30));
        Mono d(16, 1, true);
        SetStretchBltMode(d.dc, HALFTONE);
        r = StretchBlt(d.dc, 0, 0, 16, 1, s.dc, 0, 0, 8, 1, SRCCOPY);
        char what[64]; snprintf(what, sizeof what, "ramp->mono HALFTONE r=%d", r);
        d.dump(what, 16);
        Mono d2(16, 1, false);
        SetStretchBltMode(d2.dc, HALFTONE);
        StretchBlt(d2.dc, 0, 0, 16, 1, s.dc, 0, 0, 8, 1, SRCCOPY);
        d2.dump("ramp->mono HALFTONE black start", 16);
        Mono d3(16, 1, false);
        SetStretchBltMode(d3.dc, HALFTONE);
        // Eight pixels onto eight need no resampling, so this row shows the conversion to one bit
        // by itself. Pixels 8 to 15 lie outside the copy and keep the black start.
        StretchBlt(d3.dc, 0, 0, 8, 1, s.dc, 0, 0, 8, 1, SRCCOPY);
        d3.dump("ramp->mono HALFTONE equal size", 16);
    }
    {   // the pattern with stretching: vertical hatch, origin and placement varied
        for (int org : {0, 1, 3})
            for (int xd : {0, 1, 2})
                for (int wd : {7, 14}) {
                    Surface d(16, 1), s(2, 1, RGB(255, 255, 255));
                    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
                    HGDIOBJ ob = SelectObject(d.dc, hb);
                    SetBrushOrgEx(d.dc, org, 0, nullptr);
                    StretchBlt(d.dc, xd, 0, wd, 1, s.dc, 0, 0, 2, 1, MERGECOPY);
                    // The reference row: the same brush and origin, filled from x 0 without
                    // stretching. If the hatch follows the brush origin alone, the two rows agree
                    // from xd to xd + wd - 1, whatever xd and wd are.
                    Surface e(16, 1);
                    SelectObject(e.dc, hb);
                    SetBrushOrgEx(e.dc, org, 0, nullptr);
                    PatBlt(e.dc, 0, 0, 16, 1, PATCOPY);
                    // The brush is selected into both contexts and must leave both before it is
                    // deleted.
                    SelectObject(e.dc, GetStockObject(WHITE_BRUSH));
                    SelectObject(d.dc, ob);
                    DeleteObject(hb);
                    printf("org %d xd %d wd %2d stretch: ", org, xd, wd);
                    for (int i = 0; i < 16; i++) putchar(d.px(i, 0) == 0 ? '#' : '.');
                    printf("  patblt: ");
                    for (int i = 0; i < 16; i++) putchar(e.px(i, 0) == 0 ? '#' : '.');
                    printf("\n");
                }
        Surface d(16, 1), s(16, 1, RGB(255, 255, 255));
        HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
        HGDIOBJ ob = SelectObject(d.dc, hb);
        SetBrushOrgEx(d.dc, 1, 0, nullptr);
        // Equal sizes need no scaling, so this row and the BitBlt row below show whether the two
        // calls align the pattern alike.
        StretchBlt(d.dc, 2, 0, 14, 1, s.dc, 0, 0, 14, 1, MERGECOPY);
        printf("equal sizes org 1 xd 2:          ");
        for (int i = 0; i < 16; i++) putchar(d.px(i, 0) == 0 ? '#' : '.');
        printf("\n");
        Clear(d);
        BitBlt(d.dc, 2, 0, 14, 1, s.dc, 0, 0, MERGECOPY);
        printf("bitblt org 1 xd 2:               ");
        for (int i = 0; i < 16; i++) putchar(d.px(i, 0) == 0 ? '#' : '.');
        printf("\n");
        SelectObject(d.dc, ob);
        DeleteObject(hb);
    }
    {   // huge destination sizes: from which size nothing is drawn
        Surface s(4, 4, RGB(0, 0, 0));
        for (int k = 20; k <= 31; k++) {
            // 1 << 31 does not fit in an int, so the last step uses INT_MAX.
            int w = k == 31 ? INT_MAX : (1 << k);
            Surface d(8, 1);
            BOOL r1 = StretchBlt(d.dc, -4, 0, w, 1, s.dc, 0, 0, 4, 1, SRCCOPY);
            int a = d.px(0, 0) == 0;
            Clear(d);
            BOOL r2 = StretchBlt(d.dc, 0, 0, 8, w, s.dc, 0, 0, 4, 4, SRCCOPY);
            int b = d.px(0, 0) == 0;
            Clear(d);
            BOOL r3 = StretchBlt(d.dc, 0, 0, 8, 1, s.dc, 0, 0, 4, w, SRCCOPY);
            int c = d.px(0, 0) == 0;
            Clear(d);
            // The source range ends at x 2, so only its last two pixels, 0 and 1 of the bitmap,
            // exist. They fall at the destination's right end, which is why pixel 7 is tested here
            // and not pixel 0.
            BOOL r4 = StretchBlt(d.dc, 0, 0, 8, 1, s.dc, -w + 2, 0, w, 1, SRCCOPY);
            int e = d.px(7, 0) == 0;
            Clear(d);
            BOOL r5 = StretchBlt(d.dc, -w + 4, 0, w, 1, s.dc, 0, 0, 4, 1, SRCCOPY);
            int f = d.px(0, 0) == 0;
            // Each pair is the return value and whether the tested pixel turned black, so a call
            // that reports success without drawing there shows a second number of 0.
            printf("2^%d: wDst %d/%d hDst %d/%d hSrc %d/%d xSrc-w %d/%d xDst-w %d/%d\n", k, r1, a, r2, b, r3, c, r4, e, r5, f);
        }
        // Here the sizes are small and only the position is extreme. INT_MAX - 8 is the last start
        // from which eight pixels still end within an int.
        for (int x : {1 << 20, 1 << 24, 1 << 28, INT_MAX - 8, INT_MIN + 8}) {
            Surface d(8, 1);
            BOOL r1 = StretchBlt(d.dc, 0, 0, 8, 1, s.dc, x, 0, 4, 1, SRCCOPY);
            BOOL r2 = StretchBlt(d.dc, x, 0, 8, 1, s.dc, 0, 0, 4, 1, SRCCOPY);
            printf("x %d: src %d dst %d, px0 %06X\n", x, r1, r2, d.px(0, 0));
        }
    }
}
