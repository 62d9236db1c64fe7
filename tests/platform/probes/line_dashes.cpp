// Cosmetic dash patterns: pattern lengths of each style, OPAQUE gaps, how the pattern runs
// along diagonal lines, across the segments of one Polyline, across separate LineTo calls and
// MoveToEx, and whether width 1 is dashed like width 0. '#' pen, 'r' background gap, '.' untouched.
#include "probe_kit.h"

static char at(const Surface &s, int x, int y) {
    unsigned v = s.px(x, y);
    return v == 0 ? '#' : v == 0xFF0000 ? 'r' : v == 0xFFFFFF ? '.' : '?';
}
static void row(const char *tag, const Surface &s, int y, int x0, int n) {
    printf("%-28s ", tag);
    for (int x = x0; x < x0 + n; x++) putchar(at(s, x, y));
    putchar('\n');
}

int main() {
    for (int style = 1; style <= 4; style++)
        for (int width = 0; width <= 1; width++)
            for (int mode = OPAQUE; mode >= TRANSPARENT; mode--) {
                Surface s(100, 3);
                Selected use(s.dc, CreatePen(style, width, RGB(0, 0, 0)));
                SetBkColor(s.dc, RGB(0xFF, 0, 0));
                SetBkMode(s.dc, mode);
                MoveToEx(s.dc, 0, 1, nullptr);
                LineTo(s.dc, 90, 1);
                char tag[64];
                snprintf(tag, sizeof tag, "style%d w%d %s", style, width, mode == OPAQUE ? "opaque" : "transp");
                row(tag, s, 1, 0, 92);
            }
    // reverse direction, diagonal, shallow, vertical
    {
        Surface s(100, 100);
        Selected use(s.dc, CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0)));
        SetBkColor(s.dc, RGB(0xFF, 0, 0));
        MoveToEx(s.dc, 90, 1, nullptr); LineTo(s.dc, 0, 1);
        printf("%-28s ", "dashdot right-to-left"); for (int x = 90; x >= 0; x--) putchar(at(s, x, 1)); putchar('\n');
        MoveToEx(s.dc, 0, 3, nullptr); LineTo(s.dc, 60, 63);
        printf("%-28s ", "dashdot diagonal"); for (int i = 0; i < 61; i++) putchar(at(s, i, 3 + i)); putchar('\n');
        MoveToEx(s.dc, 98, 0, nullptr); LineTo(s.dc, 98, 90);
        printf("%-28s ", "dashdot vertical"); for (int y = 0; y < 91; y++) putchar(at(s, 98, y)); putchar('\n');
    }
    {
        Surface s(100, 40);
        Selected use(s.dc, CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0)));
        SetBkColor(s.dc, RGB(0xFF, 0, 0));
        MoveToEx(s.dc, 0, 0, nullptr); LineTo(s.dc, 90, 30);
        printf("%-28s ", "dashdot shallow 90x30");
        for (int x = 0; x < 91; x++) { char c = '.'; for (int y = 0; y < 40; y++) if (at(s, x, y) != '.') c = at(s, x, y); putchar(c); }
        putchar('\n');
    }
    // continuation: Polyline segments, LineTo calls, MoveToEx between, a second Polyline
    {
        Surface s(100, 12);
        HPEN p = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
        HGDIOBJ old = SelectObject(s.dc, p);
        SetBkColor(s.dc, RGB(0xFF, 0, 0));
        POINT pl[] = {{0, 1}, {7, 1}, {20, 1}, {31, 1}, {90, 1}};
        Polyline(s.dc, pl, 5);
        row("polyline 7,13,11,59", s, 1, 0, 92);
        MoveToEx(s.dc, 0, 3, nullptr);
        LineTo(s.dc, 7, 3); LineTo(s.dc, 20, 3); LineTo(s.dc, 31, 3); LineTo(s.dc, 90, 3);
        row("lineto x4", s, 3, 0, 92);
        MoveToEx(s.dc, 0, 5, nullptr); LineTo(s.dc, 7, 5);
        MoveToEx(s.dc, 7, 5, nullptr); LineTo(s.dc, 90, 5);
        row("lineto, moveto, lineto", s, 5, 0, 92);
        POINT a[] = {{0, 7}, {7, 7}}, b[] = {{7, 7}, {90, 7}};
        Polyline(s.dc, a, 2); Polyline(s.dc, b, 2);
        row("polyline, polyline", s, 7, 0, 92);
        POINT c[] = {{7, 9}, {90, 9}};
        PolylineTo(s.dc, c, 0);
        MoveToEx(s.dc, 0, 9, nullptr); LineTo(s.dc, 7, 9);
        PolylineTo(s.dc, c + 1, 1);
        row("lineto, polylineto", s, 9, 0, 92);
        // after drawing on another row: does a new line on a fresh surface state restart?
        SelectObject(s.dc, old); DeleteObject(p);
        p = CreatePen(PS_DASHDOT, 0, RGB(0, 0, 0));
        SelectObject(s.dc, p);
        MoveToEx(s.dc, 0, 11, nullptr); LineTo(s.dc, 7, 11);
        SelectObject(s.dc, old);
        SelectObject(s.dc, p);
        LineTo(s.dc, 90, 11);
        row("lineto, reselect, lineto", s, 11, 0, 92);
        SelectObject(s.dc, old); DeleteObject(p);
    }
    // a polyline that turns: where does the pattern go at the corner
    {
        Surface s(30, 30);
        Selected use(s.dc, CreatePen(PS_DOT, 0, RGB(0, 0, 0)));
        SetBkColor(s.dc, RGB(0xFF, 0, 0));
        POINT pl[] = {{1, 1}, {8, 1}, {8, 9}, {1, 16}, {20, 22}};
        Polyline(s.dc, pl, 5);
        s.dumpAscii();
    }
}
