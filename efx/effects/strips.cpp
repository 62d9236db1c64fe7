// Repeated strips, codes 10000 to 10003: the picture is finished strip by strip from one
// edge, and before a strip is finished it is copied again and again over the whole part
// not yet finished, so the picture seems smeared toward the far edge and retreats one
// strip a step. No edge bar.
//
// The cost is quadratic by design: strip r copies about r / S tiles, so the whole effect
// makes about L * L / (2 * S * S) copies for an extent L, each followed by the wait.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <algorithm>

namespace zefx::effects {

namespace {

enum class Edge { Bottom, Top, Right, Left };  // the edge the finished part grows from

int32_t RepeatedStrips(EffectContext *context, Edge edge) {
    const EffectContext &c = *context;
    const bool byRows = edge == Edge::Bottom || edge == Edge::Top;
    const bool mirrored = edge == Edge::Top || edge == Edge::Left;
    // The entry guarantees both areas end at or below INT32_MAX; all sums stay in int64_t.
    const int64_t L = byRows ? c.height : c.width;  // the extent walked
    const int64_t B = byRows ? c.width : c.height;  // every tile spans the full breadth
    const int64_t S = c.step;

    // An empty extent announces zero steps: the start (0) is reported and nothing follows.
    core::StepPacer pacer(c.delay);
    if (!pacer.Start(CeilDiv(L, S))) return pacer.Result();

    // A tile of height h at offset u along the axis, from source offset su.
    auto tile = [&](int64_t u, int64_t su, int64_t h) {
        // A zero breadth draws nothing, but the pacing stays.
        if (byRows)
            CopyArea(c, 0, u, B, h, 0, su);
        else
            CopyArea(c, u, 0, h, B, su, 0);
    };

    for (int64_t r = L; r > 0;) {
        const int64_t d = std::min(S, r);
        const int64_t k = r % d;
        // Tiles run from the far edge toward the strip; the first absorbs the remainder so
        // that the last one lands exactly on the strip being finished. Every tile copies the
        // source strip next to be finished: it ends at r (or, mirrored, starts at L - r).
        for (int64_t y = 0, h = k != 0 ? k : d; y < r; y += h, h = d) {
            if (!mirrored)
                tile(y, r - h, h);
            else
                tile(L - y - h, L - r, h);
            pacer.Wait();
        }
        if (!pacer.Report()) return pacer.Result();
        r -= d;
    }
    return EFX_SUCCESS;
}

}  // namespace

int32_t RepeatedStrips(EffectContext *context) {
    switch (context->code) {
        case 10000: return RepeatedStrips(context, Edge::Bottom);  // rows, finished part grows upward
        case 10001: return RepeatedStrips(context, Edge::Top);     // rows, grows downward
        case 10002: return RepeatedStrips(context, Edge::Right);   // columns, grows leftward
        case 10003: return RepeatedStrips(context, Edge::Left);    // columns, grows rightward
        default: return PlainCopy(context);                        // not a member: never reached through the table
    }
}

}  // namespace zefx::effects
