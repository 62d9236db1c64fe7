// StretchBlt: block transfers that scale, in the four stretching modes of the destination.
// The geometry of one axis comes first (declared in stretch.h), then the two ways pixels are
// made: point sampling (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR), general and fast, and
// HALFTONE's filtering.
#include "gdi/engine/raster/stretch.h"

#include "gdi/engine/bands.h"
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/parallel.h"
#include "gdi/engine/raster/raster.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

namespace zefx::gdi {

namespace {

using Wide = __int128;  // pixel index times extent reaches 2^65 for extents near the 32-bit limits

// floor(a / b) for b > 0
int64_t FloorDiv(Wide a, Wide b) {
    if (a >= INT64_MIN && a <= INT64_MAX && b <= INT64_MAX) {
        // The common sizes: a 64-bit division, many times cheaper than a 128-bit one.
        int64_t a64 = static_cast<int64_t>(a), b64 = static_cast<int64_t>(b), q = a64 / b64;
        return (a64 % b64 != 0 && a64 < 0) ? q - 1 : q;
    }
    Wide q = a / b;
    if ((a % b != 0) && (a < 0)) q -= 1;
    return static_cast<int64_t>(q);
}

// The pixel of the shorter run that pixel i of the longer run falls in: the one under its
// centre, with a centre exactly on a boundary going to the lower pixel.
int64_t ShortIndex(int64_t i, int64_t shortLen, int64_t longLen) {
    Wide num = (Wide{2} * i + 1) * shortLen;
    Wide den = Wide{2} * longLen;
    return FloorDiv(num + den - 1, den) - 1;  // ceil(num / den) - 1
}

// The first pixel of the longer run that falls in pixel i of the shorter run or after it.
int64_t FirstLongIndex(int64_t i, int64_t shortLen, int64_t longLen) {
    // ShortIndex(j) >= i  <=>  (2j + 1) * shortLen > 2 * i * longLen
    Wide num = Wide{2} * i * longLen - shortLen;
    return std::max<int64_t>(0, FloorDiv(num, Wide{2} * shortLen) + 1);
}

}  // namespace

StretchAxis MakeStretchAxis(int32_t dst, int32_t dstExtent, int32_t src, int32_t srcExtent) {
    StretchAxis a;
    a.mirrorDst = dstExtent < 0;
    a.mirrorSrc = srcExtent < 0;
    a.dstLen = a.mirrorDst ? -int64_t{dstExtent} : dstExtent;
    a.srcLen = a.mirrorSrc ? -int64_t{srcExtent} : srcExtent;
    a.dst0 = a.mirrorDst ? int64_t{dst} + dstExtent + 1 : dst;
    a.src0 = a.mirrorSrc ? int64_t{src} + srcExtent + 1 : src;
    return a;
}

SourceSpan CollapsedSpan(int64_t i, int64_t dstLen, int64_t srcLen) {
    if (dstLen >= srcLen) {
        int64_t j = ShortIndex(i, srcLen, dstLen);
        return {j, j};
    }
    SourceSpan s{FirstLongIndex(i, dstLen, srcLen), FirstLongIndex(i + 1, dstLen, srcLen) - 1};
    s.hi = std::min(s.hi, srcLen - 1);
    if (dstLen == 1) s.hi = srcLen - 2;  // the last source pixel falls past a lone destination pixel
    return s;
}

void SetMirrorLag(StretchAxis &axis, int64_t srcLimit) {
    axis.lag = 0;
    if (axis.mirrorDst == axis.mirrorSrc) return;
    // The source pixels cut off before the bitmap's start and past its end, in destination
    // pixels: the platform rounds the two the opposite ways for the two kinds of mirror.
    Wide before = std::max<int64_t>(0, -axis.src0);
    Wide after = std::max<int64_t>(0, axis.src0 + axis.srcLen - srcLimit);
    Wide num0 = before * axis.dstLen, num1 = after * axis.dstLen, den = axis.srcLen;
    int64_t floor0 = FloorDiv(num0, den), ceil0 = FloorDiv(num0 + den - 1, den);
    int64_t floor1 = FloorDiv(num1, den), ceil1 = FloorDiv(num1 + den - 1, den);
    axis.lag = axis.mirrorSrc ? ceil0 - floor1 : floor0 - ceil1;
}

SourceSpan SourceSpanAt(const StretchAxis &axis, int64_t d, int64_t srcLimit) {
    int64_t i = d - axis.lag - axis.dst0;
    if (i < 0 || i >= axis.dstLen) return SourceSpan{};
    if (axis.mirrorDst) i = axis.dstLen - 1 - i;
    SourceSpan rel = CollapsedSpan(i, axis.dstLen, axis.srcLen);
    if (axis.dstLen == 1 && (axis.mirrorDst || axis.mirrorSrc)) rel = SourceSpan{0, axis.srcLen - 1};
    if (rel.empty()) return rel;
    const int64_t last = axis.src0 + axis.srcLen - 1;
    SourceSpan abs = axis.mirrorSrc ? SourceSpan{last - rel.hi, last - rel.lo}
                                    : SourceSpan{axis.src0 + rel.lo, axis.src0 + rel.hi};
    abs.lo = std::max<int64_t>(abs.lo, 0);
    abs.hi = std::min<int64_t>(abs.hi, srcLimit - 1);
    return abs;
}

int64_t KeptSourcePixel(const StretchAxis &axis, const SourceSpan &span, bool alongRow) {
    // The last unmirrored source pixel is the highest coordinate unless the source is mirrored.
    bool highest = alongRow != axis.mirrorSrc;
    return highest ? span.hi : span.lo;
}

std::optional<HalftoneSpan> HalftoneAxis(const StretchAxis &axis, int64_t dstLo, int64_t dstHi, int64_t srcLimit) {
    const int64_t d0 = axis.dst0, d1 = axis.dst0 + axis.dstLen;
    const int64_t s0 = axis.src0, s1 = axis.src0 + axis.srcLen;
    HalftoneSpan h{std::max(d0, dstLo), std::min(d1, dstHi), std::max<int64_t>(s0, 0), std::min(s1, srcLimit),
                   axis.mirrorDst != axis.mirrorSrc};
    if (h.dst0 >= h.dst1 || h.src0 >= h.src1) return std::nullopt;
    // Edge `e` of one run carried to the other run, measured from that run's near end (its far
    // end when the transfer mirrors).
    auto carry = [&](int64_t e, int64_t from0, int64_t fromLen, int64_t to0, int64_t to1, int64_t toLen) {
        int64_t off = static_cast<int64_t>(Wide{e - from0} * toLen / fromLen);
        return h.mirror ? to1 - off : to0 + off;
    };
    int64_t a = carry(h.src0, s0, axis.srcLen, d0, d1, axis.dstLen);
    int64_t b = carry(h.src1, s0, axis.srcLen, d0, d1, axis.dstLen);
    h.dst0 = std::max(h.dst0, std::min(a, b) - 1);
    h.dst1 = std::min(h.dst1, std::max(a, b) + 1);
    if (h.dst0 >= h.dst1) return std::nullopt;
    a = carry(h.dst0, d0, axis.dstLen, s0, s1, axis.srcLen);
    b = carry(h.dst1, d0, axis.dstLen, s0, s1, axis.srcLen);
    h.src0 = std::max(h.src0, std::min(a, b) - 1);
    h.src1 = std::min(h.src1, std::max(a, b) + 1);
    if (h.src0 >= h.src1) return std::nullopt;
    return h;
}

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

// Writes stretched source words to destination rows: the operation with the destination
// and the pattern, leaving alone the pixels flagged in `hole` (no source pixel) and the
// pattern's transparent ones.
class RowWriter {
public:
    RowWriter(Bitmap &bmp, const Pattern &pat, uint8_t rop, int32_t maxWidth)
        : bmp_(bmp), pat_(pat), rop_(rop), usesPattern_(RopNeedsPattern(rop)), dbuf_(maxWidth), pbuf_(maxWidth),
          skip_(maxWidth) {}

