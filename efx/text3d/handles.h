// The checks of the handles a 3D text call is given.
#pragma once

#include <zefx/platform.h>

namespace zefx::text {

inline bool IsSurface(HDC hdc) {
    if (hdc == nullptr) return false;
    const DWORD type = GetObjectType(hdc);
    return type == OBJ_DC || type == OBJ_MEMDC;
}

inline bool IsFont(HFONT font) { return font != nullptr && GetObjectType(font) == OBJ_FONT; }

}  // namespace zefx::text
