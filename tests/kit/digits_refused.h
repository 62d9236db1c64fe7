// The check that a four-quarter routine refuses what no code makes.
#pragma once

#include "effect_record.h"
#include "support.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace zefx::test {

// A record and quarter digits (top-left first) that a four-quarter routine must refuse.
struct RefusedDigits {
    const char *name;
    int32_t nWidth, nHeight, nStep;
    int32_t d[4];
};
using DigitsRoutine = int32_t (*)(effects::EffectContext *context, int32_t d3, int32_t d2, int32_t d1, int32_t d0);

// Each case is refused by `routine` and draws nothing on `dst`; so is a missing record.
inline void ExpectDigitsRefused(DigitsRoutine routine, const Surface &dst, const Surface &src, int32_t nEffect,
                                std::initializer_list<RefusedDigits> cases) {
    const std::string blank = Surface(dst.w, dst.h).ascii();
    for (const RefusedDigits &c : cases) {
        effects::EffectContext context = EffectRecord(dst.dc, src.dc, c.nWidth, c.nHeight, c.nStep, nEffect);
        EXPECT_EQ(routine(&context, c.d[0], c.d[1], c.d[2], c.d[3]), EFX_ERR_PARAMETER) << c.name;
        EXPECT_EQ(dst.ascii(), blank) << c.name;
    }
    EXPECT_EQ(routine(nullptr, 0, 0, 0, 0), EFX_ERR_PARAMETER);
}

}  // namespace zefx::test
