// The division of an effect's area into its four quarters and the rounds in which the
// quarters take turns, shared by the parametric families that move or reveal each quarter
// on its own (quarter wipes, pushes, slides, rolls, stretches).
#pragma once

#include "core/step_pacer.h"
#include "effects/context.h"
#include "effects/walks.h"

#include <zefx/efx.h>

#include <cstdint>

namespace zefx::effects {

// One quarter: its top-left corner as an offset from the area's top-left corner (the same
// on the source and the destination), its size and the digit that selects what the family
// does with it.
struct Quadrant {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    int32_t mode;
};

// The quarters in the order the families visit them.
enum : int32_t { kQuadrantTopLeft = 0, kQuadrantTopRight = 1, kQuadrantBottomLeft = 2, kQuadrantBottomRight = 3 };

// Fills quadrants[0..3] from the record's width and height: top-left, top-right,
// bottom-left, bottom-right, with modes m0..m3. The left and top quarters take half the
// size rounded down, so with an odd width or height the right or bottom quarters get the
// extra column or row. Does nothing when either pointer is null.
void QuadrantSetup(const EffectContext *context, int32_t m0, int32_t m1, int32_t m2, int32_t m3, Quadrant quadrants[4]);

// What one visit to a quarter did.
enum class QuarterVisit {
    Stepped,   // it took its next step
    Finished,  // it had nothing left: no step, and it drops out of the rounds
    Stopped,   // the callback asked to stop: the rounds end
};

// Rounds over the four quarters in order, one visit each, until all have finished or one
// visit stopped. visit(i) takes quarter i's next step; a finished quarter is not visited
// again, so it takes no step of its own after its last one.
template <class Visit>
void TakeQuartersInTurn(Visit &&visit) {
    bool active[4] = {true, true, true, true};
    for (bool anyActive = true; anyActive;) {
        anyActive = false;
        for (int i = 0; i < 4; i++) {
            if (!active[i]) continue;
            switch (visit(i)) {
                case QuarterVisit::Stepped: anyActive = true; break;
                case QuarterVisit::Finished: active[i] = false; break;
                case QuarterVisit::Stopped: return;
            }
        }
    }
}

// A parametric code drawn quarter by quarter. The record and the four digits are checked
// first: a record the entry would have refused, or a digit outside lowestMode..highestMode
// (a mode no code makes), draws nothing and is refused. Then start(quadrant) makes each
// quarter's state, steps(state) counts its steps for the reports, and the quarters take
// turns: visit(state, pacer) takes a quarter's next step, reporting and waiting through
// the pacer, and says what the visit did. Returns 1 or the value the callback stopped with.
template <class Start, class Steps, class Visit>
int32_t DrawQuartersInTurn(const EffectContext *context, int32_t lowestMode, int32_t highestMode,
                           const int32_t (&digits)[4], Start &&start, Steps &&steps, Visit &&visit) {
    if (!DrawableRecord(context) || !ModesWithin(lowestMode, highestMode, digits[0], digits[1], digits[2], digits[3]))
        return EFX_ERR_PARAMETER;
    Quadrant quadrants[4];
    QuadrantSetup(context, digits[0], digits[1], digits[2], digits[3], quadrants);
    decltype(start(quadrants[0])) states[4] = {start(quadrants[0]), start(quadrants[1]), start(quadrants[2]),
                                               start(quadrants[3])};
    int64_t total = 0;
    for (const auto &state : states) total += steps(state);
    // Only an area far beyond any bitmap walks more steps than a 32-bit count holds; the
    // reports then stop at the count rather than run past 100.
    core::StepPacer pacer(context->delay);
    if (!pacer.Start(total)) return pacer.Result();
    TakeQuartersInTurn([&](int i) { return visit(states[i], pacer); });
    return pacer.Result();
}

}  // namespace zefx::effects
