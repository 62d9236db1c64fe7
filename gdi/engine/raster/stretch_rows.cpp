// StretchBlt's pixel kernels: point sampling (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR),
// general and fast, and HALFTONE's filtering. The kernels make stretched source rows; the
// span writer combines them with the destination.
#include "gdi/engine/raster/stretch_rows.h"

#include "gdi/engine/bands.h"
#include "gdi/engine/parallel.h"
#include "gdi/engine/raster/span_writer.h"
#include "gdi/engine/reference_paths.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zefx::gdi {

namespace {

// The destination rows of an area, band by band: pixman keeps the boxes of one band together.
template <class Fn>
void ForEachBand(const Rgn &area, Fn &&fn) {
    int count = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(area.mut(), &count);
    for (int i = 0; i < count;) {
        int j = i;
        while (j < count && boxes[j].y1 == boxes[i].y1) j++;
        fn(boxes + i, j - i);
        i = j;
    }
}

// How many bands of rows the area is drawn in at once (1: on the calling thread alone).
int32_t RowBands(const Rgn &area) {
    const RECT e = area.extents();
    const int64_t rows = int64_t{e.bottom} - e.top;
    if ((int64_t{e.right} - e.left) * rows < BandMinimumPixels()) return 1;
    int count = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(area.mut(), &count);
    return BandCount(BoxPixels(boxes, count), rows);
}

// The rows where the area's bands begin, and the row past the last.
std::vector<int32_t> AreaCuts(const Rgn &area, int32_t bands) {
    int count = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(area.mut(), &count);
    return BalancedCuts(boxes, count, bands);
}

// The surface's bounds cut by its clip region, as a box.
RECT ClipBox(const Dc &dc) {
    const Bitmap *bmp = dc.surface();
    Rgn box;
    DrawableArea(dc, RECT{0, 0, bmp->width, bmp->height}, box);
    return box.extents();
}

// Source rows as destination words. When the source is the destination itself, the block
// the transfer reads is copied first, so the result is as if the copy went through a
// temporary.
class SourceRows {
public:
    // `bands` > 1 copies the block in that many bands of rows at once.
    SourceRows(const Bitmap &src, const Bitmap *dst, const DepthRule &rule, int32_t x0, int32_t x1, int32_t y0,
               int32_t y1, int32_t bands = 1)
        : src_(src), rule_(rule), x0_(x0), width_(x1 - x0), y0_(y0), y1_(y1) {
        if (&src != dst) return;
        // Every word is written before it is read: no need to clear the block first (plain
        // new[], which every standard library in use has, unlike make_unique_for_overwrite).
        copy_.reset(new uint32_t[static_cast<size_t>(width_) * static_cast<size_t>(y1 - y0)]);
        auto copyRows = [&](int32_t from, int32_t to) {
            for (int32_t y = from; y < to; y++) read(y, copy_.get() + static_cast<size_t>(y - y0) * width_);
        };
        bands = std::clamp(bands, 1, std::max(y1 - y0, 1));
        if (bands == 1) {
            copyRows(y0, y1);
        } else {
            const int64_t rows = int64_t{y1} - y0;
            RunBands(bands, [&](int32_t band) {
                copyRows(static_cast<int32_t>(y0 + rows * band / bands), static_cast<int32_t>(y0 + rows * (band + 1) / bands));
            });
        }
        copied_ = true;
    }
    // Copies rows [from, to) of the block now, to be read from the copy later: the rows other
    // bands of a surface drawn into itself write while this one still reads them.
    void keep(int32_t from, int32_t to) {
        keptFrom_ = std::max(from, y0_);
        keptTo_ = std::max(std::min(to, y1_), keptFrom_);
        kept_.resize(static_cast<size_t>(width_) * static_cast<size_t>(keptTo_ - keptFrom_));
        for (int32_t y = keptFrom_; y < keptTo_; y++) read(y, kept_.data() + static_cast<size_t>(y - keptFrom_) * width_);
    }
    int32_t x0() const { return x0_; }
    int32_t width() const { return width_; }
    // Row y, columns x0 .. x1-1, converted to the destination's depth.
    void get(int32_t y, uint32_t *out) const {
        if (!copied_) return read(y, out);
        const uint32_t *row = copy_.get() + static_cast<size_t>(y - y0_) * width_;
        std::copy(row, row + width_, out);
    }
    // The same row without copying where it can: a pointer into the block copy or, when
    // no conversion is needed, into the source bitmap itself; else `scratch` (width words).
    const uint32_t *row(int32_t y, uint32_t *scratch) const {
        if (copied_) return copy_.get() + static_cast<size_t>(y - y0_) * width_;
        if (y >= keptFrom_ && y < keptTo_) return kept_.data() + static_cast<size_t>(y - keptFrom_) * width_;
        if (!src_.mono() && rule_.same()) return src_.row32(y) + x0_;
        read(y, scratch);
        return scratch;
    }

private:
    void read(int32_t y, uint32_t *out) const {
        LoadRow(src_, y, x0_, width_, out);
        ConvertRow(rule_, out, width_);
    }
    const Bitmap &src_;
    const DepthRule &rule_;
    int32_t x0_, width_, y0_, y1_;
    bool copied_ = false;
    std::unique_ptr<uint32_t[]> copy_;
    int32_t keptFrom_ = 0, keptTo_ = 0;
    std::vector<uint32_t> kept_;
};

// ---- point sampling ----

// The source pixels of each destination column (or row) of [first, first + n).
struct SpanTable {
    std::vector<SourceSpan> spans;
    int64_t lo = INT64_MAX, hi = INT64_MIN;  // the source pixels any of them reads
    bool any() const { return lo <= hi; }
};

SpanTable MakeSpans(const StretchAxis &axis, int32_t first, int32_t n, int64_t srcLimit, bool keepOne, bool alongRow) {
    SpanTable t;
    t.spans.resize(n);
    for (int32_t i = 0; i < n; i++) {
        SourceSpan s = SourceSpanAt(axis, int64_t{first} + i, srcLimit);
        if (!s.empty() && keepOne) s.lo = s.hi = KeptSourcePixel(axis, s, alongRow);
        if (!s.empty()) {
            t.lo = std::min(t.lo, s.lo);
            t.hi = std::max(t.hi, s.hi);
        }
        t.spans[i] = s;
    }
    return t;
}

// One source row merged into the stretched row: each destination column takes its span of
// source pixels, and rows after the first of its span merge into what earlier rows gave.
// The merge (AND, OR or keep the last) is a template argument so the loops carry no branch.
template <class MergeFn>
void MergeRow(const uint32_t *base, const SpanTable &cols, int32_t w, bool first, uint32_t *stretched, MergeFn merge) {
    for (int32_t i = 0; i < w; i++) {
        const SourceSpan &cs = cols.spans[i];
        if (cs.empty()) continue;
        const uint32_t *p = base + cs.lo;
        uint32_t v = p[0];
        for (int64_t c = 1; c <= cs.hi - cs.lo; c++) v = merge(v, p[c]);
        stretched[i] = first ? v : merge(stretched[i], v);
    }
}

// The part of the destination a point-sampled stretch draws, and the source spans of its
// columns and rows; false when it draws nothing.
struct SampledArea {
    Rgn area;
    RECT ext{};
    int32_t w = 0, h = 0;
    SpanTable cols, rows;
};

bool PlanSampledArea(Dc &dst, const Bitmap &srcBmp, const StretchAxis &ax, const StretchAxis &ay, int mode,
                     SampledArea &a) {
    DrawableArea(dst, ClampedRect(ax.dst0, ay.dst0, ax.dst0 + ax.dstLen, ay.dst0 + ay.dstLen), a.area);
    if (!pixman_region32_not_empty(a.area.get())) return false;
    a.ext = a.area.extents();
    a.w = a.ext.right - a.ext.left;
    a.h = a.ext.bottom - a.ext.top;
    const bool keepOne = mode == COLORONCOLOR;
    a.cols = MakeSpans(ax, a.ext.left, a.w, srcBmp.width, keepOne, true);
    a.rows = MakeSpans(ay, a.ext.top, a.h, srcBmp.height, keepOne, false);
    return a.cols.any() && a.rows.any();
}

void StretchSampled(Dc &dst, const Bitmap &srcBmp, const DepthRule &rule, const StretchAxis &ax,
                    const StretchAxis &ay, int mode, const Pattern &pat, uint8_t rop) {
    SampledArea planned;
    if (!PlanSampledArea(dst, srcBmp, ax, ay, mode, planned)) return;
    Rgn &area = planned.area;
    const RECT &ext = planned.ext;
    const int32_t w = planned.w;
    SpanTable &cols = planned.cols, &rows = planned.rows;

    SourceRows source(srcBmp, dst.surface(), rule, static_cast<int32_t>(cols.lo), static_cast<int32_t>(cols.hi + 1),
                      static_cast<int32_t>(rows.lo), static_cast<int32_t>(rows.hi + 1));
    std::vector<uint32_t> line(source.width()), stretched(w);
    std::vector<uint8_t> hole(w);
    bool anyHole = false;
    for (int32_t i = 0; i < w; i++) anyHole |= (hole[i] = cols.spans[i].empty());
    SpanWriter writer(dst, pat, rop, SpanArea::Of(area));
    SourceSpan made;  // the source rows `stretched` holds

    ForEachBand(area, [&](const pixman_box32_t *boxes, int n) {
        for (int32_t y = boxes[0].y1; y < boxes[0].y2; y++) {
            const SourceSpan &rs = rows.spans[y - ext.top];
            if (rs.empty()) continue;
            if (rs.lo != made.lo || rs.hi != made.hi || made.empty()) {
                for (int64_t k = rs.lo; k <= rs.hi; k++) {
                    source.get(static_cast<int32_t>(k), line.data());
                    const uint32_t *base = line.data() - source.x0();
                    bool first = k == rs.lo;
                    if (mode == BLACKONWHITE)
                        MergeRow(base, cols, w, first, stretched.data(), [](uint32_t a, uint32_t b) { return a & b; });
                    else if (mode == WHITEONBLACK)
                        MergeRow(base, cols, w, first, stretched.data(), [](uint32_t a, uint32_t b) { return a | b; });
                    else
                        MergeRow(base, cols, w, first, stretched.data(), [](uint32_t, uint32_t b) { return b; });
                }
                made = rs;
            }
            for (int b = 0; b < n; b++) {
                int32_t off = boxes[b].x1 - ext.left;
                writer.row(y, boxes[b].x1, boxes[b].x2 - boxes[b].x1, stretched.data() + off,
                           anyHole ? hole.data() + off : nullptr);
            }
        }
    });
}

// ---- point sampling, fast ----
// The same pixels as StretchSampled with less work for each: the source rows a destination
// row collapses are merged word by word before the row is sampled (AND and OR do not mind
// the order, and keeping the last keeps the last either way), source pixels are read where
// they lie, the columns' spans become offset tables whose loops carry no inner branch, a
// SRCCOPY samples straight into the destination row, and a surface squeezed into itself is
// drawn in an order that needs no copy of what it reads.

// The columns' spans as offsets into the source row read (from its first column read).
struct ColumnPlan {
    enum class Kind { Pick, Short, General };
    Kind kind = Kind::Pick;       // Pick: one pixel each; Short: `len` or `len` + 1 pixels each
    int32_t len = 1;
    bool unscaled = false;        // Pick of consecutive pixels, no hole: a plain copy
    bool even = false;            // Short spans all of `len` pixels
    std::vector<int32_t> lo, hi;  // per destination column; a hole points at pixel 0
};

ColumnPlan PlanColumns(const SpanTable &cols) {
    ColumnPlan plan;
    const size_t n = cols.spans.size();
    plan.lo.assign(n, 0);
    plan.hi.assign(n, 0);
    int64_t minLen = INT64_MAX, maxLen = 0;
    for (size_t i = 0; i < n; i++) {
        const SourceSpan &s = cols.spans[i];
        if (s.empty()) continue;
        plan.lo[i] = static_cast<int32_t>(s.lo - cols.lo);
        plan.hi[i] = static_cast<int32_t>(s.hi - cols.lo);
        minLen = std::min(minLen, s.hi - s.lo + 1);
        maxLen = std::max(maxLen, s.hi - s.lo + 1);
    }
    if (maxLen <= 1) {
        plan.unscaled = minLen == 1;
        for (size_t i = 0; i < n && plan.unscaled; i++)
            plan.unscaled = !cols.spans[i].empty() && plan.lo[i] == plan.lo[0] + static_cast<int32_t>(i);
        return plan;
    }
    // A span of len + 1 pixels is its first len and its last; the last merges once more into
    // a span of len, which changes nothing for AND, OR or keeping the last. The shortest span
    // lies inside the row, so a hole's first len pixels do too.
    plan.kind = maxLen <= minLen + 1 ? ColumnPlan::Kind::Short : ColumnPlan::Kind::General;
    plan.len = static_cast<int32_t>(minLen);
    plan.even = minLen == maxLen;
    return plan;
}

// Destination columns 0 .. w-1 from the source words `p` (the row read, or rows merged),
// with the top byte cleared as a colour surface stores them (a one-bit surface keeps the
// lowest bit, which no operation mixes with the others). `out` is never a row `p` reads
// (bitmaps never share memory), which lets the loads run ahead of the stores.
template <class MergeFn>
void SampleColumns(const ColumnPlan &plan, const uint32_t *__restrict p, int32_t w, uint32_t *__restrict out,
                   MergeFn merge) {
    constexpr uint32_t kMask = 0x00FFFFFF;
    const int32_t *lo = plan.lo.data(), *hi = plan.hi.data();
    switch (plan.kind) {
    case ColumnPlan::Kind::Pick:
        if (plan.unscaled) {
            const uint32_t *q = p + lo[0];
            for (int32_t i = 0; i < w; i++) out[i] = q[i] & kMask;
        } else {
            for (int32_t i = 0; i < w; i++) out[i] = p[lo[i]] & kMask;
        }
        return;
    case ColumnPlan::Kind::Short:
        if (plan.len == 1) {
            for (int32_t i = 0; i < w; i++) out[i] = merge(p[lo[i]], p[hi[i]]) & kMask;
        } else if (plan.len == 2 && plan.even) {
            for (int32_t i = 0; i < w; i++) out[i] = merge(p[lo[i]], p[lo[i] + 1]) & kMask;
        } else if (plan.len == 2) {
            for (int32_t i = 0; i < w; i++) out[i] = merge(merge(p[lo[i]], p[lo[i] + 1]), p[hi[i]]) & kMask;
        } else {
            for (int32_t i = 0; i < w; i++) {
                const uint32_t *q = p + lo[i];
                uint32_t v = q[0];
                for (int32_t c = 1; c < plan.len; c++) v = merge(v, q[c]);
                out[i] = merge(v, p[hi[i]]) & kMask;
            }
        }
        return;
    case ColumnPlan::Kind::General:
        for (int32_t i = 0; i < w; i++) {
            uint32_t v = p[lo[i]];
            for (int32_t c = lo[i] + 1; c <= hi[i]; c++) v = merge(v, p[c]);
            out[i] = v & kMask;
        }
        return;
    }
}

// Source rows rs.lo .. rs.hi merged word by word: the one row where it lies when the span
// has one, else `acc`.
template <class MergeFn>
const uint32_t *MergeRows(const SourceRows &source, const SourceSpan &rs, uint32_t *acc, uint32_t *scratch,
                          MergeFn merge) {
    const int32_t width = source.width();
    const uint32_t *first = source.row(static_cast<int32_t>(rs.lo), scratch);
    if (rs.lo == rs.hi) return first;
    // The first two rows merged in one pass (the second may be read into `acc` itself),
    // then each further row into them.
    const uint32_t *second = source.row(static_cast<int32_t>(rs.lo + 1), acc);
    for (int32_t x = 0; x < width; x++) acc[x] = merge(first[x], second[x]);
    for (int64_t k = rs.lo + 2; k <= rs.hi; k++) {
        const uint32_t *r = source.row(static_cast<int32_t>(k), scratch);
        for (int32_t x = 0; x < width; x++) acc[x] = merge(acc[x], r[x]);
    }
    return acc;
}

// A surface that is its own source can be drawn without copying the block it reads when
// its rows go in an order that writes no row before every row reading it has been read:
// the rows above `split` from the bottom up, then the rest from the top down. That fits
// a block squeezed into itself toward a middle row. None when no such split exists.
std::optional<int32_t> InPlaceSplit(const SpanTable &rows, int32_t top, int32_t h) {
    auto spanAt = [&](int32_t y) -> const SourceSpan & { return rows.spans[y - top]; };
    int32_t split = top + h;
    for (int32_t y = top; y < top + h; y++)
        if (!spanAt(y).empty() && spanAt(y).hi > y) {
            split = y;
            break;
        }
    // Below the split the rows drawn before row y are all those above it.
    for (int32_t y = split; y < top + h; y++) {
        const SourceSpan &s = spanAt(y);
        if (!s.empty() && s.lo < y && s.hi >= top) return std::nullopt;
    }
    return split;  // above it each row reads only rows at or above itself
}

void StretchSampledFast(Dc &dst, const Bitmap &srcBmp, const DepthRule &rule, const StretchAxis &ax,
                        const StretchAxis &ay, int mode, const Pattern &pat, uint8_t rop) {
    SampledArea planned;
    if (!PlanSampledArea(dst, srcBmp, ax, ay, mode, planned)) return;
    Rgn &area = planned.area;
    const RECT &ext = planned.ext;
    const int32_t w = planned.w, h = planned.h;
    SpanTable &cols = planned.cols, &rows = planned.rows;

    // A surface drawn into itself is drawn in place when its rows allow an order for that,
    // else from a copy of the block it reads (made in bands when the rows are drawn in bands).
    const int32_t bands = RowBands(area);
    std::optional<int32_t> split;
    if (&srcBmp == dst.surface()) split = InPlaceSplit(rows, ext.top, h);
    const auto srcX0 = static_cast<int32_t>(cols.lo), srcX1 = static_cast<int32_t>(cols.hi + 1);
    const auto srcY0 = static_cast<int32_t>(rows.lo), srcY1 = static_cast<int32_t>(rows.hi + 1);
    SourceRows source(srcBmp, split ? nullptr : dst.surface(), rule, srcX0, srcX1, srcY0, srcY1, bands);
    const ColumnPlan plan = PlanColumns(cols);
    std::vector<uint8_t> hole(w);
    bool anyHole = false;
    for (int32_t i = 0; i < w; i++) anyHole |= (hole[i] = cols.spans[i].empty());
    const SpanWriter writer(dst, pat, rop, SpanArea::Of(area));
    // Where the writer stores source words unchanged (SRCCOPY onto a colour bitmap), a row
    // the area covers whole is sampled straight into the destination, and rows that sample
    // the same source rows copy it. On the surface itself the row must not be one the
    // sampling reads.
    const bool intoRows = writer.storesSourceWordsInPlace() && !anyHole;
    const bool ontoItself = &srcBmp == dst.surface();

    // What one run of rows needs of its own: each band of rows drawn at once has one.
    struct RowDrawer {
        const SourceRows *source;
        std::vector<uint32_t> acc, scratch, stretched;
        SourceSpan made;                   // the source rows last sampled ...
        const uint32_t *madeAt = nullptr;  // ... and where that row lies: `stretched` or a drawn row
    };
    auto newDrawer = [&](const SourceRows *from) {
        return RowDrawer{from, std::vector<uint32_t>(source.width()), std::vector<uint32_t>(source.width()),
                         std::vector<uint32_t>(w), SourceSpan{}, nullptr};
    };
    auto sample = [&](RowDrawer &rd, const SourceSpan &rs, uint32_t *into) {
        auto run = [&](auto merge) {
            const uint32_t *merged = MergeRows(*rd.source, rs, rd.acc.data(), rd.scratch.data(), merge);
            SampleColumns(plan, merged, w, into, merge);
        };
        if (mode == BLACKONWHITE)
            run([](uint32_t a, uint32_t b) { return a & b; });
        else if (mode == WHITEONBLACK)
            run([](uint32_t a, uint32_t b) { return a | b; });
        else
            run([](uint32_t, uint32_t b) { return b; });
        rd.made = rs;
        rd.madeAt = into;
    };

    auto drawRow = [&](RowDrawer &rd, const pixman_box32_t *boxes, int n, int32_t y) {
        const SourceSpan &rs = rows.spans[y - ext.top];
        if (rs.empty()) return;
        const bool fresh = rs.lo != rd.made.lo || rs.hi != rd.made.hi || rd.made.empty();
        const bool readsRow = ontoItself && rs.lo <= y && y <= rs.hi;
        if (intoRows && n == 1 && boxes[0].x1 == ext.left && boxes[0].x2 == ext.right && !(fresh && readsRow)) {
            uint32_t *row = writer.wordsAt(y, ext.left);
            if (fresh)
                sample(rd, rs, row);
            else
                std::copy(rd.madeAt, rd.madeAt + w, row);
            rd.madeAt = row;
            return;
        }
        if (fresh) sample(rd, rs, rd.stretched.data());
        for (int b = 0; b < n; b++) {
            int32_t off = boxes[b].x1 - ext.left, len = boxes[b].x2 - boxes[b].x1;
            const uint8_t *skip = anyHole ? hole.data() + off : nullptr;
            writer.row(y, boxes[b].x1, len, rd.madeAt + off, skip);
        }
    };
    // The rows [top, bottom) of the area from the top down.
    auto drawRows = [&](RowDrawer &rd, const Rgn &rgn, int32_t top, int32_t bottom) {
        ForEachBand(rgn, [&](const pixman_box32_t *boxes, int n) {
            for (int32_t y = std::max(boxes[0].y1, top); y < std::min(boxes[0].y2, bottom); y++)
                drawRow(rd, boxes, n, y);
        });
    };

    if (!split) {
        // Rows read only the source (or its copy), so bands of rows may be drawn at once; a
        // band's first row is sampled afresh where one thread might copy the row above.
        if (bands <= 1) {
            RowDrawer rd = newDrawer(&source);
            drawRows(rd, area, INT32_MIN, INT32_MAX);
            return;
        }
        const std::vector<int32_t> cuts = AreaCuts(area, bands);
        RunBands(bands, [&](int32_t band) {
            RowDrawer rd = newDrawer(&source);
            drawRows(rd, area, cuts[band], cuts[band + 1]);
        });
        return;
    }
    // Drawn into itself in place: the rows above the split from the bottom up, each reading
    // only rows at or above itself, then the rest from the top down, each reading only rows
    // at or below itself (or above the area). Every row thus reads rows not yet drawn.
    struct Band {
        const pixman_box32_t *boxes;
        int n;
    };
    std::vector<Band> boxBands;
    ForEachBand(area, [&](const pixman_box32_t *boxes, int n) { boxBands.push_back({boxes, n}); });
    auto drawUp = [&](RowDrawer &rd, int32_t from, int32_t to) {  // rows [from, to), bottom first
        for (auto b = boxBands.rbegin(); b != boxBands.rend(); ++b)
            for (int32_t y = std::min<int32_t>(b->boxes[0].y2, to) - 1; y >= std::max(b->boxes[0].y1, from); y--)
                drawRow(rd, b->boxes, b->n, y);
    };
    auto drawDown = [&](RowDrawer &rd, int32_t from, int32_t to) {  // rows [from, to), top first
        for (const Band &b : boxBands)
            for (int32_t y = std::max(b.boxes[0].y1, from); y < std::min<int32_t>(b.boxes[0].y2, to); y++)
                drawRow(rd, b.boxes, b.n, y);
    };
    if (bands <= 1) {
        RowDrawer rd = newDrawer(&source);
        drawUp(rd, ext.top, *split);
        drawDown(rd, *split, ext.bottom);
        return;
    }
    // In bands, each side of the split in bands of its own. A band reads, besides its own rows
    // (not yet drawn when it reads them), rows of the bands drawn after it on one thread: those
    // it keeps a copy of, taken before any band draws.
    const int64_t upRows = int64_t{*split} - ext.top, allRows = int64_t{ext.bottom} - ext.top;
    const int64_t downRows = allRows - upRows;
    // Each side that has rows gets a band at least.
    const auto upBands = static_cast<int32_t>(std::clamp<int64_t>(
        (bands * upRows + allRows / 2) / allRows, upRows > 0 ? 1 : 0, std::min<int64_t>(upRows, bands - (downRows > 0))));
    const int32_t downBands = bands - upBands;
    struct Rows {
        int32_t from, to;
        bool up;
    };
    std::vector<Rows> rowRuns;
    for (int32_t k = 0; k < upBands; k++)
        rowRuns.push_back({static_cast<int32_t>(ext.top + upRows * k / upBands),
                         static_cast<int32_t>(ext.top + upRows * (k + 1) / upBands), true});
    for (int32_t k = 0; k < downBands; k++)
        rowRuns.push_back({static_cast<int32_t>(*split + downRows * k / downBands),
                         static_cast<int32_t>(*split + downRows * (k + 1) / downBands), false});
    std::vector<std::unique_ptr<SourceRows>> sources(rowRuns.size());
    RunBands(static_cast<int32_t>(rowRuns.size()), [&](int32_t k) {
        const Rows &rr = rowRuns[static_cast<size_t>(k)];
        auto own = std::make_unique<SourceRows>(srcBmp, nullptr, rule, srcX0, srcX1, srcY0, srcY1);
        int64_t lo = INT64_MAX, hi = INT64_MIN;
        for (int32_t y = rr.from; y < rr.to; y++) {
            const SourceSpan &rs = rows.spans[y - ext.top];
            if (rs.empty()) continue;
            lo = std::min(lo, rs.lo);
            hi = std::max(hi, rs.hi);
        }
        // Above the split the rows above the band's are drawn after it; below, those below.
        if (lo <= hi) {
            if (rr.up)
                own->keep(static_cast<int32_t>(std::max<int64_t>(lo, ext.top)), rr.from);
            else
                own->keep(rr.to, static_cast<int32_t>(std::min<int64_t>(hi + 1, ext.bottom)));
        }
        sources[static_cast<size_t>(k)] = std::move(own);
    });
    RunBands(static_cast<int32_t>(rowRuns.size()), [&](int32_t k) {
        const Rows &rr = rowRuns[static_cast<size_t>(k)];
        RowDrawer rd = newDrawer(sources[static_cast<size_t>(k)].get());
        if (rr.up)
            drawUp(rd, rr.from, rr.to);
        else
            drawDown(rd, rr.from, rr.to);
    });
}

// ---- HALFTONE ----

uint32_t Lerp(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= ((ca * (65536 - f) + cb * f + 32768) >> 16) << shift;
    }
    return out;
}

