// The band sweep behind CombineRegions and IntersectWithBox. A region is a list of boxes in
// bands (rows of equal top and bottom, sorted by top, boxes in a band sorted by left). The
// sweep walks both lists once, cutting each pair of bands to the rows they share, and writes
// the result where the region will keep it. To give pixman's exact boxes (which are
// observable through the region calls) it follows the same rules: a band is folded into the
// band just above only when it has as many boxes, touches it and repeats its columns; what
// is left of one region past the end of the other is taken as it is; the cases pixman answers
// without a sweep (an empty source, disjoint extents, a rectangle holding the other source)
// are left to pixman. What makes it cheaper is doing the same work without its per-box
// checks and calls through pointers, into storage sized once.
#include "gdi/engine/region_ops.h"

#include "gdi/engine/reference_paths.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace zefx::gdi {

namespace {

using Box = pixman_box32_t;

enum class Op { And, Or, Diff };

// The boxes being written: a region's storage (a header with the boxes after it, from
// malloc, which pixman frees), grown by doubling.
class BoxSink {
public:
    explicit BoxSink(size_t capacity) { reserve(std::max<size_t>(capacity, 8)); }
    ~BoxSink() { std::free(data_); }
    BoxSink(const BoxSink &) = delete;
    BoxSink &operator=(const BoxSink &) = delete;

    bool ok() const { return !failed_; }
    size_t size() const { return size_; }
    Box *boxes() { return boxes_; }

    void push(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (size_ == capacity_ && !reserve(capacity_ * 2)) return;
        boxes_[size_++] = Box{x1, y1, x2, y2};
    }
    void append(const Box *from, const Box *to) {
        const size_t n = static_cast<size_t>(to - from);
        if (size_ + n > capacity_ && !reserve(std::max(capacity_ * 2, size_ + n))) return;
        std::copy(from, to, boxes_ + size_);
        size_ += n;
    }

    // Room for `extra` more boxes, written through end() and kept by grow().
    bool room(size_t extra) { return size_ + extra <= capacity_ || reserve(std::max(capacity_ * 2, size_ + extra)); }
    Box *end() { return boxes_ + size_; }
    void grow(size_t n) { size_ += n; }

    // Folds the band starting at `current` (the last one written) into the one starting at
    // `previous` when it has as many boxes, starts where that one ends and repeats its
    // columns. Returns where the last band now starts.
    size_t coalesce(size_t previous, size_t current) {
        const size_t n = current - previous;
        if (n == 0 || n != size_ - current) return current;
        const Box *above = boxes_ + previous, *below = boxes_ + current;
        if (above[0].y2 != below[0].y1) return current;
        for (size_t i = 0; i < n; i++)
            if (above[i].x1 != below[i].x1 || above[i].x2 != below[i].x2) return current;
        const int32_t bottom = below[0].y2;
        for (size_t i = 0; i < n; i++) boxes_[previous + i].y2 = bottom;
        size_ = current;
        return previous;
    }

    // Hands the boxes to `out` (a fresh region) with the given extents; none is an empty
    // region, one a rectangle, as pixman keeps them.
    void finish(Rgn &out, const Box &extents) {
        pixman_region32_fini(out.get());
        if (size_ == 0) {
            pixman_region32_init(out.get());
            return;
        }
        pixman_region32_t *r = out.get();
        if (size_ == 1) {
            r->extents = extents;
            r->data = nullptr;
            return;
        }
        data_->size = static_cast<long>(capacity_);
        data_->numRects = static_cast<long>(size_);
        r->extents = extents;
        r->data = data_;
        data_ = nullptr;
    }

    // The tight extents of the boxes written: the first band's top, the last one's bottom.
    Box tightExtents() const {
        if (size_ == 0) return Box{0, 0, 0, 0};
        Box e{boxes_[0].x1, boxes_[0].y1, boxes_[size_ - 1].x2, boxes_[size_ - 1].y2};
        for (size_t i = 0; i < size_; i++) {
            e.x1 = std::min(e.x1, boxes_[i].x1);
            e.x2 = std::max(e.x2, boxes_[i].x2);
        }
        return e;
    }

private:
    bool reserve(size_t capacity) {
        if (failed_) return false;
        auto *grown = static_cast<pixman_region32_data_t *>(
            std::realloc(data_, sizeof(pixman_region32_data_t) + capacity * sizeof(Box)));
        if (!grown) {
            std::free(data_);
            data_ = nullptr;
            boxes_ = nullptr;
            size_ = capacity_ = 0;
            failed_ = true;
            return false;
        }
        data_ = grown;
        boxes_ = reinterpret_cast<Box *>(data_ + 1);
        capacity_ = capacity;
        return true;
    }

