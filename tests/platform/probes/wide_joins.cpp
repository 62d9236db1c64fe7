// Wide pens on polylines, closed figures and dashed styles. Prints row spans "y first last";
// figures are drawn with the null brush so only the pen shows.
#include "probe_kit.h"
// Draws polylines, rectangles and ellipses with solid pens of six widths, each on its own surface,
// and prints a line naming the figure followed by its row spans.
int main() {
    int widths[] = {2, 3, 4, 5, 8, 13};
    // The second line crosses itself. The third returns to its first point, but Polyline does not
    // join the ends there.
    POINT polys[][4] = {{{40, 40}, {80, 40}, {80, 80}, {40, 90}}, {{30, 60}, {90, 50}, {35, 45}, {100, 100}},
                        {{64, 64}, {67, 64}, {67, 67}, {64, 64}}, {{20, 20}, {100, 30}, {20, 40}, {100, 50}}};
    for (int w : widths) {
        for (auto &p : polys) {
            Surface s(128, 128);
            HPEN pen = CreatePen(PS_SOLID, w, 0);
            HGDIOBJ o = SelectObject(s.dc, pen);
            Polyline(s.dc, p, 4);
            SelectObject(s.dc, o); DeleteObject(pen);
            printf("P %d 4 %ld %ld %ld %ld %ld %ld %ld %ld\n", w, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
            PrintRowSpans(s);
        }
        // These include one-pixel and empty boxes, and the first box again with its corners
        // swapped.
        int rects[][4] = {{40, 40, 80, 70}, {64, 64, 65, 65}, {64, 64, 66, 66}, {64, 64, 67, 67}, {64,64,64,64}, {80, 70, 40, 40}};
        for (int fig = 0; fig < 2; fig++)
            for (auto &r : rects) {
                Surface s(128, 128);
                HPEN pen = CreatePen(PS_SOLID, w, 0);
                HGDIOBJ o = SelectObject(s.dc, pen);
                HGDIOBJ ob = SelectObject(s.dc, GetStockObject(NULL_BRUSH));
                if (fig == 0) Rectangle(s.dc, r[0], r[1], r[2], r[3]);
                else Ellipse(s.dc, r[0], r[1], r[2], r[3]);
                // Both original objects go back first, because a pen still selected cannot be
                // deleted.
                SelectObject(s.dc, o); SelectObject(s.dc, ob); DeleteObject(pen);
                printf("%s %d %d %d %d %d\n", fig ? "E" : "R", w, r[0], r[1], r[2], r[3]);
                PrintRowSpans(s);
            }
    }
}
