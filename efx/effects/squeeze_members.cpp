// The squeezes and zooms (9000 and 9001) in words.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

const char *const kSqueezes[] = {
    "the old picture is squeezed toward the centre while the new one closes in from all four edges",
    "the whole new picture zooms out of a line through the centre until it fills the area",
};

}  // namespace

Member SqueezeMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(kSqueezes, code - entry.first);
}

}  // namespace zefx::effects
