// Dissolves, codes 12000 to 12009: the area cut into square blocks of nStep (or, for 12004,
// into strips one block wide) revealed in the scattered but fixed order of the LFSR
// generator. The members differ in what one value of the order stands for: a block of the
// whole grid, the next block of a row or column, a whole strip, or a block of one band.
#include "effects/dispatch.h"
#include "effects/lfsr.h"
#include "effects/walks.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <algorithm>
#include <cstdint>

namespace {

// Reports and waits. Without a callback the reports are left out and the waits stay.
class DissolvePace {
public:
    explicit DissolvePace(uint32_t nDelay) : nDelay_(nDelay) {}
    bool Start(int64_t nSteps) {
        nResult_ = EfxProgressStart(&progress_, EfxStepCount(nSteps));
        return nResult_ == EFX_SUCCESS;
    }
    // Counts beyond 32 bits are clamped; the steps past the count report nothing, so the
    // percent never passes 100.
    bool Report() {
        if (nTaken_ < progress_.nSteps) {
            nTaken_++;
            nResult_ = EfxProgressStep(&progress_);
        }
        return nResult_ == EFX_SUCCESS;
    }
    void Wait() const { EfxDelay(nDelay_); }
    int32_t Result() const { return nResult_; }

private:
    EfxProgress progress_{};
    uint32_t nDelay_;
    uint32_t nTaken_ = 0;
    int32_t nResult_ = EFX_SUCCESS;
};

// One block at area offsets, the same on both surfaces. Every block lies inside the area,
// which the entry keeps below the 32-bit limits, so the sums fit.
void CopyBlock(const EfxContext &c, int64_t x, int64_t y, int64_t w, int64_t h) {
    if (w <= 0 || h <= 0) return;
    BitBlt(c.hdcDst, static_cast<int32_t>(c.nDstX + x), static_cast<int32_t>(c.nDstY + y), static_cast<int32_t>(w),
           static_cast<int32_t>(h), c.hdcSrc, static_cast<int32_t>(c.nSrcX + x), static_cast<int32_t>(c.nSrcY + y),
           c.dwRop);
}

// Units 0 .. nUnits - 1 in the generator's order: 1 .. nUnits - 1 as the register yields
// them, then unit 0 as the closing unit. pfnReveal(unit, bClosing) returns false to stop.
// A count beyond one register's reach (only areas of more than 2^32 blocks) is taken in
// runs of 2^32 units, each in its own order and closed by its first unit, so every unit
// still comes exactly once; smaller counts are one run.
template <class F>
bool DissolveOrder(uint64_t nUnits, F &&pfnReveal) {
    for (uint64_t base = 0; base < nUnits; base += kEfxLfsrMaxUnits) {
        const uint64_t n = std::min(kEfxLfsrMaxUnits, nUnits - base);
        if (!EfxLfsrWalk(n, [&](uint32_t v) { return pfnReveal(base + v, false); })) return false;
        if (!pfnReveal(base, true)) return false;
    }
    return true;
}

// The block grid of the whole area.
struct Grid {
    int64_t W, H, S, cols, rows;
    explicit Grid(const EfxContext &c)
        : W(c.nWidth), H(c.nHeight), S(c.nStep), cols(EfxCeilDiv(W, S)), rows(EfxCeilDiv(H, S)) {}
};

// The line counters of 12000 to 12003: one zero-filled 32-bit counter per row or column
// from the kernel's memory, released when the routine returns on any path.
class LineCounters {
public:
    explicit LineCounters(int64_t nLines) {
        const uint64_t bytes = static_cast<uint64_t>(nLines) * 4u;  // nLines < 2^31: no wrap
        if (bytes <= UINT32_MAX) p_ = static_cast<uint32_t *>(Z_KrnAllocMemory(static_cast<uint32_t>(bytes), KRN_MEM_ZEROED));
    }
    ~LineCounters() { Z_KrnFreeMemory(p_); }
    LineCounters(const LineCounters &) = delete;
    LineCounters &operator=(const LineCounters &) = delete;
    uint32_t *Get() const { return p_; }

private:
    uint32_t *p_ = nullptr;
};

// 12000 to 12003: each value names a line (a row for bRows, a column otherwise) and
// reveals that line's next block, counted from the far edge (right or bottom) when
// bFromFar, so that the narrow block of the line lands at the near edge and comes last.
int32_t LineDissolve(const EfxContext &c, bool bRows, bool bFromFar) {
    const Grid g(c);
    const int64_t nUnits = g.rows * g.cols;
    DissolvePace pace(c.nDelay);
    if (nUnits == 0) {
        // Nothing to draw and no counters to read: only the start is reported.
        pace.Start(0);
        return pace.Result();
    }
    const int64_t nPerLine = bRows ? g.cols : g.rows;
    LineCounters counters(bRows ? g.rows : g.cols);
    uint32_t *pCount = counters.Get();
    if (pCount == nullptr) return EFX_ERR_RESOURCE;
    if (!pace.Start(nUnits)) return pace.Result();
    const int64_t L = bRows ? g.W : g.H;  // the extent along a line
    DissolveOrder(static_cast<uint64_t>(nUnits), [&](uint64_t unit, bool bClosing) {
        const int64_t line = static_cast<int64_t>(unit / static_cast<uint64_t>(nPerLine));
        const int64_t k = pCount[line];
        if (k >= nPerLine) return true;  // cannot happen: every line is hit once per block
        int64_t u = k * g.S, du = std::min(g.S, L - u);
        if (bFromFar) u = L - du - k * g.S;
        const int64_t v = line * g.S, dv = std::min(g.S, (bRows ? g.H : g.W) - v);
        if (bRows)
            CopyBlock(c, u, v, du, dv);
        else
            CopyBlock(c, v, u, dv, du);
        if (!pace.Report()) return false;
        if (!bClosing) {
            pace.Wait();
            pCount[line]++;
        }
        return true;
    });
    return pace.Result();
}

// 12004: each value a whole strip: column strips first, then row strips.
int32_t StripDissolve(const EfxContext &c) {
    const Grid g(c);
    const int64_t nUnits = g.cols + g.rows;
    DissolvePace pace(c.nDelay);
    if (!pace.Start(nUnits)) return pace.Result();
    DissolveOrder(static_cast<uint64_t>(nUnits), [&](uint64_t unit, bool bClosing) {
        const int64_t i = static_cast<int64_t>(unit);
        if (i < g.cols) {
            const int64_t x = i * g.S;
            CopyBlock(c, x, 0, std::min(g.S, g.W - x), g.H);
        } else {
            const int64_t y = (i - g.cols) * g.S;
            CopyBlock(c, 0, y, g.W, std::min(g.S, g.H - y));
        }
        if (!pace.Report()) return false;
        if (!bClosing) pace.Wait();
        return true;
    });
    return pace.Result();
}

// 12005: each value a block of the whole grid, row by row.
int32_t GridDissolve(const EfxContext &c) {
    const Grid g(c);
    const int64_t nUnits = g.rows * g.cols;
    DissolvePace pace(c.nDelay);
    if (!pace.Start(nUnits)) return pace.Result();
    DissolveOrder(static_cast<uint64_t>(nUnits), [&](uint64_t unit, bool bClosing) {
        const int64_t x = static_cast<int64_t>(unit % static_cast<uint64_t>(g.cols)) * g.S;
        const int64_t y = static_cast<int64_t>(unit / static_cast<uint64_t>(g.cols)) * g.S;
        CopyBlock(c, x, y, std::min(g.S, g.W - x), std::min(g.S, g.H - y));
        if (!pace.Report()) return false;
        if (!bClosing) pace.Wait();
        return true;
    });
    return pace.Result();
}

// 12006 to 12009: bands four blocks thick, across the width (vertical bands, bAcrossWidth)
// or down the height, taken from the far edge (bFromFar) or from offset 0, each dissolved
// on its own. One report per band.
int32_t BandDissolve(const EfxContext &c, bool bAcrossWidth, bool bFromFar) {
    const Grid g(c);
    const int64_t E = bAcrossWidth ? g.W : g.H;
    const int64_t T = 4 * g.S;  // int64: four times a large step does not wrap
    DissolvePace pace(c.nDelay);
    if (!pace.Start(EfxCeilDiv(E, T))) return pace.Result();
    const int64_t across = bAcrossWidth ? g.rows : g.cols;  // blocks across the band's axis
    auto band = [&](int64_t off, int64_t b) {
        const int64_t along = EfxCeilDiv(b, g.S);  // blocks along the axis within the band
        const int64_t bandCols = bAcrossWidth ? along : across, bandRows = bAcrossWidth ? across : along;
        const int64_t end = off + b;
        // A block is clipped to its band as well as to the area: a narrow band at the near
        // edge would otherwise reach into its neighbour and copy those pixels a second time,
        // which a raster operation that reads the destination would undo.
        const bool bOk = DissolveOrder(static_cast<uint64_t>(bandRows * bandCols), [&](uint64_t unit, bool bClosing) {
            const int64_t row = static_cast<int64_t>(unit / static_cast<uint64_t>(bandCols));
            const int64_t col = static_cast<int64_t>(unit % static_cast<uint64_t>(bandCols));
            if (row >= bandRows) return true;
            const int64_t x = bAcrossWidth ? off + col * g.S : col * g.S;
            const int64_t y = bAcrossWidth ? row * g.S : off + row * g.S;
            const int64_t w = std::min(g.S, (bAcrossWidth ? end : g.W) - x);
            const int64_t h = std::min(g.S, (bAcrossWidth ? g.H : end) - y);
            CopyBlock(c, x, y, w, h);
            if (!bClosing) pace.Wait();
            return true;
        });
        if (!bOk || !pace.Report()) return false;
        pace.Wait();
        return true;
    };
    if (bFromFar) {
        for (int64_t left = E; left > 0;) {
            const int64_t b = std::min(T, left);
            left -= b;
            if (!band(left, b)) return pace.Result();
        }
    } else {
        for (int64_t off = 0; off < E;) {
            const int64_t b = std::min(T, E - off);
            if (!band(off, b)) return pace.Result();
            off += b;
        }
    }
    return pace.Result();
}

}  // namespace

int32_t EfxDissolve(EfxContext *pContext) {
    // A record the entry would refuse (a step below 1 gives no grid) draws nothing.
    if (!EfxDrawableRecord(pContext)) return EFX_ERR_PARAMETER;
    const EfxContext &c = *pContext;
    switch (int64_t{c.nEffect} - EFX_RANGE_DISSOLVE_FIRST) {
        case 0: return LineDissolve(c, true, true);     // rows fill from the right
        case 1: return LineDissolve(c, true, false);    // rows fill from the left
        case 2: return LineDissolve(c, false, true);    // columns fill upward
        case 3: return LineDissolve(c, false, false);   // columns fill downward
        case 4: return StripDissolve(c);                // whole strips
        case 5: return GridDissolve(c);                 // blocks of the whole grid
        case 6: return BandDissolve(c, true, true);     // vertical bands from the right
        case 7: return BandDissolve(c, true, false);    // vertical bands from the left
        case 8: return BandDissolve(c, false, true);    // horizontal bands from the bottom
        case 9: return BandDissolve(c, false, false);   // horizontal bands from the top
        default: return EFX_ERR_PARAMETER;
    }
}
