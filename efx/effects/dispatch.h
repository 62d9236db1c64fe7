// From an effect code to its routine. One table line per range of codes; a code no line
// claims is the plain copy. Each line also tells, for the library's catalog, the class it
// belongs to, the routine's name and source file and what each of its codes does. Adding a
// class is its line, its source file and its <class>_members.cpp.
#pragma once

#include "effects/context.h"
#include "effects/members.h"

#include <cstddef>
#include <cstdint>
#include <span>

// A routine for every code of its range; the record's nEffect tells it the member.
using EfxRoutine = int32_t (*)(EfxContext *pContext);
// A parametric routine: four digits of the code's offset in its range select the variant.
using EfxDigitRoutine = int32_t (*)(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0);

struct EfxDispatchEntry {
    int32_t nFirst;  // first code of the range
    int32_t nLast;   // last code, inclusive
    EfxRoutine pfnRoutine;       // the range's routine; null with a parametric one
    EfxDigitRoutine pfnDigits;   // the parametric routine; null with a plain one
    int32_t nDigitBias;          // added to every digit: 0, or 4 for the upper digit ranges
    const char *pszName;         // what the range draws: its family's name in the catalog
    const EfxClassText *pClass;  // the class the range belongs to
    const char *pszRoutine;      // the routine's name, as declared below
    const char *pszSource;       // the routine's source file, from the top of the tree
    EfxDescribeMember pfnDescribe;  // what each code of the range does
    bool claimed() const { return pfnRoutine != nullptr || pfnDigits != nullptr; }
};

struct EfxDigits {
    int32_t d3, d2, d1, d0;
};

// k = code - first, 0..255: d3 = k / 64 % 4, d2 = k / 16 % 4, d1 = k / 4 % 4, d0 = k % 4,
// each plus nBias.
constexpr EfxDigits EfxDecodeDigits(int32_t k, int32_t nBias) {
    return {(k / 64) % 4 + nBias, (k / 16) % 4 + nBias, (k / 4) % 4 + nBias, k % 4 + nBias};
}

// Every range of the table in ascending order, claimed or not yet.
std::span<const EfxDispatchEntry> EfxDispatchTable();
// The line whose range holds nEffect, or null for a code outside every range.
const EfxDispatchEntry *EfxFindEntry(int32_t nEffect);
// Runs the routine of the record's nEffect (the plain copy for unclaimed codes) and
// returns its result.
int32_t EfxDispatch(EfxContext *pContext);

// ---- routines ----
// Code 1000 and every unclaimed code: one copy of the whole area, reports 0 and 100.
int32_t EfxPlainCopy(EfxContext *pContext);
// Code 1001: draws and reports nothing.
int32_t EfxNothing(EfxContext *pContext);

// The class routines the table names, each defined in its class's source file.
int32_t EfxWipe(EfxContext *pContext);                  // efx/effects/wipes.cpp
int32_t EfxSymmetricWipe(EfxContext *pContext);         // efx/effects/symmetric.cpp
int32_t EfxQuarterWipe(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0);  // efx/effects/quarter.cpp
int32_t EfxFrame(EfxContext *pContext);                 // efx/effects/frames.cpp
int32_t EfxRadialSweep(EfxContext *pContext);           // efx/effects/radial.cpp
int32_t EfxPush(EfxContext *pContext);                  // efx/effects/push.cpp
int32_t EfxPushDigits(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t EfxSlide(EfxContext *pContext);                 // efx/effects/slide.cpp
int32_t EfxSlideDigits(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t EfxRoll(EfxContext *pContext);                  // efx/effects/roll.cpp
int32_t EfxRollDigits(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t EfxStretch(EfxContext *pContext);               // efx/effects/stretches.cpp
int32_t EfxStretchDigits(EfxContext *pContext, int32_t d3, int32_t d2, int32_t d1, int32_t d0);
int32_t EfxSqueeze(EfxContext *pContext);               // efx/effects/squeeze.cpp
int32_t EfxRepeatedStrips(EfxContext *pContext);        // efx/effects/strips.cpp
int32_t EfxBlinds(EfxContext *pContext);                // efx/effects/blinds.cpp
int32_t EfxDissolve(EfxContext *pContext);              // efx/effects/dissolve.cpp
int32_t EfxCheckerboard(EfxContext *pContext);          // efx/effects/checker.cpp
int32_t EfxSnake(EfxContext *pContext);                 // efx/effects/snake.cpp
int32_t EfxShapedReveal(EfxContext *pContext);          // efx/effects/shaped.cpp

// The shaped reveals' decoding of a code, shared by the routine and its words: set-up
// 0..kEfxShapedSetups - 1 of a circle (15000 up) or an ellipse (16000 up), or nSetup -1 for
// a code the routine refuses.
constexpr int32_t kEfxShapedSetups = 36;
struct EfxShapedCode {
    int32_t nSetup;
    bool bCircle;
};
constexpr EfxShapedCode EfxDecodeShapedCode(int32_t nEffect) {
    if (nEffect >= 15000 && nEffect < 15000 + kEfxShapedSetups) return {nEffect - 15000, true};
    if (nEffect >= 16000 && nEffect < 16000 + kEfxShapedSetups) return {nEffect - 16000, false};
    return {-1, false};
}
