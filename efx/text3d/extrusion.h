// The extrusion of styles 6 and 7: a line walk of copies from the far offset (dx, dy) back
// toward the face, one copy a pixel along the longer axis.
#pragma once

#include <cstdint>
#include <functional>

namespace zefx::text {

// Offsets at which a copy can show, both ends included.
struct OffsetWindow {
    int64_t xLo, xHi, yLo, yHi;
};

// Calls draw(ox, oy) for the copies of the walk from (dx, dy) toward (0, 0), in walk
// order, skipping those outside the window. The walk takes straight steps along the longer
// axis and a diagonal step whenever the error term reaches the longer length, so it draws
// max(|dx|, |dy|) copies, the first at (dx, dy), and stops on reaching (0, 0); with dx or
// dy zero it draws none. Copies outside the window are passed over without being walked,
// so a depth of millions of pixels costs only the copies that can show.
void WalkExtrusion(int64_t dx, int64_t dy, const OffsetWindow &window,
                   const std::function<void(int64_t, int64_t)> &draw);

}  // namespace zefx::text
