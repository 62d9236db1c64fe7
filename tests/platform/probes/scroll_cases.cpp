// ScrollDC on a memory surface: which pixels move where, and the update rectangle and region
// it reports, for scrolls right, left, down, up, diagonal, with a scroll rectangle, a clip
// rectangle, a clip region on the surface, and a move larger than the rectangle.
// Pixel (x, y) starts as colour y * 16 + x; the dump shows, for each pixel, the pixel it now
// holds ("xy" in hex), and the update region as '#'.
#include "probe_scroll.h"

static void Run(const char *name, int dx, int dy, const RECT *scroll, const RECT *clip, const RECT *dcClip) {
    PrintScroll(name, dx, dy, scroll, clip, dcClip, true);
}

int main() {
    RECT sc = {1, 1, 7, 5}, cl = {0, 0, 5, 6}, cl2 = {2, 2, 6, 4}, dcc = {0, 0, 6, 4};
    Run("right 2", 2, 0, nullptr, nullptr, nullptr);
    Run("left 3", -3, 0, nullptr, nullptr, nullptr);
    Run("down 2", 0, 2, nullptr, nullptr, nullptr);
    Run("up 1", 0, -1, nullptr, nullptr, nullptr);
    Run("diag 2,1", 2, 1, nullptr, nullptr, nullptr);
    Run("diag -1,-2", -1, -2, nullptr, nullptr, nullptr);
    Run("right 2 scroll rect", 2, 0, &sc, nullptr, nullptr);
    Run("right 2 clip rect", 2, 0, nullptr, &cl, nullptr);
    Run("diag 1,1 scroll+clip", 1, 1, &sc, &cl2, nullptr);
    Run("right 2 scroll, clip = scroll", 2, 0, &sc, &sc, nullptr);
    Run("right 10 (more than width)", 10, 0, nullptr, nullptr, nullptr);
    Run("right 7 scroll rect (more than rect)", 7, 0, &sc, nullptr, nullptr);
    Run("zero", 0, 0, nullptr, nullptr, nullptr);
    Run("right 2 dc clip", 2, 0, nullptr, nullptr, &dcc);
    Run("diag 1,1 dc clip + scroll", 1, 1, &sc, nullptr, &dcc);
}
