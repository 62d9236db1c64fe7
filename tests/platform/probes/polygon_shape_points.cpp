// The figures' polygons at 100 x 60 in WINDING mode with the null pen: each row's spans.
#include "probe_kit.h"
#include <cmath>
#include <vector>
// Fills one polygon on its own 100 x 60 surface and prints the black runs of each row as start and
// exclusive end. A row without paint still prints its number, so rows line up between listings.
// main gives the corners in surface pixels and the fill mode.
static void spans(const char *name, std::vector<POINT> p, int mode) {
    Surface s(100, 60);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    SetPolyFillMode(s.dc, mode);
    Polygon(s.dc, p.data(), (int)p.size());
    printf("%s mode %d:", name, mode);
    for (int y = 0; y < s.h; y++) {
        printf(" %d:", y);
        int x = 0;
        while (x < s.w) {
            if (s.px(x, y) != 0) { x++; continue; }
            int x0 = x;
            while (x < s.w && s.px(x, y) == 0) x++;
            printf("%d-%d,", x0, x);
        }
    }
    printf("\n");
}
int main() {
    spans("parallelogram", {{0, 0}, {74, 0}, {99, 59}, {25, 59}}, WINDING);
    spans("triangle-left", {{24, 30}, {74, 59}, {74, 0}}, WINDING);
    spans("octagon", {{38, 0}, {61, 0}, {79, 18}, {79, 41}, {61, 59}, {38, 59}, {20, 41}, {20, 18}}, WINDING);
    // The lower tip at y = 60 lies one past the last row, 59, so the surface cuts it off.
    spans("star4", {{80, 30}, {55, 35}, {50, 60}, {45, 35}, {20, 30}, {45, 25}, {50, 0}, {55, 25}}, WINDING);
    spans("plus", {{37, 0}, {37, 22}, {0, 22}, {0, 37}, {37, 37}, {37, 59}, {62, 59}, {62, 37}, {99, 37}, {99, 22}, {62, 22}, {62, 0}}, WINDING);
    // five-pointed star with crossing edges, both modes
    std::vector<POINT> star{{50, 0}, {80, 59}, {0, 22}, {99, 22}, {19, 59}};
    spans("star5", star, WINDING);
    // The edges wind twice round the centre, so ALTERNATE leaves it empty where WINDING fills it.
    spans("star5", star, ALTERNATE);
}
