// The span writer: the one seam between shape rules and pixel writing. A drawing call makes
// one from its surface, its pattern (the brush realized, or a pen's colour), its raster
// operation and its area (the clip, the surface's bounds and the call's rectangle
// intersected), and hands it everything it draws: whole boxes of the area, single runs, rows
// of source words, glyph coverage (text goes through no operation: 0xAA, no pattern, and
// the text colour with the coverage). The writer chooses how the pixels are written
// (one-word stores, block moves, the ROP3 combiner, a buffer for one-bit rows) and, with the
// reference paths on (reference_paths.h), always writes through the general combiner.
//
// The caller holds the surface's lock, and keeps the pattern and the area's boxes alive while
// the writer lives.
#pragma once

#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/word_fill.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zefx::gdi {

// The boxes a call draws in, in pixman's band order, and their extents.
struct SpanArea {
    const pixman_box32_t *boxes = nullptr;
    int count = 0;
    RECT extents{};

    static SpanArea Of(const Area &area);
    static SpanArea Of(const Rgn &area);
    bool empty() const { return count == 0; }
};

class SpanWriter {
public:
    SpanWriter(Dc &dc, const Pattern &pat, uint8_t rop, const SpanArea &area);
    SpanWriter(const SpanWriter &) = delete;
    SpanWriter &operator=(const SpanWriter &) = delete;

    // Nothing to draw: no surface, an empty area, or a hollow brush the operation reads.
    bool drawsNothing() const { return nothing_; }
    // Whether writes store one known word outright (a colour surface, a solid pattern copied
    // or BLACKNESS/WHITENESS, the fast paths allowed): then a pixel written twice is as
    // written once, and cutRun(), point() and put() may be handed overlapping pixels.
    bool storesOneWord() const { return oneWord_; }
    // Whether source rows are stored unchanged, without reading the destination (SRCCOPY, the
    // fast paths allowed); on a colour surface a kernel may then make its row straight in
    // the destination (wordsAt()).
    bool storesSourceWords() const { return sourceWords_; }
    bool storesSourceWordsInPlace() const { return sourceWords_ && !mono(); }
    const SpanArea &area() const { return area_; }

    // ---- box writes ----
    // Every box of the area combined with the pattern; large areas in bands of rows.
    void fill();
    // Every box of the area combined with source pixels: destination (x, y) reads source
    // (x + offX, y + offY) of `src`, converted by `rule`; on one bitmap the source rows are
    // read before any row they overlap is written, as if copied through a temporary.
    void copy(const Bitmap &src, const DepthRule &rule, int32_t offX, int32_t offY);

    // ---- run and row writes (inside the area: the caller has clipped) ----
    // One pixel of storesOneWord() writes, cut to the area's extents; put() for one the
    // caller knows lies inside them.
    void point(int64_t x, int64_t y) const {
        if (x >= area_.extents.left && x < area_.extents.right && y >= area_.extents.top && y < area_.extents.bottom)
            put(x, y);
    }
    void put(int64_t x, int64_t y) const { bmp_->row32(static_cast<int32_t>(y))[x] = word_; }
    // A run of storesOneWord() writes in row y, [left, right) cut to the area's extents.
    void cutRun(int64_t y, int64_t left, int64_t right) const {
        if (y < area_.extents.top || y >= area_.extents.bottom) return;
        left = std::max<int64_t>(left, area_.extents.left);
        right = std::min<int64_t>(right, area_.extents.right);
        if (left >= right) return;
        uint32_t *row = bmp_->row32(static_cast<int32_t>(y));
        std::fill(row + left, row + right, word_);
    }
    // cutRun() through StoreWords (word_fill.h): for figures, whose rows are mostly long runs.
    void cutLongRun(int64_t y, int64_t left, int64_t right) const {
        if (y < area_.extents.top || y >= area_.extents.bottom) return;
        left = std::max<int64_t>(left, area_.extents.left);
        right = std::min<int64_t>(right, area_.extents.right);
        if (left >= right) return;
        StoreWords(bmp_->row32(static_cast<int32_t>(y)) + left, static_cast<size_t>(right - left), word_);
    }
    // Row y, columns [x, x + n) combined with source words `src` (the destination's depth);
    // pixels flagged in `skip` (may be null) are left alone, as are the pattern's
    // transparent ones.
    void row(int32_t y, int32_t x, int32_t n, const uint32_t *src, const uint8_t *skip) const;
    // Where a storesSourceWordsInPlace() writer's row y lies from column x: a kernel may write its
    // words there (top byte clear), as row() would store them.
    uint32_t *wordsAt(int32_t y, int32_t x) const { return bmp_->row32(y) + x; }

