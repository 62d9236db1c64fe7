// The stretches (8000 to 8003) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

const char *const kStretchMotions[] = {
    "the whole new picture unfolds from the left edge",
    "the whole new picture unfolds from the right edge",
    "the whole new picture unfolds from the top edge",
    "the whole new picture unfolds from the bottom edge",
};

}  // namespace zefx::effects
