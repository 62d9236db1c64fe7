// Text layout rules of the platform: stock fonts, metrics, DrawTextA layout (DT_CALCRECT,
// word breaks, tabs, vertical alignment), text alignment, rotated text placement.
#include "probe_kit.h"

// Prints what the platform reports for fonts and text sizes, mostly without drawing. Small helpers
// each make one kind of query on the context or font they are given, and main feeds them stock
// fonts, three created fonts and a long series of strings. The context's selected font is the
// shared state: metrics, ext and calc all measure with whatever main selected last, which from the
// first string measurement on is a12.
static void metrics(HDC dc, const char *what) {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    char face[64] = {};
    int n = GetTextFaceA(dc, sizeof face, face);
    printf("%s: face='%s' n=%d h=%ld asc=%ld desc=%ld intl=%ld extl=%ld ave=%ld max=%ld w=%ld it=%d pf=0x%x cs=%d first=%d last=%d def=%d brk=%d ovh=%ld\n",
           what, face, n, tm.tmHeight, tm.tmAscent, tm.tmDescent, tm.tmInternalLeading, tm.tmExternalLeading,
           tm.tmAveCharWidth, tm.tmMaxCharWidth, tm.tmWeight, tm.tmItalic, tm.tmPitchAndFamily, tm.tmCharSet,
           tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar, tm.tmBreakChar, tm.tmOverhang);
}
// Asks for the same font three ways: into a full structure, with a null buffer, which returns the
// size needed, and with a 10-byte buffer. Ten bytes hold the height, the width and half of the
// escapement. The short call writes into the already filled lf, so the other fields printed come
// from the first call.
static void logfont(HGDIOBJ f, const char *what) {
    LOGFONTA lf{};
    int r = GetObjectA(f, sizeof lf, &lf);
    int rn = GetObjectA(f, 0, nullptr);
    int rs = GetObjectA(f, 10, &lf);
    printf("%s: GetObject=%d null=%d small=%d h=%ld w=%ld esc=%ld ori=%ld wt=%ld it=%d ul=%d so=%d cs=%d q=%d pf=%d face='%s'\n",
           what, r, rn, rs, lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight, lf.lfItalic,
           lf.lfUnderline, lf.lfStrikeOut, lf.lfCharSet, lf.lfQuality, lf.lfPitchAndFamily, lf.lfFaceName);
}
// The rectangle is passed by value, so DT_CALCRECT changes only this copy and main can reuse one
// RECT for many cases. The flag also keeps the call from drawing.
static void calc(HDC dc, const char *s, int len, UINT fmt, RECT r, const char *what) {
    int h = DrawTextA(dc, s, len, &r, fmt | DT_CALCRECT);
    printf("%s: ret=%d rect=(%ld,%ld,%ld,%ld)\n", what, h, r.left, r.top, r.right, r.bottom);
}
// Returns the width only; sz starts at zero, so a call that fills in nothing yields 0.
static int ext(HDC dc, const char *s) {
    SIZE sz{};
    GetTextExtentPoint32A(dc, s, lstrlenA(s), &sz);
    return sz.cx;
}

