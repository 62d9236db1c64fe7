// One rectangle painted solid or with a two-colour hatch.
#include "core/scoped.h"
#include "fills/draw.h"

#include <zefx/fills.h>

using zefx::fills::FillBox;
using zefx::fills::IsDrawableSurface;

namespace {

// The hatch style of each hatched pattern number; 4 and 5 take the two diagonals in the
// opposite order to the style numbers.
int HatchStyleOf(uint32_t uPattern) {
    switch (uPattern) {
        case EFX_PATTERN_HORIZONTAL: return HS_HORIZONTAL;
        case EFX_PATTERN_VERTICAL: return HS_VERTICAL;
        case EFX_PATTERN_BDIAGONAL: return HS_BDIAGONAL;
        case EFX_PATTERN_FDIAGONAL: return HS_FDIAGONAL;
        case EFX_PATTERN_CROSS: return HS_CROSS;
        default: return HS_DIAGCROSS;
    }
}

}  // namespace

extern "C" int32_t WINAPI Z_EfxPatternFillRect(HDC hdc, const RECT *pRect, uint32_t uPattern, COLORREF crBack,
                                                COLORREF crFore) {
    if (hdc == nullptr || pRect == nullptr) return EFX_ERR_PARAMETER;
    if (!IsDrawableSurface(hdc)) return EFX_ERR_PARAMETER;
    // Painted from the top edge down by the absolute height; the width keeps its sign.
    int64_t left = pRect->left, top = pRect->top;
    int64_t width = int64_t{pRect->right} - pRect->left;
    int64_t height = int64_t{pRect->bottom} - pRect->top;
    if (height < 0) height = -height;
    if (uPattern > EFX_PATTERN_LAST) return EFX_ERR_PARAMETER;
    if (uPattern == EFX_PATTERN_NONE) return EFX_SUCCESS;

    if (uPattern == EFX_PATTERN_SOLID) {
        const zefx::OwnedBrush solid(CreateSolidBrush(crBack));
        if (!solid) return EFX_ERR_RESOURCE;
        const zefx::Selected brush(hdc, solid.get());
        FillBox(hdc, left, top, width, height);
        return EFX_SUCCESS;
    }

    const zefx::OwnedBrush hatch(CreateHatchBrush(HatchStyleOf(uPattern), crFore));
    if (!hatch) return EFX_ERR_RESOURCE;
    // The gaps between the lines take crBack whatever background mode the caller had.
    const zefx::KeptAttribute mode(hdc, SetBkMode, OPAQUE);
    const zefx::KeptAttribute background(hdc, SetBkColor, crBack);
    const zefx::Selected brush(hdc, hatch.get());
    FillBox(hdc, left, top, width, height);
    return EFX_SUCCESS;
}
