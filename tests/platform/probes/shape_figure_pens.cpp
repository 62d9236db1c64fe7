// The figures the 3D shapes draw with wide and styled pens, one by one, on a white
// surface: run with scripts/probe --diff to see where the drawing layer and the platform differ.
#include "probe_kit.h"

#include <cstdio>

// Draws round rectangles, ellipses and pies, each with its own pen and brush on a new surface, and
// prints the name and the pixels. Show makes the surface and calls the outer lambda, which calls
// With to select pen and brush around the inner one. Both take plain function pointers, so the
// lambdas must not capture anything.
static void Show(const char *name, void (*draw)(HDC)) {
    Surface s(36, 22);
    draw(s.dc);
    std::printf("%s\n", name);
    s.dumpAscii();
}

static void With(HDC dc, int style, int width, int hatch, void (*figure)(HDC)) {
    HPEN pen = CreatePen(style, width, RGB(0, 0, 255));
    // Hatch styles count up from 0, so a negative value is free to mean a solid brush.
    HBRUSH brush = hatch < 0 ? CreateSolidBrush(RGB(255, 0, 0)) : CreateHatchBrush(hatch, RGB(255, 0, 0));
    HGDIOBJ op = SelectObject(dc, pen), ob = SelectObject(dc, brush);
    // Leaves the gaps of dashed pens and hatches unpainted; in opaque mode they would be filled
    // with the background colour.
    SetBkMode(dc, TRANSPARENT);
    figure(dc);
    SelectObject(dc, op);
    SelectObject(dc, ob);
    DeleteObject(pen);
    DeleteObject(brush);
}

int main() {
    Show("roundrect inside-frame 2", [](HDC dc) { With(dc, PS_INSIDEFRAME, 2, -1, [](HDC d) { RoundRect(d, 1, 1, 33, 20, 8, 4); }); });
    Show("roundrect dash 1", [](HDC dc) { With(dc, PS_DASH, 1, -1, [](HDC d) { RoundRect(d, 1, 1, 33, 20, 8, 4); }); });
    Show("roundrect dot 1 hatch", [](HDC dc) { With(dc, PS_DOT, 1, HS_DIAGCROSS, [](HDC d) { RoundRect(d, 1, 1, 33, 20, 8, 4); }); });
    Show("roundrect null pen", [](HDC dc) { With(dc, PS_NULL, 0, -1, [](HDC d) { RoundRect(d, 1, 1, 33, 20, 8, 4); }); });
    Show("ellipse inside-frame 2", [](HDC dc) { With(dc, PS_INSIDEFRAME, 2, -1, [](HDC d) { Ellipse(d, 8, 1, 27, 20); }); });
    Show("ellipse inside-frame 1", [](HDC dc) { With(dc, PS_INSIDEFRAME, 1, -1, [](HDC d) { Ellipse(d, 8, 1, 27, 20); }); });
    Show("ellipse null pen", [](HDC dc) { With(dc, PS_NULL, 0, -1, [](HDC d) { Ellipse(d, 8, 1, 27, 20); }); });
    // Arcs run counterclockwise by default: from the bottom (17, 19) by way of the right and top
    // to the left (8, 10), about three quarters.
    Show("pie inside-frame 1", [](HDC dc) { With(dc, PS_INSIDEFRAME, 1, -1, [](HDC d) { Pie(d, 8, 1, 26, 19, 17, 19, 8, 10); }); });
    Show("pie null pen", [](HDC dc) { With(dc, PS_NULL, 0, -1, [](HDC d) { Pie(d, 8, 1, 26, 19, 17, 19, 8, 10); }); });
    Show("pie right half null pen", [](HDC dc) { With(dc, PS_NULL, 0, -1, [](HDC d) { Pie(d, 3, 0, 12, 9, 7, 9, 7, 0); }); });
    return 0;
}
