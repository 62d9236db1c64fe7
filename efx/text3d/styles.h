// The twelve 3D text styles: how each shrinks the working rectangle so that its offset
// copies stay inside the caller's rectangle, and which copies it draws under the face.
#pragma once

#include "text3d/box.h"

#include <array>
#include <cstdint>

namespace zefx::text {

enum class Shade { kFirst, kSecond };  // crShade1, crShade2

struct StyleCopy {
    int64_t dx = 0, dy = 0;
    Shade shade = Shade::kFirst;
    bool extrusion = false;  // a block of copies walked from (dx, dy) back to the face
};

struct StylePlan {
    int64_t dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;  // added to the rectangle's edges
    std::array<StyleCopy, 5> copies{};
    int count = 0;

    Box adjust(const Box &b) const { return {b.left + dLeft, b.top + dTop, b.right + dRight, b.bottom + dBottom}; }
};

// The plan of style 0..11 for the depth (nDepthX, nDepthY); the style must be valid.
StylePlan PlanStyle(uint32_t style, int32_t nDepthX, int32_t nDepthY);

// What uFlags asks for, once its nibbles are known to be valid.
struct TextLayout {
    uint32_t style;
    uint32_t format;    // the DrawTextA format of every copy and of the face
    uint32_t vertical;  // EFX_TEXT3D_TOP, EFX_TEXT3D_VCENTER or EFX_TEXT3D_BOTTOM
    uint32_t horizontal;
};

// Reads uFlags; false for a style above 11 or an alignment other than the three of each
// direction. Bits above the word-break bit are ignored.
bool ParseFlags(uint32_t uFlags, TextLayout *layout);

}  // namespace zefx::text
