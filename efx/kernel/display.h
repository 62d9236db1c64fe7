// Internals shared by the display services.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::kernel {

// The calling thread's display-mode word (DIS_MODE_* bits).
uint32_t DisplayMode();

// The palette a palette device gets for the record: its colours when there are at most
// 236 of them (the system keeps 20), else a 6 x 6 x 6 colour cube and 20 grays. Owned by
// the caller; null when the record is unusable or the palette cannot be made.
HPALETTE BuildBitmapPalette(const KernelBitmap *pBitmap);

}  // namespace zefx::kernel
