/* zefx kernel and display services: the status callback of the calling thread, bitmap
 * records with their memory, and the display operations that paint bitmap records onto
 * surfaces and turn them into regions. C-callable. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <zefx/efx.h>
#include <zefx/platform.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- status callback ---- */

/* The caller's progress callback: percent done (0..100) and the caller's user data; 1 goes
 * on, any other value stops the running transition and becomes its result. */
typedef int32_t(WINAPI *StatusCallback)(int32_t nPercent, void *pUserData);

/* Sets the callback of the calling thread (null: no reports). Each thread has its own, so
 * transitions running on different threads report to their own callers. */
ZEFX_EXPORT void Z_KrnSetStatusCallback(StatusCallback pfnCallback, void *pUserData);
/* The calling thread's callback, or null; its user data is written to *ppUserData when
 * ppUserData is not null (null user data when there is no callback). */
ZEFX_EXPORT StatusCallback Z_KrnGetStatusCallback(void **ppUserData);

/* ---- memory ---- */

#define KRN_MEM_ZEROED 1u /* the only kind of block: zero-filled */
/* The largest block or bitmap the kernel hands out, so that every byte count fits a
 * signed 32-bit size on every platform. */
#define KRN_MAX_BLOCK_BYTES 0x7FFFFFFFu

/* A zero-filled block of nBytes (a zero-byte request gives a distinct minimal block), or
 * null when the memory cannot be had, the size exceeds KRN_MAX_BLOCK_BYTES or uFlags has
 * a bit other than KRN_MEM_ZEROED. Release it with Z_KrnFreeMemory. */
ZEFX_EXPORT void *Z_KrnAllocMemory(uint32_t nBytes, uint32_t uFlags);
/* nCount elements of nSize bytes each, zero-filled; null also when the product overflows. */
ZEFX_EXPORT void *Z_KrnAllocArray(uint32_t nCount, uint32_t nSize);
/* Releases a block from Z_KrnAllocMemory or Z_KrnAllocArray; null is ignored. */
ZEFX_EXPORT void Z_KrnFreeMemory(void *pBlock);

/* ---- bitmap records ---- */

/* Bits of KernelBitmap.uFlags. */
#define KRN_BITMAP_ALLOCATED 0x1u /* the record holds pixels: a usable bitmap */

/* Bits of the nFlags argument of Z_KrnAllocateBitmap. */
#define KRN_ALLOC_MEMORY 0x1      /* pixels held in memory (required: the only storage) */
#define KRN_ALLOC_BOTTOM_UP 0x2   /* rows stored bottom-up; rectangles need conversion */

/* Values of KernelBitmap.uBottomUp. */
#define KRN_ORDER_TOP_DOWN 0u
#define KRN_ORDER_BOTTOM_UP 1u

/* A bitmap record: 32-bit pixels 0x00RRGGBB. The record is the caller's storage (often a
 * local variable); Z_KrnAllocateBitmap fills every field in. */
typedef struct KernelBitmap {
    uint32_t uStructSize;    /* 0: sizeof(KernelBitmap) once allocated */
    int32_t nBitsPerPixel;   /* 4: 32 */
    int32_t nWidth;          /* 8: width in pixels */
    int32_t nHeight;         /* 12: height in pixels */
    int32_t nBytesPerLine;   /* 16: bytes from one stored row to the next */
    uint32_t uBytes;         /* 20: size of the pixel block */
    int32_t nXResolution;    /* 24: pixels per inch, 96 */
    int32_t nYResolution;    /* 28: pixels per inch, 96 */
    uint32_t uFlags;         /* 32: KRN_BITMAP_ALLOCATED when the record holds pixels */
    uint32_t uReserved36;    /* 36 */
    uint32_t uReserved40;    /* 40 */
    uint32_t uBottomUp;      /* 44: KRN_ORDER_BOTTOM_UP: rows stored bottom-up, and the
                                record's rectangles measure y from the bottom row; they go
                                through Z_KrnConvertRect before mapping onto a surface */
    void *pBits;             /* 48: the pixel block */
    HRGN hMask;              /* the record's own region (its mask) in top-down picture pixels,
                                owned by the record; null: its whole rectangle */
    uint32_t auReserved[6];  /* room for the record to grow within its 140 bytes */
} KernelBitmap;

