// Logical palettes. Surfaces here are 32-bit or one-bit, so a palette only decides what
// palette-index colours (PALETTEINDEX) name on the surface it is selected into.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"

#include <algorithm>

using namespace zefx::gdi;

namespace {

uint32_t EntryRgb(const PALETTEENTRY &e) {
    return (uint32_t{e.peRed} << 16) | (uint32_t{e.peGreen} << 8) | e.peBlue;
}

}  // namespace

extern "C" {

HPALETTE WINAPI CreatePalette(const LOGPALETTE *plpal) {
    if (!plpal || plpal->palVersion != 0x300) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto pal = std::make_shared<Palette>();
    pal->entries.reserve(plpal->palNumEntries);
    for (WORD i = 0; i < plpal->palNumEntries; i++) pal->entries.push_back(EntryRgb(plpal->palPalEntry[i]));
    return Register<HPALETTE>(std::move(pal));
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd) {
    (void)bForceBkgd;  // there is no system palette to map into
    auto dc = Lookup<Dc>(hdc);
    auto pal = Lookup<Palette>(hPal);
    if (!dc || !pal) {
        SetError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    DcLock lock(*dc);
    HGDIOBJ old = dc->st.palette.handle();
    dc->st.palette = SelRef<Palette>(std::move(pal));
    return static_cast<HPALETTE>(old);
}

UINT WINAPI RealizePalette(HDC hdc) {
    // True-colour and one-bit surfaces map no entries into a system palette.
    auto dc = Lookup<Dc>(hdc);
    return dc ? 0 : static_cast<UINT>(GDI_ERROR);
}

UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, LPPALETTEENTRY pPalEntries) {
    auto pal = Lookup<Palette>(hpal);
    if (!pal) return 0;
    auto count = static_cast<UINT>(pal->entries.size());
    if (!pPalEntries) return count;
    if (iStart >= count) return 0;
    UINT n = std::min(cEntries, count - iStart);
    for (UINT i = 0; i < n; i++) {
        uint32_t rgb = pal->entries[iStart + i];
        pPalEntries[i] = PALETTEENTRY{static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
                                      static_cast<BYTE>(rgb), 0};
    }
    return n;
}

UINT WINAPI GetNearestPaletteIndex(HPALETTE h, COLORREF color) {
    auto pal = Lookup<Palette>(h);
    if (!pal || pal->entries.empty()) return CLR_INVALID;
    uint32_t want = ColorToRgb(color);
    UINT best = 0;
    int64_t bestDistance = INT64_MAX;
    for (size_t i = 0; i < pal->entries.size(); i++) {
        uint32_t e = pal->entries[i];
        int64_t dr = int64_t((e >> 16) & 0xFF) - ((want >> 16) & 0xFF);
        int64_t dg = int64_t((e >> 8) & 0xFF) - ((want >> 8) & 0xFF);
        int64_t db = int64_t(e & 0xFF) - (want & 0xFF);
        int64_t d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) bestDistance = d, best = static_cast<UINT>(i);
    }
    return best;
}

COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return CLR_INVALID;
    DcLock lock(*dc);
    uint32_t word = DcPixel(*dc, color);
    return DcDepth(*dc) == 1 ? (word ? 0xFFFFFF : 0) : RgbToColor(word);
}

}  // extern "C"
