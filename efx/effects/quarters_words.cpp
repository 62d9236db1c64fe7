// The words of the quarter families: four digits, one mode per quarter.
#include "effects/dispatch.h"
#include "effects/members.h"

namespace zefx::effects {

namespace {
const char *const kQuarterNames[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};
}  // namespace

// The quarter wipes (2043 to 2554).
const QuarterWords kQuarterWipeWords = {
    "quarters: ",
    {"wipes leftward", "wipes rightward", "wipes upward", "wipes downward", "steps in from its bottom-right corner",
     "steps in from its top-right corner", "steps in from its bottom-left corner", "steps in from its top-left corner"},
};

// The pushes by digits (5008 to 5263). Only digits 0..3 are decoded.
const QuarterWords kPushQuarterWords = {
    "quarter pushes: ",
    {"pushed left", "pushed right", "pushed up", "pushed down", "", "", "", ""},
};

// The slides by digits (6014 to 6525).
const QuarterWords kSlideQuarterWords = {
    "quarter slides: ",
    {"slides in from its right edge", "slides in from its left edge", "slides in from its bottom edge",
     "slides in from its top edge", "slides in from its bottom-right corner", "slides in from its top-right corner",
     "slides in from its bottom-left corner", "slides in from its top-left corner"},
};

// The rolls by digits (7008 to 7263). Only digits 0..3 are decoded.
const QuarterWords kRollQuarterWords = {
    "quarter rolls: ",
    {"unrolls leftward", "unrolls rightward", "unrolls upward", "unrolls downward", "", "", "", ""},
};

// The stretches by digits (8004 to 8259). Only digits 0..3 are decoded.
const QuarterWords kStretchQuarterWords = {
    "quarter stretches: ",
    {"unfolds leftward", "unfolds rightward", "unfolds upward", "unfolds downward", "", "", "", ""},
};

std::string DescribeQuarters(const Digits &digits, const QuarterWords &words) {
    const int32_t modes[4] = {digits.d3, digits.d2, digits.d1, digits.d0};
    for (int32_t m : modes)
        if (m < 0 || m > 7 || words.modes[m][0] == '\0') return {};  // a mode the routine has no words for
    std::string text = words.prefix;
    if (modes[0] == modes[1] && modes[1] == modes[2] && modes[2] == modes[3])
        return text + "every quarter " + words.modes[modes[0]];
    for (int q = 0; q < 4; q++) {
        if (q > 0) text += "; ";
        text += kQuarterNames[q];
        text += ' ';
        text += words.modes[modes[q]];
    }
    return text;
}

}  // namespace zefx::effects
