// An effect record filled as the entry fills it for a plain single-pass call, for tests
// that call an effect routine directly.
#pragma once

#include "effects/context.h"

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::test {

inline EfxContext EffectRecord(HDC dst, HDC src, int32_t nWidth, int32_t nHeight, int32_t nStep, int32_t nEffect) {
    EfxContext c{};
    c.hdcDst = dst;
    c.hdcSrc = src;
    c.nWidth = nWidth;
    c.nHeight = nHeight;
    c.nStep = nStep;
    c.nEffect = nEffect;
    c.dwRop = SRCCOPY;
    return c;
}

}  // namespace zefx::test
