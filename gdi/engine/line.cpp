// The cosmetic line rasterizer, its dash walker and the painter that hands the pixels to the
// figure fill in as few regions as the drawing order allows.
#include "gdi/engine/line.h"

#include "gdi/engine/figure.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/span_writer.h"
#include "gdi/engine/reference_paths.h"
#include "gdi/engine/region.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace zefx::gdi {

bool DashPattern::on(int64_t pos) const {
    if (count == 0) return true;
    int64_t p = pos % period;
    for (int k = 0; k < count; k++) {
        if (p < runs[k]) return (k & 1) == 0;
        p -= runs[k];
    }
    return true;
}

DashPattern CosmeticDashes(UINT style) {
    DashPattern d;
    auto set = [&d](std::initializer_list<int32_t> runs) {
        for (int32_t r : runs) {
            d.runs[d.count++] = r;
            d.period += r;
        }
    };
    switch (style) {
    case PS_DASH: set({18, 6}); break;
    case PS_DOT: set({3, 3}); break;
    case PS_DASHDOT: set({9, 6, 3, 6}); break;
    case PS_DASHDOTDOT: set({9, 3, 3, 3, 3, 3}); break;
    default: break;
    }
    return d;
}

namespace {

// ceil(a / b) for b > 0.
int64_t CeilDiv(__int128 a, __int128 b) {
    __int128 q = a / b;
    if (q * b < a) q++;
    return static_cast<int64_t>(q);
}

}  // namespace

LinePixels::LinePixels(StrokePoint a, StrokePoint b) : x0_(a.x), y0_(a.y), exact_(ReferencePaths()) {
    int64_t dx = b.x - a.x, dy = b.y - a.y;
    xMajor_ = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    int64_t major = xMajor_ ? dx : dy;
    dMajor_ = major < 0 ? -major : major;
    majorStep_ = major < 0 ? -1 : 1;
    dMinor_ = xMajor_ ? dy : dx;
    n_ = dMajor_;
}

// Below this, 2 i dMinor - dMajor fits in 64 bits (i <= dMajor and |dMinor| <= dMajor), so the
// quotient needs no 128-bit division, which costs a library call.
constexpr int64_t kNarrowLineSteps = int64_t{1} << 30;

int64_t LinePixels::minorAt(int64_t i) const {
    if (dMajor_ < kNarrowLineSteps && !exact_) {
        const int64_t num = 2 * i * dMinor_ - dMajor_, den = 2 * dMajor_;
        const int64_t q = num / den;  // rounds towards zero: one up where it rounded a positive down
        return q * den < num ? q + 1 : q;
    }
    return CeilDiv(static_cast<__int128>(2 * i) * dMinor_ - dMajor_, static_cast<__int128>(2) * dMajor_);
}

StrokePoint LinePixels::at(int64_t i) const {
    int64_t major = (xMajor_ ? x0_ : y0_) + majorStep_ * i;
    int64_t minor = minorAt(i);
    return xMajor_ ? StrokePoint{major, y0_ + minor} : StrokePoint{x0_ + minor, major};
}

