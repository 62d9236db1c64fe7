// The squeezes and zooms (9000 and 9001) in words.
#include "effects/members.h"

namespace zefx::effects {

const char *const kSqueezeMotions[] = {
    "the old picture is squeezed toward the centre while the new one closes in from all four edges",
    "the whole new picture zooms out of a line through the centre until it fills the area",
};

}  // namespace zefx::effects
