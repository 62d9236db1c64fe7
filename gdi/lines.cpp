// The line calls: the current position, LineTo, Polyline and PolylineTo, drawn with the
// selected pen through the surface's clip and mix mode.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <climits>
#include <new>
#include <vector>

using namespace zefx::gdi;

namespace {

// Draws the open outline `pts` with the surface's pen (the caller holds its lock).
void Stroke(Dc &dc, const StrokePoint *pts, size_t n) {
    PenUse pen = RealizePen(dc);
    StrokeOutline(dc, pen, pts, n, false);
}

// The points of a call, optionally after a starting point; false when memory runs out.
bool Gather(const POINT *apt, size_t count, const POINT *start, std::vector<StrokePoint> &out) {
    try {
        out.reserve(count + (start ? 1 : 0));
    } catch (const std::bad_alloc &) {
        SetError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    if (start) out.push_back({start->x, start->y});
    for (size_t i = 0; i < count; i++) out.push_back({apt[i].x, apt[i].y});
    return true;
}

}  // namespace

extern "C" {

// A bad surface handle fails these calls without setting the last error, as on the platform.

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return FALSE;
    DcLock lock(*dc);
    if (lppt) *lppt = dc->st.currentPos;
    dc->st.currentPos = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return FALSE;
    if (!lppt) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DcLock lock(*dc);
    *lppt = dc->st.currentPos;
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc) return FALSE;
    DcLock lock(*dc);
    const POINT from = dc->st.currentPos;
    const StrokePoint ends[] = {{from.x, from.y}, {x, y}};
    Stroke(*dc, ends, 2);
    dc->st.currentPos = POINT{x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT *apt, int cpt) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc || cpt < 2) return FALSE;
    if (!apt) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<StrokePoint> pts;
    if (!Gather(apt, static_cast<size_t>(cpt), nullptr, pts)) return FALSE;
    DcLock lock(*dc);
    Stroke(*dc, pts.data(), pts.size());
    return TRUE;
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT *apt, DWORD cpt) {
    auto dc = Lookup<Dc>(hdc);
    if (!dc || cpt == 0) return FALSE;
    // A count beyond what Polyline takes cannot describe a real array.
    if (!apt || cpt > static_cast<DWORD>(INT_MAX)) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DcLock lock(*dc);
    const POINT from = dc->st.currentPos;
    std::vector<StrokePoint> pts;
    if (!Gather(apt, cpt, &from, pts)) return FALSE;
    Stroke(*dc, pts.data(), pts.size());
    dc->st.currentPos = apt[cpt - 1];
    return TRUE;
}

}  // extern "C"
