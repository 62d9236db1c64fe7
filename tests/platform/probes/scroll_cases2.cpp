// More ScrollDC: whether pixels move in from outside the surface's clip region, whether an
// explicit whole-surface scroll rectangle reports an update, negative moves with rectangles,
// and the results for bad handles and missing outputs.
#include "probe_scroll.h"

// Prints ScrollDC cases through PrintScroll, then calls ScrollDC directly for the cases where the
// result code or a missing output matters. The direct calls share one 4 x 4 surface, and its
// pixels are not printed, so the scrolls piling up on it do no harm.
static void Run(const char *name, int dx, int dy, const RECT *scroll, const RECT *clip, const RECT *dcClip) {
    PrintScroll(name, dx, dy, scroll, clip, dcClip, false);
}

int main() {
    RECT dcc = {0, 0, 6, 4}, all = {0, 0, 8, 6}, sc = {1, 1, 7, 5}, big = {-4, -4, 20, 20}, cl = {2, 1, 8, 5};
    Run("up-left 1,1 dc clip", -1, -1, nullptr, nullptr, &dcc);
    Run("up-left 1,1 dc clip, scroll all", -1, -1, &all, nullptr, &dcc);
    Run("right 2 scroll all", 2, 0, &all, nullptr, nullptr);
    Run("right 2 clip all", 2, 0, nullptr, &all, nullptr);
    Run("left 2 scroll rect", -2, 0, &sc, nullptr, nullptr);
    Run("up 1 scroll rect", 0, -1, &sc, nullptr, nullptr);
    Run("diag -1,1 scroll rect clip rect", -1, 1, &sc, &cl, nullptr);
    Run("right 2 scroll beyond surface", 2, 0, &big, nullptr, nullptr);
    Run("right 2 clip beyond surface", 2, 0, nullptr, &big, nullptr);
    Run("zero with scroll rect", 0, 0, &sc, nullptr, nullptr);
    Surface s(4, 4);
    // Preset to -7 so that a call which leaves the rectangle alone can be told from one that
    // writes an empty one.
    RECT ur = {-7, -7, -7, -7};
    printf("no outputs: %d\n", ScrollDC(s.dc, 1, 0, &sc, nullptr, nullptr, nullptr));
    printf("rect only: %d", ScrollDC(s.dc, 1, 0, &sc, nullptr, nullptr, &ur));
    // Printed in a second call because the order in which arguments are evaluated is not fixed: in
    // one printf, ur could be read before ScrollDC fills it.
    printf(" (%ld,%ld,%ld,%ld)\n", ur.left, ur.top, ur.right, ur.bottom);
    printf("null dc: %d\n", ScrollDC(nullptr, 1, 0, &sc, nullptr, nullptr, nullptr));
    printf("bogus dc: %d\n", ScrollDC((HDC)0x12345, 1, 0, &sc, nullptr, nullptr, nullptr));
    HRGN del = CreateRectRgn(0, 0, 1, 1);
    // Keeps the handle value after the region is gone, to pass it as a stale handle.
    DeleteObject(del);
    printf("deleted rgn: %d\n", ScrollDC(s.dc, 1, 0, &sc, nullptr, del, nullptr));
    // A live object of the wrong kind, unlike the deleted handle before it.
    printf("brush as rgn: %d\n", ScrollDC(s.dc, 1, 0, &sc, nullptr, (HRGN)GetStockObject(BLACK_BRUSH), nullptr));
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    // Starts as one far-off pixel, so an update region that was not replaced shows up as the box
    // 100, 100, 101, 101.
    HRGN upd = CreateRectRgn(100, 100, 101, 101);
    ur = {-7, -7, -7, -7};
    printf("display: %d", ScrollDC(disp, 1, 0, &sc, nullptr, upd, &ur));
    RECT box;
    int kind = GetRgnBox(upd, &box);
    printf(" (%ld,%ld,%ld,%ld) kind %d\n", ur.left, ur.top, ur.right, ur.bottom, kind);
    DeleteObject(upd);
    DeleteDC(disp);
    HDC m = CreateCompatibleDC(nullptr);
    ur = {-7, -7, -7, -7};
    printf("fresh memdc: %d", ScrollDC(m, 1, 0, &sc, nullptr, nullptr, &ur));
    printf(" (%ld,%ld,%ld,%ld)\n", ur.left, ur.top, ur.right, ur.bottom);
    DeleteDC(m);
}
