// Line blinds, codes 11000 to 11006: the area is divided into blinds step lines thick and
// the source is revealed one pixel line at a time. The interlaced members (11000, 11001,
// 11006) open every blind at once, one line per phase; the staircase members (11002 to
// 11005) open each blind one step after its neighbour. No edge bar.
//
// A step larger than the extent is taken as the extent: the lines open in the same order
// and the same steps, and only the empty steps past the last line are left out. Taken as
// given, a large step would walk one empty phase (or staircase step) per unit of the step,
// up to 2^31 of them with a quadratic inner walk, and the reports would sit at 0 while the
// picture is already whole. An empty extent announces zero steps: the start (0) is
// reported and nothing follows.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>

namespace zefx::effects {

namespace {

// One-pixel line copies at area offsets. A zero breadth draws nothing; the pacing stays.
struct LineCopier {
    const EffectContext &c;
    void Row(int64_t y) const { CopyArea(c, 0, y, c.width, 1); }
    void Column(int64_t x) const { CopyArea(c, x, 0, 1, c.height); }
};

// ---- interlaced (11000, 11001, 11006) ----

// Phase i opens line i of every blind; the wait follows every single line and the report
// closes the phase without a further wait.
int32_t InterlacedBlinds(EffectContext *context, bool byRows, bool columns) {
    const EffectContext &c = *context;
    const LineCopier copy{c};
    const int64_t W = c.width, H = c.height;
    const int64_t extent = std::max(byRows ? H : 0, columns ? W : 0);
    const int64_t S = std::min<int64_t>(c.step, extent);
    core::StepPacer pacer(c.delay);
    if (!pacer.Start(S)) return pacer.Result();
    auto lines = [&](int64_t first, int64_t length, bool byRow) {
        for (int64_t v = first; v < length; v += std::min(S, length - v)) {
            if (byRow)
                copy.Row(v);
            else
                copy.Column(v);
            pacer.Wait();
        }
    };
    for (int64_t i = 0; i < S; i++) {
        if (byRows) lines(i, H, true);
        if (columns) lines(i, W, false);
        if (!pacer.Report()) return pacer.Result();
    }
    return EFX_SUCCESS;
}

// ---- staircase (11002 to 11005) ----

// Line c opens at step c / S + c mod S: each blind opens one line a step from its start
// side, one step after the blind before it; within a step the lines go from the far end
// back (decreasing offset). fromEnd mirrors every line to length - 1 - offset.
int32_t StaircaseBlinds(EffectContext *context, bool byRows, bool fromEnd) {
    const EffectContext &c = *context;
    const LineCopier copy{c};
    const int64_t L = byRows ? c.height : c.width;
    const int64_t S = std::min<int64_t>(c.step, L);
    // T and the count in int64_t: (S - 1) * S overflows 32 bits for steps above 46341.
    const int64_t T = (S - 1) * S + L;
    Stepper walk(c);
    if (!walk.Start(S > 0 ? (S + T - 1) / S : 0)) return walk.Result();
    for (int64_t b = 0; b < T; b += S) {
        // x = b - j * (S - 1) for j = 0 .. S - 1, down to 0; the first j values give
        // offsets at or past the end, so start at the first inside.
        int64_t j = 0;
        if (S > 1 && b >= L) j = (b - L) / (S - 1) + 1;
        for (; j < S; j++) {
            const int64_t x = b - j * (S - 1);
            if (x < 0) break;
            if (x >= L) continue;
            const int64_t line = fromEnd ? L - x - 1 : x;
            if (byRows)
                copy.Row(line);
            else
                copy.Column(line);
        }
        if (!walk.Step()) return walk.Result();
    }
    return walk.Result();
}

}  // namespace

int32_t Blinds(EffectContext *context) {
    switch (context->code) {
        case 11000: return InterlacedBlinds(context, true, false);  // rows
        case 11001: return InterlacedBlinds(context, false, true);  // columns
        case 11002: return StaircaseBlinds(context, false, false);  // columns from the left
        case 11003: return StaircaseBlinds(context, false, true);   // columns from the right
        case 11004: return StaircaseBlinds(context, true, false);   // rows from the top
        case 11005: return StaircaseBlinds(context, true, true);    // rows from the bottom
        case 11006: return InterlacedBlinds(context, true, true);   // rows, then columns, each phase
        default: return PlainCopy(context);                         // not a member: never reached through the table
    }
}

}  // namespace zefx::effects
