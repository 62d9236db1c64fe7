// Where elliptic regions of very large boxes stop being ellipses or stop being made at all.
// Seen: 10 x 2^25 is made (2^25 - 1 rows, a quarter second), 10 x 2^26 and taller give null
// with the last error left alone; boxes of 2^31 each way come out as a plain rectangle.
// scripts/probe hides: ms [0-9]+
// scripts/probe platform only: reads regions' rectangles (GetRegionData), which zefx's layer does not hand out
#include "probe_kit.h"
#include <climits>
static void one(int w, int h) {
    SetLastError(0);
    DWORD t0 = GetTickCount();
    HRGN r = CreateEllipticRgn(0, 0, w, h);
    DWORD ms = GetTickCount() - t0, err = GetLastError();
    if (!r) { printf("%d x %d: null err %lu ms %lu\n", w, h, err, ms); return; }
    RECT b;
    int k = GetRgnBox(r, &b);
    DWORD n = GetRegionData(r, 0, nullptr);
    printf("%d x %d: kind %d box %ld %ld %ld %ld rects %lu ms %lu\n", w, h, k, b.left, b.top, b.right, b.bottom,
           (unsigned long)((n - sizeof(RGNDATAHEADER)) / sizeof(RECT)), ms);
    DeleteObject(r);
}
int main() {
    int hs[] = {1 << 16, 1 << 20, 1 << 22, 1 << 23, 1 << 24, 1 << 25, 1 << 26, 1 << 27};
    for (int h : hs) one(10, h);
    // Wide boxes are traced column by column: 2^24 columns take a moment, 2^30 take minutes.
    int ss[] = {46340, 46341, 65536, 92681, 131072, 1 << 20, 1 << 24};
    for (int s : ss) one(s, 8);
    for (int s : ss) if (s <= (1 << 17)) one(s, s);
    return 0;
}