    // ---- rows edited word by word (text: no raster operation) ----
    // Calls edit(words) with row y's n pixel words from column x, in the destination's
    // format, and stores what it leaves there: a colour row is edited where it lies, a
    // one-bit row through a buffer.
    template <class Edit>
    void edit(int32_t y, int32_t x, int32_t n, Edit &&edit) const;
    // Glyph coverage put on `rows` rows from row y, columns [x, x + n): the text word where
    // covered, blended by coverage on colour rows unless `aliased` (then set from coverage
    // 128 up, as on one-bit rows). Row r's coverage starts at coverage + r * stride. A glyph's
    // box at a time, as a call for each of its short rows would cost as much as the blend.
    void cover(int32_t y, int32_t rows, int32_t x, int32_t n, const uint8_t *coverage, ptrdiff_t stride,
               uint32_t text, bool aliased) const;

private:
    void fillBoxes(const pixman_box32_t *boxes, int count) const;
    void copyBoxes(const pixman_box32_t *boxes, int count, const Bitmap &src, const DepthRule &rule, int32_t offX,
                   int32_t offY, bool streaming) const;
    void combine(int32_t y, int32_t x, int32_t n, const uint32_t *src, const uint8_t *skip) const;
    bool mono() const { return bmp_->mono(); }

    Bitmap *bmp_;
    const Pattern *pat_;
    std::optional<Pattern> widened_;  // the pattern's rows repeated out, when that pays
    uint8_t rop_;
    SpanArea area_;
    bool reference_;
    bool usesPattern_;
    bool nothing_ = false;
    bool oneWord_ = false;
    bool sourceWords_ = false;
    uint32_t word_ = 0;  // storesOneWord(): the word stored
};

// Figures and lines whose runs may overlap or repeat pixels: when `word` copied (`rop` 0xF0)
// onto the surface is stored outright over an area of one box (a colour surface clipped by
// at most a rectangle, the fast paths allowed), calls draw(writer) with a writer for the
// surface's whole drawable area and returns true; false when the drawing must go the
// general way, through a region the writer fills once.
template <class Draw>
bool WithOneWordWriter(Dc &dc, uint32_t word, uint8_t rop, Draw &&draw) {
    if (rop != 0xF0 || (dc.st.clip && pixman_region32_n_rects(dc.st.clip->mut()) > 1)) return false;
    const Area area(dc, RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    Pattern pat;
    pat.kind = Pattern::Kind::Solid;
    pat.solid = word;
    SpanWriter writer(dc, pat, rop, SpanArea::Of(area));
    if (writer.drawsNothing()) return true;
    if (!writer.storesOneWord()) return false;
    draw(writer);
    return true;
}

template <class Edit>
void SpanWriter::edit(int32_t y, int32_t x, int32_t n, Edit &&edit) const {
    if (n <= 0) return;
    if (!mono()) return edit(bmp_->row32(y) + x);
    // One-bit rows: loaded as words, edited, stored back. Rows of a glyph fit on the stack.
    constexpr int32_t kStackRow = 512;
    uint32_t small[kStackRow];
    std::vector<uint32_t> large;
    uint32_t *buf = small;
    if (n > kStackRow) {
        large.resize(static_cast<size_t>(n));
        buf = large.data();
    }
    LoadRow(*bmp_, y, x, n, buf);
    edit(buf);
    StoreRow(*bmp_, y, x, n, buf, nullptr);
}

}  // namespace zefx::gdi
