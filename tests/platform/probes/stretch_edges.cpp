// StretchBlt at the edges: return values for zero and negative sizes, bad handles, display
// surfaces, operations without a source, the order of depth conversion and of the AND/OR
// of collapsing pixels, HALFTONE on one-bit surfaces, the brush pattern, a stretch of a
// surface onto itself, and coordinates near the 32-bit limits.
#include "probe_kit.h"
#include <climits>

// Tries StretchBlt with unusual arguments and modes and prints the return value, the destination
// pixels or both. Nothing is asserted: the printed text is the whole result. The blocks in main
// build their own small surfaces and share only r. Within a block several calls may write to one
// destination, so a printed row can hold the effect of all calls before it; Clear paints the row
// white where a case must start fresh.
static void Clear(Surface &s) { s.SetBits(0xFFFFFF); }

static void Line(const char *what, const Surface &s, int n) { s.PrintFirstRow(what, n); }

using Mono = FilledMono;

// The two-pixel source squeezed into pixel 0 and stretched over the rest of the n-pixel row.
static void SqueezeAndStretch(HDC dst, HDC src, int n, int mode) {
    SetStretchBltMode(dst, mode);
    // Both source pixels land in pixel 0, so the mode decides how they combine: AND, OR, one of
    // them dropped, or HALFTONE's averaging. The second copy enlarges, so in the point-sampling
    // modes it shows each source pixel converted alone.
    StretchBlt(dst, 0, 0, 1, 1, src, 0, 0, 2, 1, SRCCOPY);
    StretchBlt(dst, 1, 0, n - 1, 1, src, 0, 0, 2, 1, SRCCOPY);
}

