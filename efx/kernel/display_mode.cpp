// The display-mode word of the calling thread: how the display services scale bitmap
// records. Callers switch bits off for one operation and put the whole word back.
#include <zefx/kernel.h>

#include "kernel/display.h"

namespace {
thread_local uint32_t tlsDisplayMode = DIS_MODE_DEFAULT;
}

namespace zefx::kernel {
uint32_t DisplayMode() { return tlsDisplayMode; }
}  // namespace zefx::kernel

extern "C" uint32_t Z_DisSetModeBits(uint32_t uMask, uint32_t uBits) {
    uint32_t previous = tlsDisplayMode;
    tlsDisplayMode = (previous & ~uMask) | (uBits & uMask);
    return previous;
}
