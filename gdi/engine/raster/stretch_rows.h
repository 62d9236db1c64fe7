// StretchBlt's pixel kernels, in the destination's stretching mode: point sampling
// (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR; the fast sampler, or the general one on the
// reference paths) and HALFTONE's filtering. The caller holds both surfaces' locks.
#pragma once

#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/stretch.h"

#include <cstdint>

namespace zefx::gdi {

// Draws the scaled transfer of `src` (its bitmap) onto `dst` along the two axes (their
// mirror lags set), converted by `rule` and combined by `rop` with `pat` (realized for the
// destination when the operation reads it).
void StretchRows(Dc &dst, const Bitmap &src, const DepthRule &rule, const StretchAxis &ax, const StretchAxis &ay,
                 const Pattern &pat, uint8_t rop);

}  // namespace zefx::gdi
