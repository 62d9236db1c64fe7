// Row spans collected from many overlapping pieces and turned into one region at the end, so
// that an outline of thousands of pieces costs one sort and one region build, not thousands
// of region unions.
#pragma once

#include "gdi/objects.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zefx::gdi {

class RowSpans {
public:
    // Rows [top, bottom) will take every span: a span that overlaps or touches the one added
    // last to its row then widens that one instead of adding another, which keeps the
    // overlapping pieces of an outline to a few spans a row.
    void expectRows(int64_t top, int64_t bottom);

    // Columns [x0, x1) of row y; the caller keeps y below INT32_MAX.
    void add(int32_t y, int32_t x0, int32_t x1) {
        if (x0 >= x1) return;
        if (!lastOfRow_.empty()) {
            uint32_t &last = lastOfRow_[static_cast<size_t>(int64_t{y} - firstRow_)];
            if (last != kNone) {
                Span &s = spans_[last];
                if (x0 <= s.x1 && s.x0 <= x1) {
                    s.x0 = std::min(s.x0, x0);
                    s.x1 = std::max(s.x1, x1);
                    return;
                }
            }
            last = static_cast<uint32_t>(spans_.size());
        }
        spans_.push_back({y, x0, x1});
        if (spans_.size() >= kCompactAt && spans_.size() >= 2 * compacted_) compact();
    }
    // The union of every span added, as a region. False when the region cannot be allocated.
    bool build(Rgn &out);

private:
    struct Span {
        int32_t y, x0, x1;
    };

    // Puts the spans in row order, each row's spans left to right.
    void sort();
    // Sorts and merges overlapping or touching spans of each row, which bounds the memory a
    // long outline of overlapping pieces needs by the size of its result.
    void compact();

    static constexpr size_t kCompactAt = size_t{1} << 20;
    static constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> lastOfRow_;  // per expected row: the span added to it last
    int64_t firstRow_ = 0;
    std::vector<Span> spans_;
    size_t compacted_ = 0;
};

}  // namespace zefx::gdi
