// The arguments of a 3D text call that the refusal tables of the upright and the rotated
// text vary, with what each case is.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::test {

struct Text3dArguments {
    const char *what;
    HDC dc;
    const char *text;
    const RECT *rect;
    uint32_t flags;
    HFONT font;
    HDC texture;
};

}  // namespace zefx::test