    pixman_region32_data_t *data_ = nullptr;
    Box *boxes_ = nullptr;
    size_t size_ = 0, capacity_ = 0;
    bool failed_ = false;  // out of memory once: nothing more is written
};

const Box *BandEnd(const Box *r, const Box *end) {
    const int32_t top = r->y1;
    for (++r; r != end && r->y1 == top; ++r) {
    }
    return r;
}

void AppendBandRows(BoxSink &out, const Box *r, const Box *end, int32_t top, int32_t bottom) {
    for (; r != end; ++r) out.push(r->x1, top, r->x2, bottom);
}

// The rows [top, bottom) of two bands that both cover them.
void AndBands(BoxSink &out, const Box *r1, const Box *e1, const Box *r2, const Box *e2, int32_t top, int32_t bottom) {
    do {
        const int32_t x1 = std::max(r1->x1, r2->x1), x2 = std::min(r1->x2, r2->x2);
        if (x1 < x2) out.push(x1, top, x2, bottom);
        if (r1->x2 == x2) ++r1;
        if (r2->x2 == x2) ++r2;
    } while (r1 != e1 && r2 != e2);
}

void OrBands(BoxSink &out, const Box *r1, const Box *e1, const Box *r2, const Box *e2, int32_t top, int32_t bottom) {
    int32_t x1, x2;  // the span being gathered
    auto take = [&](const Box *&r) {
        if (r->x1 <= x2) {
            x2 = std::max(x2, r->x2);
        } else {
            out.push(x1, top, x2, bottom);
            x1 = r->x1;
            x2 = r->x2;
        }
        ++r;
    };
    const Box *&first = r1->x1 < r2->x1 ? r1 : r2;
    x1 = first->x1;
    x2 = first->x2;
    ++first;
    while (r1 != e1 && r2 != e2) take(r1->x1 < r2->x1 ? r1 : r2);
    while (r1 != e1) take(r1);
    while (r2 != e2) take(r2);
    out.push(x1, top, x2, bottom);
}

void DiffBands(BoxSink &out, const Box *r1, const Box *e1, const Box *r2, const Box *e2, int32_t top, int32_t bottom) {
    int32_t x1 = r1->x1;  // the leftmost column of the minuend not yet decided
    auto nextMinuend = [&] {
        if (++r1 != e1) x1 = r1->x1;
    };
    do {
        if (r2->x2 <= x1) {
            ++r2;  // the subtrahend lies wholly to the left
        } else if (r2->x1 <= x1) {
            x1 = r2->x2;  // it covers the minuend's left part
            if (x1 >= r1->x2) nextMinuend();
            else ++r2;
        } else if (r2->x1 < r1->x2) {
            out.push(x1, top, r2->x1, bottom);  // the part left of it stays
            x1 = r2->x2;
            if (x1 >= r1->x2) nextMinuend();
            else ++r2;
        } else {
            if (r1->x2 > x1) out.push(x1, top, r1->x2, bottom);
            nextMinuend();
        }
    } while (r1 != e1 && r2 != e2);
    while (r1 != e1) {
        out.push(x1, top, r1->x2, bottom);
        nextMinuend();
    }
}

template <Op op>
void OverlapBands(BoxSink &out, const Box *r1, const Box *e1, const Box *r2, const Box *e2, int32_t top,
                  int32_t bottom) {
    if constexpr (op == Op::And) AndBands(out, r1, e1, r2, e2, top, bottom);
    else if constexpr (op == Op::Or) OrBands(out, r1, e1, r2, e2, top, bottom);
    else DiffBands(out, r1, e1, r2, e2, top, bottom);
}

const Box *BoxesOf(const Rgn &rgn, int &count) { return pixman_region32_rectangles(rgn.mut(), &count); }

// The sweep over two regions neither of which is empty. Returns false when out of memory.
template <Op op>
bool Sweep(const Rgn &a, const Rgn &b, Rgn &out) {
    constexpr bool keepOnlyA = op != Op::And;  // rows of a that b does not reach stay
    constexpr bool keepOnlyB = op == Op::Or;
    int n1 = 0, n2 = 0;
    const Box *r1 = BoxesOf(a, n1), *r2 = BoxesOf(b, n2);
    const Box *end1 = r1 + n1, *end2 = r2 + n2;
    BoxSink sink(2 * static_cast<size_t>(std::max(n1, n2)));
    if (!sink.ok()) return false;
    int32_t ybot = std::min(r1->y1, r2->y1);
    size_t previous = 0;
    // The rows of one region's band above where the other's band starts, when the operation
    // keeps what only that region covers.
    auto appendAlone = [&](const Box *band, const Box *bandEnd, int32_t otherTop) {
        const int32_t top = std::max(band->y1, ybot), bottom = std::min(band->y2, otherTop);
        if (top == bottom) return;
        const size_t current = sink.size();
        AppendBandRows(sink, band, bandEnd, top, bottom);
        previous = sink.coalesce(previous, current);
    };
    do {
        const Box *e1 = BandEnd(r1, end1), *e2 = BandEnd(r2, end2);
        const int32_t y1a = r1->y1, y1b = r2->y1;
        if (y1a < y1b && keepOnlyA) appendAlone(r1, e1, y1b);
        if (y1b < y1a && keepOnlyB) appendAlone(r2, e2, y1a);
        const int32_t ytop = std::max(y1a, y1b);
        ybot = std::min(r1->y2, r2->y2);
        if (ybot > ytop) {
            const size_t current = sink.size();
            OverlapBands<op>(sink, r1, e1, r2, e2, ytop, ybot);
            previous = sink.coalesce(previous, current);
        }
        if (r1->y2 == ybot) r1 = e1;
        if (r2->y2 == ybot) r2 = e2;
    } while (r1 != end1 && r2 != end2);
    // What is left of one region: its first band may fold into the last one written; the rest
    // is taken as it is.
    auto appendRest = [&](const Box *r, const Box *end) {
        const Box *e = BandEnd(r, end);
        const size_t current = sink.size();
        AppendBandRows(sink, r, e, std::max(r->y1, ybot), r->y2);
        previous = sink.coalesce(previous, current);
        sink.append(e, end);
    };
    if (r1 != end1 && keepOnlyA) appendRest(r1, end1);
    else if (r2 != end2 && keepOnlyB) appendRest(r2, end2);
    if (!sink.ok()) return false;
    Box extents;
    if constexpr (op == Op::Or) {
        const Box &ea = a.get()->extents, &eb = b.get()->extents;
        extents = Box{std::min(ea.x1, eb.x1), std::min(ea.y1, eb.y1), std::max(ea.x2, eb.x2), std::max(ea.y2, eb.y2)};
    } else {
        extents = sink.tightExtents();
    }
    if (sink.size() == 1 && op != Op::Or) extents = sink.boxes()[0];
    sink.finish(out, extents);
    return true;
}

bool Empty(const Rgn &r) { return r.get()->data && r.get()->data->numRects == 0; }
bool IsRect(const Rgn &r) { return r.get()->data == nullptr; }
bool Overlap(const Box &a, const Box &b) { return a.x2 > b.x1 && a.x1 < b.x2 && a.y2 > b.y1 && a.y1 < b.y2; }
bool Holds(const Box &outer, const Box &inner) {
    return outer.x1 <= inner.x1 && outer.x2 >= inner.x2 && outer.y1 <= inner.y1 && outer.y2 >= inner.y2;
}

// Whether every band holds one box, as for ellipses and the shapes they cut from each other.
bool OneBoxABand(const Box *r, int n) {
    bool one = true;
    for (int i = 1; i < n; i++) one &= r[i].y1 != r[i - 1].y1;
    return one;
}

// The difference of two regions of one box a band: the same bands, in the same order and
// folded the same way, as the general sweep, with each band's cut worked out directly (what
// lies left and right of the subtrahend's span) and the band above kept in registers, so
// that deciding whether to fold is one test: the branches the general sweep takes on every
// box are what bound it on shapes of thousands of short bands.
bool DiffOneBoxBands(const Box *r1, const Box *end1, const Box *r2, const Box *end2, Rgn &out) {
    BoxSink sink(static_cast<size_t>(2 * std::max(end1 - r1, end2 - r2)));
    if (!sink.ok()) return false;
    // The last band written: where it starts, its boxes (none after an empty band, which
    // nothing folds into) and its bottom.
    size_t above = 0, aboveCount = 0;
    int32_t aboveBottom = 0, aboveL0 = 0, aboveR0 = 0, aboveL1 = 0, aboveR1 = 0;
    // Writes the rows [top, bottom) of the minuend `m` less the span [cutL, cutR).
    auto emit = [&](const Box &m, int32_t cutL, int32_t cutR, int32_t top, int32_t bottom) {
        if (!sink.room(2)) return;
        const int32_t leftEnd = std::min(m.x2, cutL), rightStart = std::max(m.x1, cutR);
        const bool hasLeft = m.x1 < leftEnd, hasRight = rightStart < m.x2;
        const size_t count = size_t{hasLeft} + size_t{hasRight};
        // The first box is the left part when there is one, else the right part.
        const int32_t l0 = hasLeft ? m.x1 : rightStart, r0 = hasLeft ? leftEnd : m.x2;
        const bool folds = (count == aboveCount) & (count != 0) & (aboveBottom == top) & (l0 == aboveL0) &
                           (r0 == aboveR0) & ((count < 2) | ((rightStart == aboveL1) & (m.x2 == aboveR1)));
        if (folds) {
            Box *b = sink.boxes() + above;
            for (size_t i = 0; i < count; i++) b[i].y2 = bottom;
            aboveBottom = bottom;
            return;
        }
        Box *w = sink.end();
        w[0] = Box{l0, top, r0, bottom};
        w[1] = Box{rightStart, top, m.x2, bottom};
        above = sink.size();
        sink.grow(count);
        aboveCount = count;
        aboveBottom = bottom;
        aboveL0 = l0, aboveR0 = r0, aboveL1 = rightStart, aboveR1 = m.x2;
    };
    // A subtrahend span that cuts nothing.
    constexpr int32_t kNoCut = INT32_MIN;
    int32_t ybot = std::min(r1->y1, r2->y1);
    do {
        int32_t ytop;
        if (r1->y1 < r2->y1) {
            const int32_t top = std::max(r1->y1, ybot), bottom = std::min(r1->y2, r2->y1);
            if (top != bottom) emit(*r1, kNoCut, kNoCut, top, bottom);
            ytop = r2->y1;
        } else {
            ytop = r1->y1;
        }
        ybot = std::min(r1->y2, r2->y2);
        if (ybot > ytop) emit(*r1, r2->x1, r2->x2, ytop, ybot);
        const bool endOfMinuend = r1->y2 == ybot, endOfSubtrahend = r2->y2 == ybot;
        r1 += endOfMinuend;
        r2 += endOfSubtrahend;
    } while (r1 != end1 && r2 != end2);
    if (r1 != end1) {
        emit(*r1, kNoCut, kNoCut, std::max(r1->y1, ybot), r1->y2);
        sink.append(r1 + 1, end1);
    }
    if (!sink.ok()) return false;
    const Box extents = sink.size() == 1 ? sink.boxes()[0] : sink.tightExtents();
    sink.finish(out, extents);
    return true;
}

// The cases pixman settles without sweeping (copies, a rectangle, nothing): left to it.
template <Op op>
bool SettledWithoutSweep(const Rgn &a, const Rgn &b) {
    const Box &ea = a.get()->extents, &eb = b.get()->extents;
    if (&a == &b) return true;
    if constexpr (op == Op::And)
        return Empty(a) || Empty(b) || !Overlap(ea, eb) || (IsRect(a) && IsRect(b)) || (IsRect(b) && Holds(eb, ea)) ||
               (IsRect(a) && Holds(ea, eb));
    else if constexpr (op == Op::Or)
        return Empty(a) || Empty(b) || (IsRect(a) && Holds(ea, eb)) || (IsRect(b) && Holds(eb, ea));
    else
        return Empty(a) || Empty(b) || !Overlap(ea, eb);
}

template <Op op>
void Apply(const Rgn &a, const Rgn &b, Rgn &out) {
    if (!ReferencePaths() && !SettledWithoutSweep<op>(a, b)) {
        if constexpr (op == Op::And) {
            // A rectangle and a shape: only the shape's bands crossing the rectangle are read.
            if (IsRect(a)) return IntersectWithBox(b, a.get()->extents, out);
            if (IsRect(b)) return IntersectWithBox(a, b.get()->extents, out);
        }
        if constexpr (op == Op::Diff) {
            int n1 = 0, n2 = 0;
            const Box *r1 = BoxesOf(a, n1), *r2 = BoxesOf(b, n2);
            if (OneBoxABand(r1, n1) && OneBoxABand(r2, n2) && DiffOneBoxBands(r1, r1 + n1, r2, r2 + n2, out)) return;
        }
        if (Sweep<op>(a, b, out)) return;
    }
    pixman_region32_t *r = out.get(), *ra = a.mut(), *rb = b.mut();
    if constexpr (op == Op::And) pixman_region32_intersect(r, ra, rb);
    else if constexpr (op == Op::Or) pixman_region32_union(r, ra, rb);
    else pixman_region32_subtract(r, ra, rb);
}

}  // namespace

