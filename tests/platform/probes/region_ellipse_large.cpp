// Elliptic regions of larger boxes (41 to 300 pixels, odd and even, and very flat and very tall
// ones up to 5000), one line per box: "box R B n N" then top:bottom:left:right of each
// rectangle in order. Rows the platform never fills hold leftover memory, so a rectangle that
// is not symmetric about the box centre (or lies outside it) means "no pixels in this row".
#include "probe-kit.h"
#include <vector>
static void dump(int r, int b) {
    HRGN h = CreateEllipticRgn(0, 0, r, b);
    if (!h) { printf("box %d %d null\n", r, b); return; }
    DWORD n = GetRegionData(h, 0, nullptr);
    std::vector<char> buf(n);
    GetRegionData(h, n, (RGNDATA *)buf.data());
    RGNDATA *d = (RGNDATA *)buf.data();
    RECT *rc = (RECT *)d->Buffer;
    printf("box %d %d n %lu", r, b, d->rdh.nCount);
    for (DWORD i = 0; i < d->rdh.nCount; i++) printf(" %ld:%ld:%ld:%ld", rc[i].top, rc[i].bottom, rc[i].left, rc[i].right);
    printf("\n");
    DeleteObject(h);
}
int main(int argc, char **argv) {
    if (argc > 2) {  // boxes from the command line: R B R B ...
        for (int i = 1; i + 1 < argc; i += 2) dump(atoi(argv[i]), atoi(argv[i + 1]));
        return 0;
    }
    std::vector<int> sizes;
    for (int s = 41; s <= 64; s++) sizes.push_back(s);
    for (int s = 65; s <= 300; s += 9) sizes.push_back(s);
    for (int s : {100, 101, 127, 128, 129, 199, 200, 255, 256, 299, 300}) sizes.push_back(s);
    for (int w : sizes)
        for (int h : sizes) dump(w, h);
    for (int flat : {1000, 1001, 5000})
        for (int thin = 2; thin <= 14; thin++) {
            dump(flat, thin);
            dump(thin, flat);
        }
    for (int s : sizes)
        for (int thin = 2; thin <= 12; thin++) {
            dump(s, thin);
            dump(thin, s);
        }
    return 0;
}
