// Counts each transfer on the drawing layer's own view of its surfaces, following the same
// limits as the calls themselves (gdi/blit.cpp, gdi/stretch.cpp, gdi/scroll.cpp), so the
// bytes counted are the bytes the layer is asked to move and no more.
#include "traffic.h"

#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/stretch.h"

#include <algorithm>
#include <climits>

namespace zefx::bench {

namespace {

using gdi::Dc;
using gdi::Rgn;

int64_t PixelsOf(const Rgn &rgn) {
    int count = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.mut(), &count);
    int64_t pixels = 0;
    for (int i = 0; i < count; i++) pixels += int64_t{boxes[i].x2 - boxes[i].x1} * (boxes[i].y2 - boxes[i].y1);
    return pixels;
}

// The destination pixels of `rc` that a call drawing on `dc` would touch.
int64_t DrawablePixels(const Dc &dc, const RECT &rc) {
    Rgn area;
    gdi::DrawableArea(dc, rc, area);
    return PixelsOf(area);
}

// Bytes a pixel takes on the surface (1-bit masks take an eighth of a byte).
double BytesPerPixel(const Dc &dc) {
    const gdi::Bitmap *bmp = dc.st.bitmap.get();
    return bmp ? bmp->bitsPixel / 8.0 : 4.0;
}

struct Counted {
    double read = 0, written = 0;
};

Counted Fill(const Dc &dst, const RECT &rc, uint8_t index) {
    const int64_t pixels = DrawablePixels(dst, rc);
    const double bytes = static_cast<double>(pixels) * BytesPerPixel(dst);
    return {gdi::RopNeedsDest(index) ? bytes : 0, bytes};
}

// `srcPixels` of the source read for `dstPixels` of the destination written.
Counted Transfer(const Dc &dst, const Dc &src, int64_t dstPixels, double srcPixels, uint8_t index) {
    const double written = static_cast<double>(dstPixels) * BytesPerPixel(dst);
    double read = srcPixels * BytesPerPixel(src);
    if (gdi::RopNeedsDest(index)) read += written;
    return {read, written};
}

Counted Blit(const Dc &dst, const Dc &src, int x, int y, int w, int h, int xSrc, int ySrc, uint8_t index) {
    if (!src.isMemory || w <= 0 || h <= 0) return {};
    const gdi::Bitmap *srcBmp = src.st.bitmap.get();
    if (!srcBmp) return {};
    // Only what the source can give lands, as BitBlt cuts it.
    const int64_t dx = int64_t{x} - xSrc, dy = int64_t{y} - ySrc;
    const int64_t left = std::max<int64_t>(x, dx), top = std::max<int64_t>(y, dy);
    const int64_t right = std::min<int64_t>(int64_t{x} + w, dx + srcBmp->width);
    const int64_t bottom = std::min<int64_t>(int64_t{y} + h, dy + srcBmp->height);
    if (left >= right || top >= bottom) return {};
    const int64_t pixels = DrawablePixels(dst, gdi::ClampedRect(left, top, right, bottom));
    return Transfer(dst, src, pixels, static_cast<double>(pixels), index);
}

Counted PatternTransfer(HDC hdst, int x, int y, int w, int h, uint8_t index) {
    auto dst = gdi::Lookup<Dc>(hdst);
    if (!dst || gdi::RopNeedsSource(index) || w <= 0 || h <= 0) return {};
    gdi::DcLock lock(*dst);
    return Fill(*dst, gdi::ClampedRect(x, y, int64_t{x} + w, int64_t{y} + h), index);
}

Counted Stretch(HDC hdst, int x, int y, int w, int h, HDC hsrc, int xSrc, int ySrc, int wSrc, int hSrc, uint8_t index) {
    auto dst = gdi::Lookup<Dc>(hdst);
    if (!dst || w == 0 || h == 0) return {};
    const gdi::StretchAxis ax = gdi::MakeStretchAxis(x, w, xSrc, wSrc);
    const gdi::StretchAxis ay = gdi::MakeStretchAxis(y, h, ySrc, hSrc);
    const RECT dstRect = gdi::ClampedRect(ax.dst0, ay.dst0, ax.dst0 + ax.dstLen, ay.dst0 + ay.dstLen);
    if (!gdi::RopNeedsSource(index)) {
        gdi::DcLock lock(*dst);
        return Fill(*dst, dstRect, index);
    }
    auto src = gdi::Lookup<Dc>(hsrc);
    if (!src || wSrc == 0 || hSrc == 0) return {};
    gdi::DcLock lock(*dst, *src);
    const gdi::Bitmap *srcBmp = src->st.bitmap.get();
    if (!src->isMemory || !srcBmp) return {};
    const bool sameX = ax.dstLen == ax.srcLen && ax.mirrorDst == ax.mirrorSrc;
    const bool sameY = ay.dstLen == ay.srcLen && ay.mirrorDst == ay.mirrorSrc;
    if (sameX && sameY)  // unscaled: BitBlt's transfer
        return Blit(*dst, *src, static_cast<int>(ax.dst0), static_cast<int>(ay.dst0), static_cast<int>(ax.dstLen),
                    static_cast<int>(ay.dstLen), static_cast<int>(ax.src0), static_cast<int>(ay.src0), index);
    // The source rectangle as far as it lies on its bitmap, read in proportion to the part
    // of the destination drawn: an enlargement reads each source pixel once, a reduction
    // every one it collapses.
    const int64_t srcW = std::min<int64_t>(ax.src0 + ax.srcLen, srcBmp->width) - std::max<int64_t>(ax.src0, 0);
    const int64_t srcH = std::min<int64_t>(ay.src0 + ay.srcLen, srcBmp->height) - std::max<int64_t>(ay.src0, 0);
    const double srcOnBitmap = srcW > 0 && srcH > 0 ? static_cast<double>(srcW) * static_cast<double>(srcH) : 0;
    const int64_t pixels = DrawablePixels(*dst, dstRect);
    const double share = static_cast<double>(pixels) / (static_cast<double>(ax.dstLen) * static_cast<double>(ay.dstLen));
    return Transfer(*dst, *src, pixels, srcOnBitmap * share, index);
}

Counted Scroll(HDC hdc, int dx, int dy, const RECT *scroll, const RECT *clip) {
    auto dc = gdi::Lookup<Dc>(hdc);
    if (!dc) return {};
    gdi::DcLock lock(*dc);
    const gdi::Bitmap *bmp = dc->surface();
    if (!bmp) return {};
    // The block cut to the clip rectangle and the drawable area, moved, and kept where it
    // lands inside the clip rectangle and the drawable area: the pixels ScrollDC copies.
    constexpr RECT kEverywhere{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    const RECT limit = clip ? *clip : kEverywhere;
    const RECT asked = scroll ? *scroll : limit;
    const RECT block{std::max(asked.left, limit.left), std::max(asked.top, limit.top), std::min(asked.right, limit.right),
                     std::min(asked.bottom, limit.bottom)};
    Rgn from;
    gdi::DrawableArea(*dc, block, from);
    Rgn moved(gdi::ClampedRect(-int64_t{dx}, -int64_t{dy}, int64_t{bmp->width} - dx, int64_t{bmp->height} - dy));
    pixman_region32_intersect(moved.get(), moved.get(), from.get());
    pixman_region32_translate(moved.get(), dx, dy);
    Rgn landing;
    gdi::DrawableArea(*dc, limit, landing);
    pixman_region32_intersect(moved.get(), moved.get(), landing.get());
    const double bytes = static_cast<double>(PixelsOf(moved)) * BytesPerPixel(*dc);
    return {bytes, bytes};
}

}  // namespace

void TrafficCounter::add(double read, double written) {
    total_.calls++;
    total_.bytesRead += read;
    total_.bytesWritten += written;
}

void TrafficCounter::BitBlt(HDC hdst, int x, int y, int w, int h, HDC hsrc, int xSrc, int ySrc, DWORD rop) {
    const uint8_t index = gdi::Rop3Index(rop);
    Counted c;
    if (!gdi::RopNeedsSource(index)) {
        c = PatternTransfer(hdst, x, y, w, h, index);  // as BitBlt hands it to PatBlt
    } else if (auto dst = gdi::Lookup<Dc>(hdst), src = gdi::Lookup<Dc>(hsrc); dst && src) {
        gdi::DcLock lock(*dst, *src);
        c = Blit(*dst, *src, x, y, w, h, xSrc, ySrc, index);
    }
    add(c.read, c.written);
}

void TrafficCounter::PatBlt(HDC hdst, int x, int y, int w, int h, DWORD rop) {
    const Counted c = PatternTransfer(hdst, x, y, w, h, gdi::Rop3Index(rop));
    add(c.read, c.written);
}

void TrafficCounter::StretchBlt(HDC hdst, int x, int y, int w, int h, HDC hsrc, int xSrc, int ySrc, int wSrc, int hSrc,
                                DWORD rop) {
    const Counted c = Stretch(hdst, x, y, w, h, hsrc, xSrc, ySrc, wSrc, hSrc, gdi::Rop3Index(rop));
    add(c.read, c.written);
}

void TrafficCounter::ScrollDC(HDC hdc, int dx, int dy, const RECT *scroll, const RECT *clip) {
    const Counted c = Scroll(hdc, dx, dy, scroll, clip);
    add(c.read, c.written);
}

}  // namespace zefx::bench
