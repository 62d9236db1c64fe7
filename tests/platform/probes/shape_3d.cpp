// Z_EfxDraw3dShape drawn on the platform: the library sources built with the i686 mingw
// compiler against the platform's drawing library and run under Wine, as
// tests/platform/probes/shape_outlines.cpp says. Prints each case's picture as the Art({...}) lines
// of shape3d_test.cpp ('.' white, '#' black, letters for the other colours in the order
// they first appear), with the colour of each letter.
#include "probe_kit.h"

#include <zefx/shapes.h>

#include "shapes/outline.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Draws each case on a new surface and prints the result code, the picture as rows of letters, and
// the colour of each letter. A case starts from the defaults in Args and sets the fields it is
// about; Draw spreads that record over the long argument list of Z_EfxDraw3dShape, and Print reads
// the surface back. The last loop calls DrawShapeOutline directly, with the brush and pen selected
// in the DC beforehand.
constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0), kGrey = RGB(128, 128, 128), kNavy = RGB(0, 0, 96);
constexpr COLORREF kPink = RGB(255, 160, 160), kCyan = RGB(0, 255, 255);

// Bevel widths and shadow offsets default to zero, so a case turns a feature on by setting them.
// Changing a default changes the picture of every case that does not set that field itself.
struct Args {
    uint32_t shape = 2000;
    RECT rect{2, 2, 14, 10};
    COLORREF back = kGreen;
    uint32_t backStyle = 1;
    COLORREF fill = kRed;
    uint32_t fillStyle = 0;
    COLORREF border = kBlue;
    uint32_t borderStyle = 1;
    int32_t borderWidth = 1;
    COLORREF innerTL = kYellow, innerBR = kNavy;
    uint32_t innerMode = 0;
    int32_t inner = 0;
    COLORREF outerTL = kYellow, outerBR = kNavy;
    uint32_t outerMode = 0;
    int32_t outer = 0;
    int32_t shadowX = 0, shadowY = 0;
    COLORREF shadow = kGrey;
};

// Vertical stripes of pink and cyan, two pixels each.
void Stripes(Surface &s) {
    // x / 2 is 0 for x 0 and 1, giving pink, and 1 for x 2 and 3, giving cyan; x 4 starts over
    // with pink.
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) SetPixel(s.dc, x, y, (x / 2) % 2 ? kCyan : kPink);
}

void Print(const char *name, const Surface &s, int result) {
    // GDI may hold drawing calls back in a batch; this completes them before the pixels are read.
    GdiFlush();
    // White and black have fixed marks. Other colours get letters from 'a' on, scanning rows from
    // the top left, so one colour can have different letters in different cases and pictures must
    // be compared together with their legend.
    std::map<unsigned, char> names{{0xFFFFFF, '.'}, {0x000000, '#'}};
    char next = 'a';
    std::printf("// %s: result %d\n", name, result);
    for (int y = 0; y < s.h; y++) {
        std::string row;
        for (int x = 0; x < s.w; x++) {
            unsigned v = s.px(x, y);
            auto it = names.find(v);
            // The letter moves on only when a colour is new, so the letters of one picture have no
            // gaps.
            if (it == names.end()) it = names.emplace(v, next++).first;
            row += it->second;
        }
        std::printf("\"%s\",\n", row.c_str());
    }
    // The map is sorted by colour value, so the legend may list b before a.
    for (auto &[v, c] : names)
        if (c != '.' && c != '#') std::printf("// %c=%06X\n", c, v);
}

// The picture, its rectangle and src are null unless a case gives them; src carries the region
// handle for shape 6005.
int Draw(HDC dc, const Args &a, HDC picture = nullptr, const RECT *pictureRect = nullptr, const void *src = nullptr) {
    return Z_EfxDraw3dShape(dc, a.shape, &a.rect, a.back, picture, pictureRect, a.backStyle, a.fill, a.fillStyle,
                            a.border, a.borderStyle, a.borderWidth, a.innerTL, a.innerBR, a.innerMode, a.inner,
                            a.outerTL, a.outerBR, a.outerMode, a.outer, a.shadowX, a.shadowY, a.shadow, src);
}

}  // namespace

