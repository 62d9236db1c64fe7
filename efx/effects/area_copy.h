// The copy every effect routine draws with: part of the source onto the destination, at
// offsets from the area's top-left corner on each surface.
#pragma once

#include "effects/context.h"

#include <cstdint>

namespace zefx::effects {

// w x h of the source at area offsets (sx, sy) onto the destination at area offsets
// (dx, dy), with the record's raster operation; an empty or negative size draws nothing.
// Every rectangle a routine draws lies inside the area, whose far edges the entry keeps
// within 32 bits on both surfaces, so the sums fit.
void CopyArea(const EffectContext &ctx, int64_t dx, int64_t dy, int64_t w, int64_t h, int64_t sx, int64_t sy);

// The same offsets on both surfaces.
inline void CopyArea(const EffectContext &ctx, int64_t x, int64_t y, int64_t w, int64_t h) {
    CopyArea(ctx, x, y, w, h, x, y);
}

// The same offsets on both surfaces, for a rectangle that may reach past the area: only
// its part inside the area is copied (blocks and rings that grow past the edges).
void CopyWithinArea(const EffectContext &ctx, int64_t x, int64_t y, int64_t w, int64_t h);

}  // namespace zefx::effects
