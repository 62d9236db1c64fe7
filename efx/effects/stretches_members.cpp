// The stretches in words: 8000 to 8003 in code order, 8004 to 8259 composed from the digits.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

const char *const kStretches[] = {
    "the whole new picture unfolds from the left edge",
    "the whole new picture unfolds from the right edge",
    "the whole new picture unfolds from the top edge",
    "the whole new picture unfolds from the bottom edge",
};

// The stretches decode digits 0..3 only.
const char *const kStretchModes[8] = {"unfolds leftward", "unfolds rightward", "unfolds upward", "unfolds downward",
                                      "",                 "",                  "",               ""};

}  // namespace

Member StretchMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(kStretches, code - entry.first);
}

Member StretchDigitsMember(const DispatchEntry &entry, int32_t code) {
    const Digits digits = DecodeDigits(code - entry.first, entry.digitBias);
    return {DescribeQuarters(digits, kStretchModes, "quarter stretches: "), false};
}

}  // namespace zefx::effects
