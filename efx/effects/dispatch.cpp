// The dispatch table. To find the routine of a code, find the line whose range holds it;
// a null routine means the class is not built yet and its codes run as the plain copy.
#include "effects/dispatch.h"

#include <zefx/efx.h>

#include <array>

namespace {

constexpr int32_t kLow = 0, kHigh = 4;  // digit bias of the lower and upper digit ranges

constexpr EfxDispatchEntry Line(int32_t nFirst, int32_t nLast, EfxRoutine pfnRoutine, const char *pszRoutine,
                                const char *pszName, const EfxClassText &cls, const char *pszSource,
                                EfxDescribeMember pfnDescribe) {
    return {nFirst, nLast, pfnRoutine, nullptr, kLow, pszName, &cls, pszRoutine, pszSource, pfnDescribe};
}

constexpr EfxDispatchEntry DigitLine(int32_t nFirst, int32_t nLast, EfxDigitRoutine pfnDigits, const char *pszRoutine,
                                     int32_t nBias, const char *pszName, const EfxClassText &cls,
                                     const char *pszSource, EfxDescribeMember pfnDescribe) {
    return {nFirst, nLast, nullptr, pfnDigits, nBias, pszName, &cls, pszRoutine, pszSource, pfnDescribe};
}

// The routine and its name from one spelling, so the two cannot drift apart.
#define EFX_ROUTINE(fn) fn, #fn

// clang-format off
constexpr std::array<EfxDispatchEntry, 24> kTable = {{
    Line(EFX_CODE_PLAIN, EFX_CODE_PLAIN, EFX_ROUTINE(EfxPlainCopy), "plain copy",
         kEfxClassCopies, "efx/effects/plaincopy.cpp", EfxCopyMember),
    Line(EFX_CODE_NOTHING, EFX_CODE_NOTHING, EFX_ROUTINE(EfxNothing), "nothing",
         kEfxClassCopies, "efx/effects/plaincopy.cpp", EfxCopyMember),
    Line(EFX_RANGE_WIPE_FIRST, EFX_RANGE_WIPE_LAST, EFX_ROUTINE(EfxWipe), "strip and block wipes",
         kEfxClassWipes, "efx/effects/wipes.cpp", EfxWipeMember),
    Line(EFX_RANGE_SYMMETRIC_FIRST, EFX_RANGE_SYMMETRIC_LAST, EFX_ROUTINE(EfxSymmetricWipe), "symmetric wipes",
         kEfxClassWipes, "efx/effects/symmetric.cpp", EfxSymmetricWipeMember),
    DigitLine(EFX_RANGE_QUARTER_FIRST, EFX_RANGE_QUARTER_LAST, EFX_ROUTINE(EfxQuarterWipe), kLow, "quarter wipes",
              kEfxClassWipes, "efx/effects/quarter.cpp", EfxQuarterWipeMember),
    DigitLine(EFX_RANGE_QUARTER_HIGH_FIRST, EFX_RANGE_QUARTER_HIGH_LAST, EFX_ROUTINE(EfxQuarterWipe), kHigh,
              "quarter wipes, upper digits", kEfxClassWipes, "efx/effects/quarter.cpp", EfxQuarterWipeMember),
    Line(EFX_RANGE_FRAME_FIRST, EFX_RANGE_FRAME_LAST, EFX_ROUTINE(EfxFrame), "frames",
         kEfxClassFrames, "efx/effects/frames.cpp", EfxFrameMember),
    Line(EFX_RANGE_RADIAL_FIRST, EFX_RANGE_RADIAL_LAST, EFX_ROUTINE(EfxRadialSweep), "radial sweeps",
         kEfxClassRadial, "efx/effects/radial.cpp", EfxRadialSweepMember),
    Line(EFX_RANGE_PUSH_FIRST, EFX_RANGE_PUSH_LAST, EFX_ROUTINE(EfxPush), "pushes",
         kEfxClassPushes, "efx/effects/push.cpp", EfxPushMember),
    DigitLine(EFX_RANGE_PUSH_DIGITS_FIRST, EFX_RANGE_PUSH_DIGITS_LAST, EFX_ROUTINE(EfxPushDigits), kLow,
              "pushes, by digits", kEfxClassPushes, "efx/effects/push.cpp", EfxPushDigitsMember),
    Line(EFX_RANGE_SLIDE_FIRST, EFX_RANGE_SLIDE_LAST, EFX_ROUTINE(EfxSlide), "slides",
         kEfxClassSlides, "efx/effects/slide.cpp", EfxSlideMember),
    DigitLine(EFX_RANGE_SLIDE_DIGITS_FIRST, EFX_RANGE_SLIDE_DIGITS_LAST, EFX_ROUTINE(EfxSlideDigits), kLow,
              "slides, by digits", kEfxClassSlides, "efx/effects/slide.cpp", EfxSlideDigitsMember),
    DigitLine(EFX_RANGE_SLIDE_HIGH_FIRST, EFX_RANGE_SLIDE_HIGH_LAST, EFX_ROUTINE(EfxSlideDigits), kHigh,
              "slides, upper digits", kEfxClassSlides, "efx/effects/slide.cpp", EfxSlideDigitsMember),
    Line(EFX_RANGE_ROLL_FIRST, EFX_RANGE_ROLL_LAST, EFX_ROUTINE(EfxRoll), "rolls",
         kEfxClassRolls, "efx/effects/roll.cpp", EfxRollMember),
    DigitLine(EFX_RANGE_ROLL_DIGITS_FIRST, EFX_RANGE_ROLL_DIGITS_LAST, EFX_ROUTINE(EfxRollDigits), kLow,
              "rolls, by digits", kEfxClassRolls, "efx/effects/roll.cpp", EfxRollDigitsMember),
    Line(EFX_RANGE_STRETCH_FIRST, EFX_RANGE_STRETCH_LAST, EFX_ROUTINE(EfxStretch), "stretches",
         kEfxClassStretches, "efx/effects/stretches.cpp", EfxStretchMember),
    DigitLine(EFX_RANGE_STRETCH_DIGITS_FIRST, EFX_RANGE_STRETCH_DIGITS_LAST, EFX_ROUTINE(EfxStretchDigits), kLow,
              "stretches, by digits", kEfxClassStretches, "efx/effects/stretches.cpp", EfxStretchDigitsMember),
    Line(EFX_RANGE_SQUEEZE_FIRST, EFX_RANGE_SQUEEZE_LAST, EFX_ROUTINE(EfxSqueeze), "squeezes and zooms",
         kEfxClassSqueezes, "efx/effects/squeeze.cpp", EfxSqueezeMember),
    Line(EFX_RANGE_STRIPS_FIRST, EFX_RANGE_STRIPS_LAST, EFX_ROUTINE(EfxRepeatedStrips), "repeated strips",
         kEfxClassStrips, "efx/effects/strips.cpp", EfxRepeatedStripsMember),
    Line(EFX_RANGE_BLINDS_FIRST, EFX_RANGE_BLINDS_LAST, EFX_ROUTINE(EfxBlinds), "line blinds",
         kEfxClassBlinds, "efx/effects/blinds.cpp", EfxBlindsMember),
    Line(EFX_RANGE_DISSOLVE_FIRST, EFX_RANGE_DISSOLVE_LAST, EFX_ROUTINE(EfxDissolve), "dissolves",
         kEfxClassDissolves, "efx/effects/dissolve.cpp", EfxDissolveMember),
    Line(EFX_RANGE_CHECKER_FIRST, EFX_RANGE_CHECKER_LAST, EFX_ROUTINE(EfxCheckerboard), "checkerboards",
         kEfxClassCheckers, "efx/effects/checker.cpp", EfxCheckerboardMember),
    Line(EFX_RANGE_SNAKE_FIRST, EFX_RANGE_SNAKE_LAST, EFX_ROUTINE(EfxSnake), "snakes and spirals",
         kEfxClassSnakes, "efx/effects/snake.cpp", EfxSnakeMember),
    Line(EFX_RANGE_SHAPED_FIRST, EFX_RANGE_SHAPED_LAST, EFX_ROUTINE(EfxShapedReveal), "circle and ellipse reveals",
         kEfxClassShaped, "efx/effects/shaped.cpp", EfxShapedRevealMember),
}};
// clang-format on

#undef EFX_ROUTINE

constexpr bool AscendingAndDisjoint() {
    for (size_t i = 0; i < kTable.size(); i++) {
        if (kTable[i].nFirst > kTable[i].nLast) return false;
        if (i > 0 && kTable[i - 1].nLast >= kTable[i].nFirst) return false;
    }
    return true;
}
static_assert(AscendingAndDisjoint(), "the dispatch ranges must ascend without overlapping");

}  // namespace

std::span<const EfxDispatchEntry> EfxDispatchTable() { return kTable; }

const EfxDispatchEntry *EfxFindEntry(int32_t nEffect) {
    for (const EfxDispatchEntry &e : kTable)
        if (e.nFirst <= nEffect && nEffect <= e.nLast) return &e;
    return nullptr;
}

int32_t EfxDispatch(EfxContext *pContext) {
    const EfxDispatchEntry *pEntry = EfxFindEntry(pContext->nEffect);
    if (pEntry == nullptr || !pEntry->claimed()) return EfxPlainCopy(pContext);
    if (pEntry->pfnRoutine != nullptr) return pEntry->pfnRoutine(pContext);
    EfxDigits d = EfxDecodeDigits(pContext->nEffect - pEntry->nFirst, pEntry->nDigitBias);
    return pEntry->pfnDigits(pContext, d.d3, d.d2, d.d1, d.d0);
}
