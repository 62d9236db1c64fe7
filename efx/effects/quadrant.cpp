// The four quarters of an effect's area.
#include "effects/quadrant.h"

namespace zefx::effects {

void QuadrantSetup(const EffectContext *context, int32_t m0, int32_t m1, int32_t m2, int32_t m3,
                   Quadrant quadrants[4]) {
    if (context == nullptr || quadrants == nullptr) return;
    const int32_t w = context->width, h = context->height;
    // Halves truncate toward zero and the far quarters take what is left, so the four
    // always tile the area exactly (W - W / 2 cannot overflow for any 32-bit W).
    const int32_t left = w / 2, right = w - w / 2;
    const int32_t top = h / 2, bottom = h - h / 2;
    quadrants[kQuadrantTopLeft] = {0, 0, left, top, m0};
    quadrants[kQuadrantTopRight] = {left, 0, right, top, m1};
    quadrants[kQuadrantBottomLeft] = {0, top, left, bottom, m2};
    quadrants[kQuadrantBottomRight] = {left, top, right, bottom, m3};
}

}  // namespace zefx::effects
