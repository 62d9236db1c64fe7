// The checkerboard and snake walks drawn with the platform's own BitBlt, call by call as
// the effects make them, printing the picture after each step ('.' old white, 'a' the
// blue source); and the copies at the 32-bit limits that the class tests make: an area
// ending at INT32_MAX (nothing visible) and a copy almost INT32_MAX wide from the origin
// (the visible part is copied). Expected values of checker_test.cpp and snake_test.cpp.
// The last copy, whose bottom passes INT32_MAX, shows that the platform then copies only
// its first row: the entry refuses such areas, and no effect makes such a copy.
#include "probe_kit.h"

#include <climits>
#include <cstdio>

static void Dump(const char *what, const Surface &d) {
    std::printf("%s\n", what);
    d.dumpAscii();
}

int main() {
    // 13000 on 10 x 6, step 4: band A opens x = 0 and 8, band B x = 4; then the rest.
    {
        Surface src(10, 6), dst(10, 6);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        RECT all = {0, 0, 10, 6};
        FillRect(src.dc, &all, blue);
        DeleteObject(blue);
        BitBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, SRCCOPY);
        BitBlt(dst.dc, 8, 0, 2, 4, src.dc, 8, 0, SRCCOPY);
        Dump("13000 band 1", dst);
        BitBlt(dst.dc, 4, 4, 4, 2, src.dc, 4, 4, SRCCOPY);
        Dump("13000 band 2", dst);
        BitBlt(dst.dc, 4, 0, 4, 4, src.dc, 4, 0, SRCCOPY);
        Dump("13000 band 3", dst);
        BitBlt(dst.dc, 0, 4, 4, 2, src.dc, 0, 4, SRCCOPY);
        BitBlt(dst.dc, 8, 4, 2, 2, src.dc, 8, 4, SRCCOPY);
        Dump("13000 band 4", dst);
    }
    // The limits.
    {
        Surface src(8, 8), dst(8, 8);
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        RECT all = {0, 0, 8, 8};
        FillRect(src.dc, &all, blue);
        DeleteObject(blue);
        BOOL a = BitBlt(dst.dc, INT_MAX - 9, INT_MAX - 9, 9, 9, src.dc, 0, 0, SRCCOPY);
        std::printf("area ending at INT_MAX: BitBlt %d\n", a);
        Dump("after", dst);
        BOOL b = BitBlt(dst.dc, 0, 0, INT_MAX - 1, 3, src.dc, 0, 0, SRCCOPY);
        std::printf("INT_MAX - 1 wide from the origin: BitBlt %d\n", b);
        Dump("after", dst);
        BOOL c = BitBlt(dst.dc, 0, 3, 4, INT_MAX - 1, src.dc, 0, 3, SRCCOPY);
        std::printf("INT_MAX - 1 high from row 3, 4 wide: BitBlt %d\n", c);
        Dump("after", dst);
    }
    return 0;
}