// Spreads n source words over m destination words at HALFTONE's sample positions.
void Resample(const uint32_t *in, int64_t n, uint32_t *out, int64_t m) {
    int64_t step = HalftoneStep(n, m);
    for (int64_t i = 0; i < m; i++) {
        int64_t pos = i * step, k = pos >> 16;
        out[i] = Lerp(in[k], in[std::min(k + 1, n - 1)], static_cast<uint32_t>(pos & 0xFFFF));
    }
}

void StretchHalftone(Dc &dst, const Bitmap &srcBmp, const DepthRule &rule, const StretchAxis &ax,
                     const StretchAxis &ay, const Pattern &pat, uint8_t rop) {
    const Bitmap *dstBmp = dst.surface();
    RECT clip = ClipBox(dst);  // the clip box takes part in HALFTONE's geometry
    auto hx = HalftoneAxis(ax, clip.left, clip.right, srcBmp.width);
    auto hy = HalftoneAxis(ay, clip.top, clip.bottom, srcBmp.height);
    if (!hx || !hy) return;
    Rgn area;
    DrawableArea(dst, ClampedRect(hx->dst0, hy->dst0, hx->dst1, hy->dst1), area);
    if (!pixman_region32_not_empty(area.get())) return;

    const int64_t srcW = hx->src1 - hx->src0, srcH = hy->src1 - hy->src0;
    const int64_t dstW = hx->dst1 - hx->dst0, dstH = hy->dst1 - hy->dst0;
    // A one-bit destination is not filtered: the platform's source reads as black there.
    const bool black = DcDepth(dst) == 1;
    const int32_t bands = RowBands(area);
    SourceRows source(srcBmp, black ? nullptr : dstBmp, rule, static_cast<int32_t>(hx->src0),
                      static_cast<int32_t>(hx->src1), static_cast<int32_t>(hy->src0), static_cast<int32_t>(hy->src1),
                      bands);
    const int64_t stepY = HalftoneStep(srcH, dstH);
    const SpanWriter writer(dst, pat, rop, SpanArea::Of(area));

    // The rows [top, bottom) of the area, with sample rows and buffers of their own, so that
    // bands of rows can be drawn at once.
    auto drawRows = [&](int32_t top, int32_t bottom) {
        std::vector<uint32_t> line(srcW);
        std::vector<uint32_t> near(dstW), far(dstW), out(dstW, 0);
        int64_t nearRow = -1, farRow = -1;
        // Source sample row k (0 = first in reading order) spread over the destination width.
        auto sampleRow = [&](int64_t k, std::vector<uint32_t> &into) {
            int64_t y = hy->mirror ? hy->src1 - 1 - k : hy->src0 + k;
            source.get(static_cast<int32_t>(y), line.data());
            if (hx->mirror) std::reverse(line.begin(), line.end());
            Resample(line.data(), srcW, into.data(), dstW);
        };
        ForEachBand(area, [&](const pixman_box32_t *boxes, int n) {
            for (int32_t y = std::max(boxes[0].y1, top); y < std::min(boxes[0].y2, bottom); y++) {
                if (!black) {
                    int64_t pos = (y - hy->dst0) * stepY, k = pos >> 16, k1 = std::min(k + 1, srcH - 1);
                    uint32_t f = static_cast<uint32_t>(pos & 0xFFFF);
                    if (nearRow != k) {
                        if (farRow == k) {
                            std::swap(near, far);
                            std::swap(nearRow, farRow);
                        } else {
                            sampleRow(k, near);
                            nearRow = k;
                        }
                    }
                    if (farRow != k1) {
                        sampleRow(k1, far);
                        farRow = k1;
                    }
                    for (int64_t i = 0; i < dstW; i++) out[i] = Lerp(near[i], far[i], f);
                }
                for (int b = 0; b < n; b++) {
                    int64_t off = boxes[b].x1 - hx->dst0;
                    writer.row(y, boxes[b].x1, boxes[b].x2 - boxes[b].x1, out.data() + off, nullptr);
                }
            }
        });
    };
    if (bands <= 1) return drawRows(INT32_MIN, INT32_MAX);
    const std::vector<int32_t> cuts = AreaCuts(area, bands);
    RunBands(bands, [&](int32_t band) { drawRows(cuts[band], cuts[band + 1]); });
}

}  // namespace

void StretchRows(Dc &dst, const Bitmap &src, const DepthRule &rule, const StretchAxis &ax, const StretchAxis &ay,
                 const Pattern &pat, uint8_t rop) {
    const int mode = dst.st.stretchMode;
    if (mode == HALFTONE)
        StretchHalftone(dst, src, rule, ax, ay, pat, rop);
    else if (ReferencePaths())
        StretchSampled(dst, src, rule, ax, ay, mode, pat, rop);
    else
        StretchSampledFast(dst, src, rule, ax, ay, mode, pat, rop);
}

}  // namespace zefx::gdi