void LinePixels::visible(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t &first, int64_t &last) const {
    first = 0;
    last = n_;
    if (n_ == 0) return;
    if (n_ == 1) {
        // One step (every step of a curve's pixel chain): its only pixel is the start.
        if (x0_ < x1 || x0_ >= x2 || y0_ < y1 || y0_ >= y2) last = 0;
        return;
    }
    const int64_t majLo = xMajor_ ? x1 : y1, majHi = xMajor_ ? x2 : y2;
    const int64_t minLo = (xMajor_ ? y1 : x1) - (xMajor_ ? y0_ : x0_);
    const int64_t minHi = (xMajor_ ? y2 : x2) - (xMajor_ ? y0_ : x0_);
    const int64_t start = xMajor_ ? x0_ : y0_;
    // Along the major axis the position is start + step * i.
    if (majorStep_ > 0) {
        first = std::max(first, majLo - start);
        last = std::min(last, majHi - start);
    } else {
        first = std::max(first, start - (majHi - 1));
        last = std::min(last, start - majLo + 1);
    }
    if (first >= last) {
        last = first;
        return;
    }
    // The minor offset is monotonic in i: the first i at which it has entered [minLo, minHi)
    // and the first at which it has left it again, by bisection.
    const bool rising = dMinor_ >= 0;
    auto firstWhere = [&](auto pred, int64_t lo, int64_t hi) {  // pred false..true over [lo, hi)
        while (lo < hi) {
            int64_t mid = lo + (hi - lo) / 2;
            if (pred(minorAt(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    int64_t in, out;
    if (rising) {
        in = firstWhere([&](int64_t m) { return m >= minLo; }, first, last);
        out = firstWhere([&](int64_t m) { return m >= minHi; }, in, last);
    } else {
        in = firstWhere([&](int64_t m) { return m < minHi; }, first, last);
        out = firstWhere([&](int64_t m) { return m < minLo; }, in, last);
    }
    first = in;
    last = std::max(in, out);
}

namespace {

// Whether drawing a pixel twice with `word` under `rop` leaves what drawing it once does:
// true unless some bit is inverted (the destination bit's function is NOT D).
bool DrawsIdempotently(uint8_t rop, uint32_t word) {
    uint32_t fromZero = Rop3Eval(rop, word, 0, 0);
    uint32_t fromOne = Rop3Eval(rop, word, 0, ~0u);
    return (fromZero & ~fromOne) == 0;
}

// Collects pixels in drawing order into batches in which no pixel repeats; each batch is
// painted as one region per colour (pen, gap). A pixel already in the batch starts a new one,
// so that the surface sees every pixel as often and in the order the segments draw it.
class Painter {
public:
    Painter(Dc &dc, const PenUse &pen, bool trackRepeats) : dc_(dc), pen_(pen), track_(trackRepeats) {}
    ~Painter() { flush(); }

    // `chain`: the pixel belongs to a one-pixel step of a curve, which takes each pixel once.
    void plot(int64_t x, int64_t y, bool on, bool chain) {
        if (track_) {
            uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
            if (!seen_.insert(key).second) {
                // A chain takes each pixel once, except where dashes with opaque gaps come
                // back over a flat ellipse's tip: there the second pass's colour stays.
                if (chain && !(pen_.opaqueGaps && CosmeticDashes(pen_.style).count != 0)) return;
                flush();
                seen_.insert(key);
            }
        }
        add(on ? pen : gap, static_cast<int32_t>(x), static_cast<int32_t>(y));
    }

    void flush() {
        paint(pen, pen_.word);
        paint(gap, pen_.bkWord);
        seen_.clear();
    }

private:
    enum { pen = 0, gap = 1 };

    void add(int which, int32_t x, int32_t y) {
        auto &boxes = boxes_[which];
        if (!boxes.empty()) {
            pixman_box32_t &b = boxes.back();
            if (b.y1 == y && b.x2 == x) {
                b.x2++;
                return;
            }
            if (b.y1 == y && b.x1 == x + 1) {
                b.x1--;
                return;
            }
        }
        boxes.push_back(pixman_box32_t{x, y, x + 1, y + 1});
    }

    void paint(int which, uint32_t word) {
        auto &boxes = boxes_[which];
        if (boxes.empty()) return;
        InBandOrder(boxes);
        Rgn shape;
        RgnFromBands(boxes.data(), boxes.size(), shape);
        FillShapeSolid(dc_, shape, word);
        boxes.clear();
    }

    // Every box is one row high: sorted by row (counting the rows, as they are no more than
    // the surface has) and then by column, with the boxes of a row that overlap or touch
    // joined, they are in band order and the region is made in one pass.
    void InBandOrder(std::vector<pixman_box32_t> &boxes) {
        int32_t top = boxes[0].y1, bottom = boxes[0].y1;
        for (const pixman_box32_t &b : boxes) {
            top = std::min(top, b.y1);
            bottom = std::max(bottom, b.y1);
        }
        const size_t rows = static_cast<size_t>(int64_t{bottom} - top) + 1;
        if (rows > 4 * boxes.size() + 1024) {  // far-apart rows: the comparison sort
            std::sort(boxes.begin(), boxes.end(), [](const pixman_box32_t &a, const pixman_box32_t &b) {
                return a.y1 != b.y1 ? a.y1 < b.y1 : a.x1 < b.x1;
            });
        } else {
            start_.assign(rows + 1, 0);
            for (const pixman_box32_t &b : boxes) start_[static_cast<size_t>(int64_t{b.y1} - top) + 1]++;
            for (size_t i = 1; i <= rows; i++) start_[i] += start_[i - 1];
            sorted_.resize(boxes.size());
            for (const pixman_box32_t &b : boxes) sorted_[start_[static_cast<size_t>(int64_t{b.y1} - top)]++] = b;
            // A row holds a few boxes (one per line crossing it): an insertion sort orders them.
            for (size_t i = 1; i < sorted_.size(); i++) {
                const pixman_box32_t b = sorted_[i];
                size_t j = i;
                while (j > 0 && sorted_[j - 1].y1 == b.y1 && sorted_[j - 1].x1 > b.x1) {
                    sorted_[j] = sorted_[j - 1];
                    j--;
                }
                sorted_[j] = b;
            }
            boxes.swap(sorted_);
        }
        size_t k = 0;
        for (size_t i = 1; i < boxes.size(); i++) {
            pixman_box32_t &last = boxes[k];
            if (boxes[i].y1 == last.y1 && boxes[i].x1 <= last.x2) last.x2 = std::max(last.x2, boxes[i].x2);
            else boxes[++k] = boxes[i];
        }
        boxes.resize(k + 1);
    }

    Dc &dc_;
    const PenUse &pen_;
    bool track_;
    std::unordered_set<uint64_t> seen_;
    std::vector<pixman_box32_t> boxes_[2];
    std::vector<size_t> start_;
    std::vector<pixman_box32_t> sorted_;
};

}  // namespace

void StrokeCosmetic(Dc &dc, const PenUse &pen, const StrokePoint *pts, size_t n, bool closed) {
    if (!pts || n == 0) return;
    // Only pixels inside the drawable area's bounds are walked; the clip's exact shape is left
    // to the fill.
    Area area(dc, RECT{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
    if (area.empty()) return;
    const RECT box = area.extents();
    const DashPattern dashes = CosmeticDashes(pen.style);
    const bool gaps = dashes.count != 0 && pen.opaqueGaps;
    const bool dashed = dashes.count != 0;
    // Repeats matter when the second drawing of a pixel differs from the first: an inverting
    // mix mode, or dashes and gaps of two colours where the later one must win.
    bool track = gaps || !DrawsIdempotently(pen.rop, pen.word);
    const size_t segments = closed ? n : n - 1;
    // A solid pen copying its colour where nothing but a rectangle clips it: each pixel
    // walked is set where it lies, in any order and however often the lines meet.
    if (!dashed && WithOneWordWriter(dc, pen.word, pen.rop, [&](SpanWriter &w) {
            for (size_t s = 0; s < segments; s++) {
                const StrokePoint a = pts[s], b = pts[s + 1 < n ? s + 1 : 0];  // no division per segment
                if (std::llabs(b.x - a.x) <= 1 && std::llabs(b.y - a.y) <= 1) {
                    // One step of a curve's pixel chain (or none): its only pixel is the start.
                    if (a.x != b.x || a.y != b.y) w.point(a.x, a.y);
                    continue;
                }
                LinePixels line(a, b);
                int64_t first, last;
                line.visible(box.left, box.top, box.right, box.bottom, first, last);
                line.walk(first, last, [&](int64_t, int64_t x, int64_t y) { w.put(x, y); });
            }
        }))
        return;
    Painter painter(dc, pen, track);
    int64_t phase = 0;
    for (size_t s = 0; s < segments; s++) {
        StrokePoint a = pts[s], b = pts[s + 1 < n ? s + 1 : 0];
        LinePixels line(a, b);
        int64_t count = line.count();
        if (count == 0) continue;
        bool chain = count == 1;
        int64_t first, last;
        line.visible(box.left, box.top, box.right, box.bottom, first, last);
        line.walk(first, last, [&](int64_t i, int64_t x, int64_t y) {
            bool on = !dashed || dashes.on(phase + i);
            if (on || gaps) painter.plot(x, y, on, chain);
        });
        phase = dashed ? (phase + count) % dashes.period : 0;
    }
}

}  // namespace zefx::gdi
