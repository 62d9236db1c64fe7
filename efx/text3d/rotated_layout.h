// Where turned text goes: its bounding box aligned in the working rectangle, and the
// text's own top-left corner, from which ExtTextOutA draws it, inside that box.
#pragma once

#include "text3d/box.h"

#include <cstdint>

namespace zefx::text {

struct RotatedPlacement {
    int64_t boxWidth, boxHeight;
    int64_t boxX, boxY;        // the box's corner, from the rectangle's top-left corner
    int64_t originX, originY;  // the text's reference point, from the same corner
};

// sine and cosine of the angle; cx x cy the upright extent of the text; horizontal and
// vertical the alignment values of the flags. A box larger than the rectangle gets a
// negative offset when centred or aligned right or bottom.
RotatedPlacement PlaceRotatedText(double sine, double cosine, int64_t cx, int64_t cy, const Box &work,
                                  uint32_t horizontal, uint32_t vertical);

}  // namespace zefx::text
