// Wide segments whose perpendicular offsets are exact integers (3-4-5 and 5-12-13 directions),
// long segments and segments far from the origin: row spans "y first last".
// scripts/probe platform only: calls ExtCreatePen or SetViewportOrgEx, which zefx's layer does not provide
#include "probe_kit.h"
int main() {
    int dirs[][2] = {{12,16},{16,12},{-16,12},{16,-12},{15,36},{36,15},{-36,-15},{30,40},{40,-30}};
    for (int w : {5, 10, 13, 26, 20})
        for (auto &d : dirs)
            for (bool flat : {false, true}) PrintWideSegment(160, 80, w, flat, d[0], d[1]);
    // a long shallow segment seen through a window: the surface's origin sits at (5000, 3000)
    for (int w : {3, 6}) {
        Surface s(160, 160);
        SetViewportOrgEx(s.dc, -5000, -3000, nullptr);
        HPEN p = CreatePen(PS_SOLID, w, 0);
        HGDIOBJ o = SelectObject(s.dc, p);
        MoveToEx(s.dc, 1, 2000, nullptr);
        LineTo(s.dc, 10001, 4001);
        SelectObject(s.dc, o); DeleteObject(p);
        printf("C round %d 1 2000 10001 4001\n", w);
        PrintRowSpans(s, 5000, 3000);
    }
}
