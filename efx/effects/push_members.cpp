// The pushes in words: 5000 to 5007 in code order, 5008 to 5263 composed from the digits.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

const char *const kPushes[] = {
    "the old picture is pushed out to the left, the new one following from the right",
    "the old picture is pushed out to the right, the new one following from the left",
    "the old picture is pushed out upward, the new one following from the bottom",
    "the old picture is pushed out downward, the new one following from the top",
    "halves: the top is pushed left while the bottom is pushed right",
    "halves: the top is pushed right while the bottom is pushed left",
    "halves: the left is pushed up while the right is pushed down",
    "halves: the left is pushed down while the right is pushed up",
};

// The pushes decode digits 0..3 only.
const char *const kPushModes[8] = {"pushed left", "pushed right", "pushed up", "pushed down", "", "", "", ""};

}  // namespace

Member PushMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(kPushes, code - entry.first);
}

Member PushDigitsMember(const DispatchEntry &entry, int32_t code) {
    const Digits digits = DecodeDigits(code - entry.first, entry.digitBias);
    return {DescribeQuarters(digits, kPushModes, "quarter pushes: "), false};
}

}  // namespace zefx::effects
