// The rolls (7000 to 7007) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Gives each whole-area and half-area roll its phrase by position, index being code less 7000:
// 7004 reads entry 4, matching the sides Roll passes. Quarter rolls from 7008 have no entry here.
const char *const kRollMotions[] = {
    "unrolls from the left edge to the right",
    "unrolls from the right edge to the left",
    "unrolls from the top edge down",
    "unrolls from the bottom edge up",
    "halves: the top unrolls from the right while the bottom unrolls from the left",
    "halves: the top unrolls from the left while the bottom unrolls from the right",
    "halves: the left unrolls from the bottom while the right unrolls from the top",
    "halves: the left unrolls from the top while the right unrolls from the bottom",
};

}  // namespace zefx::effects
