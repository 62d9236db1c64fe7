// The one seam between shape rules and pixel writing. Figures, fills and transfers reduce
// their work to boxes of device pixels; the span writer here applies the raster operation,
// the brush pattern at the brush origin, the clip and the depth conversion.
//
// Pixel words in a destination's format: colour surfaces use 0x00RRGGBB, one-bit surfaces
// use 0 (black) and kMonoOne (white), so the same bitwise raster operations serve both and
// a one-bit result is read from its lowest bit.
#pragma once

#include "gdi/objects.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace zefx::gdi {

constexpr uint32_t kMonoOne = 0xFFFFFFFFu;

// ---- colours (colour.cpp) ----
// COLORREF 0x00BBGGRR (palette-index and palette-relative forms resolved) to 0x00RRGGBB.
uint32_t ColorToRgb(COLORREF c);
COLORREF RgbToColor(uint32_t rgb);
// A colour drawn on a one-bit surface: the nearer of black and white.
uint32_t ColorToMono(COLORREF c);
// A COLORREF as a pixel word of a surface of the given depth.
inline uint32_t ColorToPixel(COLORREF c, bool mono) { return mono ? ColorToMono(c) : ColorToRgb(c); }
// A 0x00RRGGBB colour as a pixel word of a surface of the given depth, and back: a one-bit
// word reads as black or white.
inline uint32_t RgbToPixel(uint32_t rgb, bool mono) { return mono ? ColorToMono(RgbToColor(rgb)) : rgb; }
inline uint32_t PixelToRgb(uint32_t word, bool mono) {
    return mono ? (word ? 0x00FFFFFFu : 0u) : word & 0x00FFFFFFu;
}
// A COLORREF as a surface resolves it: palette indexes name entries of its selected palette.
uint32_t DcRgb(const Dc &dc, COLORREF c);
// The same as a pixel word in the surface's depth.
uint32_t DcPixel(const Dc &dc, COLORREF c);

// ---- depth of a surface ----
// Bits per pixel of what the surface draws on: its bitmap's, or 32 for a display surface.
int DcDepth(const Dc &dc);

// ---- a brush realized for one destination surface (brush.cpp) ----
struct Pattern {
    enum class Kind { Null, Solid, Tile };
    Kind kind = Kind::Null;
    uint32_t solid = 0;            // Solid: the pixel word
    int32_t w = 0, h = 0;          // Tile: size
    std::vector<uint32_t> px;      // Tile: w*h pixel words in the destination's format, top row first
    std::vector<uint8_t> skip;     // empty, or w*h flags: 1 leaves the destination (hatch gaps, TRANSPARENT)
    int32_t orgX = 0, orgY = 0;    // the surface's brush origin: tile pixel (0,0) lands there

    bool hasSkip() const { return !skip.empty(); }
    // Pattern words for device row y, columns x .. x+n-1; skipOut (may be null) gets the flags
    // (all 0 when the pattern has none).
    void fetch(int32_t y, int32_t x, int32_t n, uint32_t *out, uint8_t *skipOut) const;

    // For large areas: repeats every tile row out to `span` + w words once, so that words()
    // hands out runs of up to `span` words without copying. Small tiles only.
    void widen(int32_t span);
    // Pattern words for row y from column x (n at most the widened span): a pointer into the
    // widened rows, or `buf` filled by fetch().
    const uint32_t *words(int32_t y, int32_t x, int32_t n, uint32_t *buf) const;

    std::vector<uint32_t> wide;  // widened rows, wideStride words each
    int32_t wideStride = 0;
};

// The surface's selected brush (or `brush` when given) in the surface's depth, colours,
// background mode and brush origin. A null or unusable brush gives Kind::Null.
Pattern RealizeBrush(const Dc &dc, const Brush *brush);

