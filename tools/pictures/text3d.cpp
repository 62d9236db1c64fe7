// Draws the picture of the 3D text styles in docs/ (text3d.png): each of the twelve styles
// upright with a solid face and with a textured one, and turned by 30, 90 and 180 degrees.
//
//   zefx_picture_text3d [OUTPUT_FOLDER]    (default: docs)
#include "core/scoped.h"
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

// The pictures' font; throws when it cannot be made.
class Font : public zefx::OwnedFont {
public:
    Font(int height, int weight, int32_t angle = 0)
        : zefx::OwnedFont(CreateFontA(height, 0, angle, angle, weight, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                      ANTIALIASED_QUALITY, 0, "DejaVu Sans")) {
        if (!*this) throw zefx::cli::Error("cannot make a font");
    }
};

// A pale page with a faint grid, so that the shadows read against something.
void PaintPage(Canvas &c) {
    for (int y = 0; y < c.height(); y++)
        for (int x = 0; x < c.width(); x++) {
            uint32_t base = Mix(0xF4F1EA, 0xE2E6EE, y, c.height());
            c.at(x, y) = (x % 16 == 0 || y % 16 == 0) ? Mix(base, 0xC8CED8, 1, 3) : base;
        }
}

// The texture of the textured faces: warm diagonal bands with a sheen.
void PaintTexture(Canvas &c) {
    const uint32_t bands[] = {0xE8553A, 0xF2A33A, 0xF7D154, 0x4FB286, 0x3A7CC8, 0x8A55C8};
    for (int y = 0; y < c.height(); y++)
        for (int x = 0; x < c.width(); x++) {
            int band = ((x + 2 * y) / 9) % 6;
            uint32_t v = Mix(bands[band], bands[(band + 1) % 6], (x + 2 * y) % 9, 9);
            c.at(x, y) = (y % 12 < 3) ? Mix(v, 0xFFFFFF, 1, 3) : v;
        }
}

struct StyleSample {
    uint32_t style;
    const char *name;
    int32_t dx, dy;
    COLORREF shade1, shade2;
};

constexpr COLORREF kHighlight = RGB(255, 255, 255), kShadow = RGB(70, 78, 96), kBlock = RGB(176, 96, 44);

const StyleSample kStyles[] = {
    {EFX_TEXT3D_PLAIN, "0 plain", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_SHADOW, "1 shadow", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_RAISED, "2 raised", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_SHADOW_UPPER_LEFT, "3 shadow up-left", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_SUNKEN, "4 sunken", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_LONG_SHADOW, "5 long shadow (6, 4)", 6, 4, RGB(150, 158, 176), kShadow},
    {EFX_TEXT3D_EXTRUDED, "6 extruded (5, 4)", 5, 4, kBlock, kShadow},
    {EFX_TEXT3D_EXTRUDED_OUTLINED, "7 outlined (5, 4)", 5, 4, kBlock, RGB(30, 30, 40)},
    {EFX_TEXT3D_SHADOW_2, "8 shadow, 2 px", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_RAISED_2, "9 raised, 2 px", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_SHADOW_UPPER_LEFT_2, "10 up-left, 2 px", 0, 0, kHighlight, kShadow},
    {EFX_TEXT3D_SUNKEN_2, "11 sunken, 2 px", 0, 0, kHighlight, kShadow},
};

constexpr COLORREF kFace = RGB(52, 96, 170);
constexpr int kLabelWidth = 170, kUprightWidth = 200, kTurnedWidth = 96, kRowHeight = 76, kHeaderHeight = 34;
constexpr int32_t kAngles[] = {300, 900, 1800};

void Check(int32_t result, const std::string &what) {
    if (result != EFX_SUCCESS) throw zefx::cli::Error(what + " failed with " + std::to_string(result));
}

void Label(HDC dc, const Font &font, const char *text, RECT r, UINT format) {
    HGDIOBJ old = SelectObject(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(60, 64, 76));
    DrawTextA(dc, text, -1, &r, format | DT_SINGLELINE | DT_VCENTER);
    SelectObject(dc, old);
}

void DrawStyles(const std::string &path) {
    const int width = kLabelWidth + 2 * kUprightWidth + 3 * kTurnedWidth + 10;
    const int height = kHeaderHeight + 12 * kRowHeight + 8;
    Canvas page(width, height);
    PaintPage(page);
    Canvas texture(kUprightWidth, kRowHeight);
    PaintTexture(texture);
    Font big(-34, FW_HEAVY), turned(-26, FW_HEAVY), small(-13, FW_BOLD);

    const char *headers[] = {"solid face", "textured face", "turned 30", "turned 90", "turned 180"};
    int x = kLabelWidth;
    for (int i = 0; i < 5; i++) {
        const int w = i < 2 ? kUprightWidth : kTurnedWidth;
        Label(page.dc(), small, headers[i], {x, 6, x + w, kHeaderHeight}, DT_CENTER);
        x += w;
    }
    for (int row = 0; row < 12; row++) {
        const StyleSample &s = kStyles[row];
        const int top = kHeaderHeight + row * kRowHeight;
        Label(page.dc(), small, s.name, {12, top, kLabelWidth, top + kRowHeight}, DT_LEFT);
        const uint32_t flags = s.style | EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER;
        RECT solid{kLabelWidth, top, kLabelWidth + kUprightWidth, top + kRowHeight};
        Check(Z_EfxDraw3dText(page.dc(), "Zefx 3D", &solid, flags, s.dx, s.dy, kFace, s.shade1, s.shade2, big.get(),
                              nullptr),
              s.name);
        RECT textured{solid.right, top, solid.right + kUprightWidth, top + kRowHeight};
        Check(Z_EfxDraw3dText(page.dc(), "Zefx 3D", &textured, flags, s.dx, s.dy, kFace, s.shade1, s.shade2,
                              big.get(), texture.dc()),
              s.name);
        int left = textured.right;
        for (int32_t angle : kAngles) {
            RECT cell{left, top, left + kTurnedWidth, top + kRowHeight};
            Check(Z_EfxDrawRotated3dText(page.dc(), "3D", &cell, angle, flags, s.dx, s.dy,
                                         kFace, s.shade1, s.shade2, turned.get(), nullptr),
                  s.name);
            left += kTurnedWidth;
        }
    }
    page.Save(path);
}

}  // namespace

int main(int argc, char **argv) {
    const std::string folder = argc > 1 ? argv[1] : "docs";
    try {
        DrawStyles(folder + "/text3d.png");
    } catch (const zefx::cli::Error &e) {
        std::fprintf(stderr, "zefx_picture_text3d: %s\n", e.what());
        return 1;
    }
    return 0;
}