int main() {
    {
        Surface s(16, 12);
        Args a;
        // The surface is passed by reference and Draw runs as an argument, so the drawing is done
        // before the body of Print reads any pixel. The other cases rely on this too.
        Print("plain rectangle", s, Draw(s.dc, a));
    }
    {
        Surface s(16, 12);
        Args a;
        // Only one pixel is free to the right and below, less than the shadow offset of 3, so the
        // picture shows how shape and shadow share the space.
        a.rect = {1, 1, 15, 11};
        a.borderStyle = 0;
        a.borderWidth = 0;
        a.shadowX = a.shadowY = 3;
        Print("shadow 3, 3 of a rectangle", s, Draw(s.dc, a));
    }
    {
        Surface s(16, 12);
        // Gives the surface a pattern first, so places the shape leaves open can be told from
        // places it paints.
        Stripes(s);
        Args a;
        a.rect = {1, 1, 15, 11};
        a.backStyle = 0;
        a.fillStyle = 1;
        a.shadowX = a.shadowY = 2;
        a.shadow = RGB(0, 0, 0);
        Print("open fill over the old background, with a shadow", s, Draw(s.dc, a));
    }
    {
        // The picture is smaller than the shape: 4 x 4 goes into 16 x 12 four times across and
        // three times down, without cut tiles.
        Surface s(16, 12), picture(4, 4);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) SetPixel(picture.dc, x, y, y < 2 ? kPink : kCyan);
        Args a;
        a.rect = {0, 0, 16, 12};
        a.backStyle = 3;
        a.fillStyle = 4;
        a.fill = kBlue;
        a.border = kRed;
        RECT pr{0, 0, 4, 4};
        Print("forward-diagonal hatch over a tiled picture", s, Draw(s.dc, a, picture.dc, &pr));
    }
    {
        Surface s(16, 12);
        Args a;
        a.rect = {0, 0, 16, 12};
        a.outer = 2;
        a.outerMode = 2;
        Print("outer bevel of a rectangle", s, Draw(s.dc, a));
        // The record is reused with the outer width still 2 and only the mode changed, so the two
        // pictures differ by the mode alone. The new surface keeps the first drawing out.
        Surface t(16, 12);
        a.outerMode = 1;
        Print("outer bevel swapped", t, Draw(t.dc, a));
    }
    {
        Surface s(16, 12);
        Args a;
        a.rect = {0, 0, 16, 12};
        a.outer = 2;
        a.outerMode = 2;
        a.borderStyle = 0;
        a.borderWidth = 0;
        Print("outer bevel of a rectangle without a border", s, Draw(s.dc, a));
    }
    {
        Surface s(16, 12);
        Args a;
        a.rect = {0, 0, 16, 12};
        a.inner = 2;
        a.innerMode = 2;
        Print("inner bevel of a rectangle", s, Draw(s.dc, a));
    }
    {
        Surface s(16, 12);
        Args a;
        a.shape = 1000;
        // The box is wider than it is tall, so the picture also shows how the square is placed in
        // it.
        a.rect = {0, 0, 16, 12};
        a.inner = 1;
        a.innerMode = 2;
        a.outer = 1;
        a.outerMode = 2;
        a.borderWidth = 2;
        a.shadowX = -2;
        a.shadowY = 1;
        Print("square with both bevels and a shadow up-left", s, Draw(s.dc, a));
    }
    {
        Surface s(16, 12);
        Args a;
        a.shape = 7000;
        a.rect = {0, 0, 16, 12};
        a.outer = 1;
        a.outerMode = 2;
        a.shadowX = 2;
        a.shadowY = 2;
        Print("circle with an outer bevel and a shadow", s, Draw(s.dc, a));
    }
    {
        Surface s(16, 12);
        Stripes(s);
        Args a;
        a.shape = 5006;
        a.rect = {0, 0, 16, 12};
        a.backStyle = 2;
        a.back = kYellow;
        a.fillStyle = 1;
        a.borderWidth = 1;
        a.borderStyle = 1;
        Print("triangle, open fill over the tinted background", s, Draw(s.dc, a));
    }
    {
        // Three columns do not divide 16 evenly, so five tiles leave one column over. The single
        // navy column in each tile shows where the tiles start.
        Surface s(16, 12), picture(3, 2);
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 3; x++) SetPixel(picture.dc, x, y, x == 0 ? kNavy : kYellow);
        Args a;
        a.shape = 2000;
        a.rect = {0, 0, 16, 12};
        a.backStyle = 4;
        a.fillStyle = 1;
        a.borderStyle = 2;
        a.borderWidth = 1;
        RECT pr{0, 0, 3, 2};
        Print("open fill over the picture on half the pixels", s, Draw(s.dc, a, picture.dc, &pr));
    }
    {
        Surface s(16, 12);
        Args a;
        a.shape = 6005;
        a.rect = {2, 2, 14, 10};
        a.borderWidth = 1;
        // The region has the same bounds as a.rect. It is still owned here and is deleted after
        // the call.
        HRGN rgn = CreateEllipticRgn(2, 2, 14, 10);
        Print("region shape, an ellipse region", s, Draw(s.dc, a, nullptr, nullptr, rgn));
        DeleteObject(rgn);
    }
    {
        Surface s(16, 12);
        Args a;
        a.shape = 11001;
        a.rect = {0, 0, 16, 12};
        a.fillStyle = 6;
        a.backStyle = 1;
        a.back = kYellow;
        a.borderStyle = 3;
        a.borderWidth = 1;
        a.shadowX = 1;
        a.shadowY = 1;
        Print("arrow, cross hatch on an opaque background, dotted border, shadow", s, Draw(s.dc, a));
    }
    // DrawShapeOutline's region shape on its own, with a grey brush and a black frame.
    struct RegionCase {
        const char *name;
        RECT caller, part, box;
        uint32_t borderStyle;
        int32_t borderWidth;
    };
    // Here caller is the rectangle the region was made for and box is where it should land. In the
    // second case 4 x 2 becomes 8 x 4, so the 1 x 1 part should cover 2 x 2 pixels. The last two
    // cases differ only in the border style, which shows whether a width alone gives a frame.
    const RegionCase regions[] = {
        {"(outline) left half, same size", {10, 10, 18, 14}, {10, 10, 14, 14}, {1, 1, 9, 5}, 0, 0},
        {"(outline) a corner, scaled up twice", {0, 0, 4, 2}, {0, 0, 1, 1}, {1, 1, 9, 5}, 0, 0},
        {"(outline) framed", {0, 0, 8, 4}, {0, 0, 8, 4}, {2, 2, 8, 4}, 1, 1},
        {"(outline) frame width but no border style", {0, 0, 8, 4}, {0, 0, 8, 4}, {2, 2, 8, 4}, 0, 1},
    };
    for (const RegionCase &r : regions) {
        Surface s(10, 6);
        HRGN source = CreateRectRgnIndirect(&r.part);
        HBRUSH grey = CreateSolidBrush(kGrey);
        // With the null pen selected, a frame in the picture must come from the border arguments,
        // not from a pen left in the DC.
        HGDIOBJ oldBrush = SelectObject(s.dc, grey), oldPen = SelectObject(s.dc, GetStockObject(NULL_PEN));
        int result = DrawShapeOutline(s.dc, 6005, &r.box, source, &r.caller, RGB(0, 0, 0), r.borderStyle, r.borderWidth);
        // The old objects go back first, because a brush still selected in a DC cannot be properly
        // deleted.
        SelectObject(s.dc, oldBrush);
        SelectObject(s.dc, oldPen);
        DeleteObject(grey);
        DeleteObject(source);
        Print(r.name, s, result);
    }
    return 0;
}
