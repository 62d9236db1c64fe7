// The quarter wipes (2043 to 2554) in words, composed from the four digits of the code.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {

// Puts a quarter wipe into words by splitting its code into four digits, each picking one
// quarter's phrase from this table. The order must match QuarterMode in quarter.cpp: straight
// wipes at 0 to 3, corner staircases at 4 to 7.
const char *const kQuarterWipeModes[8] = {"wipes leftward",
                                          "wipes rightward",
                                          "wipes upward",
                                          "wipes downward",
                                          "steps in from its bottom-right corner",
                                          "steps in from its top-right corner",
                                          "steps in from its bottom-left corner",
                                          "steps in from its top-left corner"};

}  // namespace

Member QuarterWipeMember(const DispatchEntry &entry, int32_t code) {
    // The digits are taken from the offset within the line, so the first code has offset 0.
    const Digits digits = DecodeDigits(code - entry.first, entry.digitBias);
    return {DescribeQuarters(digits, kQuarterWipeModes, "quarters: "), false};
}

}  // namespace zefx::effects
