// Very wide pens seen through small windows (the viewport origin moves the window): the
// round end's top and a body edge of a width-1001 segment, and the top of a width-100000 disc.
// Row spans "y first last" in the pen's coordinates.
// scripts/probe platform only: calls ExtCreatePen or SetViewportOrgEx, which zefx's layer does not provide
#include "probe_kit.h"
int main() {
    struct View { int w, x0, y0, x1, y1, ox, oy; } views[] = {
        {1001, 0, 0, 3000, 1000, -100, -560},   // the top of the round end at (0, 0)
        {1001, 0, 0, 3000, 1000, 1400, -60},    // the upper edge of the body
        {1000, 0, 0, 3000, 1000, 2900, 1400},   // round end at (3000, 1000), lower right
        {100000, 0, 0, 0, 0, -100, -50050},     // the top of a huge disc
        {100000, 0, 0, 0, 0, -50060, -100},     // the left of a huge disc
    };
    for (auto &v : views) {
        Surface s(200, 200);
        SetViewportOrgEx(s.dc, -v.ox, -v.oy, nullptr);
        HPEN p = CreatePen(PS_SOLID, v.w, 0);
        HGDIOBJ o = SelectObject(s.dc, p);
        MoveToEx(s.dc, v.x0, v.y0, nullptr);
        BOOL ok = LineTo(s.dc, v.x1, v.y1);
        SelectObject(s.dc, o); DeleteObject(p);
        printf("V %d %d %d %d %d %d %d ok=%d\n", v.w, v.x0, v.y0, v.x1, v.y1, v.ox, v.oy, ok);
        PrintRowSpans(s, v.ox, v.oy);
    }
}
