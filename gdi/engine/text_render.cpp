// Glyph blending. Text goes through no mix mode: each covered pixel takes the text colour,
// blended by coverage on colour surfaces, set outright on one-bit ones.
#include "gdi/engine/text_render.h"

#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/span_writer.h"
#include "gdi/engine/raster/text_blend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zefx::gdi {

namespace {

// Half-open box in 64 bits, so that adding 32-bit reference points, offsets and widths does not
// wrap before the result is clipped.
struct Box64 {
    int64_t x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

Box64 Intersect(const Box64 &a, const Box64 &b) {
    // Boxes that do not meet give an inverted result, which empty() reports; callers test that
    // before using the coordinates.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box64 Union(const Box64 &a, const Box64 &b) {
    // An empty box must not count: joining {0, 0, 0, 0} with {10, 10, 20, 20} by plain min and max
    // would stretch the result to the origin.
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box64 FromRect(const RECT &r) { return {r.left, r.top, r.right, r.bottom}; }

// The colours of one run, worked out once as pixel words for the surface, and whether coverage is
// a yes-or-no test or a blend.
struct Ink {
    uint32_t text = 0;  // pixel word (colour: 0x00RRGGBB)
    uint32_t bk = 0;
    bool aliased = false;
};

// One pixel of turned text, its coverage sampled from the mask.
void Put(uint32_t &px, uint32_t cover, const Ink &ink) {
    // Without blending a pixel is either taken or left: coverage 127 leaves it, 128 sets it.
    if (ink.aliased) {
        if (cover >= 128) px = ink.text;
    } else {
        CoverPixel(px, cover, ink.text);
    }
}

// The text-space boxes of the underline and strike-out, relative to the cell.
void DecorationBoxes(const Font &font, const FontFace &face, int64_t width, std::vector<Box64> &out) {
    // Line offsets count downward from the baseline, which lies tmAscent below the cell's top.
    // With an ascent of 12, an offset of 1 and a thickness of 1, the line takes row 13 alone.
    const int64_t base = face.metrics().tmAscent;
    auto add = [&](TextLine line) { out.push_back({0, base + line.offset, width, base + line.offset + line.thickness}); };
    if (font.lf.lfUnderline) add(face.underline());
    if (font.lf.lfStrikeOut) add(face.strikeOut());
}

void FillSolid(Dc &dc, const Box64 &box, uint32_t word) {
    if (box.empty()) return;
    Area area(dc, ClampedRect(box.x0, box.y0, box.x1, box.y1));
    if (area.empty()) return;
    Pattern p;
    p.kind = Pattern::Kind::Solid;
    p.solid = word;
    // 0xF0 is the raster operation that copies the pattern, so the box takes `word` whatever the
    // destination held.
    FillArea(dc, area, p, 0xF0);
}

void DrawUpright(Dc &dc, const Font &font, const FontFace &face, const TextRun &run,
                 const TextPlacement &place, const TextPaint &paint, const Ink &ink) {
    const TEXTMETRICA &tm = face.metrics();
    // The cell's top-left corner on the device; glyphs, background and decorations are all placed
    // from it.
    const int64_t ox = place.refX + place.cellU, oy = place.refY + place.cellV;
    const Box64 limit = paint.clip ? FromRect(*paint.clip) : Box64{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    const Box64 cell{ox, oy, ox + run.width, oy + tm.tmHeight};
    // Painted before the glyphs, which blend over it. It covers the cell only, so a glyph
    // overhanging the cell lands on what was there before.
    if (paint.opaqueCell) FillSolid(dc, Intersect(cell, limit), ink.bk);

    // Everything the glyphs may touch, so that the clip is worked out once for the line.
    Box64 reach = cell;
    // Glyphs may overhang the cell: one with a left bearing of -2 at pen 0 starts two pixels
    // before ox, so the cell alone would cut it off.
    for (size_t i = 0; i < run.chars.size(); i++) {
        const Glyph &g = face.glyph(run.chars[i], ink.aliased);
        if (!g.width || !g.rows) continue;
        int64_t gx = ox + run.pen[i] + g.left, gy = oy + tm.tmAscent - g.top;
        reach = Union(reach, {gx, gy, gx + g.width, gy + g.rows});
    }
    reach = Intersect(reach, limit);
    if (reach.empty()) return;
    Area area(dc, ClampedRect(reach.x0, reach.y0, reach.x1, reach.y1));
    if (area.empty()) return;
    // Text goes through no raster operation (0xAA leaves the destination as it is): the
    // writer takes the glyphs' coverage rows.
    const Pattern ink0;
    SpanWriter writer(dc, ink0, 0xAA, SpanArea::Of(area));
    const int count = writer.area().count;
    const pixman_box32_t *boxes = writer.area().boxes;
    // Uses the same placement as the measuring pass above; if the two differed, glyph parts
    // outside the measured reach would be lost.
    for (size_t i = 0; i < run.chars.size(); i++) {
        const Glyph &g = face.glyph(run.chars[i], ink.aliased);
        if (!g.width || !g.rows) continue;
        const int64_t gx = ox + run.pen[i] + g.left, gy = oy + tm.tmAscent - g.top;
        const Box64 gb{gx, gy, gx + g.width, gy + g.rows};
        for (int b = 0; b < count; b++) {
            const Box64 part = Intersect(gb, {boxes[b].x1, boxes[b].y1, boxes[b].x2, boxes[b].y2});
            if (part.empty()) continue;
            // Coverage rows lie g.width bytes apart. For a glyph 8 wide at (10, 5) whose visible
            // part starts at (12, 7), the first byte is 2 * 8 + 2 = 18.
            const uint8_t *cover = g.coverage.data() + (part.y0 - gy) * g.width + (part.x0 - gx);
            writer.cover(static_cast<int32_t>(part.y0), static_cast<int32_t>(part.y1 - part.y0),
                         static_cast<int32_t>(part.x0), static_cast<int32_t>(part.x1 - part.x0), cover, g.width,
                         ink.text, ink.aliased);
        }
    }
    // Underline and strike-out come last, as solid boxes over the glyphs, and are cut to the same
    // limit.
    std::vector<Box64> lines;
    DecorationBoxes(font, face, run.width, lines);
    for (const Box64 &l : lines) FillSolid(dc, Intersect({ox + l.x0, oy + l.y0, ox + l.x1, oy + l.y1}, limit), ink.text);
}

// Turned text: the line is drawn upright into a coverage mask, and each device pixel takes
// the mask's value at the point its centre turns back to.
void DrawTurned(Dc &dc, const Font &font, const FontFace &face, const TextRun &run,
                const TextPlacement &place, const TextPaint &paint, const Ink &ink) {
    const TEXTMETRICA &tm = face.metrics();
    // Escapement is in tenths of a degree, so 1800 units make half a turn.
    const double angle = place.escapement * (3.14159265358979323846 / 1800.0);
    double c = std::cos(angle), s = std::sin(angle);
    // The library's cosine of a quarter turn is a tiny number rather than zero. Rounding makes
    // these turns exact, so pixel centres fall on mask centres and the glyphs are not blurred.
    if (place.escapement % 900 == 0) c = std::round(c), s = std::round(s);
    // Cell space: the cell's top-left corner at (0, 0), v downward.
    Box64 bounds{0, 0, run.width, tm.tmHeight};
    // The bounds start as the whole cell, so an opaque background is visited even where no glyph
    // has ink, and grow with overhanging glyphs and decorations.
    for (size_t i = 0; i < run.chars.size(); i++) {
        const Glyph &g = face.glyph(run.chars[i], ink.aliased);
        if (g.width && g.rows)
            bounds = Union(bounds, {run.pen[i] + g.left, tm.tmAscent - g.top, run.pen[i] + g.left + g.width,
                                    tm.tmAscent - g.top + g.rows});
    }
    std::vector<Box64> lines;
    DecorationBoxes(font, face, run.width, lines);
    for (const Box64 &l : lines) bounds = Union(bounds, l);

    const double rx = static_cast<double>(place.refX), ry = static_cast<double>(place.refY);
    const double cu0 = static_cast<double>(place.cellU), cv0 = static_cast<double>(place.cellV);
    // Turns counterclockwise about the reference point, with device y pointing down: at 900 units,
    // c = 0 and s = 1, so a point 10 along the line lands 10 rows above the reference.
    auto toDevice = [&](double u, double v, double &x, double &y) {
        u += cu0, v += cv0;
        x = rx + u * c + v * s;
        y = ry - u * s + v * c;
    };
    // The exact inverse of toDevice: it undoes the turn first and takes off the cell offset last.
    auto toCell = [&](double x, double y, double &u, double &v) {
        double du = x - rx, dv = y - ry;
        u = du * c - dv * s - cu0;
        v = du * s + dv * c - cv0;
    };
    // The upright box around a turned box; checking the four corners is enough because the mapping
    // is linear.
    auto corners = [](const Box64 &b, auto &&map) {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        const double xs[2] = {static_cast<double>(b.x0), static_cast<double>(b.x1)};
        const double ys[2] = {static_cast<double>(b.y0), static_cast<double>(b.y1)};
        for (double px : xs)
            for (double py : ys) {
                double x, y;
                map(px, py, x, y);
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        // Clamped before the cast, as converting a double beyond the integer's range is undefined;
        // 4e9 still lies outside 32-bit coordinates.
        auto clampTo = [](double v) { return static_cast<int64_t>(std::clamp(v, -4e9, 4e9)); };
        return Box64{clampTo(std::floor(x0)), clampTo(std::floor(y0)), clampTo(std::ceil(x1)), clampTo(std::ceil(y1))};
    };

    Box64 reach = corners(bounds, toDevice);
    if (paint.clip) reach = Intersect(reach, FromRect(*paint.clip));
    if (reach.empty()) return;
    Area area(dc, ClampedRect(reach.x0, reach.y0, reach.x1, reach.y1));
    if (area.empty()) return;
    const RECT seen = area.extents();
    // Only the part of the line that lands on visible pixels is rasterized.
    Box64 maskBox = Intersect(corners(FromRect(seen), toCell), bounds);
    if (maskBox.empty()) return;
    // One extra pixel on each side gives the blending of four neighbours real values at a cut
    // edge, and zeros beyond the ink.
    maskBox = {maskBox.x0 - 1, maskBox.y0 - 1, maskBox.x1 + 1, maskBox.y1 + 1};
    const int64_t mw = std::max<int64_t>(0, maskBox.x1 - maskBox.x0), mh = std::max<int64_t>(0, maskBox.y1 - maskBox.y0);
    constexpr int64_t kMaxMask = int64_t{1} << 26;
    // A line that would need a mask of more than 2^26 bytes is not drawn, nor is its background.
    if (mw * mh > kMaxMask) return;
    std::vector<uint8_t> mask(static_cast<size_t>(mw * mh), 0);
    auto stamp = [&](const Box64 &b, const uint8_t *cover, int64_t coverWidth) {
        const Box64 part = Intersect(b, maskBox);
        for (int64_t y = part.y0; y < part.y1; y++)
            for (int64_t x = part.x0; x < part.x1; x++) {
                uint8_t &m = mask[static_cast<size_t>((y - maskBox.y0) * mw + (x - maskBox.x0))];
                uint8_t v = cover ? cover[(y - b.y0) * coverWidth + (x - b.x0)] : 255;
                // The larger value wins, so overlapping glyphs and decorations neither pass 255
                // nor wipe out each other's coverage.
                m = std::max(m, v);
            }
    };
    for (size_t i = 0; i < run.chars.size(); i++) {
        const Glyph &g = face.glyph(run.chars[i], ink.aliased);
        if (g.width && g.rows)
            stamp({run.pen[i] + g.left, tm.tmAscent - g.top, run.pen[i] + g.left + g.width, tm.tmAscent - g.top + g.rows},
                  g.coverage.data(), g.width);
    }
    for (const Box64 &l : lines) stamp(l, nullptr, 0);

    auto at = [&](int64_t x, int64_t y) -> uint32_t {
        x -= maskBox.x0, y -= maskBox.y0;
        // Points outside the mask count as uncovered, so sampling may step past its edge.
        if (x < 0 || y < 0 || x >= mw || y >= mh) return 0;
        return mask[static_cast<size_t>(y * mw + x)];
    };
    auto sample = [&](double u, double v) -> uint32_t {
        if (ink.aliased) return at(static_cast<int64_t>(std::floor(u)), static_cast<int64_t>(std::floor(v)));
        // Mask values belong to pixel centres, hence the half. At u = 3.5, tu is 0 and column 3 is
        // taken as it is; at u = 4.0, columns 3 and 4 count half each.
        double fu = u - 0.5, fv = v - 0.5;
        double iu = std::floor(fu), iv = std::floor(fv);
        double tu = fu - iu, tv = fv - iv;
        auto x = static_cast<int64_t>(iu), y = static_cast<int64_t>(iv);
        double top = at(x, y) * (1 - tu) + at(x + 1, y) * tu;
        double bottom = at(x, y + 1) * (1 - tu) + at(x + 1, y + 1) * tu;
        return static_cast<uint32_t>(std::lround(top * (1 - tv) + bottom * tv));
    };

    const Pattern ink0;
    SpanWriter writer(dc, ink0, 0xAA, SpanArea::Of(area));
    const int count = writer.area().count;
    const pixman_box32_t *boxes = writer.area().boxes;
    const double cellW = static_cast<double>(run.width), cellH = tm.tmHeight;
    // Along a device row the cell coordinates change linearly, so each row only visits the
    // columns whose centres turn back inside the mask.
    auto narrow = [](double start, double slope, double lo, double hi, double &from, double &to) {
        // The coordinate hardly changes along the row, so the row is either inside throughout or
        // dropped by an empty range; dividing by the slope would blow up.
        if (std::fabs(slope) < 1e-12) {
            if (start < lo || start > hi) from = 1, to = 0;
            return;
        }
        // Solves start + i * slope for both limits: start 2, slope 0.5 and limits 4 to 8 give
        // columns 4 to 12. A negative slope swaps the ends.
        double a = (lo - start) / slope, b = (hi - start) / slope;
        if (a > b) std::swap(a, b);
        from = std::max(from, a), to = std::min(to, b);
    };
    for (int b = 0; b < count; b++) {
        const int32_t n = boxes[b].x2 - boxes[b].x1;
        for (int32_t y = boxes[b].y1; y < boxes[b].y2; y++) {
            double u0, v0;
            // Sampled at the pixel's centre. u0 and v0 belong to column 0 of this box, and a step
            // of one column adds c to u and s to v.
            toCell(boxes[b].x1 + 0.5, y + 0.5, u0, v0);
            double from = 0, to = n - 1;
            narrow(u0, c, static_cast<double>(maskBox.x0), static_cast<double>(maskBox.x1), from, to);
            narrow(v0, s, static_cast<double>(maskBox.y0), static_cast<double>(maskBox.y1), from, to);
            if (from > to) continue;
            // Rounded outward, so a column on the border is not lost; the extra ones sample as
            // zero or lie in the margin.
            const auto first = static_cast<int32_t>(std::max(0.0, std::floor(from)));
            const auto last = static_cast<int32_t>(std::min<double>(n - 1, std::ceil(to)));
            if (first > last) continue;
            // The callback's pixels begin at column `first`, while `i` keeps counting from the
            // box's left edge to match u0 and v0.
            writer.edit(y, boxes[b].x1 + first, last - first + 1, [&](uint32_t *px) {
                for (int32_t i = first; i <= last; i++) {
                    const double u = u0 + i * c, v = v0 + i * s;
                    uint32_t &p = px[i - first];
                    // The background goes in before the glyph is blended over it, and only inside
                    // the cell itself, not in the overhang or margin covered by the mask.
                    if (paint.opaqueCell && u >= 0 && v >= 0 && u < cellW && v < cellH) p = ink.bk;
                    Put(p, sample(u, v), ink);
                }
            });
        }
    }
}

}  // namespace

bool AliasedText(const Dc &dc, const Font &font) {
    // A one-bit surface cannot hold blended colours, so it is aliased whatever quality the font
    // asks for.
    return DcDepth(dc) == 1 || font.lf.lfQuality == NONANTIALIASED_QUALITY;
}

void DrawTextRun(Dc &dc, const Font &font, const FontFace &face, const TextRun &run, const TextPlacement &place,
                 const TextPaint &paint) {
    Bitmap *bmp = dc.surface();
    // With no surface, or with a stock bitmap selected, nothing is drawn.
    if (!bmp || bmp->stock) return;
    Ink ink;
    ink.aliased = AliasedText(dc, font);
    ink.text = DcPixel(dc, dc.st.textColor);
    ink.bk = DcPixel(dc, dc.st.bkColor);
    // Whole turns, such as 0, 3600 or -3600, need no mask or resampling and take the direct path.
    if (place.escapement % 3600 == 0)
        DrawUpright(dc, font, face, run, place, paint, ink);
    else
        DrawTurned(dc, font, face, run, place, paint, ink);
}

}  // namespace zefx::gdi
