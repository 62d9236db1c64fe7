#include "shapes/tile.h"

#include "core/scoped.h"
#include "shapes/geometry.h"

#include <zefx/efx.h>

namespace zefx::shapes {
namespace {

// Tiles smaller than this many pixels are first gathered into a block of tiles about this
// wide and high, so a large area takes a few thousand copies, not one per tile.
constexpr int64_t kSmallTile = 1024;
constexpr int64_t kBlockSide = 64;

// The first grid line at or after `from - step`, counting from `origin` in steps.
int64_t GridStart(int64_t origin, int64_t from, int64_t step) {
    if (from <= origin) return origin;
    return origin + (from - origin) / step * step;
}

// Copies the tile grid whose cells are tileW x tileH from (srcX, srcY) of hdcSrc, laid from
// dst's top-left corner, over the part of dst inside `visible`.
void LayTiles(HDC hdcDst, const Box &dst, const Box &visible, HDC hdcSrc, int64_t srcX, int64_t srcY,
              int64_t tileW, int64_t tileH, DWORD dwRop) {
    int64_t bottom = std::min(dst.bottom, visible.bottom), right = std::min(dst.right, visible.right);
    for (int64_t y = GridStart(dst.top, visible.top, tileH); y < bottom;) {
        int64_t h = std::min(dst.bottom - y, tileH);
        for (int64_t x = GridStart(dst.left, visible.left, tileW); x < right;) {
            int64_t w = std::min(dst.right - x, tileW);
            BitBlt(hdcDst, static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h), hdcSrc,
                   static_cast<int>(srcX), static_cast<int>(srcY), dwRop);
            x += w;
        }
        y += h;
    }
}

// The part of a surface that drawing can reach, or no limit when it cannot be told.
Box Reach(HDC hdc) {
    RECT clip{};
    int kind = GetClipBox(hdc, &clip);
    if (kind == NULLREGION) return {};
    if (kind == ERROR) return {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    return Box::From(clip);
}

bool Contains(const Box &outer, const Box &inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace
}  // namespace zefx::shapes

int32_t TilePicture(HDC hdcDst, const RECT *pDstRect, HDC hdcSrc, const RECT *pSrcRect, DWORD dwRop) {
    using namespace zefx::shapes;
    if (hdcDst == nullptr || hdcSrc == nullptr || pDstRect == nullptr || pSrcRect == nullptr) {
        return EFX_ERR_PARAMETER;
    }
    Box src = Box::From(*pSrcRect), dst = Box::From(*pDstRect);
    int64_t tileW = src.Width(), tileH = src.Height();
    // A tile of no size would never advance.
    if (tileW <= 0 || tileH <= 0) return EFX_ERR_PARAMETER;
    // Tiles outside the destination's reach would draw nothing.
    Box visible = Reach(hdcDst);
    if (visible.Empty() || dst.Empty()) return EFX_SUCCESS;

    // A small tile wholly inside the picture is gathered into a block of tiles first; every
    // destination pixel still receives the same picture pixel, combined by dwRop.
    Box tile{src.left, src.top, src.left + tileW, src.top + tileH};
    // Each side is checked first: the sides of a tile can reach 2^32, their product past 64 bits.
    if (tileW < kSmallTile && tileH < kSmallTile && tileW * tileH < kSmallTile && Contains(Reach(hdcSrc), tile)) {
        int64_t blockW = (kBlockSide + tileW - 1) / tileW * tileW, blockH = (kBlockSide + tileH - 1) / tileH * tileH;
        zefx::ScratchSurface block;
        if (block.Make(hdcDst, blockW, blockH, zefx::ScratchSurface::Depth::kLike)) {
            Box whole{0, 0, blockW, blockH};
            LayTiles(block.dc(), whole, whole, hdcSrc, src.left, src.top, tileW, tileH, SRCCOPY);
            LayTiles(hdcDst, dst, visible, block.dc(), 0, 0, blockW, blockH, dwRop);
            return EFX_SUCCESS;
        }
    }
    LayTiles(hdcDst, dst, visible, hdcSrc, src.left, src.top, tileW, tileH, dwRop);
    return EFX_SUCCESS;
}
