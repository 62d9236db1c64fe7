#include "gdi/engine/widestroke_spans.h"

#include <algorithm>

namespace zefx::gdi {

void RowSpans::expectRows(int64_t top, int64_t bottom) {
    // The table costs four bytes a row: worth it only while spans outnumber rows.
    if (!spans_.empty() || bottom <= top || bottom - top > (int64_t{1} << 24)) return;
    firstRow_ = top;
    lastOfRow_.assign(static_cast<size_t>(bottom - top), kNone);
}

void RowSpans::sort() {
    if (spans_.empty()) return;
    int64_t top = spans_[0].y, bottom = spans_[0].y;
    for (const Span &s : spans_) top = std::min<int64_t>(top, s.y), bottom = std::max<int64_t>(bottom, s.y);
    const int64_t rows = bottom - top + 1;
    auto byColumn = [](const Span &a, const Span &b) { return a.x0 < b.x0; };
    if (rows > 2 * static_cast<int64_t>(spans_.size()) + 1024) {
        // Few spans spread over many rows: a plain sort is cheaper than a table of rows.
        std::sort(spans_.begin(), spans_.end(),
                  [](const Span &a, const Span &b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
        return;
    }
    // Pieces along an outline give many spans to each of a few rows: place them row by row,
    // then order each row's few spans.
    std::vector<uint32_t> start(static_cast<size_t>(rows) + 1, 0);
    for (const Span &s : spans_) start[static_cast<size_t>(s.y - top) + 1]++;
    for (size_t r = 1; r < start.size(); r++) start[r] += start[r - 1];
    std::vector<Span> sorted(spans_.size());
    std::vector<uint32_t> next(start.begin(), start.end() - 1);
    for (const Span &s : spans_) sorted[next[static_cast<size_t>(s.y - top)]++] = s;
    for (size_t r = 0; r + 1 < start.size(); r++)
        if (start[r + 1] - start[r] > 1) std::sort(sorted.begin() + start[r], sorted.begin() + start[r + 1], byColumn);
    spans_.swap(sorted);
}

void RowSpans::compact() {
    sort();
    size_t kept = 0;
    for (const Span &s : spans_) {
        if (kept > 0) {
            Span &last = spans_[kept - 1];
            if (last.y == s.y && s.x0 <= last.x1) {
                last.x1 = std::max(last.x1, s.x1);
                continue;
            }
        }
        spans_[kept++] = s;
    }
    spans_.resize(kept);
    compacted_ = kept;
    if (!lastOfRow_.empty()) {
        std::fill(lastOfRow_.begin(), lastOfRow_.end(), kNone);
        for (size_t k = 0; k < spans_.size(); k++) lastOfRow_[static_cast<size_t>(spans_[k].y - firstRow_)] = static_cast<uint32_t>(k);
    }
}

bool RowSpans::build(Rgn &out) {
    compact();
    // Consecutive rows with the same spans become one band of boxes.
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(spans_.size());
    size_t bandStart = 0;  // first box of the band being extended
    size_t i = 0;
    while (i < spans_.size()) {
        const int32_t y = spans_[i].y;
        size_t end = i;
        while (end < spans_.size() && spans_[end].y == y) end++;
        const size_t count = end - i;
        bool extends = bandStart < boxes.size() && boxes.size() - bandStart == count && boxes[bandStart].y2 == y;
        for (size_t k = 0; extends && k < count; k++)
            extends = boxes[bandStart + k].x1 == spans_[i + k].x0 && boxes[bandStart + k].x2 == spans_[i + k].x1;
        if (extends) {
            for (size_t k = 0; k < count; k++) boxes[bandStart + k].y2 = y + 1;
        } else {
            bandStart = boxes.size();
            for (size_t k = 0; k < count; k++) boxes.push_back({spans_[i + k].x0, y, spans_[i + k].x1, y + 1});
        }
        i = end;
    }
    spans_.clear();
    spans_.shrink_to_fit();
    lastOfRow_.clear();
    lastOfRow_.shrink_to_fit();
    compacted_ = 0;
    pixman_region32_fini(out.get());
    if (!pixman_region32_init_rects(out.get(), boxes.data(), static_cast<int>(boxes.size()))) {
        pixman_region32_init(out.get());
        return false;
    }
    return true;
}

}  // namespace zefx::gdi
