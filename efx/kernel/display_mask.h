// The mask of a bitmap record scaled onto a destination rectangle, as a region.
#pragma once

#include "kernel/mapping.h"

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::kernel {

// The mask (in picture pixels) scaled as the mapping scales the pixels, in destination
// coordinates, over the covered area (which must not be empty): each destination pixel is
// inside when the source pixel under its centre is inside the mask. The mask is tested
// once per source pixel the area takes, never once per destination pixel, so an enlarged
// destination costs what the visible source costs, however large it is.
// Returns EFX_SUCCESS with a new region in *phRgn, EFX_ERR_PARAMETER for a mask that is
// no longer a region, or EFX_ERR_RESOURCE.
int32_t MaskOnto(HRGN hMask, const Mapping &m, HRGN *phRgn);

}  // namespace zefx::kernel
