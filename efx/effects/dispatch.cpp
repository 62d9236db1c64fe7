// The dispatch table. To find the routine of a code, find the line whose range holds it;
// a null routine means the class is not built yet and its codes run as the plain copy.
#include "effects/dispatch.h"

#include "effects/describe.h"

#include <zefx/efx.h>

#include <array>

namespace zefx::effects {

namespace {

// Finds the routine for an effect code by scanning a constant table of inclusive code ranges,
// whose order is checked at compile time. FindEntry does the search for both ReachOf and Dispatch,
// and these two treat a missing or unclaimed line alike, as the plain copy, so the reach reported
// belongs to the routine that runs. Dispatch calls a plain routine with the record alone; for a
// parametric one it first splits the code's offset into four base-4 digits. The bias added to
// those digits lets one routine serve a lower and an upper range.
constexpr int32_t kLow = 0, kHigh = 4;  // digit bias of the lower and upper digit ranges

// Builds a line whose routine reads the code from the record itself. EFX_ROUTINE expands to two
// arguments and so fills both routine and routineName. The class text is taken by reference but
// kept as a pointer, so it must be an object that lives as long as the table.
constexpr DispatchEntry Line(int32_t first, int32_t last, Routine routine, const char *routineName, const char *family,
                             const ClassText &cls, const char *source, DescribeMember describe, AreaReach reach) {
    // The values follow the field order of DispatchEntry, so a field moved there must be moved in
    // both builders. The null digits pointer marks the line as plain.
    return {first, last, routine, nullptr, kLow, family, &cls, routineName, source, describe, reach};
}

// Builds a line whose routine gets its variant as four digits. With kHigh each digit comes out 4
// larger: offset 27 is 0, 1, 2, 3 in base 4 and reaches the routine as 4, 5, 6, 7.
constexpr DispatchEntry DigitLine(int32_t first, int32_t last, DigitRoutine digits, const char *routineName,
                                  int32_t bias, const char *family, const ClassText &cls, const char *source,
                                  DescribeMember describe, AreaReach reach) {
    return {first, last, nullptr, digits, bias, family, &cls, routineName, source, describe, reach};
}

// The routine and its qualified name from one spelling, so the two cannot drift apart.
#define EFX_ROUTINE(fn) fn, "zefx::effects::" #fn

// clang-format off
constexpr std::array<DispatchEntry, 24> kTable = {{
    Line(EFX_CODE_PLAIN, EFX_CODE_PLAIN, EFX_ROUTINE(PlainCopy), "plain copy",
         kClassCopies, "efx/effects/plaincopy.cpp", CopyMember, kInPlace),
    Line(EFX_CODE_NOTHING, EFX_CODE_NOTHING, EFX_ROUTINE(Nothing), "nothing",
         kClassCopies, "efx/effects/plaincopy.cpp", CopyMember, kInPlace),
    Line(EFX_RANGE_WIPE_FIRST, EFX_RANGE_WIPE_LAST, EFX_ROUTINE(Wipe), "strip and block wipes",
         kClassWipes, "efx/effects/wipes.cpp", WipeMember, kInPlace),
    Line(EFX_RANGE_SYMMETRIC_FIRST, EFX_RANGE_SYMMETRIC_LAST, EFX_ROUTINE(SymmetricWipe), "symmetric wipes",
         kClassWipes, "efx/effects/symmetric.cpp", TextsMember<kSymmetricWipeMotions>, kInPlace),
    DigitLine(EFX_RANGE_QUARTER_FIRST, EFX_RANGE_QUARTER_LAST, EFX_ROUTINE(QuarterWipe), kLow, "quarter wipes",
              kClassWipes, "efx/effects/quarter.cpp", QuartersMember<kQuarterWipeWords>, kInPlace),
    DigitLine(EFX_RANGE_QUARTER_HIGH_FIRST, EFX_RANGE_QUARTER_HIGH_LAST, EFX_ROUTINE(QuarterWipe), kHigh,
              "quarter wipes, upper digits", kClassWipes, "efx/effects/quarter.cpp", QuartersMember<kQuarterWipeWords>,
              kInPlace),
    Line(EFX_RANGE_FRAME_FIRST, EFX_RANGE_FRAME_LAST, EFX_ROUTINE(Frame), "frames",
         kClassFrames, "efx/effects/frames.cpp", TextsMember<kFrameMotions>, kInPlace),
    Line(EFX_RANGE_RADIAL_FIRST, EFX_RANGE_RADIAL_LAST, EFX_ROUTINE(RadialSweep), "radial sweeps",
         kClassRadial, "efx/effects/radial.cpp", TextsMember<kRadialSweepMotions>, kInPlace),
    Line(EFX_RANGE_PUSH_FIRST, EFX_RANGE_PUSH_LAST, EFX_ROUTINE(Push), "pushes",
         kClassPushes, "efx/effects/push.cpp", TextsMember<kPushMotions>, kMovesSource),
    DigitLine(EFX_RANGE_PUSH_DIGITS_FIRST, EFX_RANGE_PUSH_DIGITS_LAST, EFX_ROUTINE(PushDigits), kLow,
              "pushes, by digits", kClassPushes, "efx/effects/push.cpp", QuartersMember<kPushQuarterWords>,
              kMovesSource),
    Line(EFX_RANGE_SLIDE_FIRST, EFX_RANGE_SLIDE_LAST, EFX_ROUTINE(Slide), "slides",
         kClassSlides, "efx/effects/slide.cpp", TextsMember<kSlideMotions>, kMovesSource),
    DigitLine(EFX_RANGE_SLIDE_DIGITS_FIRST, EFX_RANGE_SLIDE_DIGITS_LAST, EFX_ROUTINE(SlideDigits), kLow,
              "slides, by digits", kClassSlides, "efx/effects/slide.cpp", QuartersMember<kSlideQuarterWords>,
              kMovesSource),
    DigitLine(EFX_RANGE_SLIDE_HIGH_FIRST, EFX_RANGE_SLIDE_HIGH_LAST, EFX_ROUTINE(SlideDigits), kHigh,
              "slides, upper digits", kClassSlides, "efx/effects/slide.cpp", QuartersMember<kSlideQuarterWords>,
              kMovesSource),
    Line(EFX_RANGE_ROLL_FIRST, EFX_RANGE_ROLL_LAST, EFX_ROUTINE(Roll), "rolls",
         kClassRolls, "efx/effects/roll.cpp", TextsMember<kRollMotions>, kMovesSource),
    DigitLine(EFX_RANGE_ROLL_DIGITS_FIRST, EFX_RANGE_ROLL_DIGITS_LAST, EFX_ROUTINE(RollDigits), kLow,
              "rolls, by digits", kClassRolls, "efx/effects/roll.cpp", QuartersMember<kRollQuarterWords>,
              kMovesSource),
    Line(EFX_RANGE_STRETCH_FIRST, EFX_RANGE_STRETCH_LAST, EFX_ROUTINE(Stretch), "stretches",
         kClassStretches, "efx/effects/stretches.cpp", TextsMember<kStretchMotions>, kMovesSource),
    DigitLine(EFX_RANGE_STRETCH_DIGITS_FIRST, EFX_RANGE_STRETCH_DIGITS_LAST, EFX_ROUTINE(StretchDigits), kLow,
              "stretches, by digits", kClassStretches, "efx/effects/stretches.cpp",
              QuartersMember<kStretchQuarterWords>, kMovesSource),
    Line(EFX_RANGE_SQUEEZE_FIRST, EFX_RANGE_SQUEEZE_LAST, EFX_ROUTINE(Squeeze), "squeezes and zooms",
         kClassSqueezes, "efx/effects/squeeze.cpp", TextsMember<kSqueezeMotions>, kMovesSource),
    Line(EFX_RANGE_STRIPS_FIRST, EFX_RANGE_STRIPS_LAST, EFX_ROUTINE(RepeatedStrips), "repeated strips",
         kClassStrips, "efx/effects/strips.cpp", TextsMember<kRepeatedStripsMotions>, kMovesSource),
    Line(EFX_RANGE_BLINDS_FIRST, EFX_RANGE_BLINDS_LAST, EFX_ROUTINE(Blinds), "line blinds",
         kClassBlinds, "efx/effects/blinds.cpp", TextsMember<kBlindsMotions>, kInPlace),
    Line(EFX_RANGE_DISSOLVE_FIRST, EFX_RANGE_DISSOLVE_LAST, EFX_ROUTINE(Dissolve), "dissolves",
         kClassDissolves, "efx/effects/dissolve.cpp", TextsMember<kDissolveMotions>, kInPlace),
    Line(EFX_RANGE_CHECKER_FIRST, EFX_RANGE_CHECKER_LAST, EFX_ROUTINE(Checkerboard), "checkerboards",
         kClassCheckers, "efx/effects/checker.cpp", TextsMember<kCheckerboardMotions>, kInPlace),
    Line(EFX_RANGE_SNAKE_FIRST, EFX_RANGE_SNAKE_LAST, EFX_ROUTINE(Snake), "snakes and spirals",
         kClassSnakes, "efx/effects/snake.cpp", TextsMember<kSnakeMotions>, kInPlace),
    Line(EFX_RANGE_SHAPED_FIRST, EFX_RANGE_SHAPED_LAST, EFX_ROUTINE(ShapedReveal), "circle and ellipse reveals",
         kClassShaped, "efx/effects/shaped.cpp", ShapedRevealMember, kOwnClip),
}};
// clang-format on

#undef EFX_ROUTINE

// Comparing neighbours is enough, since each range must also be in order within itself. Both ends
// are inclusive, so 1 to 5 followed by 5 to 9 fails while 6 to 9 passes; gaps between ranges are
// allowed.
constexpr bool AscendingAndDisjoint() {
    for (size_t i = 0; i < kTable.size(); i++) {
        if (kTable[i].first > kTable[i].last) return false;
        if (i > 0 && kTable[i - 1].last >= kTable[i].first) return false;
    }
    return true;
}
// FindEntry returns the first match, which is the only match as long as this holds. A misplaced or
// overlapping line stops the build.
static_assert(AscendingAndDisjoint(), "the dispatch ranges must ascend without overlapping");

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run of the
// program.
std::span<const DispatchEntry> DispatchTable() { return kTable; }

// A linear scan; the pointer returned is into the static table and is not the caller's to free.
// Codes in a gap between ranges give null just like those beyond either end.
const DispatchEntry *FindEntry(int32_t code) {
    for (const DispatchEntry &e : kTable)
        if (e.first <= code && code <= e.last) return &e;
    return nullptr;
}

// The test for a claimed line has to stay the same as in Dispatch. If the two differed, the entry
// could compose the source for an in-place copy while a routine that moves source pixels runs.
AreaReach ReachOf(int32_t code) {
    const DispatchEntry *entry = FindEntry(code);
    return entry != nullptr && entry->claimed() ? entry->reach : kInPlace;
}

int32_t Dispatch(EffectContext *context) {
    const DispatchEntry *entry = FindEntry(context->code);
    // An unknown code is not an error: it draws the whole picture at once. This test also ensures
    // that one of the two routine pointers below is set.
    if (entry == nullptr || !entry->claimed()) return PlainCopy(context);
    if (entry->routine != nullptr) return entry->routine(context);
    // The offset cannot be negative, because FindEntry has matched the code to this range. Digits
    // repeat every 256 codes: offset 256 would decode as offset 0 does.
    Digits d = DecodeDigits(context->code - entry->first, entry->digitBias);
    // Digits go in from the most significant down, the order in which DigitRoutine declares them.
    return entry->digits(context, d.d3, d.d2, d.d1, d.d0);
}

}  // namespace zefx::effects
