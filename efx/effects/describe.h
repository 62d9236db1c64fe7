// The describers of the dispatch table's lines built from their words: a plain line's
// motion is its text for the code, a parametric line's is composed from the code's digits.
#pragma once

#include "effects/dispatch.h"
#include "effects/members.h"

#include <cstddef>
#include <cstdint>

namespace zefx::effects {

// The member of a plain line from its texts, one per code from the line's first; a code past
// the last text is refused.
template <size_t N>
Member MemberFromTexts(const char *const (&texts)[N], int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N) return {};
    return {texts[index], false};
}

template <const auto &Texts>
Member TextsMember(const DispatchEntry &entry, int32_t code) {
    return MemberFromTexts(Texts, code - entry.first);
}

template <const QuarterWords &Words>
Member QuartersMember(const DispatchEntry &entry, int32_t code) {
    return {DescribeQuarters(DecodeDigits(code - entry.first, entry.digitBias), Words), false};
}

}  // namespace zefx::effects
