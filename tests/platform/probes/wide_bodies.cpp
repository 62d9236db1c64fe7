// Wide pens on single segments, in many directions: the round-capped pen CreatePen makes, the
// same geometric pen with flat ends (the segment's body alone) and a lone point (the round end).
// Prints each case's pixels as row spans: "y first last".
// scripts/probe platform only: calls ExtCreatePen or SetViewportOrgEx, which zefx's layer does not provide
#include "probe_kit.h"
static void dump(Surface &s) {
    for (int y = 0; y < s.h; y++) {
        int x = 0;
        while (x < s.w) {
            if (s.px(x, y) != 0xFFFFFF) {
                int a = x;
                while (x < s.w && s.px(x, y) != 0xFFFFFF) x++;
                printf("%d %d %d\n", y, a, x - 1);
            } else x++;
        }
    }
}
int main() {
    int widths[] = {2, 3, 4, 5, 6, 7, 8, 10, 15};
    int dirs[][2] = {{20,0},{0,20},{-20,0},{0,-20},{20,20},{20,-20},{-20,20},{-20,-20},{20,7},{7,20},{-20,7},{20,-7},{-7,-20},{-7,20},
                     {13,9},{1,19},{19,1},{-9,-13},{2,1},{1,2},{3,0},{1,1},{0,1},{1,0},{17,-11},{-17,11},{5,-19},{-19,-5}};
    for (int w : widths)
        for (auto &d : dirs)
            for (int kind = 0; kind < 2; kind++) {
                Surface s(128, 128);
                HPEN p;
                if (kind == 0) p = CreatePen(PS_SOLID, w, 0);
                else { LOGBRUSH lb{BS_SOLID, 0, 0}; p = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND, w, &lb, 0, nullptr); }
                HGDIOBJ o = SelectObject(s.dc, p);
                MoveToEx(s.dc, 64, 64, nullptr);
                LineTo(s.dc, 64 + d[0], 64 + d[1]);
                SelectObject(s.dc, o);
                DeleteObject(p);
                printf("C %s %d 64 64 %d %d\n", kind ? "flat" : "round", w, 64 + d[0], 64 + d[1]);
                dump(s);
            }
}