    // Row y, columns x .. x+n-1, from source words `s` and hole flags `hole` (may be null).
    void write(int32_t y, int32_t x, int32_t n, const uint32_t *s, const uint8_t *hole) {
        bool anySkip = hole != nullptr;
        if (usesPattern_) {
            pat_.fetch(y, x, n, pbuf_.data(), pat_.hasSkip() ? skip_.data() : nullptr);
            if (pat_.hasSkip()) {
                if (hole)
                    for (int32_t i = 0; i < n; i++) skip_[i] |= hole[i];
                anySkip = true;
                hole = skip_.data();
            }
        }
        LoadRow(bmp_, y, x, n, dbuf_.data());
        Rop3Row(rop_, dbuf_.data(), s, usesPattern_ ? pbuf_.data() : nullptr, n);
        StoreRow(bmp_, y, x, n, dbuf_.data(), anySkip ? hole : nullptr);
    }

private:
    Bitmap &bmp_;
    const Pattern &pat_;
    uint8_t rop_;
    bool usesPattern_;
    std::vector<uint32_t> dbuf_, pbuf_;
    std::vector<uint8_t> skip_;
};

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
                    const StretchAxis &ay, int mode, Pattern pat, uint8_t rop) {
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
    RowWriter writer(*dst.surface(), pat, rop, w);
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
                writer.write(y, boxes[b].x1, boxes[b].x2 - boxes[b].x1, stretched.data() + off,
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

thread_local bool tUseGeneralPath = false;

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
                        const StretchAxis &ay, int mode, Pattern pat, uint8_t rop) {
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
    Bitmap &out = *dst.surface();
    const bool direct = rop == 0xCC;  // SRCCOPY: neither pattern nor destination is read
    // A SRCCOPY onto a colour bitmap samples straight into a destination row that the area
    // covers whole, and rows that sample the same source rows copy it. On the surface
    // itself the row must not be one the sampling reads.
    const bool intoRows = direct && !out.mono() && !anyHole;
    const bool ontoItself = &srcBmp == dst.surface();

    // What one run of rows needs of its own: each band of rows drawn at once has one.
    struct RowDrawer {
        const SourceRows *source;
        std::vector<uint32_t> acc, scratch, stretched;
        RowWriter writer;
        SourceSpan made;                   // the source rows last sampled ...
        const uint32_t *madeAt = nullptr;  // ... and where that row lies: `stretched` or a drawn row
    };
    auto newDrawer = [&](const SourceRows *from) {
        return RowDrawer{from, std::vector<uint32_t>(source.width()), std::vector<uint32_t>(source.width()),
                         std::vector<uint32_t>(w), RowWriter(out, pat, rop, direct ? 0 : w), SourceSpan{}, nullptr};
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
            uint32_t *row = out.row32(y) + ext.left;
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
            if (direct)
                StoreRow(out, y, boxes[b].x1, len, rd.madeAt + off, skip);
            else
                rd.writer.write(y, boxes[b].x1, len, rd.madeAt + off, skip);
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
                     const StretchAxis &ay, Pattern pat, uint8_t rop) {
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
        RowWriter writer(*dst.surface(), pat, rop, static_cast<int32_t>(dstW));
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
                    writer.write(y, boxes[b].x1, boxes[b].x2 - boxes[b].x1, out.data() + off, nullptr);
                }
            }
        });
    };
    if (bands <= 1) return drawRows(INT32_MIN, INT32_MAX);
    const std::vector<int32_t> cuts = AreaCuts(area, bands);
    RunBands(bands, [&](int32_t band) { drawRows(cuts[band], cuts[band + 1]); });
}

