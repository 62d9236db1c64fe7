// The slides in words: 6000 to 6013 in code order, 6014 to 6525 composed from the digits.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

const char *const kSlides[] = {
    "the new picture slides in from the right edge",
    "the new picture slides in from the left edge",
    "the new picture slides in from the bottom edge",
    "the new picture slides in from the top edge",
    "the new picture slides in from the top-left corner",
    "the new picture slides in from the top-right corner",
    "the new picture slides in from the bottom-left corner",
    "the new picture slides in from the bottom-right corner",
    "row bands interleave, sliding in alternately from the left and the right",
    "column bands interleave, sliding in alternately from the top and the bottom",
    "halves: the top slides in from the right while the bottom slides in from the left",
    "halves: the top slides in from the left while the bottom slides in from the right",
    "halves: the left slides in from the bottom while the right slides in from the top",
    "halves: the left slides in from the top while the right slides in from the bottom",
};

const char *const kSlideModes[8] = {"slides in from its right edge",         "slides in from its left edge",
                                    "slides in from its bottom edge",        "slides in from its top edge",
                                    "slides in from its bottom-right corner", "slides in from its top-right corner",
                                    "slides in from its bottom-left corner",  "slides in from its top-left corner"};

}  // namespace

Member SlideMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(kSlides, code - entry.first);
}

Member SlideDigitsMember(const DispatchEntry &entry, int32_t code) {
    const Digits digits = DecodeDigits(code - entry.first, entry.digitBias);
    return {DescribeQuarters(digits, kSlideModes, "quarter slides: "), false};
}

}  // namespace zefx::effects
