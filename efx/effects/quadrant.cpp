// The four quarters of an effect's area.
#include "effects/quadrant.h"

void QuadrantSetup(const EfxContext *pContext, int32_t m0, int32_t m1, int32_t m2, int32_t m3,
                   EfxQuadrant pQuadrants[4]) {
    if (pContext == nullptr || pQuadrants == nullptr) return;
    const int32_t nW = pContext->nWidth, nH = pContext->nHeight;
    // Halves truncate toward zero and the far quarters take what is left, so the four
    // always tile the area exactly (W - W / 2 cannot overflow for any 32-bit W).
    const int32_t nLeft = nW / 2, nRight = nW - nW / 2;
    const int32_t nTop = nH / 2, nBottom = nH - nH / 2;
    pQuadrants[kQuadrantTopLeft] = {0, 0, nLeft, nTop, m0};
    pQuadrants[kQuadrantTopRight] = {nLeft, 0, nRight, nTop, m1};
    pQuadrants[kQuadrantBottomLeft] = {0, nTop, nLeft, nBottom, m2};
    pQuadrants[kQuadrantBottomRight] = {nLeft, nTop, nRight, nBottom, m3};
}
