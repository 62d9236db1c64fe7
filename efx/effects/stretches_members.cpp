// The stretches in words: 8000 to 8003 in code order, 8004 to 8259 composed from the digits.
#include "effects/dispatch.h"
#include "effects/members.h"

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

EfxMember EfxStretchMember(const EfxDispatchEntry &entry, int32_t nEffect) {
    return EfxMemberFromTexts(kStretches, nEffect - entry.nFirst);
}

EfxMember EfxStretchDigitsMember(const EfxDispatchEntry &entry, int32_t nEffect) {
    const EfxDigits digits = EfxDecodeDigits(nEffect - entry.nFirst, entry.nDigitBias);
    return {EfxDescribeQuarters(digits, kStretchModes, "quarter stretches: "), false};
}
