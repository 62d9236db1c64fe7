// The circle and ellipse reveals in words: the same 36 motions for the circles (15000 up)
// and the ellipses (16000 up); the routine refuses every other code of 15000 to 16999.
#include "effects/dispatch.h"
#include "effects/members.h"

#include <iterator>

namespace zefx::effects {

namespace {

const char *const kShapeMotions[] = {
    "centred, shrinking to nothing",
    "centred, growing from nothing",
    "leaves to the left",
    "enters from the left and crosses",
    "leaves to the right",
    "enters from the right and crosses",
    "leaves upward",
    "enters from the top",
    "leaves downward",
    "enters from the bottom",
    "centred, shrinking, in two passes of alternate steps",
    "centred, growing, in two passes of alternate steps",
    "centred, shrinking on alternate steps, then growing on the others",
    "centred, growing on alternate steps, then shrinking on the others",
    "leaves to the left, in two alternating passes",
    "enters from the left, in two alternating passes",
    "leaves to the left on alternate steps, then enters from the left on the others",
    "enters from the left on alternate steps, then leaves to the left on the others",
    "leaves to the right, in two alternating passes",
    "enters from the right, in two alternating passes",
    "leaves to the right on alternate steps, then enters from the right on the others",
    "enters from the right on alternate steps, then leaves to the right on the others",
    "leaves upward, in two alternating passes",
    "enters from the top, in two alternating passes",
    "leaves upward on alternate steps, then enters from the top on the others",
    "enters from the top on alternate steps, then leaves upward on the others",
    "leaves downward, in two alternating passes",
    "enters from the bottom, in two alternating passes",
    "leaves downward on alternate steps, then enters from the bottom on the others",
    "enters from the bottom on alternate steps, then leaves downward on the others",
    "two enter from left and right at once, in two alternating passes",
    "two enter from top and bottom at once, in two alternating passes",
    "two from left and right meet in the middle",
    "two part from the middle to left and right",
    "two from top and bottom meet in the middle",
    "two part from the middle to top and bottom",
};
static_assert(std::size(kShapeMotions) == kShapedSetups, "one motion for every set-up of shaped.cpp");

}  // namespace

Member ShapedRevealMember(const DispatchEntry &, int32_t code) {
    const ShapedCode shape = DecodeShapedCode(code);
    if (shape.setup < 0) return {};
    return {std::string(shape.circle ? "circle " : "ellipse ") + kShapeMotions[shape.setup], false};
}

}  // namespace zefx::effects
