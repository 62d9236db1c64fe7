// 3D text in a build without FreeType and fontconfig (the WebAssembly one): nothing is
// drawn and the surface is not touched.
#include <zefx/text3d.h>

extern "C" int32_t WINAPI Z_EfxDraw3dText(HDC, LPCSTR, const RECT *, uint32_t, int32_t, int32_t, COLORREF, COLORREF,
                                          COLORREF, HFONT, HDC) {
    return EFX_ERR_NOT_BUILT;
}

extern "C" int32_t WINAPI Z_EfxDrawRotated3dText(HDC, LPCSTR, const RECT *, int32_t, uint32_t, int32_t, int32_t,
                                                 COLORREF, COLORREF, COLORREF, HFONT, HDC) {
    return EFX_ERR_NOT_BUILT;
}
