// Long and shallow lines from arbitrary points, to check the pixel rule beyond the small
// rings: prints "x0 y0 x1 y1 : x,y ..." (absolute pixels in row order) for a fixed sequence.
#include "probe_kit.h"

int main() {
    unsigned seed = 12345;
    auto next = [&](int n) { seed = seed * 1103515245u + 12345u; return int((seed >> 8) % unsigned(n)); };
    for (int k = 0; k < 300; k++) {
        Surface s(200, 60);
        int x0 = next(200), y0 = next(60), x1 = next(200), y1 = next(60);
        if (k % 3 == 0) y1 = y0 + next(7) - 3;  // shallow
        if (y1 < 0) y1 = 0;
        if (y1 > 59) y1 = 59;
        MoveToEx(s.dc, x0, y0, nullptr);
        LineTo(s.dc, x1, y1);
        printf("%d %d %d %d :", x0, y0, x1, y1);
        for (int y = 0; y < 60; y++)
            for (int x = 0; x < 200; x++)
                if (s.px(x, y) == 0) printf(" %d,%d", x, y);
        printf("\n");
    }
}
