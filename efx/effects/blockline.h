// A thick straight line of S x S source blocks, the stroke of the radial sweeps: one block
// per S pixels along the line's longer axis, the shorter axis following the exact slope
// truncated toward zero, each block clipped to the area.
#pragma once

#include "effects/context.h"

#include <cstdint>
#include <memory>

namespace zefx::effects {

// Copies the blocks of the line from block position (x1, y1) to (x2, y2), in area offsets.
// Positions are 64-bit because border blocks may lie up to a step outside an area that
// reaches the 32-bit limits. Equal ends draw nothing. Always returns 1.
// What a sweep has copied, as far as it pays to remember: per column (for flat lines) and
// per row (for steep ones) of the block grid, the stretch across it that blocks have already
// covered. The lines of a fan run through the same pixels near their pivot again and again;
// with a raster operation that gives the same pixels when repeated (a plain copy, or the
// stipple's source-or-destination choice) only the part of a block not yet covered is
// copied, which changes no pixel at any step. Without memory (an area too large, or none
// could be had) every block is copied whole.
class BlockMemo {
public:
    explicit BlockMemo(const EffectContext &context);
    // For the block at (u, v) on major axis u, whose stretch across [vs, ve) the caller has
    // set to [v, v + S): narrows it to the part not covered yet, and notes the block.
    void Fresh(bool steep, int64_t u, int64_t v, int64_t &vs, int64_t &ve);

private:
    struct Slot {
        int64_t u, lo, hi;  // the block column or row at u covers [lo, hi) across
    };
    int64_t origin_ = 0, step_ = 1, slots_ = 0;
    std::unique_ptr<Slot[]> byRow_, byColumn_;
};

// The single S x S block at (x, y), clipped to the area.
void DrawBlock(const EffectContext *context, int64_t x, int64_t y);

// Blocks that follow one another along the major axis at the same minor offset are copied as
// one rectangle (the same pixels). memo, when given, skips blocks copied before.
int32_t DrawBlockLine(const EffectContext *context, int64_t x1, int64_t y1, int64_t x2, int64_t y2,
                      BlockMemo *memo = nullptr);

}  // namespace zefx::effects
