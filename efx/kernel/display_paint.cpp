// Painting a bitmap record scaled onto a surface. The scaled pixels are computed here, into
// a scratch DIB section holding only the destination pixels that are visible (inside the
// destination rectangle, the caller's clip and the surface's clip box), then combined with
// the surface in one block transfer per band. Nothing outside the clip is ever touched,
// and no attribute of the surface changes, so there is nothing to put back on it.
#include <zefx/kernel.h>

#include "core/scoped.h"
#include "kernel/display.h"
#include "kernel/mapping.h"
#include "kernel/memory_block.h"
#include "kernel/record.h"

#include <algorithm>

namespace zefx::kernel {
namespace {

// Scratch pixels per band: bounds the scratch bitmap however large the painted area is.
constexpr int64_t kBandPixels = int64_t{1} << 20;

// The source pixels [lo, hi) along one axis that each destination pixel takes.
struct AxisSamples {
    MemoryBlock loBlock, hiBlock;
    int32_t *lo = nullptr;
    int32_t *hi = nullptr;
    bool Allocate(uint32_t count) {
        if (!loBlock.Allocate<int32_t>(count) || !hiBlock.Allocate<int32_t>(count)) return false;
        lo = loBlock.As<int32_t>();
        hi = hiBlock.As<int32_t>();
        return true;
    }
};

// first: offset of the first painted pixel from the destination edge; count pixels.
// Shrinking with averaging takes every source pixel under the destination pixel; otherwise
// the one under its centre. Samples never leave the visible source [visLo, visHi).
bool SampleAxis(AxisSamples &s, int64_t first, int64_t count, int64_t srcStart, int64_t srcLen, int64_t dstLen,
                int64_t visLo, int64_t visHi, bool average) {
    if (!s.Allocate(static_cast<uint32_t>(count))) return false;
    auto scaled = [&](int64_t n, int64_t d) {
        return MulDiv(static_cast<uint64_t>(n), static_cast<uint64_t>(srcLen), static_cast<uint64_t>(d));
    };
    auto at = [&](int64_t n, int64_t d) { return srcStart + static_cast<int64_t>(scaled(n, d).quot); };
    for (int64_t i = 0; i < count; ++i) {
        int64_t u = first + i;
        // The pixel under the centre; a centre exactly on a boundary takes the pixel before
        // it, as the platform's stretching does when enlarging.
        QuotRem c = scaled(2 * u + 1, 2 * dstLen);
        int64_t under = srcStart + static_cast<int64_t>(c.quot) - (c.rem == 0 ? 1 : 0);
        int64_t centre = std::clamp(under, visLo, visHi - 1);
        int64_t lo = centre, hi = centre + 1;
        if (average && srcLen > dstLen) {
            int64_t a = std::max(at(u, dstLen), visLo), b = std::min(at(u + 1, dstLen), visHi);
            if (a < b) lo = a, hi = b;
        }
        s.lo[i] = static_cast<int32_t>(lo);
        s.hi[i] = static_cast<int32_t>(hi);
    }
    return true;
}

uint32_t Average(const KernelBitmap *pBitmap, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    uint64_t r = 0, g = 0, b = 0;
    for (int32_t y = y0; y < y1; ++y) {
        const uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        for (int32_t x = x0; x < x1; ++x) {
            r += (row[x] >> 16) & 0xFFu;
            g += (row[x] >> 8) & 0xFFu;
            b += row[x] & 0xFFu;
        }
    }
    uint64_t n = static_cast<uint64_t>(x1 - x0) * static_cast<uint64_t>(y1 - y0);
    auto mean = [n](uint64_t sum) { return static_cast<uint32_t>((sum + n / 2) / n); };
    return (mean(r) << 16) | (mean(g) << 8) | mean(b);
}

void FillBand(uint32_t *pOut, int32_t width, int32_t rows, const AxisSamples &cols, const int32_t *rowLo,
              const int32_t *rowHi, const KernelBitmap *pBitmap) {
    for (int32_t j = 0; j < rows; ++j) {
        uint32_t *out = pOut + static_cast<size_t>(j) * static_cast<size_t>(width);
        if (rowHi[j] - rowLo[j] == 1) {
            const uint32_t *row = Z_KrnBitmapRow(pBitmap, rowLo[j]);
            for (int32_t i = 0; i < width; ++i) {
                out[i] = cols.hi[i] - cols.lo[i] == 1 ? row[cols.lo[i]] & 0xFFFFFFu
                                                      : Average(pBitmap, cols.lo[i], cols.hi[i], rowLo[j], rowLo[j] + 1);
            }
        } else {
            for (int32_t i = 0; i < width; ++i) out[i] = Average(pBitmap, cols.lo[i], cols.hi[i], rowLo[j], rowHi[j]);
        }
    }
}

}  // namespace
}  // namespace zefx::kernel

extern "C" int32_t Z_DisPaintBitmap(HDC hdc, const KernelBitmap *pBitmap, const RECT *pSrc, const RECT *pSrcClip,
                                    const RECT *pDst, const RECT *pClip, DWORD dwRop) {
    using namespace zefx::kernel;
    if (hdc == nullptr || !RecordUsable(pBitmap) || pDst == nullptr) return EFX_ERR_PARAMETER;
    RECT clipBox{};
    int clipKind = GetClipBox(hdc, &clipBox);
    if (clipKind == ERROR) return EFX_ERR_PARAMETER;  // not a surface
    if (clipKind == NULLREGION) return EFX_SUCCESS;

    Mapping m = MapOnto(pBitmap, pSrc, pSrcClip, *pDst);
    Box area = Intersect(m.area, Ordered(clipBox));
    if (pClip != nullptr) area = Intersect(area, Ordered(*pClip));
    if (area.Empty()) return EFX_SUCCESS;

    bool average = (DisplayMode() & DIS_MODE_HALFTONE) != 0;
    AxisSamples cols, rows;
    if (!SampleAxis(cols, area.left - m.dst.left, area.Width(), m.src.left, m.src.Width(), m.dst.Width(),
                    m.vis.left, m.vis.right, average) ||
        !SampleAxis(rows, area.top - m.dst.top, area.Height(), m.src.top, m.src.Height(), m.dst.Height(),
                    m.vis.top, m.vis.bottom, average)) {
        return EFX_ERR_RESOURCE;
    }

    // The area lies inside the clip box, so its size and position fit 32 bits.
    int32_t width = static_cast<int32_t>(area.Width());
    int32_t height = static_cast<int32_t>(area.Height());
    int32_t bandRows = static_cast<int32_t>(std::clamp<int64_t>(kBandPixels / width, 1, height));

    zefx::ScratchSurface scratch;
    if (!scratch.Make(hdc, width, bandRows, zefx::ScratchSurface::Depth::kTrue)) return EFX_ERR_RESOURCE;
    for (int32_t y = 0; y < height; y += bandRows) {
        int32_t n = std::min(bandRows, height - y);
        GdiFlush();  // the scratch bitmap's pixels are written directly
        FillBand(scratch.bits(), width, n, cols, rows.lo + y, rows.hi + y, pBitmap);
        BitBlt(hdc, static_cast<int>(area.left), static_cast<int>(area.top + y), width, n, scratch.dc(), 0, 0,
               dwRop);
    }
    return EFX_SUCCESS;
}
