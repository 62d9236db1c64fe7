// The style table, one small function a style.
#include "text3d/styles.h"

#include <zefx/text3d.h>

namespace zefx::text {

namespace {

void Add(StylePlan &p, int64_t dx, int64_t dy, Shade shade, bool extrusion = false) {
    p.copies[p.count++] = {dx, dy, shade, extrusion};
}

// Styles 0 to 4 and 8 to 11 are one-pixel or two-pixel shadows and bevels.
StylePlan Plain() {
    StylePlan p;
    Add(p, 0, 0, Shade::kSecond);  // covered by the face
    return p;
}

StylePlan ShadowLowerRight(int64_t d) {
    StylePlan p{0, 0, -d, -d};
    Add(p, d, d, Shade::kSecond);
    return p;
}

// A copy up-left and one down-right of the face, in the given shades: raised with the
// first shade up-left, sunken with it down-right.
StylePlan Bevelled(int64_t d, Shade upperLeft, Shade lowerRight) {
    StylePlan p{d, d, -d, -d};
    Add(p, -d, -d, upperLeft);
    Add(p, d, d, lowerRight);
    return p;
}

StylePlan Raised(int64_t d) { return Bevelled(d, Shade::kFirst, Shade::kSecond); }

StylePlan ShadowUpperLeft(int64_t d) {
    StylePlan p{d, d, 0, 0};
    Add(p, -d, -d, Shade::kSecond);
    return p;
}

StylePlan Sunken(int64_t d) { return Bevelled(d, Shade::kSecond, Shade::kFirst); }

// Makes room on the side the depth points to.
void RoomFor(StylePlan &p, int64_t dx, int64_t dy) {
    if (dx >= 0) p.dRight -= dx;
    else p.dLeft -= dx;
    if (dy >= 0) p.dBottom -= dy;
    else p.dTop -= dy;
}

StylePlan LongShadow(int64_t dx, int64_t dy) {
    StylePlan p;
    RoomFor(p, dx, dy);
    Add(p, dx, dy, Shade::kFirst);
    return p;
}

StylePlan Extruded(int64_t dx, int64_t dy) {
    StylePlan p;
    RoomFor(p, dx, dy);
    Add(p, dx, dy, Shade::kFirst, true);
    return p;
}

// The outline needs one pixel on every side, and the block is one longer so that it
// shows beyond the outline even with no depth.
StylePlan ExtrudedOutlined(int64_t dx, int64_t dy) {
    StylePlan p{1, 1, -1, -1};
    RoomFor(p, dx, dy);
    Add(p, dx >= 0 ? dx + 1 : dx - 1, dy >= 0 ? dy + 1 : dy - 1, Shade::kFirst, true);
    Add(p, -1, 0, Shade::kSecond);
    Add(p, 1, 0, Shade::kSecond);
    Add(p, 0, -1, Shade::kSecond);
    Add(p, 0, 1, Shade::kSecond);
    return p;
}

}  // namespace

StylePlan PlanStyle(uint32_t style, int32_t nDepthX, int32_t nDepthY) {
    switch (style) {
    case EFX_TEXT3D_SHADOW: return ShadowLowerRight(1);
    case EFX_TEXT3D_RAISED: return Raised(1);
    case EFX_TEXT3D_SHADOW_UPPER_LEFT: return ShadowUpperLeft(1);
    case EFX_TEXT3D_SUNKEN: return Sunken(1);
    case EFX_TEXT3D_LONG_SHADOW: return LongShadow(nDepthX, nDepthY);
    case EFX_TEXT3D_EXTRUDED: return Extruded(nDepthX, nDepthY);
    case EFX_TEXT3D_EXTRUDED_OUTLINED: return ExtrudedOutlined(nDepthX, nDepthY);
    case EFX_TEXT3D_SHADOW_2: return ShadowLowerRight(2);
    case EFX_TEXT3D_RAISED_2: return Raised(2);
    case EFX_TEXT3D_SHADOW_UPPER_LEFT_2: return ShadowUpperLeft(2);
    case EFX_TEXT3D_SUNKEN_2: return Sunken(2);
    default: return Plain();
    }
}

bool ParseFlags(uint32_t uFlags, TextLayout *layout) {
    const uint32_t horizontal = uFlags & EFX_TEXT3D_HALIGN_MASK;
    const uint32_t vertical = uFlags & EFX_TEXT3D_VALIGN_MASK;
    const uint32_t style = uFlags & EFX_TEXT3D_STYLE_MASK;
    if (horizontal != EFX_TEXT3D_LEFT && horizontal != EFX_TEXT3D_CENTER && horizontal != EFX_TEXT3D_RIGHT)
        return false;
    if (vertical != EFX_TEXT3D_TOP && vertical != EFX_TEXT3D_VCENTER && vertical != EFX_TEXT3D_BOTTOM) return false;
    if (style > EFX_TEXT3D_LAST_STYLE) return false;
    uint32_t format = DT_EXPANDTABS;
    if (horizontal == EFX_TEXT3D_CENTER) format |= DT_CENTER;
    if (horizontal == EFX_TEXT3D_RIGHT) format |= DT_RIGHT;
    if (uFlags & EFX_TEXT3D_WORDBREAK) format |= DT_WORDBREAK;
    *layout = {style, format, vertical, horizontal};
    return true;
}

}  // namespace zefx::text
