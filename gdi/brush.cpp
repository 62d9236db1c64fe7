// Brushes: solid, hatched, pattern and hollow; realized for a surface at each drawing call,
// so a change of colours, background mode or brush origin always shows.
#include "gdi/brush.h"
#include "gdi/bitmap.h"

#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"

#include <cstring>

namespace zefx::gdi {

namespace {

// The platform's hatch bitmaps: horizontal on row 3, vertical on column 4, the diagonals
// through the corners.
uint8_t HatchRowBits(int hatch, int32_t y) {
    uint8_t diag = static_cast<uint8_t>(0x80u >> y);       // x == y
    uint8_t anti = static_cast<uint8_t>(0x01u << y);       // x + y == 7
    switch (hatch) {
    case HS_HORIZONTAL: return y == 3 ? 0xFF : 0;
    case HS_VERTICAL: return 0x08;
    case HS_FDIAGONAL: return diag;
    case HS_BDIAGONAL: return anti;
    case HS_CROSS: return y == 3 ? 0xFF : 0x08;
    case HS_DIAGCROSS: return diag | anti;
    default: return 0;
    }
}

int64_t Wrap(int64_t v, int64_t n) {
    int64_t m = v % n;
    return m < 0 ? m + n : m;
}

}  // namespace

uint8_t HatchRow(int hatch, int32_t y) { return HatchRowBits(hatch, y & 7); }

std::shared_ptr<Brush> MakeSolidBrush(COLORREF color) {
    auto b = std::make_shared<Brush>();
    b->style = BS_SOLID;
    b->color = color;
    return b;
}

int BrushGetObject(const Brush &brush, int size, void *out) {
    if (!out) return sizeof(LOGBRUSH);
    if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
    LOGBRUSH lb{};
    lb.lbStyle = brush.style;
    lb.lbColor = brush.style == BS_PATTERN ? 0 : brush.color;
    lb.lbHatch = brush.style == BS_HATCHED   ? static_cast<ULONG_PTR>(brush.hatch)
                 : brush.style == BS_PATTERN ? reinterpret_cast<ULONG_PTR>(brush.patBitmap)
                                             : 0;
    std::memcpy(out, &lb, sizeof lb);
    return sizeof(LOGBRUSH);
}

void Pattern::fetch(int32_t y, int32_t x, int32_t n, uint32_t *out, uint8_t *skipOut) const {
    if (kind != Kind::Tile) {
        for (int32_t i = 0; i < n; i++) out[i] = solid;
        if (skipOut) std::memset(skipOut, 0, static_cast<size_t>(n));
        return;
    }
    int64_t ty = Wrap(int64_t{y} - orgY, h);
    int32_t tx = static_cast<int32_t>(Wrap(int64_t{x} - orgX, w));
    const uint32_t *row = px.data() + ty * w;
    const uint8_t *skipRow = hasSkip() ? skip.data() + ty * w : nullptr;
    for (int32_t i = 0; i < n; i++) {
        out[i] = row[tx];
        if (skipOut) skipOut[i] = skipRow ? skipRow[tx] : 0;
        if (++tx == w) tx = 0;
    }
}

void Pattern::widen(int32_t span) {
    constexpr int64_t kMaxWideWords = 1 << 16;  // 256 KiB: beyond that the tile is read directly
    if (kind != Kind::Tile || hasSkip() || int64_t{h} * (int64_t{span} + w) > kMaxWideWords) return;
    wideStride = span + w;
    wide.resize(static_cast<size_t>(h) * static_cast<size_t>(wideStride));
    for (int32_t ty = 0; ty < h; ty++) {
        uint32_t *row = wide.data() + static_cast<size_t>(ty) * static_cast<size_t>(wideStride);
        for (int32_t i = 0; i < wideStride; i++) row[i] = px[static_cast<size_t>(ty) * w + i % w];
    }
}

const uint32_t *Pattern::words(int32_t y, int32_t x, int32_t n, uint32_t *buf) const {
    if (wide.empty() || n > wideStride - w) {
        fetch(y, x, n, buf, nullptr);
        return buf;
    }
    int64_t ty = Wrap(int64_t{y} - orgY, h);
    int64_t tx = Wrap(int64_t{x} - orgX, w);
    return wide.data() + ty * wideStride + tx;
}

Pattern RealizeBrush(const Dc &dc, const Brush *brush) {
    Pattern pat;
    if (!brush) brush = dc.st.brush.get();
    if (!brush) return pat;
    bool mono = DcDepth(dc) == 1;
    pat.orgX = dc.st.brushOrg.x;
    pat.orgY = dc.st.brushOrg.y;
    switch (brush->style) {
    case BS_SOLID:
        pat.kind = Pattern::Kind::Solid;
        pat.solid = DcPixel(dc, brush->color);
        break;
    case BS_HATCHED: {
        pat.kind = Pattern::Kind::Tile;
        pat.w = pat.h = 8;
        pat.px.resize(64);
        uint32_t line = DcPixel(dc, brush->color);
        uint32_t gap = DcPixel(dc, dc.st.bkColor);
        bool transparent = dc.st.bkMode == TRANSPARENT;
        if (transparent) pat.skip.resize(64);
        for (int y = 0; y < 8; y++) {
            uint8_t bits = HatchRowBits(brush->hatch, y);
            for (int x = 0; x < 8; x++) {
                bool on = (bits >> (7 - x)) & 1;
                pat.px[y * 8 + x] = on ? line : gap;
                if (transparent) pat.skip[y * 8 + x] = on ? 0 : 1;
            }
        }
        break;
    }
    case BS_PATTERN: {
        pat.kind = Pattern::Kind::Tile;
        pat.w = brush->patWidth;
        pat.h = brush->patHeight;
        pat.px = brush->patPixels;
        if (brush->patMono) {
            // One-bit patterns copy their bits onto one bit; on colour, 0 takes the text
            // colour and 1 the background colour.
            uint32_t zero = mono ? 0 : DcRgb(dc, dc.st.textColor);
            uint32_t one = mono ? kMonoOne : DcRgb(dc, dc.st.bkColor);
            for (uint32_t &v : pat.px) v = v ? one : zero;
        } else if (mono) {
            for (uint32_t &v : pat.px) v = ColorToMono(RgbToColor(v));
        }
        break;
    }
    default:
        break;  // hollow
    }
    return pat;
}

}  // namespace zefx::gdi

