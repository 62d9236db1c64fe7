// Dashed styles with wide pens: CreatePen(PS_DASH..PS_DASHDOTDOT, width > 1) on a line and a
// rectangle, in both background modes (bk colour red).  Row spans "y first last" of non-white.
#include "probe_kit.h"
static void dump(Surface &s) {
    for (int y = 0; y < s.h; y++) {
        int x = 0;
        while (x < s.w) {
            if (s.px(x, y) != 0xFFFFFF) {
                int a = x; unsigned c = s.px(x, y);
                while (x < s.w && s.px(x, y) == c) x++;
                printf("%d %d %d %06X\n", y, a, x - 1, c);
            } else x++;
        }
    }
}
int main() {
    for (int style = 1; style <= 4; style++)
        for (int w : {2, 5})
            for (int mode : {OPAQUE, TRANSPARENT}) {
                Surface s(128, 64);
                SetBkMode(s.dc, mode);
                SetBkColor(s.dc, RGB(255, 0, 0));
                HPEN pen = CreatePen(style, w, 0);
                HGDIOBJ o = SelectObject(s.dc, pen);
                MoveToEx(s.dc, 10, 10, nullptr);
                LineTo(s.dc, 110, 10);
                MoveToEx(s.dc, 10, 30, nullptr);
                LineTo(s.dc, 110, 50);
                SelectObject(s.dc, o); DeleteObject(pen);
                printf("D %d %d %d\n", style, w, mode);
                dump(s);
            }
}