void CombineRegions(const Rgn &a, const Rgn &b, int mode, Rgn &out) {
    switch (mode) {
    case RGN_AND: Apply<Op::And>(a, b, out); break;
    case RGN_OR: Apply<Op::Or>(a, b, out); break;
    case RGN_DIFF: Apply<Op::Diff>(a, b, out); break;
    default: {  // RGN_XOR, as the union of the two differences
        Rgn onlyA, onlyB;
        Apply<Op::Diff>(a, b, onlyA);
        Apply<Op::Diff>(b, a, onlyB);
        Apply<Op::Or>(onlyA, onlyB, out);
        break;
    }
    }
}

void IntersectWithBox(const Rgn &rgn, const pixman_box32_t &box, Rgn &out) {
    const Box &e = rgn.get()->extents;
    const bool emptyBox = box.x1 >= box.x2 || box.y1 >= box.y2;
    if (emptyBox || Empty(rgn) || !Overlap(e, box) || IsRect(rgn) || ReferencePaths()) {
        Rgn clip(RECT{box.x1, box.y1, box.x2, box.y2});
        pixman_region32_fini(out.get());
        pixman_region32_init(out.get());
        pixman_region32_intersect(out.get(), clip.get(), rgn.mut());
        return;
    }
    if (Holds(box, e)) {
        out = rgn;
        return;
    }
    int n = 0;
    const Box *boxes = BoxesOf(rgn, n), *end = boxes + n;
    // The first box reaching below the box's top: bottoms never fall along the list.
    const Box *r = std::upper_bound(boxes, end, box.y1, [](int32_t y, const Box &b) { return y < b.y2; });
    BoxSink sink(static_cast<size_t>(std::min<int64_t>(end - r, int64_t{2} * (int64_t{box.y2} - box.y1) + 2)));
    size_t previous = 0;
    while (sink.ok() && r != end && r->y1 < box.y2) {
        const Box *e1 = BandEnd(r, end);
        const int32_t top = std::max(r->y1, box.y1), bottom = std::min(r->y2, box.y2);
        const size_t current = sink.size();
        for (; r != e1; ++r) {
            const int32_t x1 = std::max(r->x1, box.x1), x2 = std::min(r->x2, box.x2);
            if (x1 < x2) sink.push(x1, top, x2, bottom);
        }
        previous = sink.coalesce(previous, current);
    }
    if (!sink.ok()) {  // out of memory: pixman's own way
        Rgn clip(RECT{box.x1, box.y1, box.x2, box.y2});
        pixman_region32_fini(out.get());
        pixman_region32_init(out.get());
        pixman_region32_intersect(out.get(), clip.get(), rgn.mut());
        return;
    }
    const Box extents = sink.size() == 1 ? sink.boxes()[0] : sink.tightExtents();
    sink.finish(out, extents);
}

}  // namespace zefx::gdi
