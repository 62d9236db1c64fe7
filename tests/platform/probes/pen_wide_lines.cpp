// Lines with wide pens through LineTo and Polyline: solid, dashed and inside-frame styles,
// and XOR over a polyline whose wide segments overlap at the joints.
#include "probe_kit.h"

int main() {
    Surface s(40, 24);
    const int styles[] = {PS_SOLID, PS_DASH, PS_INSIDEFRAME};
    for (int i = 0; i < 3; i++) {
        Selected use(s.dc, CreatePen(styles[i], 3, RGB(0, 0, 0)));
        MoveToEx(s.dc, 3, 3 + 5 * i, nullptr);
        LineTo(s.dc, 36, 3 + 5 * i);
    }
    Selected use(s.dc, CreatePen(PS_SOLID, 4, RGB(0, 0, 255)));
    SetROP2(s.dc, R2_XORPEN);
    POINT pl[] = {{4, 16}, {20, 21}, {34, 15}};
    Polyline(s.dc, pl, 3);
    s.dumpAscii();
}
