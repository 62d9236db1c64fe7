// Which fill mode a region takes from a mode argument other than ALTERNATE and WINDING.
#include "probe_kit.h"
int main() {
    POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    for (int mode : {ALTERNATE, WINDING, 0, 3, -1, 100}) {
        HRGN h = CreatePolygonRgn(star, 5, mode);
        printf("mode %d: centre %d\n", mode, PtInRegion(h, 10, 10));
        DeleteObject(h);
    }
}
