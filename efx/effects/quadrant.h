// The division of an effect's area into its four quarters, shared by the parametric
// families that move or reveal each quarter on its own (quarter wipes, pushes, slides,
// rolls, stretches).
#pragma once

#include "effects/context.h"

#include <cstdint>

// One quarter: its top-left corner as an offset from the area's top-left corner (the same
// on the source and the destination), its size and the digit that selects what the family
// does with it.
struct EfxQuadrant {
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nMode;
};

// The quarters in the order the families visit them.
enum : int32_t { kQuadrantTopLeft = 0, kQuadrantTopRight = 1, kQuadrantBottomLeft = 2, kQuadrantBottomRight = 3 };

// Fills pQuadrants[0..3] from the record's nWidth and nHeight: top-left, top-right,
// bottom-left, bottom-right, with modes m0..m3. The left and top quarters take half the
// size rounded down, so with an odd width or height the right or bottom quarters get the
// extra column or row. Does nothing when either pointer is null.
void QuadrantSetup(const EfxContext *pContext, int32_t m0, int32_t m1, int32_t m2, int32_t m3,
                   EfxQuadrant pQuadrants[4]);