/* Gives the record a zero-filled (black) bitmap of nWidth x nHeight pixels. nFlags holds
 * KRN_ALLOC_MEMORY, optionally with KRN_ALLOC_BOTTOM_UP. Returns EFX_SUCCESS with bit 0
 * of uFlags set; EFX_ERR_PARAMETER for a null record, a size below 1, a byte count above
 * KRN_MAX_BLOCK_BYTES or unknown flags; EFX_ERR_RESOURCE when memory runs out. On every
 * failure a non-null record is left empty (zero-filled), so Z_KrnFreeBitmap on it is
 * harmless. The record's previous contents are not read (it may be uninitialised), so a
 * bitmap it held must be freed first. */
ZEFX_EXPORT int32_t Z_KrnAllocateBitmap(KernelBitmap *pBitmap, int32_t nWidth, int32_t nHeight, int32_t nFlags);
/* Releases the record's pixels and empties the record; null and empty records are ignored,
 * so freeing twice is harmless. The record must be zero-filled or one that
 * Z_KrnAllocateBitmap has filled in (whatever its result). */
ZEFX_EXPORT void Z_KrnFreeBitmap(KernelBitmap *pBitmap);
/* Gives the record a mask: a copy of hMask (in top-down picture pixels) becomes the region
 * the record covers, and what Z_DisBitmapRegion maps onto a surface; null removes the mask.
 * The record owns its copy (Z_KrnFreeBitmap deletes it). Returns EFX_SUCCESS,
 * EFX_ERR_PARAMETER for an unusable record or a handle that is not a region, or
 * EFX_ERR_RESOURCE when the copy cannot be made (the record keeps its old mask then). */
ZEFX_EXPORT int32_t Z_KrnSetBitmapMask(KernelBitmap *pBitmap, HRGN hMask);
/* Row y of the picture counted from the top (whatever the storage order): nWidth pixels
 * 0x00RRGGBB. Null for a row outside the bitmap or an unusable record. */
ZEFX_EXPORT uint32_t *Z_KrnBitmapRow(const KernelBitmap *pBitmap, int32_t y);

/* Second argument of Z_KrnConvertRect: the direction. The flip is its own inverse, so both
 * give the same result; they exist so callers can say what they mean. */
#define KRN_RECT_TO_PICTURE 0   /* the record's rectangle -> top-down picture coordinates */
#define KRN_RECT_TO_RECORD 1    /* top-down picture coordinates -> the record's order */

/* Converts *pRect in place between the record's own order and top-down picture order: for
 * a bottom-up record (l, t, r, b) becomes (l, H - b, r, H - t) (H the height; values that
 * would leave the 32-bit range are clamped to it); for a top-down record the rectangle is
 * unchanged. Returns EFX_SUCCESS, or EFX_ERR_PARAMETER for a null or unusable record, a
 * null rectangle or an unknown direction (the rectangle is then unchanged). */
ZEFX_EXPORT int32_t Z_KrnConvertRect(const KernelBitmap *pBitmap, int32_t nDirection, RECT *pRect);

/* ---- display services ---- */

/* Display-mode bits (per thread). */
#define DIS_MODE_HALFTONE 0x4u /* scale bitmap records with HALFTONE rather than COLORONCOLOR */
#define DIS_MODE_DEFAULT DIS_MODE_HALFTONE

/* Replaces the bits of the calling thread's display-mode word selected by uMask with those
 * of uBits, and returns the previous word: (4, 0) clears bit 2; (0xFFFFFFFF, old) puts the
 * whole word back. */
ZEFX_EXPORT uint32_t Z_DisSetModeBits(uint32_t uMask, uint32_t uBits);

/* A palette for painting the record on hdc, owned by the caller, or null when none is
 * needed: the surface shows true colour (every surface whose device has no palette), or
 * the arguments are unusable. On a palette device the palette holds the record's colours
 * (up to 256 distinct ones) or, for richer pictures, a 6 x 6 x 6 colour cube with grays. */
ZEFX_EXPORT HPALETTE Z_DisCreateBitmapPalette(HDC hdc, const KernelBitmap *pBitmap);

