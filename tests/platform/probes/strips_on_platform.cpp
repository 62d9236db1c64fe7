// The repeated strips and the line blinds drawn with the platform's own BitBlt, call by
// call as the effects make them: after each strip (step) it prints which source line each
// destination line shows ('.' the old white picture). Also a zero-width copy and a copy far
// out near the 32-bit limit, which must draw nothing. Expected values of strips_test.cpp and
// blinds_test.cpp.
#include "probe_kit.h"

#include <cstdio>
#include <string>

static COLORREF Src(int x, int y) { return RGB(x + 1, y + 1, 7); }

// One character per row (rows) or column: the source line shown there.
static std::string Lines(const Surface &d, bool rows, int n) {
    std::string out;
    for (int u = 0; u < n; u++) {
        unsigned p = d.px(rows ? 0 : u, rows ? u : 0) & 0xFFFFFF;
        if (p == 0xFFFFFF) { out += '.'; continue; }
        int line = rows ? static_cast<int>((p >> 8) & 0xFF) - 1 : static_cast<int>((p >> 16) & 0xFF) - 1;
        out += static_cast<char>('0' + line);
    }
    return out;
}

static void Strips(bool rows, bool mirrored, int L, int S) {
    const int B = 3;
    Surface src(rows ? B : L, rows ? L : B), dst(rows ? B : L, rows ? L : B);
    for (int y = 0; y < src.h; y++)
        for (int x = 0; x < src.w; x++) SetPixel(src.dc, x, y, Src(x, y));
    std::printf("strips rows=%d mirrored=%d L=%d S=%d:", rows, mirrored, L, S);
    for (int r = L; r > 0;) {
        int d = S < r ? S : r, k = r % d;
        for (int y = 0, h = k ? k : d; y < r; y += h, h = d) {
            int u = mirrored ? L - y - h : y, su = mirrored ? L - r : r - h;
            if (rows) BitBlt(dst.dc, 0, u, B, h, src.dc, 0, su, SRCCOPY);
            else BitBlt(dst.dc, u, 0, h, B, src.dc, su, 0, SRCCOPY);
        }
        GdiFlush();
        std::printf(" %s", Lines(dst, rows, L).c_str());
        r -= d;
    }
    std::printf("\n");
}

// Staircase columns from the left: the step at which each column first shows the source.
static void Staircase(int W, int S) {
    Surface src(W, 1, RGB(0, 0, 255)), dst(W, 1);
    std::string at(W, '.');
    int T = (S - 1) * S + W, step = 0;
    for (int b = 0; b < T; b += S, step++) {
        for (int j = 0; j < S; j++) {
            int x = b - j * (S - 1);
            if (x < 0) break;
            if (x < W) BitBlt(dst.dc, x, 0, 1, 1, src.dc, x, 0, SRCCOPY);
        }
        GdiFlush();
        for (int x = 0; x < W; x++)
            if (at[x] == '.' && (dst.px(x, 0) & 0xFFFFFF) == 0x0000FF) at[x] = static_cast<char>('1' + step);
    }
    std::printf("staircase W=%d S=%d: %d steps, %s\n", W, S, step, at.c_str());
}

int main() {
    Strips(true, false, 10, 4);
    Strips(true, true, 10, 4);
    Strips(false, false, 10, 4);
    Strips(false, true, 10, 4);
    Strips(true, false, 6, 2);
    Strips(true, true, 3, 1);
    Staircase(8, 4);
    Staircase(7, 3);
    Surface src(4, 4, RGB(0, 0, 255)), dst(4, 4);
    BitBlt(dst.dc, 1, 0, 0, 4, src.dc, 1, 0, SRCCOPY);
    BitBlt(dst.dc, 0x7FFFFFF0, 0, 8, 4, src.dc, 0, 0, SRCCOPY);
    GdiFlush();
    std::printf("zero width and far copies:\n");
    dst.dumpAscii();
    return 0;
}