int main() {
    HDC mem = CreateCompatibleDC(nullptr);
    // Read before anything is selected, so this is the font a new context starts with.
    HGDIOBJ cur = GetCurrentObject(mem, OBJ_FONT);
    printf("new dc font==SYSTEM_FONT %d ==DEFAULT_GUI_FONT %d\n", cur == GetStockObject(SYSTEM_FONT),
           cur == GetStockObject(DEFAULT_GUI_FONT));
    metrics(mem, "new dc");
    logfont(GetStockObject(SYSTEM_FONT), "SYSTEM_FONT");
    logfont(GetStockObject(DEFAULT_GUI_FONT), "DEFAULT_GUI_FONT");
    HGDIOBJ o = SelectObject(mem, GetStockObject(DEFAULT_GUI_FONT));
    metrics(mem, "gui");
    // Puts the initial font back before the context is deleted.
    SelectObject(mem, o);
    DeleteDC(mem);

    Surface s(400, 200);
    HFONT a12 = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // Height 16 is positive and so means the cell height, while a12's -12 means the character
    // height. The three ones turn on italic, underline and strikeout.
    HFONT a16 = CreateFontA(16, 0, 0, 0, FW_BOLD, 1, 1, 1, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
    // The font mapper substitutes another face for an unknown name. The logical font still holds
    // the requested name, while metrics prints the face really selected.
    HFONT none = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "NoSuchFaceXyz");
    logfont(a12, "a12");
    logfont(a16, "a16");
    logfont(none, "none");
    SelectObject(s.dc, a12);
    metrics(s.dc, "a12");
    SelectObject(s.dc, a16);
    metrics(s.dc, "a16");
    SelectObject(s.dc, none);
    metrics(s.dc, "none");
    // The tab and word-break cases below all depend on this font staying selected.
    SelectObject(s.dc, a12);
    TEXTMETRICA tm{};
    GetTextMetricsA(s.dc, &tm);

    printf("ext Hello=%d 'Hello world'=%d space=%d a=%d b=%d abc=%d\n", ext(s.dc, "Hello"), ext(s.dc, "Hello world"),
           ext(s.dc, " "), ext(s.dc, "a"), ext(s.dc, "b"), ext(s.dc, "abc"));
    SIZE z{};
    BOOL ok = GetTextExtentPoint32A(s.dc, "", 0, &z);
    printf("ext empty ok=%d cx=%ld cy=%ld\n", ok, z.cx, z.cy);
    ok = GetTextExtentPoint32A(s.dc, nullptr, 3, &z);
    printf("ext null ok=%d err=%lu\n", ok, GetLastError());
    ok = GetTextExtentPoint32A(s.dc, "abc", -1, &z);
    printf("ext -1 ok=%d cx=%ld\n", ok, z.cx);

    // Left and top are not zero, so a result that keeps the origin can be told from a bare size:
    // the box is 100 wide and 200 high.
    RECT r{10, 20, 110, 220};
    calc(s.dc, "Hello", -1, 0, r, "calc Hello");
    calc(s.dc, "", -1, 0, r, "calc empty");
    calc(s.dc, "Hello", 3, 0, r, "calc len3");
    calc(s.dc, "ab\ncd", -1, 0, r, "calc 2 lines");
    calc(s.dc, "ab\r\ncd", -1, 0, r, "calc crlf");
    calc(s.dc, "ab\rcd", -1, 0, r, "calc cr");
    calc(s.dc, "ab\n", -1, 0, r, "calc trailing nl");
    calc(s.dc, "ab\n\ncd", -1, 0, r, "calc blank line");
    calc(s.dc, "ab\ncd", -1, DT_SINGLELINE, r, "calc singleline nl");
    calc(s.dc, "Hello", -1, DT_CENTER, r, "calc center");
    calc(s.dc, "Hello", -1, DT_RIGHT, r, "calc right");
    calc(s.dc, "Hello", -1, DT_SINGLELINE | DT_VCENTER, r, "calc vcenter");
    calc(s.dc, "Hello", -1, DT_SINGLELINE | DT_BOTTOM, r, "calc bottom");
    // Default tab stops lie eight average character widths apart, which is why the average is
    // printed here. With an average of 5, the b after the first tab would start 40 pixels from the
    // left edge.
    printf("a\\tb: a=%d ave=%d\n", ext(s.dc, "a"), tm.tmAveCharWidth);
    calc(s.dc, "a\tb", -1, DT_EXPANDTABS, r, "calc tab");
    calc(s.dc, "abcdefghijkl\tb", -1, DT_EXPANDTABS, r, "calc long tab");
    calc(s.dc, "a\tb", -1, 0, r, "calc tab noexpand");
    calc(s.dc, "\t", -1, DT_EXPANDTABS, r, "calc tab only");
    // word breaking
    RECT n{0, 0, 60, 300};
    printf("ext 'aaa bbb'=%d 'aaa bbb ccc'=%d 'aaa'=%d\n", ext(s.dc, "aaa bbb"), ext(s.dc, "aaa bbb ccc"),
           ext(s.dc, "aaa"));
    calc(s.dc, "aaa bbb ccc ddd eee", -1, DT_WORDBREAK, n, "wb");
    calc(s.dc, "aaa bbb ccc ddd eee", -1, DT_WORDBREAK | DT_CENTER, n, "wb center");
    // The word has no space to break at and is wider than the 60 pixels given, so the returned
    // rectangle shows whether it is widened or the word is split.
    calc(s.dc, "abcdefghijklmnopqrstuvwxyz", -1, DT_WORDBREAK, n, "wb long word");
    calc(s.dc, "aa abcdefghijklmnopqrstuvwxyz b", -1, DT_WORDBREAK, n, "wb long word mid");
    calc(s.dc, "aaa     bbb", -1, DT_WORDBREAK, RECT{0, 0, 30, 300}, "wb many spaces");
    calc(s.dc, "aaa bbb\nccc", -1, DT_WORDBREAK, n, "wb nl");
    calc(s.dc, "aaa bbb ccc", -1, DT_WORDBREAK, RECT{0, 0, 0, 0}, "wb zero width");
    calc(s.dc, "aaa bbb ccc", -1, DT_WORDBREAK | DT_SINGLELINE, n, "wb single");
    // Eleven widths from 20 to 70 show where the number of lines changes as words begin to fit.
    for (int w = 20; w <= 70; w += 5) {
        char buf[64];
        snprintf(buf, sizeof buf, "wb w=%d", w);
        calc(s.dc, "aaa bbb ccc", -1, DT_WORDBREAK, RECT{0, 0, w, 300}, buf);
    }
    // DrawText returns (non calc)
    RECT d{10, 20, 110, 120};
    // With DT_VCENTER or DT_BOTTOM the return value is the distance from the rectangle's top to
    // the bottom of the text, not the text height. In this 100-high rectangle, bottom alignment
    // gives 100.
    int h1 = DrawTextA(s.dc, "Hello", -1, &d, DT_SINGLELINE | DT_VCENTER);
    int h2 = DrawTextA(s.dc, "Hello", -1, &d, DT_SINGLELINE | DT_BOTTOM);
    int h3 = DrawTextA(s.dc, "ab\ncd", -1, &d, 0);
    int h4 = DrawTextA(s.dc, "", -1, &d, 0);
    int h5 = 0;  // a null string faults inside the platform's DrawTextA
    int h6 = 0;  // so does a null rectangle
    int h7 = DrawTextA(s.dc, "ab", -5, &d, 0);
    printf("draw ret vcenter=%d bottom=%d 2lines=%d empty=%d null=%d nullrect=%d len-5=%d\n", h1, h2, h3, h4, h5, h6, h7);
    // SelectObject returns the font it replaces, here a12, so this line deselects and deletes it
    // in one step. The other two are already out of the context.
    DeleteObject(SelectObject(s.dc, GetStockObject(SYSTEM_FONT)));
    DeleteObject(a16);
    DeleteObject(none);
    return 0;
}
