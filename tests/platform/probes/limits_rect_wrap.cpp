// How the platform's rectangle arithmetic treats the ends of the 32-bit range, and whether
// its bitmap calls refuse sizes past the library's largest bitmap.
#include "probe_kit.h"
#include <climits>

int main() {
    RECT r{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    InflateRect(&r, 1, 1);  // an inset of -1, as a frame band of width 0xFFFFFFFF asks
    printf("inflate whole by 1: %d %d %d %d\n", (int)r.left, (int)r.top, (int)r.right, (int)r.bottom);
    RECT q{4, 4, 28, 20};
    InflateRect(&q, -0x7FFFFFFE, -0x7FFFFFFE);
    printf("inset by 2^31-2: %d %d %d %d\n", (int)q.left, (int)q.top, (int)q.right, (int)q.bottom);
    InflateRect(&q, -0x7FFFFFFF, -0x7FFFFFFF);
    printf("then by 2^31-1: %d %d %d %d\n", (int)q.left, (int)q.top, (int)q.right, (int)q.bottom);
    Surface s(4, 4);
    HBITMAP big = CreateCompatibleBitmap(s.dc, 8193, 8192);
    printf("8193 x 8192 compatible bitmap: %s\n", big ? "made" : "refused");
    if (big) DeleteObject(big);
    HBITMAP huge = CreateCompatibleBitmap(s.dc, INT_MAX, INT_MAX);
    printf("2^31-1 square compatible bitmap: %s\n", huge ? "made" : "refused");
    if (huge) DeleteObject(huge);
    return 0;
}
