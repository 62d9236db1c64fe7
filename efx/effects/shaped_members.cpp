// The circle and ellipse reveals in words: the same 36 motions for the circles (15000 up)
// and the ellipses (16000 up), and each code's set-up read from its named bits; the routine
// refuses every other code of 15000 to 16999.
#include "effects/dispatch.h"
#include "effects/members.h"
#include "effects/shaped_setups.h"

#include <iterator>
#include <string>

namespace zefx::effects {

namespace {

using namespace shaped;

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

// Where a track's path runs and which way the shape walks it: backward it shrinks or leaves,
// forward it grows or enters. Of a pair meeting in (or parting from) the middle, the second
// track (an odd index) comes from the right or the bottom.
std::string TrackPath(uint32_t path, int index) {
    const bool backward = (path & kReversed) != 0;
    const bool second = index % 2 == 1;
    auto enterOrLeave = [&](const char *side) {
        return std::string(backward ? "leaving to the " : "entering from the ") + side;
    };
    auto middle = [&](const char *side) {
        return backward ? std::string("from the middle to the ") + side : std::string("from the ") + side + " to the middle";
    };
    switch (path & kDirectionMask) {
        case kCentred: return backward ? "centred, shrinking" : "centred, growing";
        case kLeftToRight: return enterOrLeave("left");
        case kRightToLeft: return enterOrLeave("right");
        case kTopToBottom: return enterOrLeave("top");
        case kBottomToTop: return enterOrLeave("bottom");
        case kToMiddleX: return middle(second ? "right" : "left");
        case kToMiddleY: return middle(second ? "bottom" : "top");
        default: return "";
    }
}

// Which steps of its walk a two-pass track copies on; empty for a track that copies on all.
const char *TrackSteps(uint32_t path) {
    if ((path & kAlternate) == 0) return "";
    if (path & kEven) return " on even steps";
    return (path & kPrelude) ? " on odd steps of a walk of its own" : " on odd steps";
}

std::string TrackWords(uint32_t path, int index, bool circle) {
    return std::string(circle ? "circle, " : "ellipse, ") + TrackPath(path, index) + TrackSteps(path);
}

// The tracks of each pass, the second pass after the first, then how the working area grows.
std::string DescribeSetup(const ShapedCode &shape) {
    const CodeSetup &setup = kSetups[shape.setup];
    std::string words = "row " + std::to_string(shape.setup) + " of the shaped table: ";
    for (int pass = 0; pass < 2; ++pass) {
        bool first = true;
        for (int index = 2 * pass; index < 2 * pass + 2; ++index) {
            const uint32_t path = setup.paths[index];
            if (path & kIdle) continue;
            words += first ? (pass == 0 ? "" : "; then ") : " together with ";
            words += TrackWords(path, index, shape.circle);
            first = false;
        }
    }
    switch (setup.grow) {
        case kTopBottom: words += "; working area a step larger above and below"; break;
        case kLeftRight: words += "; working area a step larger left and right"; break;
        case kAll: words += "; working area a step larger on every side"; break;
        case kNone: break;
    }
    return words;
}

}  // namespace

Member ShapedRevealMember(const DispatchEntry &, int32_t code) {
    const ShapedCode shape = DecodeShapedCode(code);
    if (shape.setup < 0) return {};
    return {std::string(shape.circle ? "circle " : "ellipse ") + kShapeMotions[shape.setup], false,
            DescribeSetup(shape)};
}

}  // namespace zefx::effects
