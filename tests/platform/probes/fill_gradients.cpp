// The gradient fill and the frame run on the platform: the library's own fill sources are
// compiled into the probe, so what the platform
// draws for every band layout can be compared with the software layer (scripts/probe --diff).
// Each picture prints one character a pixel: '.' untouched (white), otherwise the band's
// place in the colour ramp (0 = the first colour), with red = 10 + 10 * place.
#include "probe_kit.h"

#include "fills/draw.cpp"
#include "fills/frame.cpp"
#include "fills/gradient_boxes.cpp"
#include "fills/gradient_corner.cpp"
#include "fills/gradient_diagonal.cpp"
#include "fills/gradient_ellipse.cpp"
#include "fills/gradient_fill.cpp"
#include "fills/gradient_sweep.cpp"

// Turns each pixel back into its band number, so red 30 prints as (30 - 10) / 10 = '2'. A '?'
// marks a colour off the ramp: some green or blue in it, or a red that is not a multiple of 10.
static void Ramp(const Surface &s) {
    for (int y = 0; y < s.h; y++) {
        for (int x = 0; x < s.w; x++) {
            unsigned v = s.px(x, y);
            // White has to be tested first, because its green and blue bits would otherwise make
            // it a '?'.
            if (v == 0xFFFFFF) putchar('.');
            else if ((v & 0xFFFF) != 0 || (v >> 16) % 10 != 0) putchar('?');
            else putchar(static_cast<char>('0' + ((v >> 16) - 10) / 10));
        }
        putchar('\n');
    }
}

static void Gradient(const char *name, int sw, int sh, RECT r, unsigned style, int bands) {
    Surface s(sw, sh);
    // The last colour grows with the band count so that neighbouring bands differ by 10 in red: 4
    // bands run 10, 20, 30, 40. One digit a pixel is enough for up to 10 bands.
    int res = Z_EfxGradientFillRect(s.dc, &r, style, RGB(10, 0, 0), RGB(10 + 10 * (bands - 1), 0, 0), bands);
    printf("%s style %u bands %d result %d\n", name, style, bands, res);
    Ramp(s);
}

int main() {
    const unsigned styles[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                               1012, 1013, 1014, 1015, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007,
                               3000, 3001, 4000, 4001, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007};
    // The 8 x 6 rectangle leaves a one-pixel border of the surface free, where painting outside
    // the rectangle would show.
    for (unsigned st : styles) Gradient("layout", 10, 8, RECT{1, 1, 9, 7}, st, 4);
    Gradient("sweep wide", 14, 8, RECT{1, 1, 13, 7}, 5000, 4);
    Gradient("ellipse", 14, 10, RECT{1, 1, 13, 9}, 4000, 3);
    // Ten pixels do not divide evenly by 4 bands, so the row shows which bands get the two spare
    // pixels.
    Gradient("w10", 12, 3, RECT{1, 1, 11, 2}, 1000, 4);
    // Five bands over three pixels: some bands cannot have a pixel of their own.
    Gradient("more bands", 6, 3, RECT{1, 1, 4, 2}, 1000, 5);
    Gradient("corner square", 8, 8, RECT{1, 1, 7, 7}, 2000, 6);
    Gradient("bottom above top", 10, 8, RECT{1, 7, 9, 1}, 1002, 4);
    Gradient("bottom above top", 10, 8, RECT{1, 7, 9, 1}, 5002, 4);
    {
        Surface s(6, 3);
        RECT r{1, 1, 5, 2};
        // Red and blue fall while green rises. With both end colours used there are three steps,
        // and 200 / 3 and 10 / 3 are not whole, so the rounding shows. These colours are off
        // Ramp's scale, hence the hexadecimal print.
        int res = Z_EfxGradientFillRect(s.dc, &r, 1000, RGB(200, 10, 255), RGB(0, 20, 0), 4);
        printf("decreasing result %d: %06X %06X %06X %06X\n", res, s.px(1, 1), s.px(2, 1), s.px(3, 1), s.px(4, 1));
    }
    {
        Surface s(22, 22);
        RECT r{1, 1, 21, 21};
        // The rectangle goes in by address and is printed afterwards, which shows whether the call
        // changes it.
        int res = Z_EfxDrawFrame(s.dc, &r, 0x100, 2, RGB(0, 0, 255), 3, RGB(255, 0, 0), RGB(0, 255, 0), 1,
                                 RGB(255, 255, 0), RGB(0, 0, 0));
        printf("frame result %d rect %ld %ld %ld %ld\n", res, r.left, r.top, r.right, r.bottom);
        s.dumpAscii();
    }
    {
        Surface s(12, 10);
        RECT r{1, 1, 11, 9};
        int res = Z_EfxDrawFrame(s.dc, &r, 0x111, 1, RGB(0, 0, 255), 1, RGB(255, 0, 0), RGB(0, 255, 0), 1,
                                 RGB(255, 255, 0), RGB(0, 0, 0));
        printf("frame swapped result %d rect %ld %ld %ld %ld\n", res, r.left, r.top, r.right, r.bottom);
        s.dumpAscii();
    }
    {
        Surface s(9, 7);
        RECT r{1, 1, 8, 6};
        // Widths 1, 4 and 1 add up to 6 pixels a side, more than half of the 7 x 5 rectangle
        // either way.
        int res = Z_EfxDrawFrame(s.dc, &r, 0x100, 1, RGB(0, 0, 255), 4, RGB(255, 0, 0), RGB(0, 255, 0), 1,
                                 RGB(255, 255, 0), RGB(0, 0, 0));
        printf("frame past the centre result %d rect %ld %ld %ld %ld\n", res, r.left, r.top, r.right, r.bottom);
        s.dumpAscii();
    }
    return 0;
}