// The operations that read no source: the destination rectangle filled as PatBlt would.
BOOL PatternOnly(Dc &dst, const StretchAxis &ax, const StretchAxis &ay, uint8_t rop) {
    DcLock lock(dst);
    Rgn area;
    DrawableArea(dst, ClampedRect(ax.dst0, ay.dst0, ax.dst0 + ax.dstLen, ay.dst0 + ay.dstLen), area);
    if (!pixman_region32_not_empty(area.get())) return TRUE;
    Pattern pat;
    if (RopNeedsPattern(rop)) pat = RealizeBrush(dst, nullptr);
    FillArea(dst, area, pat, rop);
    return TRUE;
}

bool FitsInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

void UseGeneralStretchPath(bool on) { tUseGeneralPath = on; }
}  // namespace zefx::gdi

using namespace zefx::gdi;

extern "C" {

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop) {
    uint8_t index = Rop3Index(rop);
    auto dst = LookupOrFail<Dc>(hdcDest);
    if (!dst) return FALSE;
    StretchAxis ax = MakeStretchAxis(xDest, wDest, xSrc, wSrc);
    StretchAxis ay = MakeStretchAxis(yDest, hDest, ySrc, hSrc);
    // Without a source the source rectangle plays no part, not even its size.
    if (!RopNeedsSource(index)) return wDest == 0 || hDest == 0 ? TRUE : PatternOnly(*dst, ax, ay, index);
    auto src = LookupOrFail<Dc>(hdcSrc);
    if (!src) return FALSE;
    if (!src->isMemory) return FALSE;  // a display surface has no pixels to read
    if (wDest == 0 || hDest == 0 || wSrc == 0 || hSrc == 0) return TRUE;

    bool sameX = ax.dstLen == ax.srcLen && ax.mirrorDst == ax.mirrorSrc;
    bool sameY = ay.dstLen == ay.srcLen && ay.mirrorDst == ay.mirrorSrc;
    if (sameX && sameY) {
        // An unscaled transfer is BitBlt's. Starts past the 32-bit range lie wholly outside
        // both bitmaps.
        if (!FitsInt32(ax.dst0) || !FitsInt32(ay.dst0) || !FitsInt32(ax.src0) || !FitsInt32(ay.src0)) return TRUE;
        return BitBlt(hdcDest, static_cast<int>(ax.dst0), static_cast<int>(ay.dst0), static_cast<int>(ax.dstLen),
                      static_cast<int>(ay.dstLen), hdcSrc, static_cast<int>(ax.src0), static_cast<int>(ay.src0), rop);
    }

    DcLock lock(*dst, *src);
    const Bitmap *srcBmp = src->st.bitmap.get();
    if (!srcBmp) return FALSE;
    if (!dst->surface()) return TRUE;  // a display surface draws nowhere
    Pattern pat;
    if (RopNeedsPattern(index)) {
        pat = RealizeBrush(*dst, nullptr);
        if (pat.kind == Pattern::Kind::Null) return TRUE;  // a hollow brush paints nothing
    }
    DepthRule rule = MakeDepthRule(*dst, *src);
    SetMirrorLag(ax, srcBmp->width);
    SetMirrorLag(ay, srcBmp->height);
    if (dst->st.stretchMode == HALFTONE)
        StretchHalftone(*dst, *srcBmp, rule, ax, ay, pat, index);
    else if (tUseGeneralPath)
        StretchSampled(*dst, *srcBmp, rule, ax, ay, dst->st.stretchMode, pat, index);
    else
        StretchSampledFast(*dst, *srcBmp, rule, ax, ay, dst->st.stretchMode, pat, index);
    return TRUE;
}

}  // extern "C"
