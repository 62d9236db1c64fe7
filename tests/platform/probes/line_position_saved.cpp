// Whether SaveDC and RestoreDC keep the current position, and what a fresh surface starts at.
#include "probe_kit.h"

int main() {
    Surface s(4, 4);
    POINT pt{-1, -1};
    GetCurrentPositionEx(s.dc, &pt);
    printf("fresh %ld,%ld\n", pt.x, pt.y);
    MoveToEx(s.dc, 3, 4, nullptr);
    int id = SaveDC(s.dc);
    MoveToEx(s.dc, 7, 8, nullptr);
    RestoreDC(s.dc, id);
    GetCurrentPositionEx(s.dc, &pt);
    printf("after RestoreDC %ld,%ld\n", pt.x, pt.y);
}
