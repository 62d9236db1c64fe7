// The masked copy, the colour-keyed copy and the effect-blit entry built against the real
// API and run on it. Built with
// the effect library by scripts/probe.
#include "probe_kit.h"

#include "core/maskcopy.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

using namespace zefx::core;

// Calls the library's own masked copy, colour-keyed copy and effect blit on small surfaces and
// prints each return value, in most cases with the pixels it left. Colours are chosen so that each
// source pixel can be traced in the dump, and device context state that a call might disturb, the
// palette and the text colour, is read back afterwards. The status callback is installed for the
// first effect blit alone and writes the percentages it receives on the "reports:" line.
static int32_t WINAPI Print(int32_t nPercent, void *) {
    printf(" %d", nPercent);
    return 1;
}

int main() {
    // Masked copy with the mask of tests/efx/maskcopy_test.cpp.
    {
        Surface dst(6, 2), src(8, 2, RGB(255, 0, 0));
        for (int y = 0; y < 2; y++) SetPixel(dst.dc, 2, y, RGB(128, 128, 128)), SetPixel(src.dc, 5, y, RGB(0, 0, 255));
        WORD rows[2] = {0x00A8, 0x0030};
        MonoSurface mask(6, 2, rows);
        HDC m = mask.dc;
        printf("MaskedCopy = %d\n", MaskedCopy(dst.dc, 0, 0, 6, 2, src.dc, 2, 0, m, 0, 0, SRCCOPY));
        dst.dumpAscii();
    }
    // Colour-keyed copy, by colour and by palette index.
    {
        Surface src(8, 1, RGB(10, 20, 30));
        SetPixel(src.dc, 1, 0, RGB(200, 0, 0));
        SetPixel(src.dc, 4, 0, RGB(200, 0, 0));
        Surface a(6, 1), b(6, 1), c(6, 1);
        printf("ColorKeyCopy = %d\n", ColorKeyCopy(a.dc, 0, 0, 6, 1, src.dc, 0, 0, RGB(200, 0, 0), SRCCOPY));
        a.dumpAscii();
        // Starting one column further right moves the key pixels from columns 1 and 4 to 0 and 3.
        printf("ColorKeyCopy from x=1 = %d\n", ColorKeyCopy(b.dc, 0, 0, 6, 1, src.dc, 1, 0, RGB(200, 0, 0), SRCCOPY));
        b.dumpAscii();
        struct {
            WORD v = 0x300, n = 2;
            PALETTEENTRY e[2] = {{10, 20, 30, 0}, {200, 0, 0, 0}};
        } lp;
        HPALETTE pal = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
        HPALETTE old = SelectPalette(src.dc, pal, FALSE);
        // Entry 1 of the selected palette is (200, 0, 0), the same key as in the first call, so
        // this dump can be compared with that one.
        printf("ColorKeyCopy PALETTEINDEX(1) = %d\n", ColorKeyCopy(c.dc, 0, 0, 6, 1, src.dc, 0, 0, PALETTEINDEX(1), SRCCOPY));
        c.dumpAscii();
        // Must come before the old palette is selected again, or it would no longer show what the
        // call left behind.
        printf("source palette put back: %d\n", GetCurrentObject(src.dc, OBJ_PAL) == pal);
        SelectPalette(src.dc, old, FALSE);
        DeleteObject(pal);
    }
    // The entry: plain copy with reports, stipple passes with a red text colour, composition.
    {
        Surface dst(10, 3), src(10, 3, RGB(0, 0, 255));
        Z_KrnSetStatusCallback(Print, nullptr);
        printf("reports:");
        int32_t r = Z_EfxEffectBlt(dst.dc, 1, 0, 9, 3, src.dc, 1, 0, 0, 1, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
        printf("\nplain = %d\n", r);
        dst.dumpAscii();
        // Later blits print inside their own lines, so reporting is switched off here.
        Z_KrnSetStatusCallback(nullptr, nullptr);
        Surface d2(10, 3);
        SetTextColor(d2.dc, RGB(255, 0, 0));
        printf("pass 1 of 2, text red = %d\n",
               Z_EfxEffectBlt(d2.dc, 1, 0, 9, 3, src.dc, 1, 0, 1000, 1, 0, 1, 2, FALSE, 0, 0, 0, SRCCOPY));
        d2.dumpAscii();
        // A COLORREF keeps red in its low byte, so an unchanged red prints as 0000FF.
        printf("text colour back: %06lX\n", (unsigned long)GetTextColor(d2.dc));
        // Draws on d2 without clearing it, so the next dump shows both passes together.
        printf("pass 2 of 2 = %d\n",
               Z_EfxEffectBlt(d2.dc, 1, 0, 9, 3, src.dc, 1, 0, 1000, 1, 0, 2, 2, FALSE, 0, 0, 0, SRCCOPY));
        d2.dumpAscii();
        Surface d3(8, 3, RGB(0, 255, 0));
        Surface s3(8, 3, RGB(0, 0, 255));
        SetPixel(s3.dc, 3, 1, RGB(255, 0, 0));
        // Blue XOR green gives cyan (0, 255, 255). The one red pixel, at (3, 1), matches the key
        // colour and tells keyed pixels from the rest.
        printf("key red, XOR = %d\n", Z_EfxEffectBlt(d3.dc, 0, 0, 8, 3, s3.dc, 0, 0, 1000, 1, 0, 1, 1, TRUE,
                                                      RGB(255, 0, 0), 0, 0, SRCINVERT));
        d3.dumpAscii();
        // Only the return values matter here; d3 is not dumped again.
        printf("null source = %d, negative step = %d\n",
               Z_EfxEffectBlt(d3.dc, 0, 0, 8, 3, nullptr, 0, 0, 1000, 1, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
               Z_EfxEffectBlt(d3.dc, 0, 0, 8, 3, s3.dc, 0, 0, 1000, -1, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY));
    }
}
