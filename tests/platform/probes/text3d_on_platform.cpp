// Runs the 3D text calls on the platform's own drawing library and prints, for each case,
// the result and where each colour landed (face, the two effect colours, the texture), so
// that the layout and the copies' offsets can be compared with zefx's layer; glyph shapes
// differ between the systems, positions should not. Built with the library
// by scripts/probe, for the platform and natively against libzefx.a.
#include "probe_kit.h"

#include <zefx/text3d.h>

#include <climits>
#include <cstdio>

namespace {

// Draws short strings through the two 3D text calls and reduces every picture to one line: the
// call's return value and the bounding box of each of four colours. Both tables in main follow the
// same path: a new surface, a snapshot of its text state, the call, then a report that scans the
// pixels and compares the state again. The scan looks for exact colours, so the fonts are created
// without antialiasing, which would blend edge pixels into shades that match none of the four.
constexpr COLORREF kFace = RGB(200, 0, 0), kShade1 = RGB(0, 150, 0), kShade2 = RGB(0, 0, 210);
constexpr COLORREF kTexture = RGB(90, 30, 160);

// Swaps the byte order for comparison with surface pixels: a COLORREF keeps red in its low byte,
// the pixels keep it in the third. RGB(90, 30, 160) is the COLORREF 0xA01E5A and becomes 0x5A1EA0.
unsigned Dib(COLORREF c) { return unsigned(GetRValue(c)) << 16 | unsigned(GetGValue(c)) << 8 | GetBValue(c); }

// Scans the whole surface and keeps inclusive limits. They start inverted, so the first match sets
// all four; with no match n stays 0 and "none" is printed instead of the starting values.
void Where(const Surface &s, const char *name, COLORREF c) {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN, n = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            if (s.px(x, y) == Dib(c)) {
                n++;
                if (x < x0) x0 = x;
                if (y < y0) y0 = y;
                if (x > x1) x1 = x;
                if (y > y1) y1 = y;
            }
    if (n) printf(" %s x %d..%d y %d..%d", name, x0, x1, y0, y1);
    else printf(" %s none", name);
}

void Report(const char *what, int result, const Surface &s, bool stateKept) {
    printf("%-34s -> %d%s", what, result, stateKept ? "" : " STATE CHANGED");
    Where(s, "face", kFace);
    Where(s, "shade1", kShade1);
    Where(s, "shade2", kShade2);
    Where(s, "texture", kTexture);
    printf("\n");
}

// The part of the context compared around a call. Fonts are compared by handle, so an equal font
// under another handle counts as a change.
struct State {
    HGDIOBJ font;
    COLORREF text;
    int mode;
    UINT align;
    bool operator==(const State &o) const {
        return font == o.font && text == o.text && mode == o.mode && align == o.align;
    }
};
// The values are given in the order of State's fields, because the aggregate is filled by
// position.
State Of(HDC dc) { return {GetCurrentObject(dc, OBJ_FONT), GetTextColor(dc), GetBkMode(dc), GetTextAlign(dc)}; }

}  // namespace

