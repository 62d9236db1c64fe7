// The words of the quarter families: four digits, one mode per quarter.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {
const char *const kQuarterNames[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};
}  // namespace

std::string DescribeQuarters(const Digits &digits, const char *const (&modeTexts)[8], const char *prefix) {
    const int32_t modes[4] = {digits.d3, digits.d2, digits.d1, digits.d0};
    for (int32_t m : modes)
        if (m < 0 || m > 7 || modeTexts[m][0] == '\0') return {};  // a mode the routine has no words for
    std::string text = prefix;
    if (modes[0] == modes[1] && modes[1] == modes[2] && modes[2] == modes[3])
        return text + "every quarter " + modeTexts[modes[0]];
    for (int q = 0; q < 4; q++) {
        if (q > 0) text += "; ";
        text += kQuarterNames[q];
        text += ' ';
        text += modeTexts[modes[q]];
    }
    return text;
}

}  // namespace zefx::effects
