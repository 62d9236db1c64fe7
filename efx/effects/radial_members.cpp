// The radial sweeps (4000 to 4029) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Holds one fixed English phrase per radial sweep, with no code of its own, so a phrase is tied to
// its sweep by position alone: the index is the code less 4000, and 4016 gives index 16, the first
// phrase with two opposite hands. Adding, dropping or moving an entry shifts the meaning of those
// after it, and a lost comma does the same, because the compiler joins neighbouring literals into
// one. The direction order is not uniform: the centre hands name clockwise first, while the left
// and top edge pivots name counter-clockwise first and the right and bottom ones clockwise.
const char *const kRadialSweepMotions[] = {
    "one hand on the centre sweeps clockwise from nine o'clock",
    "one hand on the centre sweeps counter-clockwise from nine o'clock",
    "one hand on the centre sweeps clockwise from three o'clock",
    "one hand on the centre sweeps counter-clockwise from three o'clock",
    "one hand on the centre sweeps clockwise from twelve o'clock",
    "one hand on the centre sweeps counter-clockwise from twelve o'clock",
    "one hand on the centre sweeps clockwise from six o'clock",
    "one hand on the centre sweeps counter-clockwise from six o'clock",
    "a hand pivoting on the middle of the left edge sweeps counter-clockwise",
    "a hand pivoting on the middle of the left edge sweeps clockwise",
    "a hand pivoting on the middle of the right edge sweeps clockwise",
    "a hand pivoting on the middle of the right edge sweeps counter-clockwise",
    "a hand pivoting on the middle of the top edge sweeps counter-clockwise",
    "a hand pivoting on the middle of the top edge sweeps clockwise",
    "a hand pivoting on the middle of the bottom edge sweeps clockwise",
    "a hand pivoting on the middle of the bottom edge sweeps counter-clockwise",
    "two opposite hands on the centre sweep clockwise from nine and three o'clock, each half the border",
    "two opposite hands on the centre sweep counter-clockwise from nine and three o'clock, each half the border",
    "two opposite hands on the centre sweep clockwise from twelve and six o'clock, each half the border",
    "two opposite hands on the centre sweep counter-clockwise from twelve and six o'clock, each half the border",
    "a fan from the middle of the left edge closes toward the right edge's middle",
    "a fan opens from the right edge's middle back to the middle of the left edge",
    "a fan from the middle of the right edge closes toward the left edge's middle",
    "a fan opens from the left edge's middle back to the middle of the right edge",
    "a fan from the middle of the top edge closes toward the bottom edge's middle",
    "a fan opens from the bottom edge's middle back to the middle of the top edge",
    "a fan from the middle of the bottom edge closes toward the top edge's middle",
    "a fan opens from the top edge's middle back to the middle of the bottom edge",
    "four hands from nine and three o'clock open to the corners and close at twelve and six",
    "four hands from twelve and six o'clock open to the corners and close at nine and three",
};

}  // namespace zefx::effects
