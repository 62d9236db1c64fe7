// Ellipse outlines: the one-pixel pen's outline and the wide pens' outlines of the same boxes
// (null brush). Row spans "y first last".
#include "probe_kit.h"
int main() {
    int boxes[][4] = {{40, 40, 80, 70}, {64, 64, 67, 67}, {30, 50, 100, 60}, {50, 20, 61, 100}, {45, 45, 85, 85}, {60, 60, 69, 66}};
    for (auto &r : boxes)
        for (int w : {1, 2, 3, 4, 5, 8, 13}) {
            Surface s(128, 128);
            HPEN pen = CreatePen(PS_SOLID, w, 0);
            HGDIOBJ o = SelectObject(s.dc, pen);
            HGDIOBJ ob = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
            Ellipse(s.dc, r[0], r[1], r[2], r[3]);
            SelectObject(s.dc, o); SelectObject(s.dc, ob); DeleteObject(pen);
            printf("E %d %d %d %d %d\n", w, r[0], r[1], r[2], r[3]);
            PrintRowSpans(s);
        }
}
