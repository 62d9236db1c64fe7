// The effect codes in words, kept beside the routines that draw them: every class's title
// and motion, one text for every code of a plain line and the quarter modes of every
// parametric line. The dispatch table's describers (effects/describe.h) tell each code's
// motion from these, and the library's catalog (api/catalog.cpp) is built from them.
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
    bool edgeBar = false;   // bar_width and bar_color draw a bar ahead of the moving edge
    // For a routine that takes the code itself rather than digits, the set-up the code
    // selects, in words ("row 1 of the shaped table: circle, centred, growing"); empty
    // when the code's digits or its motion already say all.
    std::string setup{};
};

// Tells what `code` of the line `entry` does (code within the line's range).
using DescribeMember = Member (*)(const DispatchEntry &entry, int32_t code);

// The words of a parametric line: the prefix of every motion and one text per quarter
// mode (digits 0..7); an empty text is a mode the routine refuses.
struct QuarterWords {
    const char *prefix;
    const char *modes[8];
};

// A parametric code's motion composed from its digits, one per quarter (top-left,
// top-right, bottom-left, bottom-right), each naming the quarter's mode:
// "<prefix>top-left <mode>; top-right <mode>; ..." or "<prefix>every quarter <mode>".
std::string DescribeQuarters(const Digits &digits, const QuarterWords &words);

// ---- the classes (efx/effects/classes.cpp) ----
extern const ClassText kClassCopies, kClassWipes, kClassFrames, kClassRadial, kClassPushes, kClassSlides, kClassRolls,
    kClassStretches, kClassSqueezes, kClassStrips, kClassBlinds, kClassDissolves, kClassCheckers, kClassSnakes,
    kClassShaped;

// ---- the words, each in the <class>_members.cpp beside its routine's source ----
// One motion per code of a plain line, from its first code; the sizes are the lines' codes.
extern const char *const kWipeMotions[22];
extern const char *const kSymmetricWipeMotions[21];
extern const char *const kFrameMotions[6];
extern const char *const kRadialSweepMotions[30];
extern const char *const kPushMotions[8];
extern const char *const kSlideMotions[14];
extern const char *const kRollMotions[8];
extern const char *const kStretchMotions[4];
extern const char *const kSqueezeMotions[2];
extern const char *const kRepeatedStripsMotions[4];
extern const char *const kBlindsMotions[7];
extern const char *const kDissolveMotions[10];
extern const char *const kCheckerboardMotions[8];
extern const char *const kSnakeMotions[8];
// The parametric lines.
extern const QuarterWords kQuarterWipeWords, kPushQuarterWords, kSlideQuarterWords, kRollQuarterWords,
    kStretchQuarterWords;

// The lines whose words need more than a table.
Member CopyMember(const DispatchEntry &entry, int32_t code);
Member WipeMember(const DispatchEntry &entry, int32_t code);
Member ShapedRevealMember(const DispatchEntry &entry, int32_t code);

}  // namespace zefx::effects
