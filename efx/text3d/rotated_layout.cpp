#include "text3d/rotated_layout.h"

#include <zefx/text3d.h>

#include <cmath>

namespace zefx::text {

namespace {

// Half away from zero, then truncated.
int64_t Round(double v) { return static_cast<int64_t>(v >= 0 ? v + 0.5 : v - 0.5); }

int64_t Aligned(int64_t room, int64_t size, uint32_t alignment, uint32_t centre, uint32_t end) {
    if (alignment == centre) return (room - size) / 2;  // truncated toward zero
    if (alignment == end) return room - size;
    return 0;
}

}  // namespace

RotatedPlacement PlaceRotatedText(double sine, double cosine, int64_t cx, int64_t cy, const Box &work,
                                  uint32_t horizontal, uint32_t vertical) {
    const double s = std::fabs(sine), c = std::fabs(cosine);
    RotatedPlacement p{};
    p.boxWidth = Round(cx * c + cy * s);
    p.boxHeight = Round(cx * s + cy * c);
    p.boxX = Aligned(work.width(), p.boxWidth, horizontal, EFX_TEXT3D_CENTER, EFX_TEXT3D_RIGHT);
    const int64_t height = work.height() < 0 ? -work.height() : work.height();
    p.boxY = Aligned(height, p.boxHeight, vertical, EFX_TEXT3D_VCENTER, EFX_TEXT3D_BOTTOM);
    // The text's top-left corner lies on the left edge of the box for turns up to a
    // quarter, on its bottom edge up to a half, on its right edge up to three quarters and
    // on its top edge beyond.
    p.originX = p.boxX;
    p.originY = p.boxY;
    if (sine >= 0 && cosine >= 0) {
        p.originY += Round(cx * s);
    } else if (sine >= 0) {
        p.originX += Round(cx * c);
        p.originY += p.boxHeight;
    } else if (cosine >= 0) {
        p.originX += Round(cy * s);
    } else {
        p.originX += p.boxWidth;
        p.originY += Round(cy * c);
    }
    return p;
}

}  // namespace zefx::text
