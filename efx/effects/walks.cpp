// The edge-bar surface shared by the strip, block and symmetric wipes.
#include "effects/walks.h"

#include <zefx/efx.h>

namespace zefx::effects {

int32_t CreateEdgeBar(EffectContext *context, int32_t bw, int32_t bh) {
    context->barDc = nullptr;
    context->barBitmap = nullptr;
    context->barBitmapBefore = nullptr;
    HDC hdc = CreateCompatibleDC(context->dst);
    if (hdc == nullptr) return EFX_ERR_RESOURCE;
    HBITMAP hbm = CreateCompatibleBitmap(context->dst, bw, bh);
    if (hbm == nullptr) {
        DeleteDC(hdc);
        return EFX_ERR_RESOURCE;
    }
    context->barDc = hdc;
    context->barBitmap = hbm;
    context->barBitmapBefore = SelectObject(hdc, hbm);
    // A bar without its colour would show whatever the new bitmap holds: fail instead.
    HBRUSH hbr = CreateSolidBrush(context->barColour);
    if (hbr == nullptr) {
        ReleaseEdgeBar(context);
        return EFX_ERR_RESOURCE;
    }
    HGDIOBJ brushBefore = SelectObject(hdc, hbr);
    PatBlt(hdc, 0, 0, bw, bh, PATCOPY);
    SelectObject(hdc, brushBefore);
    DeleteObject(hbr);
    return EFX_SUCCESS;
}

void ReleaseEdgeBar(EffectContext *context) {
    if (context->barDc == nullptr) return;
    SelectObject(context->barDc, context->barBitmapBefore);
    DeleteObject(context->barBitmap);
    DeleteDC(context->barDc);
    context->barDc = nullptr;
    context->barBitmap = nullptr;
    context->barBitmapBefore = nullptr;
}

}  // namespace zefx::effects
