// The pushes (5000 to 5007) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Gives each whole-area or half push its sentence at index code minus 5000, so the order must
// follow the cases in Push: 5004 is entry 4, top left and bottom right. The extern declaration in
// members.h gives this const array external linkage.
const char *const kPushMotions[] = {
    "the old picture is pushed out to the left, the new one following from the right",
    "the old picture is pushed out to the right, the new one following from the left",
    "the old picture is pushed out upward, the new one following from the bottom",
    "the old picture is pushed out downward, the new one following from the top",
    "halves: the top is pushed left while the bottom is pushed right",
    "halves: the top is pushed right while the bottom is pushed left",
    "halves: the left is pushed up while the right is pushed down",
    "halves: the left is pushed down while the right is pushed up",
};

}  // namespace zefx::effects
