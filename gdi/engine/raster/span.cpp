// The span writer: every raster drawing ends here, as boxes, runs and rows of device pixels
// combined with a pattern and, for transfers, a source.
#include "gdi/engine/raster/span_writer.h"

#include "gdi/engine/bands.h"
#include "gdi/engine/parallel.h"
#include "gdi/engine/raster/stream_copy.h"
#include "gdi/engine/raster/text_blend.h"
#include "gdi/engine/reference_paths.h"

#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <vector>
#include <utility>

namespace zefx::gdi {
namespace {

constexpr int32_t kChunk = 512;  // pixels per pass: the row buffers live on the stack

// A colour surface filled with one word: the common case of PatBlt, FillRect and frames.
// Rows go through the same store as the figure fills (word_fill.h).
void FillSolid(Bitmap &bmp, const pixman_box32_t &b, uint32_t word) {
    word &= 0x00FFFFFF;
    const auto n = static_cast<size_t>(b.x2 - b.x1);
    for (int32_t y = b.y1; y < b.y2; y++) StoreWords(bmp.row32(y) + b.x1, n, word);
}

// One run of at most kChunk pixels of row y: the pattern fetched (when the operation reads
// it), the destination combined with `src` (may be null) and the pattern, leaving alone the
// pixels flagged in `skip` (may be null) and the pattern's transparent ones. Colour rows are
// combined where they lie. The reference way reads every destination pixel as a word,
// combines it by the operation's truth table and stores it back, whatever the depth.
void CombineRun(Bitmap &bmp, int32_t y, int32_t x, int32_t n, const uint32_t *src, const uint8_t *skip,
                const Pattern &pat, bool usesPattern, uint8_t rop, bool reference) {
    uint32_t pbuf[kChunk], dbuf[kChunk];
    const bool patternSkips = usesPattern && pat.hasSkip();
    if (reference || skip || patternSkips) {
        uint8_t flags[kChunk];
        if (usesPattern) pat.fetch(y, x, n, pbuf, patternSkips ? flags : nullptr);
        if (skip && patternSkips)
            for (int32_t i = 0; i < n; i++) flags[i] |= skip[i];
        LoadRow(bmp, y, x, n, dbuf);
        if (reference)
            Rop3RowReference(rop, dbuf, src, usesPattern ? pbuf : nullptr, n);
        else
            Rop3Row(rop, dbuf, src, usesPattern ? pbuf : nullptr, n);
        StoreRow(bmp, y, x, n, dbuf, patternSkips ? flags : skip);
        return;
    }
    const uint32_t *p = usesPattern ? pat.words(y, x, n, pbuf) : nullptr;
    if (!bmp.mono()) {
        uint32_t *d = bmp.row32(y) + x;
        Rop3Row(rop, d, src, p, n);
        for (int32_t i = 0; i < n; i++) d[i] &= 0x00FFFFFF;
        return;
    }
    LoadRow(bmp, y, x, n, dbuf);
    Rop3Row(rop, dbuf, src, p, n);
    StoreRow(bmp, y, x, n, dbuf, nullptr);
}

// Small tiles are widened once when the area is large enough for that to pay.
bool WorthWidening(const Pattern &pat, const RECT &e, uint8_t rop) {
    if (!RopNeedsPattern(rop) || pat.kind != Pattern::Kind::Tile || !pat.wide.empty()) return false;
    return (int64_t{e.right} - e.left) * (int64_t{e.bottom} - e.top) >= 4096;
}

// Words copied between rows that do not overlap: the compiler may move them in wide loads.
void CopyWords(uint32_t *__restrict d, const uint32_t *__restrict s, int32_t n) {
    for (int32_t i = 0; i < n; i++) d[i] = s[i];
}

// The rows of a frame lie a pitch apart, often more than a page, and the processor's own
// prefetch does not follow a stride across pages: the rows this far ahead are asked for
// while the current one is copied.
constexpr int32_t kPrefetchRows = 16;

// A box N words wide between rows that do not overlap, as fixed-size moves. For the strips
// the effects copy (a few pixels wide, the full height) the cost is the row walk and the
// cache misses, not the pixels.
template <int32_t N>
void CopyNarrow(uint8_t *d, const uint8_t *s, ptrdiff_t dstPitch, ptrdiff_t srcPitch, int32_t rows) {
    int32_t r = 0;
    // A one-word column copies faster without: its few instructions a row already keep
    // many misses in flight. The rows fetched ahead never pass the box's last row.
    if constexpr (N > 1) {
        for (; r + kPrefetchRows < rows; r++, d += dstPitch, s += srcPitch) {
            __builtin_prefetch(s + kPrefetchRows * srcPitch, 0);
            __builtin_prefetch(d + kPrefetchRows * dstPitch, 1);
            std::memcpy(d, s, N * 4);
        }
    }
    for (; r < rows; r++, d += dstPitch, s += srcPitch) std::memcpy(d, s, N * 4);
}

using NarrowCopy = void (*)(uint8_t *, const uint8_t *, ptrdiff_t, ptrdiff_t, int32_t);

template <int32_t... N>
constexpr auto MakeNarrowCopies(std::integer_sequence<int32_t, N...>) {
    return std::array<NarrowCopy, sizeof...(N)>{&CopyNarrow<N + 1>...};
}
// Widths 1 .. kNarrowMax words; index width - 1.
constexpr int32_t kNarrowMax = 16;
constexpr auto kNarrowCopies = MakeNarrowCopies(std::make_integer_sequence<int32_t, kNarrowMax>{});

// Which way this thread copies its next narrow box whose order is free. A column of a
// 1920-pixel 32-bpp frame has rows 7,680 bytes apart, a stride that maps onto an eighth of
// the L2's sets: its 1,080 lines overflow them, so a column copied top to bottom has evicted
// its own first lines by the end, and the next column (which shares every line with it)
// would miss on all of them in the same order. Started where the last one ended, it finds
// the lines most recently used still cached.
thread_local bool tNarrowFromBottom = false;

// Short boxes keep the walk's own order: their lines fit the sets in either order, and
// turning the walk at every 8 x 8 block made the block wipe 2004 at step 8 about 40% slower.
constexpr int32_t kAlternateFromRows = 64;

bool NextNarrowFromBottom() {
    tNarrowFromBottom = !tNarrowFromBottom;
    return tNarrowFromBottom;
}

// Whether a narrow box may be copied in either row order: between two bitmaps, or within
// one where the pixels read and the pixels written are apart.
bool NarrowOrderFree(const Bitmap &dst, const Bitmap &src, const pixman_box32_t &b, int32_t offX, int32_t offY) {
    if (&dst != &src) return true;
    const int64_t width = int64_t{b.x2} - b.x1, rows = int64_t{b.y2} - b.y1;
    return offX >= width || -int64_t{offX} >= width || offY >= rows || -int64_t{offY} >= rows;
}

// Rows of one bitmap moved sideways, where the box and the move together span the whole
// pitch (a scroll of a whole unpadded surface): the box's rows lie end to end in memory, a
// few pixels apart, and one block move does them all, faster than a move for each row. The
// pixels between one row's box and the next (which the block move overwrites) are kept aside
// and put back. Only for short moves, where those pixels are few.
bool MoveSidewaysAsOneBlock(Bitmap &bmp, const pixman_box32_t &b, int32_t offX) {
    const int32_t width = b.x2 - b.x1, rows = b.y2 - b.y1, shift = offX < 0 ? -offX : offX;
    const size_t pitch = static_cast<size_t>(bmp.pitch < 0 ? -bmp.pitch : bmp.pitch);
    if (rows < 2 || shift == 0 || static_cast<size_t>(width + shift) * 4 != pitch || int64_t{shift} * 16 > width)
        return false;
    auto *start = reinterpret_cast<uint8_t *>(bmp.row32(bmp.pitch > 0 ? b.y1 : b.y2 - 1) + b.x1);
    const size_t rowBytes = static_cast<size_t>(width) * 4, gapBytes = static_cast<size_t>(shift) * 4;
    const auto gaps = static_cast<size_t>(rows - 1);
    // Every byte is copied in before it is read. Without the memory, the rows move one by one.
    std::unique_ptr<uint8_t[]> kept(new (std::nothrow) uint8_t[gaps * gapBytes]);
    if (!kept) return false;
    for (size_t i = 0; i < gaps; i++) std::memcpy(kept.get() + i * gapBytes, start + i * pitch + rowBytes, gapBytes);
    std::memmove(start, start + ptrdiff_t{offX} * 4, gaps * pitch + rowBytes);
    for (size_t i = 0; i < gaps; i++) std::memcpy(start + i * pitch + rowBytes, kept.get() + i * gapBytes, gapBytes);
    return true;
}

// Whether two blocks of memory share a byte.
bool Overlap(const uint8_t *a, const uint8_t *b, size_t n) { return a < b + n && b < a + n; }

// A box copied unchanged between colour bitmaps, row pointers stepped rather than
// recomputed, as small copies spend more on the walk than on the pixels. `streaming`: the
// call is too large for the cache, and two surfaces' rows are written around it.
[[gnu::always_inline]] inline void CopyBox(Bitmap &dst, const Bitmap &src, const pixman_box32_t &b, int32_t offX,
                                           int32_t offY, bool backwards, bool streaming) {
    const int32_t width = b.x2 - b.x1, rows = b.y2 - b.y1;
    const ptrdiff_t rowBytes = static_cast<ptrdiff_t>(width) * 4;
    // Whole rows of bitmaps stored without padding, a pitch apart in both: one block of
    // memory, moved at once (overlapping or not) by the C library's block move.
    if (dst.pitch == src.pitch && (dst.pitch == rowBytes || dst.pitch == -rowBytes)) {
        const int32_t lowest = dst.pitch > 0 ? b.y1 : b.y2 - 1;
        auto *d = reinterpret_cast<uint8_t *>(dst.row32(lowest) + b.x1);
        const auto *s = reinterpret_cast<const uint8_t *>(src.row32(lowest + offY) + b.x1 + offX);
        const size_t bytes = static_cast<size_t>(rowBytes) * static_cast<size_t>(rows);
        if (streaming && !Overlap(d, s, bytes))
            StreamBytes(d, s, bytes);
        else
            std::memmove(d, s, bytes);
        return;
    }
    int32_t first = backwards ? b.y2 - 1 : b.y1;
    ptrdiff_t dstPitch = backwards ? -dst.pitch : dst.pitch, srcPitch = backwards ? -src.pitch : src.pitch;
    uint8_t *d = reinterpret_cast<uint8_t *>(dst.row32(first) + b.x1);
    const uint8_t *s = reinterpret_cast<const uint8_t *>(src.row32(first + offY) + b.x1 + offX);
    // Rows of one bitmap overlap only when the copy stays on the same rows.
    const bool rowsApart = &dst != &src || offY != 0;
    if (!rowsApart) {
        if (MoveSidewaysAsOneBlock(dst, b, offX)) return;
        for (int32_t r = 0; r < rows; r++, d += dstPitch, s += srcPitch)
            std::memmove(d, s, static_cast<size_t>(rowBytes));
        return;
    }
    if (width <= kNarrowMax) {
        if (rows >= kAlternateFromRows && NarrowOrderFree(dst, src, b, offX, offY) &&
            NextNarrowFromBottom() != backwards) {
            // From the other end: the last row first, the pitches turned round.
            d += (rows - 1) * dstPitch;
            s += (rows - 1) * srcPitch;
            dstPitch = -dstPitch;
            srcPitch = -srcPitch;
        }
        kNarrowCopies[static_cast<size_t>(width - 1)](d, s, dstPitch, srcPitch, rows);
        return;
    }
    if (streaming && static_cast<size_t>(rowBytes) >= kStreamRowMinimumBytes) {
        for (int32_t r = 0; r < rows; r++, d += dstPitch, s += srcPitch) StreamBytes(d, s, static_cast<size_t>(rowBytes));
        return;
    }
    for (int32_t r = 0; r < rows; r++, d += dstPitch, s += srcPitch)
        CopyWords(reinterpret_cast<uint32_t *>(d), reinterpret_cast<const uint32_t *>(s), width);
}

// On one bitmap, walk against the direction of the move so that every source pixel is
// read before the copy overwrites it.
bool WalkBackwards(const Bitmap &dst, const Bitmap &src, int32_t offX, int32_t offY) {
    return &dst == &src && (offY < 0 || (offY == 0 && offX < 0));
}

// A row of `bytes` (at least K, at most 2K) as two moves of K bytes, the second ending where
// the row ends: one way for every width of a class, where a jump on the exact width costs
// more than the pixels for boxes whose widths change from box to box.
template <size_t K>
void CopyRowAsPair(uint8_t *__restrict d, const uint8_t *__restrict s, size_t bytes) {
    uint8_t head[K], tail[K];
    std::memcpy(head, s, K);
    std::memcpy(tail, s + bytes - K, K);
    std::memcpy(d, head, K);
    std::memcpy(d + bytes - K, tail, K);
}

template <size_t K>
void CopyRowsAsPairs(uint8_t *d, const uint8_t *s, ptrdiff_t dstPitch, ptrdiff_t srcPitch, int32_t rows,
                     size_t bytes) {
    for (int32_t r = 0; r < rows; r++, d += dstPitch, s += srcPitch) CopyRowAsPair<K>(d, s, bytes);
}

// The boxes of a clip cut from curves (the crescents between two ellipses: thousands of
// boxes a few pixels wide and a few rows high) copied between two bitmaps. Taller or wider
// boxes, and whole rows, go as CopyBox takes them.
void CopyShortBoxes(Bitmap &dst, const pixman_box32_t *boxes, int count, const Bitmap &src, int32_t offX,
                    int32_t offY, bool streaming) {
    // Each box lies on rows of its own, so the processor cannot guess where the next one
    // reads: the boxes this far ahead are asked for while the current one is copied.
    constexpr int kBoxesAhead = 8;
    for (int k = 0; k < count; k++) {
        const pixman_box32_t &b = boxes[k];
        const int32_t width = b.x2 - b.x1, rows = b.y2 - b.y1;
        const size_t bytes = static_cast<size_t>(width) * 4;
        if (width > kNarrowMax || rows > kPrefetchRows || dst.pitch == static_cast<ptrdiff_t>(bytes) ||
            dst.pitch == -static_cast<ptrdiff_t>(bytes)) {
            CopyBox(dst, src, b, offX, offY, false, streaming);
            continue;
        }
        if (k + kBoxesAhead < count) {
            const pixman_box32_t &next = boxes[k + kBoxesAhead];
            __builtin_prefetch(src.row32(next.y1 + offY) + next.x1 + offX, 0);
            __builtin_prefetch(src.row32(next.y1 + offY) + next.x2 - 1 + offX, 0);
            __builtin_prefetch(dst.row32(next.y1) + next.x1, 1);
            __builtin_prefetch(dst.row32(next.y1) + next.x2 - 1, 1);
        }
        uint8_t *d = reinterpret_cast<uint8_t *>(dst.row32(b.y1) + b.x1);
        const uint8_t *s = reinterpret_cast<const uint8_t *>(src.row32(b.y1 + offY) + b.x1 + offX);
        if (bytes >= 32) CopyRowsAsPairs<32>(d, s, dst.pitch, src.pitch, rows, bytes);
        else if (bytes >= 16) CopyRowsAsPairs<16>(d, s, dst.pitch, src.pitch, rows, bytes);
        else if (bytes >= 8) CopyRowsAsPairs<8>(d, s, dst.pitch, src.pitch, rows, bytes);
        else CopyRowsAsPairs<4>(d, s, dst.pitch, src.pitch, rows, bytes);
    }
}

// The plain copy between colour bitmaps, kept apart from the combining walk so that a small
// copy pays for none of that walk's row buffers. Streaming is for two distinct surfaces only:
// within one, the rows written are read again by the same call.
void CopyBoxesPlain(Bitmap &dst, const pixman_box32_t *boxes, int count, const Bitmap &src, int32_t offX,
                    int32_t offY, bool streaming) {
    streaming = streaming && &dst != &src;
    if (&dst != &src && !ReferencePaths()) {
        CopyShortBoxes(dst, boxes, count, src, offX, offY, streaming);
    } else {
        bool backwards = WalkBackwards(dst, src, offX, offY);
        for (int k = 0; k < count; k++)
            CopyBox(dst, src, boxes[backwards ? count - 1 - k : k], offX, offY, backwards, streaming);
    }
    if (streaming) StreamFence();
}

// Whether a plain copy between two surfaces moves more bytes (read and written) than the
// cache holds. The extents bound the pixels, so most calls are told by them alone.
bool WorthStreaming(const pixman_box32_t *boxes, int count, const RECT &extents) {
    const int64_t minimum = StreamingCopyMinimumBytes();
    const int64_t bound = (int64_t{extents.right} - extents.left) * (int64_t{extents.bottom} - extents.top) * 8;
    return bound >= minimum && BoxPixels(boxes, count) * 8 >= minimum;
}

// ---- large areas in bands of rows, on the worker pool ----

// How many bands the boxes are drawn in; 1 for areas too small to pay for the workers (and
// always 1 on the reference paths, which BandCount knows).
int32_t BandsFor(const pixman_box32_t *boxes, int count, const RECT &extents, bool plainMove) {
    const int64_t rows = int64_t{extents.bottom} - extents.top;
    if ((int64_t{extents.right} - extents.left) * rows < BandMinimumPixels()) return 1;
    return BandCount(BoxPixels(boxes, count), rows, plainMove);
}

// draw(boxes, count, top, bottom, band) for each band of rows [top, bottom) between the cuts,
// the boxes cut to them, on the pool.
template <class Draw>
void DrawInBands(const pixman_box32_t *boxes, int count, const std::vector<int32_t> &cuts, Draw &&draw) {
    const auto n = static_cast<int32_t>(cuts.size()) - 1;
    RunBands(n, [&](int32_t band) {
        std::vector<pixman_box32_t> mine;
        BoxesInRows(boxes, count, cuts[band], cuts[band + 1], mine);
        if (!mine.empty()) draw(mine.data(), static_cast<int>(mine.size()), cuts[band], cuts[band + 1], band);
    });
}

// Rows [first, last) of a bitmap copied before a transfer within it moves pixels there, laid
// out as the bitmap lays them out (same pitch and row order), so that reading the copy takes
// the same path as reading the bitmap.
struct RowSnapshot {
    int32_t first = 0, last = 0;
    std::unique_ptr<uint8_t[]> bytes;
    Bitmap view;

