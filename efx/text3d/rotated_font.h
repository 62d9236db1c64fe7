// The font of turned text: a copy of a font with its escapement and orientation set.
#pragma once

#include <zefx/platform.h>

#include <cstdint>

namespace zefx::text {

// A copy of hFont (or, when it is null, of the font selected in hdc) turned *pnAngle tenths
// of a degree; *pnAngle becomes the escapement the new font reports. Null when the font
// cannot be read or made. The caller owns the font.
HFONT CreateRotatedFont(HDC hdc, HFONT hFont, int32_t *pnAngle);

}  // namespace zefx::text
