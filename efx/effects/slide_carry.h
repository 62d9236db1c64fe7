// The corner offsets of a slide from a corner: how far the entering picture still stands
// outside its area along each side. Both offsets start at minus the side's length and move
// toward 0 together, the long side by the step and the short side by its share of the step,
// the fraction carried so that neither drifts, so the picture travels along the diagonal
// and both offsets arrive at 0 on the same advance. Shared by the whole-area corner slides
// and the corner modes of the quarter slides.
#pragma once

#include <cstdint>

namespace zefx::effects {

class CornerOffsets {
public:
    // Offsets (-w, -h) for a w x h area (w, h >= 0) and a step s > 0. The long side is the
    // height when w < h, otherwise the width.
    CornerOffsets(int64_t w, int64_t h, int64_t s);

    // One step further: the long side by s, the short side by (s * short) / long plus one
    // whenever the carried remainder reaches the long side; both then held at or below 0.
    void Advance();

    int64_t X() const { return ox_; }
    int64_t Y() const { return oy_; }
    // Still entering along at least one side.
    bool AnyOutside() const { return ox_ < 0 || oy_ < 0; }
    // Still entering along both sides.
    bool BothOutside() const { return ox_ < 0 && oy_ < 0; }

private:
    int64_t ox_, oy_;
    bool widthLong_;
    int64_t longSide_;   // length of the long side
    int64_t step_;       // the long side's advance
    int64_t quotient_;   // the short side's whole advance
    int64_t remainder_;  // the fraction of it, in units of 1 / long
    int64_t carry_ = 0;
};

}  // namespace zefx::effects
