// How the platform lays out and clips the text calls that 3D text relies on: DrawTextA and
// ExtTextOutA into inverted rectangles, the measured height of an empty string, where
// rotated text lands from its TA_LEFT | TA_TOP reference point, and the escapement a
// rotated font reports back.
#include "probe_kit.h"

#include <climits>


// Measures and draws "Hello" with one upright font into normal and inverted rectangles, then with
// a new rotated font for each escapement from a fixed point, and prints sizes, rectangles and ink.
// It ends by asking for bitmaps of zero and negative width. Each font is selected only while its
// surface is in use and is put back before it is deleted.
int main() {
    HFONT f = CreateFontA(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
    {
        Surface s(120, 60);
        HGDIOBJ old = SelectObject(s.dc, f);
        SetBkMode(s.dc, TRANSPARENT);
        SIZE sz;
        GetTextExtentPoint32A(s.dc, "Hello", 5, &sz);
        printf("extent Hello %ld x %ld\n", sz.cx, sz.cy);
        RECT r{10, 40, 110, 5};
        // DT_CALCRECT writes its result into the rectangle, so a copy is measured and r stays
        // inverted for the drawing call.
        RECT m = r;
        int h = DrawTextA(s.dc, "Hello", -1, &m, DT_EXPANDTABS | DT_CALCRECT);
        printf("calcrect inverted: ret %d rect %ld %ld %ld %ld\n", h, m.left, m.top, m.right, m.bottom);
        DrawTextA(s.dc, "Hello", -1, &r, DT_EXPANDTABS);
        PrintInk(s, "drawtext inverted rect");
        RECT e{10, 5, 110, 40};
        h = DrawTextA(s.dc, "", -1, &e, DT_EXPANDTABS | DT_CALCRECT);
        printf("calcrect empty string: ret %d rect %ld %ld %ld %ld\n", h, e.left, e.top, e.right, e.bottom);
        // Top 40 lies below bottom 5 here; the later rectangle w is inverted in the other
        // direction, with left 110 and right 10.
        RECT inv{10, 40, 110, 5};
        ExtTextOutA(s.dc, 10, 10, ETO_CLIPPED, &inv, "Hello", 5, nullptr);
        PrintInk(s, "exttextout clipped to inverted rect");
        RECT w{110, 5, 10, 40};
        ExtTextOutA(s.dc, 10, 10, ETO_CLIPPED, &w, "Hello", 5, nullptr);
        PrintInk(s, "exttextout clipped to right<left rect");
        SelectObject(s.dc, old);
    }
    // 3600 is a full turn and 4500 is a full turn plus 900, so the stored value printed for them
    // shows whether the font keeps angles beyond one turn.
    for (int esc : {900, 1800, -900, 300, 2700, 4500, 3600}) {
        // The angle is given as both escapement and orientation, which the default graphics mode
        // expects to be equal.
        HFONT r = CreateFontA(-16, 0, esc, esc, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                              "Arial");
        LOGFONTA lf{};
        GetObjectA(r, sizeof lf, &lf);
        Surface s(120, 120);
        HGDIOBJ old = SelectObject(s.dc, r);
        SetBkMode(s.dc, TRANSPARENT);
        SetTextAlign(s.dc, 0);
        SIZE sz;
        GetTextExtentPoint32A(s.dc, "Hello", 5, &sz);
        ExtTextOutA(s.dc, 60, 60, 0, nullptr, "Hello", 5, nullptr);
        char what[80];
        snprintf(what, sizeof what, "esc %d (stored %ld) extent %ld x %ld from (60,60)", esc, lf.lfEscapement, sz.cx,
                 sz.cy);
        PrintInk(s, what);
        SelectObject(s.dc, old);
        DeleteObject(r);
    }
    HBITMAP z = CreateBitmap(0, 10, 1, 1, nullptr);
    // Zeroed first, so that the size reads 0 x 0 if GetObjectA fills in nothing.
    BITMAP bm{};
    GetObjectA(z, sizeof bm, &bm);
    printf("CreateBitmap(0, 10): %s, %ld x %ld\n", z ? "made" : "null", bm.bmWidth, bm.bmHeight);
    HBITMAP n = CreateBitmap(-5, 10, 1, 1, nullptr);
    printf("CreateBitmap(-5, 10): %s\n", n ? "made" : "null");
    DeleteObject(f);
}
