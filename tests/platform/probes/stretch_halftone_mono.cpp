// HALFTONE onto a one-bit surface: what a white source, a source in its background colour,
// and an inverting operation give.
#include "probe_kit.h"

// A one-bit surface filled white or black, its first row printed after a label.
struct Mono : MonoSurface {
    Mono(int w, int h, bool white) : MonoSurface(w, h) { PatBlt(dc, 0, 0, w, h, white ? WHITENESS : BLACKNESS); }
    void dump(const char *what, int n) const { PrintFirstRow(what, n, 40); }
};

int main() {
    Surface white(4, 1), grey(4, 1, RGB(0x80, 0x80, 0x80));
    SetBkColor(grey.dc, RGB(0x80, 0x80, 0x80));
    Mono ms(4, 1, true);
    struct Case { const char *name; HDC src; DWORD rop; bool init; };
    Case cases[] = {{"white src SRCCOPY init black", white.dc, SRCCOPY, false},
                    {"white src SRCCOPY init white", white.dc, SRCCOPY, true},
                    {"bk-colour src SRCCOPY", grey.dc, SRCCOPY, false},
                    {"white src NOTSRCCOPY init black", white.dc, NOTSRCCOPY, false},
                    {"white src SRCINVERT init white", white.dc, SRCINVERT, true},
                    {"mono white src SRCCOPY init black", ms.dc, SRCCOPY, false},
                    {"white src SRCPAINT init black", white.dc, SRCPAINT, false}};
    for (auto &c : cases) {
        Mono d(8, 1, c.init);
        SetStretchBltMode(d.dc, HALFTONE);
        BOOL r = StretchBlt(d.dc, 0, 0, 8, 1, c.src, 0, 0, 4, 1, c.rop);
        char what[80]; snprintf(what, sizeof what, "%s r=%d", c.name, r);
        d.dump(what, 8);
    }
    // shrinking and a colour-table DIB (1 bpp DIB section) destination
    {
        Mono d(2, 1, true);
        SetStretchBltMode(d.dc, HALFTONE);
        StretchBlt(d.dc, 0, 0, 2, 1, white.dc, 0, 0, 4, 1, SRCCOPY);
        d.dump("white 4->2", 2);
    }
}
