#include "tools/cli/demo_pictures.h"

#include "core/scoped.h"
#include "tools/cli/colour.h"
#include "tools/cli/surface.h"

#include <algorithm>

namespace zefx::cli {

namespace {

// Horizontal bands from `top` colour to `bottom` colour, one solid brush each.
void Bands(HDC dc, int32_t x0, int32_t y0, int32_t w, int32_t h, uint32_t top, uint32_t bottom, int32_t bands) {
    for (int32_t i = 0; i < bands; i++) {
        RECT r{x0, y0 + h * i / bands, x0 + w, y0 + h * (i + 1) / bands};
        Owned<HBRUSH> brush(CreateSolidBrush(ToColorRef(Mix(top, bottom, i, bands - 1))));
        FillRect(dc, &r, brush.get());
    }
}

void Disc(HDC dc, int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint32_t fill, uint32_t edge, int32_t edgeWidth) {
    Owned<HRGN> region(CreateEllipticRgn(cx - rx, cy - ry, cx + rx, cy + ry));
    Owned<HBRUSH> brush(CreateSolidBrush(ToColorRef(fill)));
    FillRgn(dc, region.get(), brush.get());
    if (edgeWidth > 0) {
        Owned<HBRUSH> frame(CreateSolidBrush(ToColorRef(edge)));
        FrameRgn(dc, region.get(), frame.get(), edgeWidth, edgeWidth);
    }
}

void Hatched(HDC dc, const RECT &r, int style, uint32_t ink, uint32_t paper) {
    Owned<HBRUSH> brush(CreateHatchBrush(style, ToColorRef(ink)));
    COLORREF oldBk = SetBkColor(dc, ToColorRef(paper));
    int oldMode = SetBkMode(dc, OPAQUE);
    FillRect(dc, &r, brush.get());
    SetBkMode(dc, oldMode);
    SetBkColor(dc, oldBk);
}

// A region filled with an 8 x 8 two-colour pattern brush (one-bit bitmap: ones take the
// background colour, zeros the text colour).
void Patterned(HDC dc, HRGN region, const uint8_t rows[8], uint32_t ones, uint32_t zeros) {
    uint8_t bits[16] = {};
    for (int i = 0; i < 8; i++) bits[i * 2] = rows[i];
    Owned<HBITMAP> pattern(CreateBitmap(8, 8, 1, 1, bits));
    Owned<HBRUSH> brush(CreatePatternBrush(pattern.get()));
    COLORREF oldText = SetTextColor(dc, ToColorRef(zeros));
    COLORREF oldBk = SetBkColor(dc, ToColorRef(ones));
    FillRgn(dc, region, brush.get());
    SetBkColor(dc, oldBk);
    SetTextColor(dc, oldText);
}

}  // namespace

Picture DrawDayPicture(int32_t w, int32_t h) {
    DibSurface surface(w, h);
    HDC dc = surface.dc();
    int32_t m = std::min(w, h);
    Bands(dc, 0, 0, w, h * 2 / 3, 0x2E6FD8, 0xFFD27A, 48);
    // The sun: concentric rings, each framed.
    for (int32_t i = 0; i < 4; i++) {
        int32_t r = m / 5 - i * m / 30;
        Disc(dc, w * 3 / 4, h / 3, r, r, Mix(0xFF8A00, 0xFFF3B0, i, 3), 0xFFFFFF, i == 0 ? std::max(1, m / 90) : 0);
    }
    // Hills: two overlapping ellipses joined into one region, hatched over green.
    RECT ground{0, h * 2 / 3, w, h};
    Hatched(dc, ground, HS_DIAGCROSS, 0x2F7A2F, 0x5DBB4A);
    {
        Owned<HRGN> left(CreateEllipticRgn(-w / 4, h / 2, w * 3 / 5, h * 3 / 2));
        Owned<HRGN> right(CreateEllipticRgn(w * 2 / 5, h * 3 / 5, w * 5 / 4, h * 3 / 2));
        Owned<HRGN> hills(CreateRectRgn(0, 0, 0, 0));
        CombineRgn(hills.get(), left.get(), right.get(), RGN_OR);
        Owned<HBRUSH> green(CreateSolidBrush(ToColorRef(0x3E9B3A)));
        FillRgn(dc, hills.get(), green.get());
        Owned<HBRUSH> edge(CreateSolidBrush(ToColorRef(0x1F4F1D)));
        FrameRgn(dc, hills.get(), edge.get(), std::max(1, m / 120), std::max(1, m / 120));
        // A checkered path winding down the hills.
        Owned<HRGN> path(CreateEllipticRgn(w / 6, h * 3 / 4, w / 2, h * 5 / 4));
        static const uint8_t kChecker[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
        Patterned(dc, path.get(), kChecker, 0xF4E1B5, 0xB5835A);
    }
    // A frame round the whole picture.
    Owned<HRGN> border(CreateRectRgn(0, 0, w, h));
    Owned<HBRUSH> ink(CreateSolidBrush(ToColorRef(0x20304A)));
    FrameRgn(dc, border.get(), ink.get(), std::max(2, m / 60), std::max(2, m / 60));
    return surface.ToPicture();
}

Picture DrawNightPicture(int32_t w, int32_t h) {
    DibSurface surface(w, h);
    HDC dc = surface.dc();
    int32_t m = std::min(w, h);
    Bands(dc, 0, 0, w, h, 0x0B1026, 0x3B2A6B, 40);
    // A lattice over the lower part.
    RECT city{0, h * 3 / 4, w, h};
    Hatched(dc, city, HS_CROSS, 0x7A6CFF, 0x141A3A);
    // The moon: a disc minus an offset disc.
    {
        int32_t r = m / 6;
        Owned<HRGN> full(CreateEllipticRgn(w / 4 - r, h / 3 - r, w / 4 + r, h / 3 + r));
        Owned<HRGN> bite(CreateEllipticRgn(w / 4 - r + r / 2, h / 3 - r - r / 4, w / 4 + r + r / 2, h / 3 + r - r / 4));
        Owned<HRGN> crescent(CreateRectRgn(0, 0, 0, 0));
        CombineRgn(crescent.get(), full.get(), bite.get(), RGN_DIFF);
        Owned<HBRUSH> light(CreateSolidBrush(ToColorRef(0xF2F0D0)));
        FillRgn(dc, crescent.get(), light.get());
    }
    // Small stars: little discs scattered on a fixed pattern.
    uint32_t seed = 12345;
    auto next = [&seed](int32_t limit) {  // a fixed pseudo-random scatter, the same every run
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 8) % static_cast<uint32_t>(std::max(limit, 1)));
    };
    for (int32_t i = 0; i < 24; i++) {
        int32_t x = next(w), y = next(h * 2 / 3);
        Disc(dc, x, y, std::max(1, m / 160), std::max(1, m / 160), 0xFFFFFF, 0, 0);
    }
    // A pixel-art star, 8 x 8, scaled up with StretchBlt.
    {
        static const char *kStar[8] = {"...##...", "...##...", "########", ".######.",
                                       "..####..", ".##..##.", "##....##", "#......#"};
        DibSurface star(8, 8);
        uint32_t *bits = star.bits();
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++) bits[y * 8 + x] = kStar[y][x] == '#' ? 0xFFD84Au : 0x0B1026u;
        int32_t side = m / 3;
        StretchBlt(dc, w * 5 / 8, h / 8, side, side, star.dc(), 0, 0, 8, 8, SRCPAINT);
    }
    // A frame round the picture.
    Owned<HRGN> border(CreateRectRgn(0, 0, w, h));
    Owned<HBRUSH> ink(CreateSolidBrush(ToColorRef(0xC9B8FF)));
    FrameRgn(dc, border.get(), ink.get(), std::max(2, m / 60), std::max(2, m / 60));
    return surface.ToPicture();
}

}  // namespace zefx::cli
