// An effect record filled as the entry fills it for a plain single-pass call, for tests and
// probes that call an effect routine directly. No test framework here: the probes build it
// for the platform too.
#pragma once

#include "effects/context.h"

#include <zefx/efx.h>
#include <zefx/platform.h>

#include <cstdint>

namespace zefx::test {

inline effects::EffectContext EffectRecord(HDC dst, HDC src, int32_t width, int32_t height, int32_t step,
                                           int32_t code) {
    effects::EffectContext c{};
    c.dst = dst;
    c.src = src;
    c.width = width;
    c.height = height;
    c.step = step;
    c.code = code;
    c.rop = SRCCOPY;
    return c;
}

}  // namespace zefx::test
