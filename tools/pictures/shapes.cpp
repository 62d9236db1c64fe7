// Draws the pictures of the 3D shapes in docs/: every shape with a shadow and bevels
// (shapes.png), and the background and fill styles side by side (shape-styles.png).
//
//   zefx_picture_shapes [OUTPUT_FOLDER]    (default: docs)
#include "tools/cli/colour.h"
#include "tools/cli/error.h"
#include "tools/pictures/canvas.h"

#include <zefx/efx.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using zefx::cli::Mix;
using zefx::pictures::Canvas;

// A soft vertical gradient with faint diagonal stripes, so that what shows through and
// what is tinted can be seen.
void PaintBackdrop(Canvas &c) {
    for (int y = 0; y < c.height(); y++)
        for (int x = 0; x < c.width(); x++) {
            uint32_t base = Mix(0xEEF2F8, 0xD8E2EE, y, c.height());
            c.at(x, y) = ((x + y) / 6) % 2 ? base : Mix(base, 0xB8C8DC, 1, 2);
        }
}

// The picture tiled by background styles 3 and 4: a small warm checker with a highlight.
void PaintTile(Canvas &c) {
    for (int y = 0; y < c.height(); y++)
        for (int x = 0; x < c.width(); x++) {
            bool odd = (x / 6 + y / 6) % 2;
            c.at(x, y) = odd ? 0xF6C453 : 0xE0703A;
            if ((x % 6 == 1 || y % 6 == 1) && !odd) c.at(x, y) = 0xF4A259;
        }
}

constexpr COLORREF kFills[] = {RGB(230, 70, 60),  RGB(240, 150, 40), RGB(90, 170, 80),  RGB(50, 140, 200),
                               RGB(120, 90, 200), RGB(210, 80, 150), RGB(40, 170, 170), RGB(160, 120, 60)};

struct Style {
    uint32_t shape, backStyle, fillStyle, borderStyle;
    int32_t borderWidth, inner, outer, shadow;
    COLORREF fill;
};

int32_t DrawShape(const Canvas &c, const RECT &r, const Style &s, const Canvas *picture, HRGN source = nullptr) {
    RECT pictureRect{0, 0, picture ? picture->width() : 0, picture ? picture->height() : 0};
    return Z_EfxDraw3dShape(c.dc(), s.shape, &r, RGB(255, 246, 214), picture ? picture->dc() : nullptr, &pictureRect,
                            s.backStyle, s.fill, s.fillStyle, RGB(40, 44, 60), s.borderStyle, s.borderWidth,
                            RGB(255, 255, 255), RGB(70, 70, 90), EFX_BEVEL_RAISED, s.inner, RGB(255, 255, 255),
                            RGB(90, 100, 120), EFX_BEVEL_RAISED, s.outer, s.shadow, s.shadow, RGB(120, 130, 150),
                            source);
}

void Check(int32_t result, uint32_t shape) {
    if (result != EFX_SUCCESS)
        throw zefx::cli::Error("shape " + std::to_string(shape) + " failed with " + std::to_string(result));
}

// Every shape code: the outline codes with their bevels and a drop shadow.
void DrawAllShapes(const std::string &path) {
    const uint32_t codes[] = {1000,  1001,  2000,  2001,  3000,  3001,  3002,  3003,  4000,  4001,  4002,  4003,
                              5000,  5001,  5002,  5003,  5004,  5005,  5006,  5007,  5008,  5009,  5010,  5011,
                              6000,  6001,  6002,  6003,  6004,  6005,  7000,  7001,  7002,  7003,  7004,  7005,
                              7006,  7007,  7008,  7009,  7010,  7011,  7012,  8000,  8001,  8002,  8003,  8004,
                              8005,  8006,  8007,  8008,  8009,  8010,  8011,  8012,  9000,  9001,  9002,  9003,
                              9004,  9005,  10000, 10001, 10002, 11000, 11001, 11002, 11003, 11004, 11005, 11006,
                              11007, 11008, 11009, 11010, 11011, 11012, 11013, 11014};
    constexpr int kColumns = 10, kCellW = 84, kCellH = 68;
    constexpr int kCount = sizeof codes / sizeof codes[0];
    Canvas c(kColumns * kCellW, (kCount + kColumns - 1) / kColumns * kCellH);
    PaintBackdrop(c);
    for (int i = 0; i < kCount; i++) {
        int x = i % kColumns * kCellW, y = i / kColumns * kCellH;
        RECT r{x + 6, y + 6, x + kCellW - 6, y + kCellH - 6};
        Style s{codes[i], EFX_BACK_OPAQUE, EFX_FILL_SOLID, EFX_BORDER_SOLID, 2, 2, 2, 4, kFills[i % 8]};
        if (codes[i] == EFX_SHAPE_DIAGONAL_LINE) s.borderWidth = 3;
        // Shape 6005 takes its outline from a region given in the coordinates of the
        // rectangle: here a heart, two circles over a triangle.
        HRGN source = nullptr;
        if (codes[i] == EFX_SHAPE_REGION) {
            int cx = (r.left + r.right) / 2, w = r.right - r.left, h = r.bottom - r.top;
            source = CreateEllipticRgn(r.left, r.top, cx + 2, r.top + h * 3 / 5);
            HRGN right = CreateEllipticRgn(cx - 2, r.top, r.right, r.top + h * 3 / 5);
            POINT tip[3] = {{r.left + w / 12, r.top + h * 2 / 5}, {r.right - w / 12, r.top + h * 2 / 5}, {cx, r.bottom}};
            HRGN bottom = CreatePolygonRgn(tip, 3, WINDING);
            CombineRgn(source, source, right, RGN_OR);
            CombineRgn(source, source, bottom, RGN_OR);
            DeleteObject(right);
            DeleteObject(bottom);
        }
        int32_t result = DrawShape(c, r, s, nullptr, source);
        if (source != nullptr) DeleteObject(source);
        Check(result, s.shape);
    }
    c.Save(path);
}

// Rows: the five background styles; columns: the eight fill styles.
void DrawStyles(const std::string &path) {
    constexpr int kCellW = 96, kCellH = 76;
    Canvas c(8 * kCellW, 5 * kCellH), picture(12, 12);
    PaintBackdrop(c);
    PaintTile(picture);
    for (uint32_t back = 0; back <= EFX_BACK_LAST; back++)
        for (uint32_t fill = 0; fill <= EFX_FILL_LAST; fill++) {
            int x = static_cast<int>(fill) * kCellW, y = static_cast<int>(back) * kCellH;
            RECT r{x + 6, y + 6, x + kCellW - 6, y + kCellH - 6};
            Style s{EFX_SHAPE_RECTANGLE, back, fill, EFX_BORDER_SOLID, 2, 2, 2, 4, RGB(50, 90, 170)};
            Check(DrawShape(c, r, s, &picture), s.shape);
        }
    c.Save(path);
}

}  // namespace

int main(int argc, char **argv) {
    std::string folder = argc > 1 ? argv[1] : "docs";
    try {
        DrawAllShapes(folder + "/shapes.png");
        DrawStyles(folder + "/shape-styles.png");
    } catch (const zefx::cli::Error &e) {
        std::fprintf(stderr, "zefx_picture_shapes: %s\n", e.what());
        return e.status();
    }
    return 0;
}
