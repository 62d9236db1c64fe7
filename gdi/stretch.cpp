// StretchBlt: block transfers that scale, in the four stretching modes of the destination.
// An unscaled transfer is BitBlt's; the rest is planned by the geometry in stretch.h and
// drawn by the kernels in stretch_rows.h through the span writer.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/stretch.h"
#include "gdi/engine/raster/stretch_rows.h"

#include <climits>
#include <cstdint>

namespace zefx::gdi {

namespace {

// The operations that read no source: the destination rectangle filled as PatBlt would.
BOOL PatternOnly(Dc &dst, const StretchAxis &ax, const StretchAxis &ay, uint8_t rop) {
    DcLock lock(dst);
    Rgn area;
    DrawableArea(dst, ClampedRect(ax.dst0, ay.dst0, ax.dst0 + ax.dstLen, ay.dst0 + ay.dstLen), area);
    if (!pixman_region32_not_empty(area.get())) return TRUE;
    Pattern pat;
    if (RopNeedsPattern(rop)) pat = RealizeBrush(dst, nullptr);
    FillArea(dst, area, pat, rop);
    return TRUE;
}

bool FitsInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

}  // namespace zefx::gdi

using namespace zefx::gdi;

extern "C" {

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                       int wSrc, int hSrc, DWORD rop) {
    uint8_t index = Rop3Index(rop);
    auto dst = LookupOrFail<Dc>(hdcDest);
    if (!dst) return FALSE;
    StretchAxis ax = MakeStretchAxis(xDest, wDest, xSrc, wSrc);
    StretchAxis ay = MakeStretchAxis(yDest, hDest, ySrc, hSrc);
    // Without a source the source rectangle plays no part, not even its size.
    if (!RopNeedsSource(index)) return wDest == 0 || hDest == 0 ? TRUE : PatternOnly(*dst, ax, ay, index);
    auto src = LookupOrFail<Dc>(hdcSrc);
    if (!src) return FALSE;
    if (!src->isMemory) return FALSE;  // a display surface has no pixels to read
    if (wDest == 0 || hDest == 0 || wSrc == 0 || hSrc == 0) return TRUE;

    bool sameX = ax.dstLen == ax.srcLen && ax.mirrorDst == ax.mirrorSrc;
    bool sameY = ay.dstLen == ay.srcLen && ay.mirrorDst == ay.mirrorSrc;
    if (sameX && sameY) {
        // An unscaled transfer is BitBlt's. Starts past the 32-bit range lie wholly outside
        // both bitmaps.
        if (!FitsInt32(ax.dst0) || !FitsInt32(ay.dst0) || !FitsInt32(ax.src0) || !FitsInt32(ay.src0)) return TRUE;
        return BitBlt(hdcDest, static_cast<int>(ax.dst0), static_cast<int>(ay.dst0), static_cast<int>(ax.dstLen),
                      static_cast<int>(ay.dstLen), hdcSrc, static_cast<int>(ax.src0), static_cast<int>(ay.src0), rop);
    }

    DcLock lock(*dst, *src);
    const Bitmap *srcBmp = src->st.bitmap.get();
    if (!srcBmp) return FALSE;
    if (!dst->surface()) return TRUE;  // a display surface draws nowhere
    Pattern pat;
    if (RopNeedsPattern(index)) {
        pat = RealizeBrush(*dst, nullptr);
        if (pat.kind == Pattern::Kind::Null) return TRUE;  // a hollow brush paints nothing
    }
    DepthRule rule = MakeDepthRule(*dst, *src);
    SetMirrorLag(ax, srcBmp->width);
    SetMirrorLag(ay, srcBmp->height);
    StretchRows(*dst, *srcBmp, rule, ax, ay, pat, index);
    return TRUE;
}

}  // extern "C"
