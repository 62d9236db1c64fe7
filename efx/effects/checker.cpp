// Checkerboards, codes 13000 to 13007: squares of the step size opened in two passes, band
// by band. The first pass opens every other square of each band, alternating the phase
// from band to band; the second opens the squares left closed, walking the bands again the
// same way or turning back over the same grid. One step per band of each pass.
#include "effects/dispatch.h"
#include "effects/walks.h"

#include <zefx/efx.h>

namespace zefx::effects {

namespace {

struct Board {
    bool byRows;       // bands are rows of squares (else columns)
    bool fromEnd;      // the first pass starts at the bottom (right) edge
    bool secondTurns;  // the second pass walks back from where the first one ended
};

// The grid is counted from the edge the first pass starts at: band i lies at offset i * S
// from that edge and is min(S, what is left) thick, so the last band reached is the thin
// one. The second pass turning back visits the same bands in reverse; each band is opened
// in the second pass from the square its first pass skipped.
int32_t Checkerboard(EffectContext *context, const Board &board) {
    Stepper walk(*context);
    Axis axis{walk, board.byRows};
    const int64_t L = axis.Length(), B = axis.Breadth(), S = walk.S;
    const int64_t bands = CeilDiv(L, S);
    // Zero bands (an empty extent across them) count zero steps: the start is reported
    // and nothing else, and nothing is drawn.
    if (!walk.Start(2 * bands)) return walk.Result();

    // Band i opened from square `first` (0 or S) along the band, every other square.
    auto band = [&](int64_t i, int64_t first) {
        const int64_t o = i * S, h = std::min(S, L - o);
        const int64_t u = board.fromEnd ? L - o - h : o;
        CopyThenSkip(first, B, S, [&](int64_t v, int64_t dv) { axis.Copy(u, v, h, dv); });
        return walk.Step();
    };
    for (int64_t i = 0; i < bands; i++)
        if (!band(i, i % 2 == 0 ? 0 : S)) return walk.Result();
    if (!board.secondTurns) {
        for (int64_t i = 0; i < bands; i++)
            if (!band(i, i % 2 == 0 ? S : 0)) return walk.Result();
    } else {
        for (int64_t i = bands - 1; i >= 0; i--)
            if (!band(i, i % 2 == 0 ? S : 0)) return walk.Result();
    }
    return walk.Result();
}

// clang-format off
constexpr Board kBoards[8] = {
    {true,  false, false},  // 13000: rows, top to bottom twice
    {true,  true,  false},  // 13001: rows, bottom to top twice
    {false, false, false},  // 13002: columns, left to right twice
    {false, true,  false},  // 13003: columns, right to left twice
    {true,  false, true},   // 13004: rows, down, then back up
    {true,  true,  true},   // 13005: rows, up, then back down
    {false, false, true},   // 13006: columns, rightward, then back
    {false, true,  true},   // 13007: columns, leftward, then back
};
// clang-format on

}  // namespace

int32_t Checkerboard(EffectContext *context) {
    const int64_t member = int64_t{context->code} - EFX_RANGE_CHECKER_FIRST;
    if (member < 0 || member >= 8) return EFX_ERR_PARAMETER;
    return Checkerboard(context, kBoards[member]);
}

}  // namespace zefx::effects