using namespace zefx::gdi;

namespace {

HBRUSH RegisterBrush(std::shared_ptr<Brush> b) { return Register<HBRUSH>(std::move(b)); }

}  // namespace

extern "C" {

HBRUSH WINAPI CreateSolidBrush(COLORREF color) { return RegisterBrush(MakeSolidBrush(color)); }

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
    // An unknown hatch style gives a solid brush, as on the platform.
    if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) return RegisterBrush(MakeSolidBrush(color));
    auto b = std::make_shared<Brush>();
    b->style = BS_HATCHED;
    b->color = color;
    b->hatch = iHatch;
    return RegisterBrush(std::move(b));
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) {
    auto bmp = LookupOrFail<Bitmap>(hbm);
    if (!bmp) return nullptr;
    // The brush holds a word a pixel: a one-bit bitmap near the largest size would need
    // 32 times its own bytes. No pattern larger than the largest bitmap is kept.
    const uint64_t patternBytes = uint64_t(bmp->width) * uint64_t(bmp->height) * sizeof(uint32_t);
    if (patternBytes > kMaxBitmapBytes) {
        SetError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto b = std::make_shared<Brush>();
    b->style = BS_PATTERN;
    b->patBitmap = hbm;
    b->patWidth = bmp->width;
    b->patHeight = bmp->height;
    b->patMono = bmp->mono();
    // The brush keeps its own copy: later changes to the bitmap do not reach it.
    b->patPixels.resize(static_cast<size_t>(bmp->width) * static_cast<size_t>(bmp->height));
    for (int32_t y = 0; y < bmp->height; y++) {
        uint32_t *row = b->patPixels.data() + static_cast<size_t>(y) * static_cast<size_t>(bmp->width);
        LoadRow(*bmp, y, 0, bmp->width, row);
        for (int32_t x = 0; x < bmp->width; x++) row[x] = bmp->mono() ? (row[x] & 1) : (row[x] & 0x00FFFFFF);
    }
    return RegisterBrush(std::move(b));
}

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH *plbrush) {
    if (!plbrush) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (plbrush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(plbrush->lbColor);
    case BS_NULL: return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(plbrush->lbHatch), plbrush->lbColor);
    case BS_PATTERN: return CreatePatternBrush(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
    default:
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr) {
    auto dc = Lookup<Dc>(hDC);
    auto brush = Lookup<Brush>(hbr);
    if (!dc || !brush || !lprc) return 0;
    DcLock lock(*dc);
    Rgn area;
    DrawableArea(*dc, *lprc, area);
    FillArea(*dc, area, RealizeBrush(*dc, brush.get()), 0xF0);
    return 1;
}

BOOL WINAPI UnrealizeObject(HGDIOBJ h) {
    // Brushes are realized afresh at every drawing call, so there is nothing to undo.
    DWORD type = GetObjectType(h);
    return type == OBJ_BRUSH || type == OBJ_PAL;
}

}  // extern "C"
