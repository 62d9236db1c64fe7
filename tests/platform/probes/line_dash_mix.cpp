// Dashes under a mix mode: whether the background-coloured gaps of an OPAQUE dashed line go
// through the mix mode as the dashes do, on a coloured ground.
#include "probe_kit.h"

int main() {
    int modes[] = {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MERGEPEN};
    for (int mode : modes) {
        Surface s(30, 1, RGB(0x33, 0x66, 0x99));
        Selected use(s.dc, CreatePen(PS_DOT, 0, RGB(0xF0, 0x0F, 0x55)));
        SetBkColor(s.dc, RGB(0x0F, 0xF0, 0x00));
        SetROP2(s.dc, mode);
        MoveToEx(s.dc, 0, 0, nullptr);
        LineTo(s.dc, 12, 0);
        printf("rop2 %2d dash %06x gap %06x\n", mode, s.px(1, 0), s.px(4, 0));
    }
}
