// The frames (3000 to 3005) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Puts the frame motions into text, paired by position with the cases in Frame: entry 4 is 3004,
// ClosingThenOpening, whose second pass opens from the innermost skipped ring. Keep both orders in
// step.
const char *const kFrameMotions[] = {
    "rings close in from the border to the centre",
    "rings open out from the centre to the border",
    "every other ring closes in from the border, then the rings left out, also from the border",
    "every other ring opens out from the centre, then the rings left out, also from the centre",
    "every other ring closes in from the border, then the rings left out open from the centre",
    "every other ring opens out from the centre, then the rings left out close from the border",
};

}  // namespace zefx::effects