int main() {
    // A negative height asks for a character height of 20, without internal leading; the positive
    // 15 below asks for the whole cell height.
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                             "Liberation Sans");
    // A 15-pixel cell leaves 5 pixels free in the 20-high rectangles of the table and is 5 too
    // tall for the 10-high one.
    HFONT font15 = CreateFontA(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                               "Liberation Sans");
    Surface texture(8, 8, kTexture);
    const RECT r{10, 10, 190, 70};
    // The rows named after a style pass its number as flags, and the alignment rows set bits above
    // the low four: 0x121 is 0x120 for right and centred, plus style 1. Nonzero dx and dy appear
    // only with styles 5 to 7.
    struct Upright {
        const char *what;
        RECT rect;
        unsigned flags;
        int dx, dy;
        HFONT font;
        bool textured;
    } upright[] = {
        {"style 0", r, 0, 0, 0, font, false},
        {"style 1", r, 1, 0, 0, font, false},
        {"style 2", r, 2, 0, 0, font, false},
        {"style 3", r, 3, 0, 0, font, false},
        {"style 4", r, 4, 0, 0, font, false},
        {"style 5 (6, 4)", r, 5, 6, 4, font, false},
        {"style 5 (-4, 0)", r, 5, -4, 0, font, false},
        {"style 6 (3, 1)", r, 6, 3, 1, font, false},
        {"style 6 (0, 5)", r, 6, 0, 5, font, false},
        {"style 7 (0, 0)", r, 7, 0, 0, font, false},
        {"style 7 (5, -3)", r, 7, 5, -3, font, false},
        {"style 8", r, 8, 0, 0, font, false},
        {"style 9", r, 9, 0, 0, font, false},
        {"style 10", r, 10, 0, 0, font, false},
        {"style 11", r, 11, 0, 0, font, false},
        {"centred 15 in 20", {0, 0, 200, 20}, 0x100, 0, 0, font15, false},
        {"bottom 15 in 20", {0, 0, 200, 20}, 0x200, 0, 0, font15, false},
        {"15 in 10, bottom", {0, 30, 200, 40}, 0x200, 0, 0, font15, false},
        {"right, centred", r, 0x121, 0, 0, font, false},
        {"textured style 1", r, 1, 0, 0, font, true},
        {"bad alignment 0x30", r, 0x30, 0, 0, font, false},
        {"style 12", r, 12, 0, 0, font, false},
    };
    for (const Upright &c : upright) {
        // A new surface for each row keeps the colours of an earlier case out of the scan.
        Surface s(200, 80);
        State before = Of(s.dc);
        int result = Z_EfxDraw3dText(s.dc, "Hi3dW", &c.rect, c.flags, c.dx, c.dy, kFace, kShade1, kShade2, c.font,
                                     c.textured ? texture.dc : nullptr);
        Report(c.what, result, s, Of(s.dc) == before);
    }
    // Here 0x110 centres both ways and 0x220 is right and bottom. The angles -900 and 2700 differ
    // by 3600, a full turn in tenths of a degree.
    struct Turned {
        const char *what;
        int angle;
        unsigned flags;
        int dx, dy;
        bool textured;
    } turned[] = {
        {"900 left top", 900, 0, 0, 0, false},
        {"900 centred", 900, 0x110, 0, 0, false},
        {"1800 left top", 1800, 0, 0, 0, false},
        {"-900 left top", -900, 0, 0, 0, false},
        {"2700 right bottom", 2700, 0x220, 0, 0, false},
        {"300 left top", 300, 0, 0, 0, false},
        {"900 style 2", 900, 2, 0, 0, false},
        {"900 style 6 (3, 1)", 900, 6, 3, 1, false},
        {"1800 textured style 1", 1800, 1, 0, 0, true},
        {"900 bad alignment 0x30", 900, 0x30, 0, 0, false},
    };
    for (const Turned &c : turned) {
        Surface s(160, 160);
        // An alignment other than the default is set before the snapshot, so a call that resets it
        // without restoring it shows up as a state change.
        SetTextAlign(s.dc, TA_BASELINE | TA_CENTER);
        State before = Of(s.dc);
        RECT box{10, 10, 150, 150};
        int result = Z_EfxDrawRotated3dText(s.dc, "Tip3", &box, c.angle, c.flags, c.dx, c.dy, kFace, kShade1,
                                            kShade2, font, c.textured ? texture.dc : nullptr);
        Report(c.what, result, s, Of(s.dc) == before);
    }
    {
        Surface s(160, 40);
        HGDIOBJ old = SelectObject(s.dc, font);
        SIZE sz;
        GetTextExtentPoint32A(s.dc, "Tip3", 4, &sz);
        printf("extent of Tip3: %ld x %ld\n", sz.cx, sz.cy);
        // The font has to leave the context before it is deleted below, since a selected font
        // cannot be deleted.
        SelectObject(s.dc, old);
    }
    DeleteObject(font);
    DeleteObject(font15);
}
