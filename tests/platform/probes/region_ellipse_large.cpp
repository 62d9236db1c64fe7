// Elliptic regions of larger boxes (41 to 300 pixels, odd and even, and very flat and very tall
// ones up to 5000), one line per box: "box R B n N" then top:bottom:left:right of the
// rectangles in order, one rectangle a row, rows of the same span written as one. Rows the
// platform never fills hold leftover memory (a rectangle not symmetric about the box centre,
// or outside it): printed as "-", "no pixels in this row".
// scripts/probe platform only: reads regions' rectangles (GetRegionData), which zefx's layer does not hand out
#include "probe_kit.h"
#include <vector>
static void dump(int r, int b) {
    HRGN h = CreateEllipticRgn(0, 0, r, b);
    if (!h) { printf("box %d %d null\n", r, b); return; }
    RECT box;
    GetRgnBox(h, &box);
    std::vector<RECT> rects = RegionRects(h);
    printf("box %d %d n %zu", r, b, rects.size());
    for (size_t i = 0; i < rects.size();) {
        const RECT &rc = rects[i];
        if (LeftoverRect(rc, box)) { printf(" -"); i++; continue; }
        size_t last = i;  // rows below with the same span, printed as one
        while (last + 1 < rects.size() && !LeftoverRect(rects[last + 1], box) && rects[last + 1].top == rects[last].bottom &&
               rects[last + 1].left == rc.left && rects[last + 1].right == rc.right)
            last++;
        printf(" %ld:%ld:%ld:%ld", rc.top, rects[last].bottom, rc.left, rc.right);
        i = last + 1;
    }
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
