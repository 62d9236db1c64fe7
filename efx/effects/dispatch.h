// From an effect code to its routine. One table line per range of codes; a code no line
// claims is the plain copy. Each line also tells, for the library's catalog, the class it
// belongs to, the routine's name and source file and what each of its codes does, and, for
// the entry, where its copies can take source pixels. Adding a class is its line, its source
// file and its <class>_members.cpp.
#pragma once

#include "effects/context.h"
#include "effects/members.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace zefx::effects {

// A routine for every code of its range; the record's code tells it the member.
using Routine = int32_t (*)(EffectContext *context);
// A parametric routine: four digits of the code's offset in its range select the variant.
using DigitRoutine = int32_t (*)(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);

// Where a class's copies can take a source pixel and which destination pixels they can
// change. The entry composes a colour-keyed or raster-operation source only where the
// destination's clip lets pixels change, which is exact only for a class that neither moves
// source pixels nor draws through clips of its own.
struct AreaReach {
    // A visible destination pixel may show any part of the source; otherwise each source
    // pixel lands only at its own place.
    bool movesSourcePixels;
    // The class draws through clips of its own in place of the destination's, so every
    // pixel of the area may change whatever the caller clipped.
    bool replacesDestinationClip;
};
inline constexpr AreaReach kInPlace{false, false};
inline constexpr AreaReach kMovesSource{true, false};
inline constexpr AreaReach kOwnClip{false, true};

struct DispatchEntry {
    int32_t first;                 // first code of the range
    int32_t last;                  // last code, inclusive
    Routine routine;               // the range's routine; null with a parametric one
    DigitRoutine digits;           // the parametric routine; null with a plain one
    int32_t digitBias;             // added to every digit: 0, or 4 for the upper digit ranges
    const char *family;            // what the range draws: its family's name in the catalog
    const ClassText *effectClass;  // the class the range belongs to
    const char *routineName;       // the routine's name, as declared below
    const char *source;            // the routine's source file, from the top of the tree
    DescribeMember describe;       // what each code of the range does
    AreaReach reach;               // where its copies take source pixels and which they change
    bool claimed() const { return routine != nullptr || digits != nullptr; }
};

struct Digits {
    int32_t d3, d2, d1, d0;
};

// k = code - first, 0..255: d3 = k / 64 % 4, d2 = k / 16 % 4, d1 = k / 4 % 4, d0 = k % 4,
// each plus bias.
constexpr Digits DecodeDigits(int32_t k, int32_t bias) {
    return {(k / 64) % 4 + bias, (k / 16) % 4 + bias, (k / 4) % 4 + bias, k % 4 + bias};
}

// Every range of the table in ascending order, claimed or not yet.
std::span<const DispatchEntry> DispatchTable();
// The line whose range holds code, or null for a code outside every range.
const DispatchEntry *FindEntry(int32_t code);
// The reach of the routine that runs `code`: its line's, or the plain copy's (in place)
// for a code no built line claims.
AreaReach ReachOf(int32_t code);
// Runs the routine of the record's code (the plain copy for unclaimed codes) and
// returns its result.
int32_t Dispatch(EffectContext *context);

// ---- routines ----
// Code 1000 and every unclaimed code: one copy of the whole area, reports 0 and 100.
int32_t PlainCopy(EffectContext *context);
// Code 1001: draws and reports nothing.
int32_t Nothing(EffectContext *context);

// Runs the routine of a class member from the class's table, one routine per code from
// `first`; a code outside the table runs the plain copy, the rule for unclaimed codes.
template <size_t N>
int32_t RunMember(const Routine (&members)[N], int32_t first, EffectContext *context) {
    const int64_t index = int64_t{context->code} - first;
    if (index < 0 || index >= static_cast<int64_t>(N)) return PlainCopy(context);
    return members[index](context);
}

// The class routines the table names, each defined in its class's source file.
int32_t Wipe(EffectContext *context);           // efx/effects/wipes.cpp
int32_t SymmetricWipe(EffectContext *context);  // efx/effects/symmetric.cpp
int32_t QuarterWipe(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);  // efx/effects/quarter.cpp
int32_t Frame(EffectContext *context);                                                        // efx/effects/frames.cpp
int32_t RadialSweep(EffectContext *context);                                                  // efx/effects/radial.cpp
int32_t Push(EffectContext *context);                                                         // efx/effects/push.cpp
int32_t PushDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t Slide(EffectContext *context);  // efx/effects/slide.cpp
int32_t SlideDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t Roll(EffectContext *context);  // efx/effects/roll.cpp
int32_t RollDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t Stretch(EffectContext *context);  // efx/effects/stretches.cpp
int32_t StretchDigits(EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t Squeeze(EffectContext *context);         // efx/effects/squeeze.cpp
int32_t RepeatedStrips(EffectContext *context);  // efx/effects/strips.cpp
int32_t Blinds(EffectContext *context);          // efx/effects/blinds.cpp
int32_t Dissolve(EffectContext *context);        // efx/effects/dissolve.cpp
int32_t Checkerboard(EffectContext *context);    // efx/effects/checker.cpp
int32_t Snake(EffectContext *context);           // efx/effects/snake.cpp
int32_t ShapedReveal(EffectContext *context);    // efx/effects/shaped.cpp

// The shaped reveals' decoding of a code, shared by the routine and its words: set-up
// 0..kShapedSetups - 1 of a circle (15000 up) or an ellipse (16000 up), or setup -1 for
// a code the routine refuses.
constexpr int32_t kShapedSetups = 36;
struct ShapedCode {
    int32_t setup;
    bool circle;
};
constexpr ShapedCode DecodeShapedCode(int32_t code) {
    if (code >= 15000 && code < 15000 + kShapedSetups) return {code - 15000, true};
    if (code >= 16000 && code < 16000 + kShapedSetups) return {code - 16000, false};
    return {-1, false};
}

}  // namespace zefx::effects
