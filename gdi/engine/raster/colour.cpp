// Colour words: COLORREF (0x00BBGGRR) to and from the pixel words surfaces store.
#include "gdi/engine/raster/raster.h"

namespace zefx::gdi {
namespace {

// The platform's default palette, which PALETTEINDEX colours name on a colour surface.
constexpr uint32_t kDefaultPalette[20] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
    0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

uint32_t Swap(COLORREF c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

}  // namespace

uint32_t ColorToRgb(COLORREF c) {
    if ((c >> 24) == 0x01) {
        uint32_t index = c & 0xFFFF;
        return index < 20 ? kDefaultPalette[index] : kDefaultPalette[0];
    }
    return Swap(c & 0x00FFFFFF);
}

COLORREF RgbToColor(uint32_t rgb) { return Swap(rgb & 0x00FFFFFF); }

uint32_t ColorToMono(COLORREF c) {
    // The platform's rule: white when the three components sum to 383 or more.
    uint32_t rgb = ColorToRgb(c);
    uint32_t sum = ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF);
    return sum >= 383 ? kMonoOne : 0;
}

uint32_t DcRgb(const Dc &dc, COLORREF c) {
    if ((c >> 24) != 0x01) return ColorToRgb(c);
    const Palette *pal = dc.st.palette.get();
    uint32_t index = c & 0xFFFF;
    if (!pal || pal->entries.empty()) return ColorToRgb(c);
    return index < pal->entries.size() ? pal->entries[index] : pal->entries[0];
}

uint32_t DcPixel(const Dc &dc, COLORREF c) {
    return RgbToPixel(DcRgb(dc, c), DcDepth(dc) == 1);
}

int DcDepth(const Dc &dc) {
    if (!dc.isMemory) return 32;
    const Bitmap *b = dc.st.bitmap.get();
    return b ? b->bitsPixel : 1;
}

}  // namespace zefx::gdi
