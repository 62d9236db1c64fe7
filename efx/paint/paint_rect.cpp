// The painted rectangle of a bitmap record. The edges are worked out in 64 bits with every
// product and sum checked, so rectangles near the 32-bit limits give either their true
// painted rectangle, an empty one, or a refusal, never a wrapped value.
#include "paint/paint_rect.h"

#include <algorithm>
#include <cstdlib>

namespace zefx::paint {
namespace {

// a * b + c, or false when any step leaves 64 bits.
bool MulAdd(int64_t a, int64_t b, int64_t c, int64_t &out) {
    int64_t product;
    return !__builtin_mul_overflow(a, b, &product) && !__builtin_add_overflow(product, c, &out);
}

bool Mul(int64_t a, int64_t b, int64_t &out) { return !__builtin_mul_overflow(a, b, &out); }

bool Fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// a ∩ b as the platform's IntersectRect gives it: (0, 0, 0, 0) when they do not meet.
RECT Meet(const RECT &a, const RECT &b) {
    RECT out;
    IntersectRect(&out, &a, &b);
    return out;
}

}  // namespace

int32_t ComputePaintRect(const KernelBitmap *pBitmap, const RECT *pSrcRect, const RECT *pSrcClipRect,
                         const RECT *pDstRect, const RECT *pClip, RECT *pOut) {
    SetRect(pOut, 0, 0, 0, 0);
    RECT src;
    if (pSrcRect != nullptr)
        src = *pSrcRect;
    else
        SetRect(&src, 0, 0, pBitmap->nWidth, pBitmap->nHeight);
    RECT srcClip = pSrcClipRect != nullptr ? *pSrcClipRect : src;
    const RECT dst = *pDstRect;
    RECT dstClip = pClip != nullptr ? *pClip : dst;
    srcClip = Meet(srcClip, src);
    dstClip = Meet(dstClip, dst);
    // A bottom-up record measures its rows from the bottom; the mapping works top-down.
    if (pBitmap->uBottomUp != 0) {
        Z_KrnConvertRect(pBitmap, KRN_RECT_TO_PICTURE, &srcClip);
        Z_KrnConvertRect(pBitmap, KRN_RECT_TO_PICTURE, &src);
    }

    const int64_t dW = int64_t{dst.right} - dst.left;
    const int64_t dH = std::llabs(int64_t{dst.bottom} - dst.top);
    const int64_t sW = int64_t{src.right} - src.left;
    const int64_t sH = std::llabs(int64_t{src.bottom} - src.top);
    if (dW == 0 || dH == 0 || sW == 0 || sH == 0) return EFX_SUCCESS;

    // Numerators scaled by the source size: the source edges mapped onto the destination,
    // and the clip edges, compared before the one division so the clip cuts exactly.
    // Horizontally anchored at the left edges, vertically at the bottom edges.
    int64_t mapLeft, mapRight, mapTop, mapBottom, clipLeft, clipRight, clipTop, clipBottom, dstLeft, dstBottom;
    bool ok = Mul(dst.left, sW, dstLeft) && Mul(dst.bottom, sH, dstBottom) &&
              MulAdd(int64_t{srcClip.left} - src.left, dW, dstLeft, mapLeft) &&
              MulAdd(int64_t{srcClip.right} - src.left, dW, dstLeft, mapRight) &&
              MulAdd(int64_t{srcClip.top} - src.bottom, dH, dstBottom, mapTop) &&
              MulAdd(int64_t{srcClip.bottom} - src.bottom, dH, dstBottom, mapBottom) &&
              Mul(dstClip.left, sW, clipLeft) && Mul(dstClip.right, sW, clipRight) &&
              Mul(dstClip.top, sH, clipTop) && Mul(dstClip.bottom, sH, clipBottom);
    if (!ok) return EFX_ERR_PARAMETER;

    // Division truncates toward zero, as the platform's signed division does.
    const int64_t left = std::max(mapLeft, clipLeft) / sW;
    const int64_t top = std::max(mapTop, clipTop) / sH;
    const int64_t right = std::min(mapRight, clipRight) / sW;
    const int64_t bottom = std::min(mapBottom, clipBottom) / sH;
    // Nothing visible is always (0, 0, 0, 0); an edge past 32 bits that would still leave
    // pixels to paint cannot be expressed and is refused.
    if (left >= right || top >= bottom) return EFX_SUCCESS;
    if (!(Fits32(left) && Fits32(top) && Fits32(right) && Fits32(bottom))) return EFX_ERR_PARAMETER;
    SetRect(pOut, static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom));
    return EFX_SUCCESS;
}

}  // namespace zefx::paint
