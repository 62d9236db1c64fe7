// The slides (6000 to 6013) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Position carries the meaning: entry k words what Slide draws for code 6000 + k, so entry 10
// matches 6010, where Halves brings the top in from the right, and inserting or reordering a line
// shifts the wording of later codes. Entries 4 to 7 don't follow SlideMode's corner order, which
// starts at the bottom right.
const char *const kSlideMotions[] = {
    "the new picture slides in from the right edge",
    "the new picture slides in from the left edge",
    "the new picture slides in from the bottom edge",
    "the new picture slides in from the top edge",
    "the new picture slides in from the top-left corner",
    "the new picture slides in from the top-right corner",
    "the new picture slides in from the bottom-left corner",
    "the new picture slides in from the bottom-right corner",
    "row bands interleave, sliding in alternately from the left and the right",
    "column bands interleave, sliding in alternately from the top and the bottom",
    "halves: the top slides in from the right while the bottom slides in from the left",
    "halves: the top slides in from the left while the bottom slides in from the right",
    "halves: the left slides in from the bottom while the right slides in from the top",
    "halves: the left slides in from the top while the right slides in from the bottom",
};

}  // namespace zefx::effects