/* Paints the part pSrc of the record (null: all of it; in the record's own order) scaled
 * onto pDst of hdc, limited to the part pSrcClip of the source (null: no limit) and to
 * pClip on the surface (null: no limit beyond the surface's clip), combining with dwRop.
 * Rectangles given with reversed edges are taken in order. Source pixels are taken under
 * each destination pixel's centre, or averaged when shrinking while DIS_MODE_HALFTONE is
 * set. Only destination pixels that the visible source covers are touched, and no
 * attribute of the surface changes. Returns EFX_SUCCESS (also when nothing is visible),
 * EFX_ERR_PARAMETER for a null or invalid surface, a null destination or a null or
 * unusable record, EFX_ERR_RESOURCE when scratch memory, surface or bitmap cannot be had. */
ZEFX_EXPORT int32_t Z_DisPaintBitmap(HDC hdc, const KernelBitmap *pBitmap, const RECT *pSrc, const RECT *pSrcClip,
                                     const RECT *pDst, const RECT *pClip, DWORD dwRop);

/* The region the record covers on a surface when pSrc (null: the whole record) is scaled
 * onto pDst: the record's own rectangle mapped into destination coordinates, within pDst;
 * for a record with a mask, the part of that rectangle the mask covers, the mask scaled as
 * the pixels are (a destination pixel is in when its centre maps into the mask).
 * *phRgn receives a new region and *pbDelete 1 (the caller deletes it). Returns
 * EFX_SUCCESS, EFX_ERR_PARAMETER (null record, destination or out-pointers, an unusable
 * record) or EFX_ERR_RESOURCE; on failure *phRgn is null and *pbDelete 0. */
ZEFX_EXPORT int32_t Z_DisBitmapRegion(const KernelBitmap *pBitmap, const RECT *pSrc, const RECT *pDst, HRGN *phRgn,
                                      int32_t *pbDelete);

/* The scaling block of the shape services: a point (x, y) of the caller's space lands on
 * the record's pixel ((x + nOffsetX) * nNumX / nDenX, (y + nOffsetY) * nNumY / nDenY). */
typedef struct DisScale {
    int32_t nReserved; /* 0 */
    int32_t nNumX;     /* the record's width */
    int32_t nDenX;     /* the caller's rectangle width */
    int32_t nNumY;     /* the record's height */
    int32_t nDenY;     /* the caller's rectangle height */
    int32_t nOffsetX;  /* minus the caller's left */
    int32_t nOffsetY;  /* minus the caller's top */
} DisScale;

/* Kinds of shape source. */
#define DIS_SOURCE_REGION 1 /* the source is an HRGN in the caller's space */

/* Draws the shape source into the record: every pixel whose centre, mapped back into the
 * caller's space, lies inside the source region becomes white (0x00FFFFFF), every other
 * pixel black. Returns EFX_SUCCESS, or EFX_ERR_PARAMETER for a null or unusable record, a
 * null block, a zero or negative scale, an unknown kind or a source that is not a region. */
ZEFX_EXPORT int32_t Z_DisDrawShapeSource(KernelBitmap *pBitmap, const DisScale *pScale, const void *pSource,
                                         int32_t nKind);

/* The region of the record's non-black pixels, mapped into the caller's space through the
 * block (the inverse of the mapping above; {0, 1, 1, 1, 1, 0, 0} keeps pixel coordinates).
 * *phRgn receives a new region owned by the caller (empty for an all-black record).
 * Returns EFX_SUCCESS, EFX_ERR_PARAMETER (null or unusable record, null block or
 * out-pointer, zero or negative scale) or EFX_ERR_RESOURCE; on failure *phRgn is null. */
ZEFX_EXPORT int32_t Z_DisRegionFromBitmap(const KernelBitmap *pBitmap, const DisScale *pScale, HRGN *phRgn);

#ifdef __cplusplus
}

static_assert(offsetof(KernelBitmap, nWidth) == 8, "the width sits at byte 8");
static_assert(offsetof(KernelBitmap, nHeight) == 12, "the height sits at byte 12");
static_assert(offsetof(KernelBitmap, uFlags) == 32, "the flags sit at byte 32");
static_assert(offsetof(KernelBitmap, uBottomUp) == 44, "the conversion word sits at byte 44");
static_assert(sizeof(KernelBitmap) <= 140, "a bitmap record takes at most 140 bytes");
static_assert(sizeof(DisScale) == 7 * sizeof(int32_t), "the scaling block is seven 32-bit values");
#endif
