// Block transfers without scaling: BitBlt and PatBlt.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"

using namespace zefx::gdi;

namespace {

// A transfer between two surfaces whose locks the caller holds.
BOOL BlitLocked(Dc &dst, Dc &src, int x, int y, int cx, int cy, int x1, int y1, uint8_t index) {
    if (!src.isMemory) return FALSE;  // a display surface has no pixels to read
    if (cx <= 0 || cy <= 0) return TRUE;
    const Bitmap *srcBmp = src.st.bitmap.get();
    if (!srcBmp) return FALSE;
    // What the source can give, moved to where it lands, limits the destination rectangle.
    int64_t dx = int64_t{x} - x1, dy = int64_t{y} - y1;
    int64_t left = std::max<int64_t>(x, dx), top = std::max<int64_t>(y, dy);
    int64_t right = std::min<int64_t>(int64_t{x} + cx, dx + srcBmp->width);
    int64_t bottom = std::min<int64_t>(int64_t{y} + cy, dy + srcBmp->height);
    if (left >= right || top >= bottom) return TRUE;
    Area area(dst, ClampedRect(left, top, right, bottom));
    if (area.empty()) return TRUE;
    // Inside the drawable area both offsets fit 32 bits: the area lies on both bitmaps.
    const auto offX = static_cast<int32_t>(-dx), offY = static_cast<int32_t>(-dy);
    const DepthRule rule = MakeDepthRule(dst, src);
    // A brush is realized only for the operations that read it; the others share one empty
    // pattern, so a plain copy builds no pattern at all.
    if (RopNeedsPattern(index)) {
        BlitArea(dst, area, *srcBmp, rule, offX, offY, RealizeBrush(dst, nullptr), index);
    } else {
        static const Pattern kNoPattern;
        BlitArea(dst, area, *srcBmp, rule, offX, offY, kNoPattern, index);
    }
    return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    uint8_t index = Rop3Index(rop);
    if (RopNeedsSource(index)) return FALSE;  // a pattern transfer has no source
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    if (w <= 0 || h <= 0) return TRUE;
    DcLock lock(*dc);
    Area area(*dc, ClampedRect(x, y, int64_t{x} + w, int64_t{y} + h));
    if (area.empty()) return TRUE;
    FillArea(*dc, area, RopNeedsPattern(index) ? RealizeBrush(*dc, nullptr) : Pattern{}, index);
    return TRUE;
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    uint8_t index = Rop3Index(rop);
    if (!RopNeedsSource(index)) return PatBlt(hdc, x, y, cx, cy, rop);
    // The common case takes both surfaces' locks while the table is held, without counting
    // references; when another call holds one of them, the counted way waits for it.
    Object *pinnedDst = nullptr, *pinnedSrc = nullptr;
    if (HandleTable::instance().pinSurfaces(hdc, hdcSrc, pinnedDst, pinnedSrc)) {
        auto &dst = static_cast<Dc &>(*pinnedDst);
        auto &src = static_cast<Dc &>(*pinnedSrc);
        BOOL done = BlitLocked(dst, src, x, y, cx, cy, x1, y1, index);
        if (pinnedSrc != pinnedDst) pinnedSrc->lock.unlock();
        pinnedDst->lock.unlock();
        return done;
    }
    auto [dst, src] = LookupPair<Dc>(hdc, hdcSrc);
    if (!dst || !src) {
        SetError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    DcLock lock(*dst, *src);
    return BlitLocked(*dst, *src, x, y, cx, cy, x1, y1, index);
}

}  // extern "C"