// ---- raster operations (rop3.cpp) ----
// The index of a ternary raster operation: bits 16..23 of its code.
inline uint8_t Rop3Index(DWORD rop) { return static_cast<uint8_t>(rop >> 16); }
// Reference: each result bit looked up in the operation's truth table, index P*4 + S*2 + D.
uint32_t Rop3Eval(uint8_t rop, uint32_t p, uint32_t s, uint32_t d);
bool RopNeedsSource(uint8_t rop);
bool RopNeedsPattern(uint8_t rop);
bool RopNeedsDest(uint8_t rop);
// The ternary operation index that does what a binary mix mode (R2_*) does with the pattern
// and the destination; R2_COPYPEN gives 0xF0 (PATCOPY). Out-of-range modes give R2_COPYPEN's.
uint8_t Rop2ToRop3(int rop2);
// d[i] = rop(p[i], s[i], d[i]); s or p may be null when the operation does not read them.
// Chooses a fast path for the common operations; Rop3RowReference is the slow truth.
void Rop3Row(uint8_t rop, uint32_t *d, const uint32_t *s, const uint32_t *p, int32_t n);
void Rop3RowReference(uint8_t rop, uint32_t *d, const uint32_t *s, const uint32_t *p, int32_t n);

// ---- rows of pixel words (pixels.cpp) ----
// Reads n pixels of row y from column x as pixel words of the bitmap's own depth.
void LoadRow(const Bitmap &bmp, int32_t y, int32_t x, int32_t n, uint32_t *out);
// Writes n pixel words to row y from column x; pixels whose skip flag is set are left alone
// (skip may be null). Colour words are stored with the top byte cleared.
void StoreRow(Bitmap &bmp, int32_t y, int32_t x, int32_t n, const uint32_t *in, const uint8_t *skip);

// How source pixels become destination words when depths differ: colour to one-bit gives
// white where the source equals the source surface's background colour; one-bit to colour
// turns 0 into the destination's text colour and 1 into its background colour.
struct DepthRule {
    bool srcMono = false;
    bool dstMono = false;
    uint32_t srcBk = 0;     // colour source: the source surface's background colour (0x00RRGGBB)
    uint32_t monoZero = 0;  // one-bit source on colour: the destination's text colour
    uint32_t monoOne = 0;   // one-bit source on colour: the destination's background colour
    bool same() const { return srcMono == dstMono; }
};
DepthRule MakeDepthRule(const Dc &dst, const Dc &src);
// Converts n source words (in the source's depth) to destination words in place.
void ConvertRow(const DepthRule &rule, uint32_t *row, int32_t n);

// ---- where drawing lands (area.cpp) ----
// The device pixels of `rc` a drawing operation on the surface may touch: the rectangle,
// the surface's bounds and its clip region intersected. Empty for a surface with nothing
// to draw on.
void DrawableArea(const Dc &dc, const RECT &rc, Rgn &out);
// A rectangle from 64-bit edges (x + width may pass the 32-bit limits), clamped to them.
RECT ClampedRect(int64_t left, int64_t top, int64_t right, int64_t bottom);

// The same area as DrawableArea, held as one inline box when the clip is absent or a single
// rectangle (the common case, which then costs no region work), else as a region.
class Area {
public:
    Area(const Dc &dc, const RECT &rc);
    bool empty() const { return count_ == 0; }
    const pixman_box32_t *boxes(int &count) const;
    RECT extents() const;

private:
    pixman_box32_t box_{};
    std::optional<Rgn> rgn_;
    const Rgn *clip_ = nullptr;  // the surface's clip, read in place when the rectangle holds it
    int count_ = 0;
};

// ---- the span writer (span.cpp) ----
// Combines the boxes of `area` (device coordinates, already clipped) with the pattern.
void FillArea(Dc &dc, const Rgn &area, const Pattern &pat, uint8_t rop);
// Combines the boxes of `area` with source pixels: destination (x, y) reads source
// (x + offX, y + offY) of `src`, converted by `rule`. The source rows are read before any
// destination row they overlap is written, as if copied through a temporary.
void BlitArea(Dc &dst, const Rgn &area, const Bitmap &src, const DepthRule &rule, int32_t offX, int32_t offY,
              const Pattern &pat, uint8_t rop);
// The same over an Area.
void FillArea(Dc &dc, const Area &area, const Pattern &pat, uint8_t rop);
void BlitArea(Dc &dst, const Area &area, const Bitmap &src, const DepthRule &rule, int32_t offX, int32_t offY,
              const Pattern &pat, uint8_t rop);

}  // namespace zefx::gdi
