// Where the platform puts text: word-break fit rule, DrawTextA alignment offsets, SetTextAlign
// reference points, TA_UPDATECP, ETO_OPAQUE/ETO_CLIPPED, opaque background, spacing arrays,
// rotated text and one-bit surfaces.
#include "probe_kit.h"

// Draws or measures short strings under one text setting at a time and prints where the ink fell.
// Most cases share one surface and follow the same order: clear to white, set the mode or
// alignment, draw, then report the box of all pixels that are no longer white. Alignment,
// background mode, colours and current position stay in the context between cases, so the order
// matters and several lines exist only to reset them. A separate one-bit context and a count of
// blended pixels come last.
static void calc(HDC dc, const char *s, UINT fmt, RECT r, const char *what) {
    int h = DrawTextA(dc, s, -1, &r, fmt | DT_CALCRECT);
    printf("%s: ret=%d rect=(%ld,%ld,%ld,%ld)\n", what, h, r.left, r.top, r.right, r.bottom);
}
// Both ends are inclusive. An empty box has its first corner at 1 << 30 and its second at -1.
struct Box { int x0, y0, x1, y1; };
// GdiFlush completes batched drawing before the pixels are read. Anything that differs from bg
// counts as ink, so an opaque background in another colour is included along with the glyphs.
static Box ink(Surface &s, unsigned bg = 0xFFFFFF) {
    GdiFlush();
    Box b{1 << 30, 1 << 30, -1, -1};
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            if (s.px(x, y) != bg) {
                if (x < b.x0) b.x0 = x;
                if (y < b.y0) b.y0 = y;
                if (x > b.x1) b.x1 = x;
                if (y > b.y1) b.y1 = y;
            }
    return b;
}
// FillRect leaves out the right and bottom edges, so a rectangle of the full width and height
// covers exactly the surface.
static void clear(Surface &s) {
    RECT r{0, 0, s.w, s.h};
    FillRect(s.dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
}
// With nothing drawn, the starting values are printed as they are: 1073741824..-1 on both axes.
static void show(Surface &s, const char *what) {
    Box b = ink(s);
    printf("%s: ink x %d..%d y %d..%d\n", what, b.x0, b.x1, b.y0, b.y1);
}

int main() {
    Surface s(300, 300);
    HFONT a12 = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
    HGDIOBJ of = SelectObject(s.dc, a12);
    // The widths go in one-pixel steps within two groups, 21 to 24 and 44 to 49, to find the exact
    // width at which another word fits. The second string has two spaces, which shows how they
    // count at a break.
    for (int w : {21, 22, 23, 24, 44, 45, 46, 47, 48, 49})
        for (const char *t : {"aaa bbb ccc", "aaa  bbb"}) {
            char buf[64];
            snprintf(buf, sizeof buf, "wb '%s' w=%d", t, w);
            calc(s.dc, t, DT_WORDBREAK, RECT{0, 0, w, 300}, buf);
        }
    // Still 46 wide, but starting at 5, for comparison with w=46 in the loop above.
    calc(s.dc, "aaa bbb ccc", DT_WORDBREAK, RECT{5, 5, 5 + 46, 300}, "wb offset w=46");
    calc(s.dc, "aaa-bbb-ccc", DT_WORDBREAK, RECT{0, 0, 40, 300}, "wb hyphen");
    calc(s.dc, "aaa\tbbb ccc", DT_WORDBREAK | DT_EXPANDTABS, RECT{0, 0, 60, 300}, "wb tab");
    calc(s.dc, " aaa", DT_WORDBREAK, RECT{0, 0, 60, 300}, "lead space");
    calc(s.dc, "Hello", DT_SINGLELINE, RECT{0, 0, -10, -10}, "inverted rect");
    SIZE sz{};
    GetTextExtentPoint32A(s.dc, "Hello", 5, &sz);
    printf("Hello cx=%ld cy=%ld\n", sz.cx, sz.cy);
    TEXTMETRICA tm{};
    GetTextMetricsA(s.dc, &tm);
    printf("tm h=%ld asc=%ld desc=%ld ave=%ld\n", tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmAveCharWidth);
    // Reference: TA_LEFT|TA_TOP at (100,100)
    SetBkMode(s.dc, TRANSPARENT);
    // Paired by index with names, and the loop's limit of 5 is the length of both arrays.
    UINT aligns[] = {TA_LEFT | TA_TOP, TA_CENTER | TA_TOP, TA_RIGHT | TA_TOP, TA_LEFT | TA_BASELINE, TA_LEFT | TA_BOTTOM};
    const char *names[] = {"left top", "center top", "right top", "left baseline", "left bottom"};
    for (int i = 0; i < 5; i++) {
        clear(s);
        UINT old = SetTextAlign(s.dc, aligns[i]);
        TextOutA(s.dc, 100, 100, "Hello", 5);
        SetTextAlign(s.dc, old);
        show(s, names[i]);
    }
    // TA_UPDATECP
    clear(s);
    // With TA_UPDATECP the text starts at the current position and the coordinates passed are
    // ignored, so the ink should lie near (10,50), not (200,200).
    MoveToEx(s.dc, 10, 50, nullptr);
    SetTextAlign(s.dc, TA_UPDATECP);
    TextOutA(s.dc, 200, 200, "Hello", 5);
    POINT cp{};
    GetCurrentPositionEx(s.dc, &cp);
    show(s, "updatecp left");
    printf("cp after = (%ld,%ld)\n", cp.x, cp.y);
    // The position is not reset between these calls. Each starts where the previous one ended, so
    // a printed point has to be read against the one before it.
    SetTextAlign(s.dc, TA_UPDATECP | TA_RIGHT);
    TextOutA(s.dc, 200, 200, "Hello", 5);
    GetCurrentPositionEx(s.dc, &cp);
    printf("cp after right = (%ld,%ld)\n", cp.x, cp.y);
    SetTextAlign(s.dc, TA_UPDATECP | TA_CENTER);
    TextOutA(s.dc, 200, 200, "Hello", 5);
    GetCurrentPositionEx(s.dc, &cp);
    printf("cp after center = (%ld,%ld)\n", cp.x, cp.y);
    // Without this reset, the calls below would go on ignoring their coordinates.
    SetTextAlign(s.dc, 0);
    // opaque background fills the text cell
    clear(s);
    SetBkMode(s.dc, OPAQUE);
    // Against the white surface a red background makes the whole text cell count as ink, not just
    // the glyphs.
    SetBkColor(s.dc, RGB(255, 0, 0));
    TextOutA(s.dc, 100, 100, "Hello", 5);
    show(s, "opaque cell");
    // ETO_OPAQUE
    clear(s);
    SetBkMode(s.dc, TRANSPARENT);
    // The rectangle lies clear of the text at (100,100), so the ink box spans both. The two pixels
    // printed next tell whether the rectangle and the corner of the text cell were filled.
    RECT er{50, 60, 70, 80};
    ExtTextOutA(s.dc, 100, 100, ETO_OPAQUE, &er, "Hello", 5, nullptr);
    show(s, "eto opaque rect apart");
    printf("px(50,60)=%06X px(100,100)=%06X\n", s.px(50, 60), s.px(100, 100));
    clear(s);
    // Ten by five pixels from the text's own origin. The right and bottom edges are excluded, so
    // ink can only lie in x 100..109 and y 100..104.
    RECT cr{100, 100, 110, 105};
    ExtTextOutA(s.dc, 100, 100, ETO_CLIPPED, &cr, "Hello", 5, nullptr);
    show(s, "eto clipped");
    clear(s);
    ExtTextOutA(s.dc, 100, 100, ETO_OPAQUE, nullptr, "Hello", 5, nullptr);
    show(s, "eto opaque null rect");
    clear(s);
    ExtTextOutA(s.dc, 100, 100, 0, nullptr, "", 0, nullptr);
    show(s, "empty");
    clear(s);
    // There are no characters here, so any ink must come from the rectangle: x 50..69 and y 60..79
    // if it is filled.
    ExtTextOutA(s.dc, 100, 100, ETO_OPAQUE, &er, "", 0, nullptr);
    show(s, "empty opaque");
    BOOL ok = ExtTextOutA(s.dc, 100, 100, 0, nullptr, nullptr, 3, nullptr);
    printf("null string ok=%d\n", ok);
    ok = ExtTextOutA(s.dc, 100, 100, 0, nullptr, "abc", -1, nullptr);
    printf("count -1 ok=%d\n", ok);
    ok = TextOutA(s.dc, 100, 100, nullptr, 3);
    printf("TextOut null ok=%d\n", ok);
    ok = TextOutA(s.dc, 100, 100, "abc", -1);
    printf("TextOut -1 ok=%d\n", ok);
    ok = TextOutA(s.dc, 100, 100, nullptr, 0);
    printf("TextOut null 0 ok=%d\n", ok);
    // spacing array
    clear(s);
    // Each entry is the distance to the next character's origin. From 100 the three letters start
    // at 100, 120 and 140, and the whole advance is 60; aligned right, the string would start at
    // 40.
    INT dx[3] = {20, 20, 20};
    ExtTextOutA(s.dc, 100, 100, 0, nullptr, "lll", 3, dx);
    show(s, "dx 20");
    SetTextAlign(s.dc, TA_RIGHT);
    clear(s);
    ExtTextOutA(s.dc, 100, 100, 0, nullptr, "lll", 3, dx);
    show(s, "dx 20 right");
    SetTextAlign(s.dc, 0);
    // opaque with dx: cell width
    clear(s);
    // The opaque cell shows the width that the spacing gives: x 100..159 if it follows the sum of
    // the three entries.
    SetBkMode(s.dc, OPAQUE);
    ExtTextOutA(s.dc, 100, 100, 0, nullptr, "lll", 3, dx);
    show(s, "dx opaque");
    SetBkMode(s.dc, TRANSPARENT);
    // DrawText placement
    for (UINT f : {0u, (UINT)DT_CENTER, (UINT)DT_RIGHT, (UINT)(DT_SINGLELINE | DT_VCENTER), (UINT)(DT_SINGLELINE | DT_BOTTOM),
                   (UINT)(DT_SINGLELINE | DT_VCENTER | DT_CENTER)}) {
        clear(s);
        // Opaque mode makes the ink box show the text's whole cell, free of the glyphs' side
        // bearings.
        SetBkMode(s.dc, OPAQUE);
        // 101 wide and 51 high. An odd size brings out the rounding when centring: text 26 wide
        // leaves 75, which cannot be halved evenly.
        RECT r{50, 50, 151, 101};
        int h = DrawTextA(s.dc, "Hello", -1, &r, f);
        show(s, "drawtext");
        printf("  fmt=0x%x ret=%d\n", f, h);
    }
    clear(s);
    // Smaller than the text, and used twice, so that the only difference between the two results
    // is DT_NOCLIP.
    RECT r2{50, 50, 60, 55};
    DrawTextA(s.dc, "Hello", -1, &r2, 0);
    show(s, "drawtext clipped");
    clear(s);
    DrawTextA(s.dc, "Hello", -1, &r2, DT_NOCLIP);
    show(s, "drawtext noclip");
    clear(s);
    RECT r3{50, 50, 100, 200};
    DrawTextA(s.dc, "aaa bbb ccc", -1, &r3, DT_WORDBREAK | DT_CENTER);
    show(s, "drawtext wb center");
    clear(s);
    RECT r4{50, 50, 250, 200};
    DrawTextA(s.dc, "a\tb", -1, &r4, DT_EXPANDTABS);
    show(s, "drawtext tab (opaque)");
    // The background was opaque until here, so the tab case above includes filled cells; the
    // repeat shows only glyphs.
    SetBkMode(s.dc, TRANSPARENT);
    clear(s);
    DrawTextA(s.dc, "a\tb", -1, &r4, DT_EXPANDTABS);
    show(s, "drawtext tab");
    clear(s);
    // The same letter without the tab. Its right edge subtracted from the right edge of the
    // previous case gives the distance the tab moved it.
    DrawTextA(s.dc, "b", -1, &r4, 0);
    show(s, "drawtext b");
    // rotated
    SelectObject(s.dc, of);
    for (int esc : {0, 900, 1800, 2700, -900, 450}) {
        HFONT f = CreateFontA(-12, 0, esc, esc, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
        SelectObject(s.dc, f);
        SIZE e{};
        // The extent is measured along the baseline and ignores the rotation, so it stays
        // comparable between angles while the ink box turns.
        GetTextExtentPoint32A(s.dc, "Hello", 5, &e);
        clear(s);
        for (UINT al : {0u, (UINT)TA_BASELINE}) {
            clear(s);
            SetTextAlign(s.dc, al);
            ExtTextOutA(s.dc, 150, 150, 0, nullptr, "Hello", 5, nullptr);
            Box b = ink(s);
            printf("esc %d align %u ext=%ldx%ld ink x %d..%d y %d..%d\n", esc, al, e.cx, e.cy, b.x0, b.x1, b.y0, b.y1);
        }
        // Shows in which direction the current position advances for rotated text. At 900 the text
        // runs upwards, so the change to look for is in y.
        SetTextAlign(s.dc, TA_UPDATECP);
        MoveToEx(s.dc, 150, 150, nullptr);
        TextOutA(s.dc, 0, 0, "Hello", 5);
        POINT p{};
        GetCurrentPositionEx(s.dc, &p);
        printf("esc %d updatecp -> (%ld,%ld)\n", esc, p.x, p.y);
        SetTextAlign(s.dc, 0);
        TEXTMETRICA t{};
        GetTextMetricsA(s.dc, &t);
        LOGFONTA lf{};
        GetObjectA(f, sizeof lf, &lf);
        printf("esc %d tm h=%ld ave=%ld lf esc=%ld ori=%ld\n", esc, t.tmHeight, t.tmAveCharWidth, lf.lfEscapement, lf.lfOrientation);
        // The rotated font must be out of the context before it can be deleted.
        SelectObject(s.dc, of);
        DeleteObject(f);
    }
    // 4500 is one full turn plus 900; the value read back shows whether it is stored reduced.
    HFONT big = CreateFontA(-12, 0, 4500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    LOGFONTA lf{};
    GetObjectA(big, sizeof lf, &lf);
    printf("esc 4500 stored=%ld\n", lf.lfEscapement);
    DeleteObject(big);
    // one-bit surface
    HDC m = CreateCompatibleDC(nullptr);
    // One bit per pixel has no room for grey, so the antialiased font below must come out in two
    // colours.
    HBITMAP mb = CreateBitmap(40, 16, 1, 1, nullptr);
    HGDIOBJ ob = SelectObject(m, mb);
    PatBlt(m, 0, 0, 40, 16, WHITENESS);
    HFONT aa = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial");
    HGDIOBJ omf = SelectObject(m, aa);
    SetTextColor(m, RGB(0, 0, 0));
    SetBkMode(m, TRANSPARENT);
    TextOutA(m, 1, 1, "Hi", 2);
    int zeros = 0;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 40; x++) {
            COLORREF c = GetPixel(m, x, y);
            putchar(c == 0 ? '#' : '.');
            zeros += c == 0;
        }
        putchar('\n');
    }
    printf("mono zeros=%d\n", zeros);
    // A grey that the bitmap cannot hold has to become black or white. The surface is whitened and
    // the count restarted, so the new total shows which.
    SetTextColor(m, RGB(100, 100, 100));
    PatBlt(m, 0, 0, 40, 16, WHITENESS);
    TextOutA(m, 1, 1, "Hi", 2);
    zeros = 0;
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 40; x++) zeros += GetPixel(m, x, y) == 0;
    printf("mono grey text zeros=%d\n", zeros);
    // The font and the bitmap are each replaced by the context's original object before being
    // deleted, and the context goes last.
    SelectObject(m, omf);
    DeleteObject(aa);
    SelectObject(m, ob);
    DeleteObject(mb);
    DeleteDC(m);
    // antialiased colour: how many grey pixels
    HFONT aa2 = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, "Arial");
    SelectObject(s.dc, aa2);
    clear(s);
    SetTextColor(s.dc, 0);
    TextOutA(s.dc, 10, 10, "Hello", 5);
    // The window of 60 by 40 pixels is scanned from the surface's corner, with the text starting
    // at (10,10). Pure black and blended pixels are counted apart, and white is skipped.
    int grey = 0, black = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 60; x++) {
            unsigned v = s.px(x, y);
            if (v == 0) black++;
            else if (v != 0xFFFFFF) grey++;
        }
    printf("aa colour: black=%d grey=%d\n", black, grey);
    SelectObject(s.dc, of);
    DeleteObject(aa2);
    return 0;
}
