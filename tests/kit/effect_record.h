// An effect record filled as the entry fills it for a plain single-pass call, for tests
// that call an effect routine directly.
#pragma once

#include "effects/context.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::test {

inline effects::EffectContext EffectRecord(HDC dst, HDC src, int32_t nWidth, int32_t nHeight, int32_t nStep,
                                           int32_t nEffect) {
    effects::EffectContext c{};
    c.dst = dst;
    c.src = src;
    c.width = nWidth;
    c.height = nHeight;
    c.step = nStep;
    c.code = nEffect;
    c.rop = SRCCOPY;
    return c;
}

}  // namespace zefx::test
