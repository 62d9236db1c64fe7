// The effect codes in words, kept beside the routines that draw them: every class's title
// and motion, and for every line of the dispatch table a describer that tells what one of
// its codes does. The library's catalog (api/catalog.cpp) is built from these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct EfxDispatchEntry;
struct EfxDigits;

// A class of codes: its first code (2000, 3000, ...; 15000 for both reveals), its title
// and one sentence on what its members have in common.
struct EfxClassText {
    int32_t nCode;
    const char *pszTitle;
    const char *pszMotion;
};

// What one code of a line does.
struct EfxMember {
    std::string motion;     // empty: the line's routine refuses the code and draws nothing
    bool bEdgeBar = false;  // bar_width and bar_color draw a bar ahead of the moving edge
};

// Tells the member nEffect of the line `entry` (nEffect within its range).
using EfxDescribeMember = EfxMember (*)(const EfxDispatchEntry &entry, int32_t nEffect);

// The member of a plain line from its texts, one per code from the line's first; a code past
// the last text is refused.
template <size_t N>
EfxMember EfxMemberFromTexts(const char *const (&apszTexts)[N], int32_t nIndex) {
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= N) return {};
    return {apszTexts[nIndex], false};
}

// A parametric code's motion composed from its digits, one per quarter (top-left,
// top-right, bottom-left, bottom-right), each naming the quarter's mode in apszModes:
// "<prefix>top-left <mode>; top-right <mode>; ..." or "<prefix>every quarter <mode>".
std::string EfxDescribeQuarters(const EfxDigits &digits, const char *const (&apszModes)[8], const char *pszPrefix);

// ---- the classes (efx/effects/classes.cpp) ----
extern const EfxClassText kEfxClassCopies, kEfxClassWipes, kEfxClassFrames, kEfxClassRadial, kEfxClassPushes,
    kEfxClassSlides, kEfxClassRolls, kEfxClassStretches, kEfxClassSqueezes, kEfxClassStrips, kEfxClassBlinds,
    kEfxClassDissolves, kEfxClassCheckers, kEfxClassSnakes, kEfxClassShaped;

// ---- the describers, each in the <class>_members.cpp beside its routine's source ----
EfxMember EfxCopyMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxWipeMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxSymmetricWipeMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxQuarterWipeMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxFrameMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxRadialSweepMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxPushMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxPushDigitsMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxSlideMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxSlideDigitsMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxRollMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxRollDigitsMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxStretchMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxStretchDigitsMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxSqueezeMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxRepeatedStripsMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxBlindsMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxDissolveMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxCheckerboardMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxSnakeMember(const EfxDispatchEntry &entry, int32_t nEffect);
EfxMember EfxShapedRevealMember(const EfxDispatchEntry &entry, int32_t nEffect);
