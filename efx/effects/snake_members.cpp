// The snakes and spirals (14000 to 14007) in words, in code order.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

const char *const kSnakes[] = {
    "a snake along the rows from the top, back and forth",
    "a snake along the rows from the bottom, back and forth",
    "a snake along the columns from the left, up and down",
    "a snake along the columns from the right, up and down",
    "a spiral from the top-left corner inward, clockwise",
    "a spiral from the centre outward",
    "a spiral from the top-right corner inward, counter-clockwise",
    "a spiral from the centre outward, turning the other way",
};

}  // namespace

Member SnakeMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(kSnakes, code - entry.first);
}

}  // namespace zefx::effects