    bool empty() const { return first >= last; }
    void take(const Bitmap &bmp, int32_t from, int32_t to) {
        first = from;
        last = to;
        if (empty()) return;
        const auto rows = static_cast<size_t>(to - from), rowBytes = static_cast<size_t>(bmp.widthBytes);
        bytes.reset(new uint8_t[rows * rowBytes]);  // every byte is copied in before it is read
        view.width = bmp.width;
        view.height = to - from;
        view.bitsPixel = bmp.bitsPixel;
        view.widthBytes = bmp.widthBytes;
        view.pitch = bmp.pitch;
        view.origin = bmp.pitch > 0 ? bytes.get() : bytes.get() + (rows - 1) * rowBytes;
        view.bits = bytes.get();
        for (int32_t y = from; y < to; y++) std::memcpy(view.row(y - from), bmp.row(y), rowBytes);
    }
};

// A transfer within one bitmap that moves pixels between rows reads, in each band, some rows
// another band writes: those are copied first, and the band reads them from the copy. On one
// thread each row is then read before it is written; the split keeps that only when every
// band of boxes holds one box (with several, one box's rows are all written before the next
// box's are read).
bool SplitsWithinBitmap(const pixman_box32_t *boxes, int count) {
    for (int i = 1; i < count; i++)
        if (boxes[i].y1 == boxes[i - 1].y1) return false;
    return true;
}

// The rows band [top, bottom) reads that other bands of [cuts.front(), cuts.back()) write.
std::pair<int32_t, int32_t> RowsOfOtherBands(int32_t top, int32_t bottom, int32_t offY,
                                             const std::vector<int32_t> &cuts) {
    if (offY > 0) return {std::max(bottom, top + offY), std::min(bottom + offY, cuts.back())};
    return {std::max(top + offY, cuts.front()), std::min(top, bottom + offY)};
}

}  // namespace

// ---- the writer ----

SpanArea SpanArea::Of(const Area &area) {
    SpanArea a;
    a.boxes = area.boxes(a.count);
    a.extents = area.extents();
    return a;
}

SpanArea SpanArea::Of(const Rgn &area) {
    SpanArea a;
    a.boxes = pixman_region32_rectangles(area.mut(), &a.count);
    a.extents = area.extents();
    return a;
}

SpanWriter::SpanWriter(Dc &dc, const Pattern &pat, uint8_t rop, const SpanArea &area)
    : bmp_(dc.surface()), pat_(&pat), rop_(rop), area_(area), reference_(ReferencePaths()),
      usesPattern_(RopNeedsPattern(rop)) {
    nothing_ = !bmp_ || area_.empty() || (usesPattern_ && pat.kind == Pattern::Kind::Null);
    if (nothing_ || reference_) return;
    sourceWords_ = rop == 0xCC;
    // Small tiles are widened once when the area is large enough for that to pay.
    if (WorthWidening(pat, area_.extents, rop)) {
        widened_.emplace(pat);
        widened_->widen(kChunk);
        pat_ = &*widened_;
    }
    if (mono()) return;
    // One word stored over a colour surface: the fill that needs no combining.
    oneWord_ = (rop == 0xF0 && pat.kind == Pattern::Kind::Solid) || rop == 0x00 || rop == 0xFF;
    word_ = (rop == 0xF0 ? pat.solid : rop == 0x00 ? 0u : ~0u) & 0x00FFFFFF;
}

void SpanWriter::combine(int32_t y, int32_t x, int32_t n, const uint32_t *src, const uint8_t *skip) const {
    for (int32_t c = 0; c < n; c += kChunk) {
        const int32_t k = std::min<int32_t>(kChunk, n - c);
        CombineRun(*bmp_, y, x + c, k, src ? src + c : nullptr, skip ? skip + c : nullptr, *pat_, usesPattern_, rop_,
                   reference_);
    }
}

void SpanWriter::row(int32_t y, int32_t x, int32_t n, const uint32_t *src, const uint8_t *skip) const {
    if (nothing_ || n <= 0) return;
    // SRCCOPY stores the source words: no pattern, no destination to read.
    if (sourceWords_) return StoreRow(*bmp_, y, x, n, src, skip);
    combine(y, x, n, src, skip);
}

void SpanWriter::cover(int32_t y, int32_t rows, int32_t x, int32_t n, const uint8_t *coverage, ptrdiff_t stride,
                       uint32_t text, bool aliased) const {
    if (nothing_ || n <= 0) return;
    for (int32_t r = 0; r < rows; r++, coverage += stride) {
        const uint8_t *c = coverage;
        if (mono()) {
            edit(y + r, x, n, [&](uint32_t *px) {
                for (int32_t i = 0; i < n; i++)
                    if (c[i] >= 128) px[i] = text;
            });
        } else if (aliased) {
            // Every word stored, the uncovered ones unchanged: a loop without branches.
            uint32_t *__restrict px = bmp_->row32(y + r) + x;
            for (int32_t i = 0; i < n; i++) px[i] = c[i] >= 128 ? text : px[i];
        } else if (reference_) {
            // The reference blends pixel by pixel; the row blend does the same arithmetic in lanes.
            for (uint32_t *px = bmp_->row32(y + r) + x, *end = px + n; px < end; px++, c++) CoverPixel(*px, *c, text);
        } else {
            CoverRow(bmp_->row32(y + r) + x, c, n, text);
        }
    }
}

void SpanWriter::fillBoxes(const pixman_box32_t *boxes, int count) const {
    if (rop_ == 0xAA) return;
    for (int i = 0; i < count; i++) {
        const pixman_box32_t &b = boxes[i];
        if (oneWord_) {
            FillSolid(*bmp_, b, word_);
            continue;
        }
        for (int32_t y = b.y1; y < b.y2; y++) combine(y, b.x1, b.x2 - b.x1, nullptr, nullptr);
    }
}

void SpanWriter::copyBoxes(const pixman_box32_t *boxes, int count, const Bitmap &src, const DepthRule &rule,
                           int32_t offX, int32_t offY, bool streaming) const {
    if (sourceWords_ && !mono() && rule.same())
        return CopyBoxesPlain(*bmp_, boxes, count, src, offX, offY, streaming);
    bool backwards = WalkBackwards(*bmp_, src, offX, offY);
    uint32_t sbuf[kChunk];
    for (int k = 0; k < count; k++) {
        const pixman_box32_t &b = boxes[backwards ? count - 1 - k : k];
        int32_t width = b.x2 - b.x1;
        for (int32_t r = 0; r < b.y2 - b.y1; r++) {
            int32_t y = backwards ? b.y2 - 1 - r : b.y1 + r;
            for (int32_t c = 0; c < width; c += kChunk) {
                int32_t n = std::min<int32_t>(kChunk, width - c);
                int32_t x = backwards ? b.x2 - c - n : b.x1 + c;
                LoadRow(src, y + offY, x + offX, n, sbuf);
                ConvertRow(rule, sbuf, n);
                CombineRun(*bmp_, y, x, n, sbuf, nullptr, *pat_, usesPattern_, rop_, reference_);
            }
        }
    }
}

void SpanWriter::fill() {
    if (nothing_) return;
    const pixman_box32_t *boxes = area_.boxes;
    const int count = area_.count;
    const int32_t n = BandsFor(boxes, count, area_.extents, oneWord_);
    if (n <= 1) return fillBoxes(boxes, count);
    DrawInBands(boxes, count, BalancedCuts(boxes, count, n),
                [&](const pixman_box32_t *mine, int k, int32_t, int32_t, int32_t) { fillBoxes(mine, k); });
}

void SpanWriter::copy(const Bitmap &src, const DepthRule &rule, int32_t offX, int32_t offY) {
    if (nothing_) return;
    const pixman_box32_t *boxes = area_.boxes;
    const int count = area_.count;
    const bool plainCopy = sourceWords_ && !mono() && rule.same();
    const bool streaming = plainCopy && &src != bmp_ && WorthStreaming(boxes, count, area_.extents);
    if (streaming) CountStreamedCall();
    auto draw = [&](const pixman_box32_t *b, int k, const Bitmap &from, int32_t fromOffY) {
        copyBoxes(b, k, from, rule, offX, fromOffY, streaming);
    };
    const bool withinBitmap = &src == bmp_ && offY != 0;
    int32_t n = BandsFor(boxes, count, area_.extents, plainCopy);
    // Each band within the bitmap copies the rows it reads from others: one band a thread.
    if (n > 1 && withinBitmap) n = SplitsWithinBitmap(boxes, count) ? std::min(n, Threads()) : 1;
    if (n <= 1) return draw(boxes, count, src, offY);
    const std::vector<int32_t> cuts = BalancedCuts(boxes, count, n);
    if (!withinBitmap) {
        DrawInBands(boxes, count, cuts,
                    [&](const pixman_box32_t *mine, int k, int32_t, int32_t, int32_t) { draw(mine, k, src, offY); });
        return;
    }
    // Every band's copy of the rows other bands write is taken before any band writes.
    std::vector<RowSnapshot> snapshots(static_cast<size_t>(n));
    RunBands(n, [&](int32_t band) {
        auto [first, last] = RowsOfOtherBands(cuts[band], cuts[band + 1], offY, cuts);
        snapshots[static_cast<size_t>(band)].take(src, first, last);
    });
    // Each band draws its rows in the order one thread draws them: the rows reading the copy
    // form one piece, taken where the walk reaches it.
    const bool backwards = WalkBackwards(*bmp_, src, offX, offY);
    DrawInBands(boxes, count, cuts, [&](const pixman_box32_t *mine, int k, int32_t top, int32_t bottom, int32_t band) {
        const RowSnapshot &snap = snapshots[static_cast<size_t>(band)];
        if (snap.empty()) return draw(mine, k, src, offY);
        const int32_t copyTop = snap.first - offY, copyBottom = snap.last - offY;
        const int32_t edges[4] = {top, copyTop, copyBottom, bottom};
        std::vector<pixman_box32_t> piece;
        for (int p = 0; p < 3; p++) {
            const int i = backwards ? 2 - p : p;
            piece.clear();
            BoxesInRows(mine, k, edges[i], edges[i + 1], piece);
            if (piece.empty()) continue;
            if (i == 1)
                draw(piece.data(), static_cast<int>(piece.size()), snap.view, offY - snap.first);
            else
                draw(piece.data(), static_cast<int>(piece.size()), src, offY);
        }
    });
}

// ---- the calls that fill or copy a whole area ----

void FillArea(Dc &dc, const Rgn &area, const Pattern &pat, uint8_t rop) {
    SpanWriter(dc, pat, rop, SpanArea::Of(area)).fill();
}

void FillArea(Dc &dc, const Area &area, const Pattern &pat, uint8_t rop) {
    SpanWriter(dc, pat, rop, SpanArea::Of(area)).fill();
}

void BlitArea(Dc &dst, const Rgn &area, const Bitmap &src, const DepthRule &rule, int32_t offX, int32_t offY,
              const Pattern &pat, uint8_t rop) {
    SpanWriter(dst, pat, rop, SpanArea::Of(area)).copy(src, rule, offX, offY);
}

void BlitArea(Dc &dst, const Area &area, const Bitmap &src, const DepthRule &rule, int32_t offX, int32_t offY,
              const Pattern &pat, uint8_t rop) {
    SpanWriter(dst, pat, rop, SpanArea::Of(area)).copy(src, rule, offX, offY);
}

}  // namespace zefx::gdi
