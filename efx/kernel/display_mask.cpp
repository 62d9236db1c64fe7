// The mask of a bitmap record scaled onto a destination rectangle: the source pixels the
// destination takes along each axis are listed first, then the mask is tested once at each
// of them and the inside runs are joined into bands of destination rows.
#include "kernel/display_mask.h"

#include "core/wide_div.h"
#include "kernel/bands.h"
#include "kernel/memory_block.h"

#include <algorithm>

namespace zefx::kernel {
namespace {

// One axis of the scaled mask. Destination pixel i (counted from the destination edge)
// takes the source pixel under its centre, start + floor((2i + 1) sLen / (2 dLen)); so
// source pixel start + k is taken by the destination pixels from First(k) up to First(k + 1).
struct MaskAxis {
    int64_t start, sLen, dLen;
    int64_t Under(int64_t i) const { return MulAddDiv(2 * i + 1, sLen, 0, 2 * dLen).quotient; }
    int64_t First(int64_t k) const {
        const WideQuotient q = MulAddDiv(2 * k, dLen, -sLen, 2 * sLen);
        return q.remainder > 0 ? q.quotient + 1 : q.quotient;  // rounded up; the divisor is positive
    }
};

// The source pixels that the destination pixels [lo, hi) of one axis take, each with the
// destination pixels that take it; source pixels no destination pixel takes are left out,
// so the kept spans follow one another without a gap.
struct Samples {
    MemoryBlock source, from, to;  // int64_t each
    uint32_t count = 0;
    bool Make(const MaskAxis &axis, int64_t lo, int64_t hi) {
        const int64_t kLo = axis.Under(lo), kHi = axis.Under(hi - 1) + 1;
        // The kept source pixels lie in the visible source, which lies in the record, so
        // there are never more than the record is wide or high, plus the edges.
        if (kHi - kLo > int64_t{INT32_MAX}) return false;
        const auto n = static_cast<uint32_t>(kHi - kLo);
        if (!source.Allocate<int64_t>(n) || !from.Allocate<int64_t>(n) || !to.Allocate<int64_t>(n)) return false;
        for (int64_t k = kLo; k < kHi; ++k) {
            const int64_t a = std::max(axis.First(k), lo), b = std::min(axis.First(k + 1), hi);
            if (a >= b) continue;
            Source()[count] = axis.start + k;
            From()[count] = a;
            To()[count] = b;
            ++count;
        }
        return true;
    }
    int64_t *Source() const { return source.As<int64_t>(); }
    int64_t *From() const { return from.As<int64_t>(); }
    int64_t *To() const { return to.As<int64_t>(); }
};

bool InMask(HRGN hMask, const RECT &box, int64_t x, int64_t y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom &&
           PtInRegion(hMask, static_cast<int>(x), static_cast<int>(y));
}

}  // namespace

int32_t MaskOnto(HRGN hMask, const Mapping &m, HRGN *phRgn) {
    const MaskAxis xAxis{m.src.left, m.src.Width(), m.dst.Width()};
    const MaskAxis yAxis{m.src.top, m.src.Height(), m.dst.Height()};
    Samples cols, rows;
    if (!cols.Make(xAxis, m.area.left - m.dst.left, m.area.right - m.dst.left) ||
        !rows.Make(yAxis, m.area.top - m.dst.top, m.area.bottom - m.dst.top)) {
        return EFX_ERR_RESOURCE;
    }
    RECT box{};
    if (GetRgnBox(hMask, &box) == ERROR) return EFX_ERR_PARAMETER;  // a mask deleted behind the record
    // Two run lists, the band's and the row's, in destination columns; a row has at most
    // (count + 1) / 2 runs.
    const uint32_t pairs = cols.count / 2 + 1;
    MemoryBlock band, row;
    if (!band.Allocate<int64_t>(pairs * 2u) || !row.Allocate<int64_t>(pairs * 2u)) return EFX_ERR_RESOURCE;
    RegionBuilder region;
    if (!region.Make()) return EFX_ERR_RESOURCE;
    auto runsOf = [&](uint32_t j, int64_t *runs) {
        const int64_t y = rows.Source()[j];
        uint32_t n = 0;
        for (uint32_t i = 0; i < cols.count;) {
            while (i < cols.count && !InMask(hMask, box, cols.Source()[i], y)) ++i;
            if (i == cols.count) break;
            runs[2 * n] = cols.From()[i];
            while (i < cols.count && InMask(hMask, box, cols.Source()[i], y)) ++i;
            runs[2 * n + 1] = cols.To()[i - 1];
            ++n;
        }
        return n;
    };
    auto addBand = [&](const int64_t *runs, uint32_t n, int64_t top, int64_t bottom) {
        for (uint32_t i = 0; i < n; ++i) {
            const Box piece{m.dst.left + runs[2 * i], m.dst.top + top, m.dst.left + runs[2 * i + 1], m.dst.top + bottom};
            if (!region.Add(ToRect(piece))) return false;
        }
        return true;
    };
    const bool ok = JoinRowsIntoBands(
        rows.count, band.As<int64_t>(), row.As<int64_t>(), runsOf, [&](uint32_t j) { return rows.From()[j]; },
        rows.count > 0 ? rows.To()[rows.count - 1] : 0, addBand);
    if (!ok) return EFX_ERR_RESOURCE;
    *phRgn = region.Take();
    return EFX_SUCCESS;
}

}  // namespace zefx::kernel
