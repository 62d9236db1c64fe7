// The edge-bar surface of the plain wipes.
#include "effects/walks.h"

#include <zefx/efx.h>

namespace zefx::effects {

int32_t EdgeBar::Make(HDC like, int32_t bw, int32_t bh, COLORREF colour) {
    if (!surface_.Make(like, bw, bh, ScratchSurface::Depth::kLike)) return EFX_ERR_RESOURCE;
    // A bar without its colour would show whatever the new bitmap holds: fail instead.
    const OwnedBrush brush(CreateSolidBrush(colour));
    if (!brush) {
        surface_.Release();
        return EFX_ERR_RESOURCE;
    }
    const Selected painting(surface_.dc(), brush.get());
    PatBlt(surface_.dc(), 0, 0, bw, bh, PATCOPY);
    return EFX_SUCCESS;
}

}  // namespace zefx::effects