int main() {
    BOOL r;
    {
        Surface d(8, 1), s(4, 1, RGB(0, 0, 0));
        // The source is black and d is not cleared between these calls, so the row printed after
        // them shows whether any of the five drew.
        r = StretchBlt(d.dc, 0, 0, 0, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("wDest 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 0, s.dc, 0, 0, 4, 1, SRCCOPY); printf("hDest 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 0, 1, SRCCOPY); printf("wSrc 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 4, 0, SRCCOPY); printf("hSrc 0: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 0, 0, BLACKNESS); printf("src 0x0 BLACKNESS: %d\n", r);
        Line("after zero sizes", d, 8);
        r = StretchBlt(d.dc, 0, 0, 0, 1, s.dc, 0, 0, 4, 1, BLACKNESS); printf("wDest 0 BLACKNESS: %d\n", r);
        // BLACKNESS reads no source, which is why a null one can be passed. The row printed next
        // shows which pixels beside x 4 a width of -2 covers.
        r = StretchBlt(d.dc, 4, 0, -2, 1, nullptr, 0, 0, 0, 0, BLACKNESS); printf("wDest -2 BLACKNESS null src: %d\n", r);
        Line("after blackness -2 at 4", d, 8);
    }
    {
        Surface d(4, 1), s(4, 1, RGB(0, 0, 0));
        r = StretchBlt(d.dc, 0, 0, 4, 1, nullptr, 0, 0, 4, 1, SRCCOPY); printf("null src SRCCOPY: %d err %lu\n", r, GetLastError());
        r = StretchBlt(nullptr, 0, 0, 4, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("null dst: %d\n", r);
        r = StretchBlt((HDC)0x12345, 0, 0, 4, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("bogus dst: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 1, (HDC)0x12345, 0, 0, 4, 1, SRCCOPY); printf("bogus src: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 2, 1, nullptr, 0, 0, 4, 1, PATCOPY); printf("null src PATCOPY: %d\n", r);
        Line("after", d, 4);
        HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        r = StretchBlt(disp, 0, 0, 8, 8, s.dc, 0, 0, 4, 1, SRCCOPY); printf("to display: %d\n", r);
        r = StretchBlt(d.dc, 0, 0, 4, 1, disp, 0, 0, 2, 1, SRCCOPY); printf("from display: %d\n", r);
        Line("after from display", d, 4);
        DeleteDC(disp);
        // A new memory context holds a one-by-one monochrome bitmap until another is selected, so
        // both copies below reach past its single pixel.
        HDC m = CreateCompatibleDC(nullptr);
        r = StretchBlt(d.dc, 0, 0, 4, 1, m, 0, 0, 2, 1, SRCCOPY); printf("from fresh memdc: %d\n", r);
        Line("after from fresh memdc", d, 4);
        r = StretchBlt(m, 0, 0, 4, 1, s.dc, 0, 0, 2, 1, SRCCOPY); printf("to fresh memdc: %d\n", r);
        DeleteDC(m);
    }
    {   // negative sizes with a pattern-only operation
        Surface d(8, 1);
        r = StretchBlt(d.dc, 5, 0, -3, 1, nullptr, 0, 0, 0, 0, BLACKNESS); printf("PAT-only x5 w-3: %d\n", r);
        Line("", d, 8);
        Clear(d);
        Surface s(8, 1, RGB(0, 0, 0));
        r = StretchBlt(d.dc, 5, 0, -3, 1, s.dc, 0, 0, 3, 1, SRCCOPY); printf("SRCCOPY x5 w-3 equal: %d\n", r);
        Line("", d, 8);
        Clear(d);
        r = StretchBlt(d.dc, 5, 0, -3, 1, s.dc, 0, 0, -3, 1, SRCCOPY); printf("SRCCOPY x5 w-3 src w-3 x0: %d\n", r);
        Line("", d, 8);
    }
    {   // depth conversion and AND/OR order: colour to one-bit
        Surface s(2, 1);
        s.bits[0] = 0xFF00FF; s.bits[1] = 0x00FFFF;
        SetBkColor(s.dc, RGB(0, 0, 255));  // 0x0000FF = AND of the two
        // Pixel 0 tells the order for BLACKONWHITE. A colour becomes a 1 bit only if it equals the
        // source's background: AND on colours first gives 0000FF, a match and so 1, while
        // converting first gives 0 AND 0, so 0.
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            Mono m(4, 1);
            SqueezeAndStretch(m.dc, s.dc, 4, mode);
            char what[64]; snprintf(what, sizeof what, "colour->mono AND-order mode %d", mode);
            m.dump(what, 4);
        }
        // This pair settles the OR case: on colours it gives 1234FF, no match and so 0; on
        // converted bits it is 1 OR 0, so 1. AND gives 0 either way.
        s.bits[0] = 0x0000FF; s.bits[1] = 0x123456;  // one matches bk
        for (int mode : {BLACKONWHITE, WHITEONBLACK}) {
            Mono m(2, 1);
            SetStretchBltMode(m.dc, mode);
            StretchBlt(m.dc, 0, 0, 1, 1, s.dc, 0, 0, 2, 1, SRCCOPY);
            char what[64]; snprintf(what, sizeof what, "colour(bk,other)->mono mode %d", mode);
            m.dump(what, 1);
        }
    }
    {   // one-bit to colour: AND of bits or of colours
        Mono m(2, 1);
        SetPixel(m.dc, 1, 0, RGB(255, 255, 255));  // bits 0,1
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            Surface d(6, 1, RGB(0x80, 0x80, 0x80));
            // A 0 bit takes the destination's text colour and a 1 bit its background. Combining
            // bits first leaves pixel 0 red for AND or green for OR; combining colours first gives
            // 000000 or FFFF00.
            SetTextColor(d.dc, RGB(255, 0, 0));
            SetBkColor(d.dc, RGB(0, 255, 0));
            SqueezeAndStretch(d.dc, m.dc, 6, mode);
            char what[64]; snprintf(what, sizeof what, "mono(0,1)->colour mode %d", mode);
            Line(what, d, 6);
        }
        // mono to mono in AND/OR
        for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
            Mono d(6, 1);
            SqueezeAndStretch(d.dc, m.dc, 6, mode);
            char what[64]; snprintf(what, sizeof what, "mono(0,1)->mono mode %d", mode);
            d.dump(what, 6);
        }
    }
    {   // colour to colour with HALFTONE and a one-bit destination: grey ramp
        Surface s(8, 1);
        // The ramp runs from 101010 to F0F0F0, and only pixel 1, 303030, equals the background set
        // below. Plain doubling would set just bits 2 and 3; the COLORONCOLOR copy is there to
        // compare with HALFTONE.
        for (int i = 0; i < 8; i++) s.bits[i] = 0x202020 * i + 0x101010;
        SetBkColor(s.dc, RGB(0x30, 0x30, 0x30));
        Mono m(16, 1);
        SetStretchBltMode(m.dc, HALFTONE);
        StretchBlt(m.dc, 0, 0, 16, 1, s.dc, 0, 0, 8, 1, SRCCOPY);
        m.dump("ramp->mono HALFTONE 8->16", 16);
        Mono m2(16, 1);
        SetStretchBltMode(m2.dc, COLORONCOLOR);
        StretchBlt(m2.dc, 0, 0, 16, 1, s.dc, 0, 0, 8, 1, SRCCOPY);
        m2.dump("ramp->mono COLORONCOLOR 8->16", 16);
    }
    {   // the pattern: a hatch brush with a stretched source (MERGECOPY = P & S)
        Surface d(8, 2), s(2, 1, RGB(255, 255, 255));
        HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(255, 0, 0));
        HGDIOBJ ob = SelectObject(d.dc, hb);
        SetBrushOrgEx(d.dc, 1, 0, nullptr);
        // The source is white, so P & S leaves the brush pattern as it is and the picture shows
        // where the hatch lines fall.
        StretchBlt(d.dc, 1, 0, 7, 2, s.dc, 0, 0, 2, 1, MERGECOPY);
        SelectObject(d.dc, ob);
        DeleteObject(hb);
        printf("hatch MERGECOPY:\n");
        d.dumpAscii();
    }
    {   // a surface stretched onto itself, overlapping
        Surface d(12, 1);
        for (int i = 0; i < 12; i++) d.bits[i] = 0x10 * (i + 1);
        SetStretchBltMode(d.dc, COLORONCOLOR);
        // Source and target share pixels 2 and 3. Reading the old row gives 10 10 20 20 30 30 40
        // 40 in pixels 2 to 9; reading pixels already overwritten would lose the 30 and 40.
        StretchBlt(d.dc, 2, 0, 8, 1, d.dc, 0, 0, 4, 1, SRCCOPY);
        Line("self 0..4 -> 2..10", d, 12);
        for (int i = 0; i < 12; i++) d.bits[i] = 0x10 * (i + 1);
        StretchBlt(d.dc, 0, 0, 4, 1, d.dc, 2, 0, 8, 1, SRCCOPY);
        Line("self 2..10 -> 0..4", d, 12);
        for (int i = 0; i < 12; i++) d.bits[i] = 0x10 * (i + 1);
        StretchBlt(d.dc, 11, 0, -12, 1, d.dc, 0, 0, 12, 1, SRCCOPY);
        Line("self mirror", d, 12);
        Surface e(4, 4);
        for (int i = 0; i < 16; i++) e.bits[i] = 0x10 * (i + 1);
        StretchBlt(e.dc, 0, 1, 4, 3, e.dc, 0, 0, 4, 2, SRCCOPY);
        printf("self vertical 4x2 -> 4x3 at y1:\n");
        for (int y = 0; y < 4; y++) { for (int x = 0; x < 4; x++) printf(" %02X", e.px(x, y)); printf("\n"); }
    }
    {   // near the 32-bit limits
        Surface d(8, 1), s(4, 1, RGB(0, 0, 0));
        // The right edge is INT_MIN + 2 + INT_MAX = 1, so the rectangle meets the surface in pixel
        // 0 only.
        r = StretchBlt(d.dc, INT_MIN + 2, 0, INT_MAX, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("xDest min w max: %d\n", r);
        Line("", d, 8);
        Clear(d);
        r = StretchBlt(d.dc, -4, 0, INT_MAX, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("xDest -4 w max: %d\n", r);
        Line("", d, 8);
        Clear(d);
        r = StretchBlt(d.dc, 0, 0, 8, 1, s.dc, INT_MIN, 0, INT_MAX, 1, SRCCOPY); printf("xSrc min w max: %d\n", r);
        Line("", d, 8);
        Clear(d);
        r = StretchBlt(d.dc, 0, 0, 8, 1, s.dc, 0, 0, 4, INT_MAX, SRCCOPY); printf("hSrc max: %d\n", r);
        Line("", d, 8);
        Clear(d);
        r = StretchBlt(d.dc, 0, 0, 8, INT_MAX, s.dc, 0, 0, 4, 1, SRCCOPY); printf("hDest max: %d\n", r);
        Line("", d, 8);
        Clear(d);
        // INT_MIN has no positive counterpart in an int, so its size cannot be had by negating it
        // in 32 bits. Counted left from INT_MAX, the range reaches past x 0 and spans the whole
        // row.
        r = StretchBlt(d.dc, INT_MAX, 0, INT_MIN, 1, s.dc, 0, 0, 4, 1, SRCCOPY); printf("xDest max w min: %d\n", r);
        Line("", d, 8);
    }
}
