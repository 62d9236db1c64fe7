// The effect codes in words, kept beside the routines that draw them: every class's title
// and motion, and for every line of the dispatch table a describer that tells what one of
// its codes does. The library's catalog (api/catalog.cpp) is built from these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zefx::effects {

struct DispatchEntry;
struct Digits;

// A class of codes: its first code (2000, 3000, ...; 15000 for both reveals), its title
// and one sentence on what its members have in common.
struct ClassText {
    int32_t code;
    const char *title;
    const char *motion;
};

// What one code of a line does.
struct Member {
    std::string motion;     // empty: the line's routine refuses the code and draws nothing
    bool edgeBar = false;  // bar_width and bar_color draw a bar ahead of the moving edge
};

// Tells the member code of the line `entry` (code within its range).
using DescribeMember = Member (*)(const DispatchEntry &entry, int32_t code);

// The member of a plain line from its texts, one per code from the line's first; a code past
// the last text is refused.
template <size_t N>
Member MemberFromTexts(const char *const (&texts)[N], int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= N) return {};
    return {texts[index], false};
}

// A parametric code's motion composed from its digits, one per quarter (top-left,
// top-right, bottom-left, bottom-right), each naming the quarter's mode in modeTexts:
// "<prefix>top-left <mode>; top-right <mode>; ..." or "<prefix>every quarter <mode>".
std::string DescribeQuarters(const Digits &digits, const char *const (&modeTexts)[8], const char *prefix);

// ---- the classes (efx/effects/classes.cpp) ----
extern const ClassText kClassCopies, kClassWipes, kClassFrames, kClassRadial, kClassPushes,
    kClassSlides, kClassRolls, kClassStretches, kClassSqueezes, kClassStrips, kClassBlinds,
    kClassDissolves, kClassCheckers, kClassSnakes, kClassShaped;

// ---- the describers, each in the <class>_members.cpp beside its routine's source ----
Member CopyMember(const DispatchEntry &entry, int32_t code);
Member WipeMember(const DispatchEntry &entry, int32_t code);
Member SymmetricWipeMember(const DispatchEntry &entry, int32_t code);
Member QuarterWipeMember(const DispatchEntry &entry, int32_t code);
Member FrameMember(const DispatchEntry &entry, int32_t code);
Member RadialSweepMember(const DispatchEntry &entry, int32_t code);
Member PushMember(const DispatchEntry &entry, int32_t code);
Member PushDigitsMember(const DispatchEntry &entry, int32_t code);
Member SlideMember(const DispatchEntry &entry, int32_t code);
Member SlideDigitsMember(const DispatchEntry &entry, int32_t code);
Member RollMember(const DispatchEntry &entry, int32_t code);
Member RollDigitsMember(const DispatchEntry &entry, int32_t code);
Member StretchMember(const DispatchEntry &entry, int32_t code);
Member StretchDigitsMember(const DispatchEntry &entry, int32_t code);
Member SqueezeMember(const DispatchEntry &entry, int32_t code);
Member RepeatedStripsMember(const DispatchEntry &entry, int32_t code);
Member BlindsMember(const DispatchEntry &entry, int32_t code);
Member DissolveMember(const DispatchEntry &entry, int32_t code);
Member CheckerboardMember(const DispatchEntry &entry, int32_t code);
Member SnakeMember(const DispatchEntry &entry, int32_t code);
Member ShapedRevealMember(const DispatchEntry &entry, int32_t code);

}  // namespace zefx::effects
