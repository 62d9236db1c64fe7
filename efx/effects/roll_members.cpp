// The rolls in words: 7000 to 7007 in code order, 7008 to 7263 composed from the digits.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

const char *const kRolls[] = {
    "unrolls from the left edge to the right",
    "unrolls from the right edge to the left",
    "unrolls from the top edge down",
    "unrolls from the bottom edge up",
    "halves: the top unrolls from the right while the bottom unrolls from the left",
    "halves: the top unrolls from the left while the bottom unrolls from the right",
    "halves: the left unrolls from the bottom while the right unrolls from the top",
    "halves: the left unrolls from the top while the right unrolls from the bottom",
};

// The rolls decode digits 0..3 only.
const char *const kRollModes[8] = {"unrolls leftward", "unrolls rightward", "unrolls upward", "unrolls downward",
                                   "",                 "",                  "",               ""};

}  // namespace

Member RollMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(kRolls, code - entry.first);
}

Member RollDigitsMember(const DispatchEntry &entry, int32_t code) {
    const Digits digits = DecodeDigits(code - entry.first, entry.digitBias);
    return {DescribeQuarters(digits, kRollModes, "quarter rolls: "), false};
}

}  // namespace zefx::effects
