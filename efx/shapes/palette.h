// The palette a surface shows its colours through.
#pragma once

#include <zefx/platform.h>

// The palette selected into hdc, learnt by selecting a one-entry palette in its place and
// the old one straight back; null when the temporary palette cannot be made. The surface
// is left as it was, and the palette stays the surface's own (the caller does not delete it).
HPALETTE GetCurrentPalette(HDC hdc);
