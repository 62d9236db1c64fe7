// Building a region from the inside runs of rows: rows with the same runs are joined into
// one band, so a shape costs one rectangle per change of outline rather than one per row.
// The display services build the region of a record's pixels and of a scaled mask this way.
#pragma once

#include "core/scoped.h"

#include <zefx/kernel.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zefx::kernel {

// A region that grows by rectangles, and the scratch region each rectangle passes through.
class RegionBuilder {
public:
    bool Make() {
        region_.Reset(CreateRectRgn(0, 0, 0, 0));
        if (!region_) return false;
        piece_.Reset(CreateRectRgn(0, 0, 0, 0));
        return static_cast<bool>(piece_);
    }
    bool Add(const RECT &r) {
        SetRectRgn(piece_.get(), r.left, r.top, r.right, r.bottom);
        return CombineRgn(region_.get(), region_.get(), piece_.get(), RGN_OR) != ERROR;
    }
    // The region built, the caller's to delete from now on.
    HRGN Take() {
        piece_.Reset();
        return region_.Release();
    }

private:
    OwnedRegion region_, piece_;
};

// Walks `rows` rows: runsOf(j, runs) writes the [start, end) pairs of row j and returns how
// many; topOf(j) is the top edge of row j and `bottom` the bottom edge of the last row.
// Each band of equal rows is handed to addBand(runs, count, top, bottom), which answers
// false when it fails; so does this, then. The two run lists must each hold the most runs
// a row can have.
template <typename Run, typename RunsOf, typename TopOf, typename AddBand>
bool JoinRowsIntoBands(uint32_t rows, Run *bandRuns, Run *rowRuns, RunsOf runsOf, TopOf topOf, int64_t bottom,
                       AddBand addBand) {
    uint32_t bandCount = 0;
    int64_t bandTop = 0;
    for (uint32_t j = 0; j < rows; ++j) {
        const uint32_t n = runsOf(j, rowRuns);
        if (j > 0 && n == bandCount && std::equal(rowRuns, rowRuns + 2 * n, bandRuns)) continue;
        if (j > 0 && !addBand(bandRuns, bandCount, bandTop, topOf(j))) return false;
        std::swap(bandRuns, rowRuns);
        bandCount = n;
        bandTop = topOf(j);
    }
    return rows == 0 || addBand(bandRuns, bandCount, bandTop, bottom);
}

}  // namespace zefx::kernel
