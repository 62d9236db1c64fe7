// Dissolves, codes 12000 to 12009: the area cut into square blocks of step (or, for 12004,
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

namespace zefx::effects {

namespace {

// Units 0 .. units - 1 in the generator's order: 1 .. units - 1 as the register yields
// them, then unit 0 as the closing unit. reveal(unit, closing) returns false to stop.
// A count beyond one register's reach (only areas of more than 2^32 blocks) is taken in
// runs of 2^32 units, each in its own order and closed by its first unit, so every unit
// still comes exactly once; smaller counts are one run.
template <class F>
bool DissolveOrder(uint64_t units, F &&reveal) {
    for (uint64_t base = 0; base < units; base += kLfsrMaxUnits) {
        const uint64_t n = std::min(kLfsrMaxUnits, units - base);
        if (!LfsrWalk(n, [&](uint32_t v) { return reveal(base + v, false); })) return false;
        if (!reveal(base, true)) return false;
    }
    return true;
}

// The block grid of the whole area.
struct Grid {
    int64_t W, H, S, cols, rows;
    explicit Grid(const EffectContext &c)
        : W(c.width), H(c.height), S(c.step), cols(CeilDiv(W, S)), rows(CeilDiv(H, S)) {}
};

// The line counters of 12000 to 12003: one zero-filled 32-bit counter per row or column
// from the kernel's memory, released when the routine returns on any path.
class LineCounters {
public:
    explicit LineCounters(int64_t lines) {
        const uint64_t bytes = static_cast<uint64_t>(lines) * 4u;  // lines < 2^31: no wrap
        if (bytes <= UINT32_MAX) p_ = static_cast<uint32_t *>(Z_KrnAllocMemory(static_cast<uint32_t>(bytes), KRN_MEM_ZEROED));
    }
    ~LineCounters() { Z_KrnFreeMemory(p_); }
    LineCounters(const LineCounters &) = delete;
    LineCounters &operator=(const LineCounters &) = delete;
    uint32_t *Get() const { return p_; }

private:
    uint32_t *p_ = nullptr;
};

// 12000 to 12003: each value names a line (a row for byRows, a column otherwise) and
// reveals that line's next block, counted from the far edge (right or bottom) when
// fromFar, so that the narrow block of the line lands at the near edge and comes last.
int32_t LineDissolve(const EffectContext &c, bool byRows, bool fromFar) {
    const Grid g(c);
    const int64_t units = g.rows * g.cols;
    core::StepPacer pacer(c.delay);
    if (units == 0) {
        // Nothing to draw and no counters to read: only the start is reported.
        pacer.Start(0);
        return pacer.Result();
    }
    const int64_t perLine = byRows ? g.cols : g.rows;
    LineCounters counters(byRows ? g.rows : g.cols);
    uint32_t *count = counters.Get();
    if (count == nullptr) return EFX_ERR_RESOURCE;
    if (!pacer.Start(units)) return pacer.Result();
    const int64_t L = byRows ? g.W : g.H;  // the extent along a line
    DissolveOrder(static_cast<uint64_t>(units), [&](uint64_t unit, bool closing) {
        const int64_t line = static_cast<int64_t>(unit / static_cast<uint64_t>(perLine));
        const int64_t k = count[line];
        if (k >= perLine) return true;  // cannot happen: every line is hit once per block
        int64_t u = k * g.S, du = std::min(g.S, L - u);
        if (fromFar) u = L - du - k * g.S;
        const int64_t v = line * g.S, dv = std::min(g.S, (byRows ? g.H : g.W) - v);
        if (byRows)
            CopyArea(c, u, v, du, dv);
        else
            CopyArea(c, v, u, dv, du);
        if (!pacer.Report()) return false;
        if (!closing) {
            pacer.Wait();
            count[line]++;
        }
        return true;
    });
    return pacer.Result();
}

// 12004: each value a whole strip: column strips first, then row strips.
int32_t StripDissolve(const EffectContext &c) {
    const Grid g(c);
    const int64_t units = g.cols + g.rows;
    core::StepPacer pacer(c.delay);
    if (!pacer.Start(units)) return pacer.Result();
    DissolveOrder(static_cast<uint64_t>(units), [&](uint64_t unit, bool closing) {
        const int64_t i = static_cast<int64_t>(unit);
        if (i < g.cols) {
            const int64_t x = i * g.S;
            CopyArea(c, x, 0, std::min(g.S, g.W - x), g.H);
        } else {
            const int64_t y = (i - g.cols) * g.S;
            CopyArea(c, 0, y, g.W, std::min(g.S, g.H - y));
        }
        if (!pacer.Report()) return false;
        if (!closing) pacer.Wait();
        return true;
    });
    return pacer.Result();
}

// 12005: each value a block of the whole grid, row by row.
int32_t GridDissolve(const EffectContext &c) {
    const Grid g(c);
    const int64_t units = g.rows * g.cols;
    core::StepPacer pacer(c.delay);
    if (!pacer.Start(units)) return pacer.Result();
    DissolveOrder(static_cast<uint64_t>(units), [&](uint64_t unit, bool closing) {
        const int64_t x = static_cast<int64_t>(unit % static_cast<uint64_t>(g.cols)) * g.S;
        const int64_t y = static_cast<int64_t>(unit / static_cast<uint64_t>(g.cols)) * g.S;
        CopyArea(c, x, y, std::min(g.S, g.W - x), std::min(g.S, g.H - y));
        if (!pacer.Report()) return false;
        if (!closing) pacer.Wait();
        return true;
    });
    return pacer.Result();
}

// 12006 to 12009: bands four blocks thick, across the width (vertical bands, acrossWidth)
// or down the height, taken from the far edge (fromFar) or from offset 0, each dissolved
// on its own. One report per band.
int32_t BandDissolve(const EffectContext &c, bool acrossWidth, bool fromFar) {
    const Grid g(c);
    const int64_t E = acrossWidth ? g.W : g.H;
    const int64_t T = 4 * g.S;  // int64: four times a large step does not wrap
    core::StepPacer pacer(c.delay);
    if (!pacer.Start(CeilDiv(E, T))) return pacer.Result();
    const int64_t across = acrossWidth ? g.rows : g.cols;  // blocks across the band's axis
    auto band = [&](int64_t off, int64_t b) {
        const int64_t along = CeilDiv(b, g.S);  // blocks along the axis within the band
        const int64_t bandCols = acrossWidth ? along : across, bandRows = acrossWidth ? across : along;
        const int64_t end = off + b;
        // A block is clipped to its band as well as to the area: a narrow band at the near
        // edge would otherwise reach into its neighbour and copy those pixels a second time,
        // which a raster operation that reads the destination would undo.
        const bool ok = DissolveOrder(static_cast<uint64_t>(bandRows * bandCols), [&](uint64_t unit, bool closing) {
            const int64_t row = static_cast<int64_t>(unit / static_cast<uint64_t>(bandCols));
            const int64_t col = static_cast<int64_t>(unit % static_cast<uint64_t>(bandCols));
            if (row >= bandRows) return true;
            const int64_t x = acrossWidth ? off + col * g.S : col * g.S;
            const int64_t y = acrossWidth ? row * g.S : off + row * g.S;
            const int64_t w = std::min(g.S, (acrossWidth ? end : g.W) - x);
            const int64_t h = std::min(g.S, (acrossWidth ? g.H : end) - y);
            CopyArea(c, x, y, w, h);
            if (!closing) pacer.Wait();
            return true;
        });
        if (!ok || !pacer.Report()) return false;
        pacer.Wait();
        return true;
    };
    if (fromFar) {
        for (int64_t left = E; left > 0;) {
            const int64_t b = std::min(T, left);
            left -= b;
            if (!band(left, b)) return pacer.Result();
        }
    } else {
        for (int64_t off = 0; off < E;) {
            const int64_t b = std::min(T, E - off);
            if (!band(off, b)) return pacer.Result();
            off += b;
        }
    }
    return pacer.Result();
}

}  // namespace

int32_t Dissolve(EffectContext *context) {
    // A record the entry would refuse (a step below 1 gives no grid) draws nothing.
    if (!DrawableRecord(context)) return EFX_ERR_PARAMETER;
    const EffectContext &c = *context;
    switch (int64_t{c.code} - EFX_RANGE_DISSOLVE_FIRST) {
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

}  // namespace zefx::effects
