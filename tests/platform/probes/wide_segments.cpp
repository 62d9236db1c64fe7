// Single segments drawn with wide solid pens: where the stroke's edges and round ends lie.
#include "probe_kit.h"
#include <cstdlib>
int main(int argc, char **argv) {
    int widths[] = {2, 3, 4, 5, 8};
    struct Seg { int x0, y0, x1, y1; const char *name; } segs[] = {
        {5, 10, 15, 10, "horizontal"}, {10, 5, 10, 15, "vertical"},
        {5, 5, 15, 15, "diag45"}, {3, 8, 19, 12, "shallow"},
        {15, 10, 5, 10, "horizontal reversed"}, {10, 10, 10, 10, "point"}, {10,10,11,10,"len1"}};
    for (auto &s : segs)
        for (int w : widths) {
            Surface sf(24, 22);
            HPEN p = CreatePen(PS_SOLID, w, RGB(0, 0, 0));
            HGDIOBJ o = SelectObject(sf.dc, p);
            MoveToEx(sf.dc, s.x0, s.y0, nullptr);
            BOOL ok = LineTo(sf.dc, s.x1, s.y1);
            SelectObject(sf.dc, o);
            DeleteObject(p);
            printf("== %s (%d,%d)-(%d,%d) width %d ok=%d\n", s.name, s.x0, s.y0, s.x1, s.y1, w, ok);
            sf.dumpAscii();
        }
}
