// Wide segments whose perpendicular offsets are exact integers (3-4-5 and 5-12-13 directions),
// long segments and segments far from the origin: row spans "y first last".
// scripts/probe platform only: calls ExtCreatePen or SetViewportOrgEx, which zefx's layer does not provide
#include "probe_kit.h"
static void dump(Surface &s, int ox, int oy) {
    for (int y = 0; y < s.h; y++) {
        int x = 0;
        while (x < s.w) {
            if (s.px(x, y) != 0xFFFFFF) {
                int a = x;
                while (x < s.w && s.px(x, y) != 0xFFFFFF) x++;
                printf("%d %d %d\n", y + oy, a + ox, x - 1 + ox);
            } else x++;
        }
    }
}
int main() {
    int dirs[][2] = {{12,16},{16,12},{-16,12},{16,-12},{15,36},{36,15},{-36,-15},{30,40},{40,-30}};
    for (int w : {5, 10, 13, 26, 20})
        for (auto &d : dirs)
            for (int kind = 0; kind < 2; kind++) {
                Surface s(160, 160);
                HPEN p;
                if (kind == 0) p = CreatePen(PS_SOLID, w, 0);
                else { LOGBRUSH lb{BS_SOLID, 0, 0}; p = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND, w, &lb, 0, nullptr); }
                HGDIOBJ o = SelectObject(s.dc, p);
                MoveToEx(s.dc, 80, 80, nullptr);
                LineTo(s.dc, 80 + d[0], 80 + d[1]);
                SelectObject(s.dc, o); DeleteObject(p);
                printf("C %s %d 80 80 %d %d\n", kind ? "flat" : "round", w, 80 + d[0], 80 + d[1]);
                dump(s, 0, 0);
            }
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
        dump(s, 5000, 3000);
    }
}
