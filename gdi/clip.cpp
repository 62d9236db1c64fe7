// The clip region of a surface, kept in device coordinates. "No clip" means the whole
// surface; a stored clip is kept as given (it may reach past the surface) and is cut to the
// surface's bounds only when drawing or reporting the clip box.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/region.h"
#include "gdi/engine/region_ops.h"

using namespace zefx::gdi;

namespace {

// The screen of a display surface (empty for a memory one). It is a device capability, asked
// for before the surface is locked.
RECT ScreenOf(HDC hdc, const Dc &dc) {
    if (dc.isMemory) return RECT{0, 0, 0, 0};
    return RECT{0, 0, GetDeviceCaps(hdc, HORZRES), GetDeviceCaps(hdc, VERTRES)};
}

// The surface's pixels as a rectangle: its bitmap's (1x1 for a fresh memory surface) or the
// screen's. The caller holds the surface's lock.
RECT Bounds(const Dc &dc, const RECT &screen) {
    const Bitmap *bmp = dc.surface();
    if (!dc.isMemory) return screen;
    return bmp ? RECT{0, 0, bmp->width, bmp->height} : RECT{0, 0, 0, 0};
}

RECT NormalisedRect(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

// Combines the surface's clip with `rgn` by `mode` and stores the result; returns its type.
// The caller holds the surface's lock. `rgn` is the caller's own copy: a copied clip takes
// its boxes without copying them again.
int CombineClip(Dc &dc, const RECT &bounds, Rgn &rgn, int mode) {
    Rgn result;
    if (mode == RGN_COPY || (mode == RGN_AND && !dc.st.clip)) {
        SwapRgn(result, rgn);  // and-ing with no clip keeps the region as given, even past the surface
    } else {
        if (dc.st.clip) {
            CombineRegions(*dc.st.clip, rgn, mode, result);
        } else {
            const Rgn whole(bounds);
            CombineRegions(whole, rgn, mode, result);
        }
    }
    if (!dc.st.clip) dc.st.clip.emplace();
    SwapRgn(*dc.st.clip, result);
    return dc.st.clip->kind();
}

int ClipWithRect(HDC hdc, const RECT &rc, int mode) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return ERROR;
    RECT screen = ScreenOf(hdc, *dc);
    Rgn shape(rc);
    DcLock lock(*dc);
    return CombineClip(*dc, Bounds(*dc, screen), shape, mode);
}

}  // namespace

extern "C" {

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return ERROR;
    if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
    if (!hrgn) {
        // Only a copy of nothing is allowed: it removes the clip, leaving the whole surface.
        if (mode != RGN_COPY) return ERROR;
        DcLock lock(*dc);
        dc->st.clip.reset();
        return SIMPLEREGION;
    }
    std::optional<Rgn> rgn = CopyRegion(hrgn);
    if (!rgn) {
        SetError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    RECT screen = ScreenOf(hdc, *dc);
    DcLock lock(*dc);
    return CombineClip(*dc, Bounds(*dc, screen), *rgn, mode);
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc || !lprect) {
        if (!dc) SetError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    RECT screen = ScreenOf(hdc, *dc);
    DcLock lock(*dc);
    const RECT bounds = Bounds(*dc, screen);
    Rgn visible(bounds);
    if (dc->st.clip) {
        Rgn cut;
        IntersectWithBox(*dc->st.clip, pixman_box32_t{bounds.left, bounds.top, bounds.right, bounds.bottom}, cut);
        SwapRgn(visible, cut);
    }
    *lprect = visible.extents();
    return visible.kind();
}

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
    auto dc = Lookup<Dc>(hdc);
    auto region = Lookup<Region>(hrgn);
    if (!dc || !region) {
        SetError(ERROR_INVALID_HANDLE);
        return -1;
    }
    std::optional<Rgn> clip;
    {
        DcLock lock(*dc);
        clip = dc->st.clip;
    }
    if (!clip) return 0;
    std::lock_guard<SpinLock> lock(region->lock);
    region->rgn = *clip;
    return 1;
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    return ClipWithRect(hdc, NormalisedRect(left, top, right, bottom), RGN_AND);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    return ClipWithRect(hdc, NormalisedRect(left, top, right, bottom), RGN_DIFF);
}

int WINAPI OffsetClipRgn(HDC hdc, int x, int y) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return ERROR;
    DcLock lock(*dc);
    if (!dc->st.clip) return NULLREGION;  // what the platform answers when there is nothing to move
    OffsetRgnWrapped(*dc->st.clip, x, y);
    return dc->st.clip->kind();
}

}  // extern "C"
