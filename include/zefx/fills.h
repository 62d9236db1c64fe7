/* zefx fills and frames: pattern and stepped-gradient fills of a rectangle, the bevelled
 * frame, and a fill revealed through a transition effect. */
#pragma once

#include <stdint.h>

#include <zefx/efx.h>
#include <zefx/platform.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- pattern numbers of Z_EfxPatternFillRect ---- */
#define EFX_PATTERN_SOLID 0      /* solid crBack */
#define EFX_PATTERN_NONE 1       /* nothing is painted */
#define EFX_PATTERN_HORIZONTAL 2 /* horizontal lines */
#define EFX_PATTERN_VERTICAL 3   /* vertical lines */
#define EFX_PATTERN_BDIAGONAL 4  /* diagonal lines, lower left to upper right */
#define EFX_PATTERN_FDIAGONAL 5  /* diagonal lines, upper left to lower right */
#define EFX_PATTERN_CROSS 6      /* horizontal and vertical cross-hatch */
#define EFX_PATTERN_DIAGCROSS 7  /* diagonal cross-hatch */
#define EFX_PATTERN_LAST EFX_PATTERN_DIAGCROSS

/* ---- gradient styles of Z_EfxGradientFillRect ----
 * Band 0 takes crStart and the last band crEnd; the _REVERSED styles exchange the two.
 * Names say where band 0 lies. */
#define EFX_GRADIENT_FROM_LEFT 1000 /* vertical strips, left to right */
#define EFX_GRADIENT_FROM_LEFT_REVERSED 1001
#define EFX_GRADIENT_FROM_TOP 1002 /* horizontal strips, top to bottom */
#define EFX_GRADIENT_FROM_TOP_REVERSED 1003
#define EFX_GRADIENT_FROM_TOP_LEFT 1004 /* diagonal strips, top-left to bottom-right corner */
#define EFX_GRADIENT_FROM_TOP_RIGHT_REVERSED 1005
#define EFX_GRADIENT_FROM_TOP_RIGHT 1006 /* diagonal strips, top-right to bottom-left corner */
#define EFX_GRADIENT_FROM_TOP_LEFT_REVERSED 1007
#define EFX_GRADIENT_FROM_SIDES 1008 /* from the left and right edges to the vertical centre line */
#define EFX_GRADIENT_FROM_SIDES_REVERSED 1009
#define EFX_GRADIENT_FROM_TOP_BOTTOM 1010 /* from the top and bottom edges to the horizontal centre line */
#define EFX_GRADIENT_FROM_TOP_BOTTOM_REVERSED 1011
#define EFX_GRADIENT_FROM_TOP_LEFT_BOTTOM_RIGHT 1012 /* from those corners to the other diagonal */
#define EFX_GRADIENT_FROM_TOP_LEFT_BOTTOM_RIGHT_REVERSED 1013
#define EFX_GRADIENT_FROM_TOP_RIGHT_BOTTOM_LEFT 1014
#define EFX_GRADIENT_FROM_TOP_RIGHT_BOTTOM_LEFT_REVERSED 1015
#define EFX_GRADIENT_TO_TOP_LEFT 2000 /* L-shaped bands from the bottom and right edges to the corner */
#define EFX_GRADIENT_TO_BOTTOM_LEFT 2001
#define EFX_GRADIENT_TO_TOP_RIGHT 2002
#define EFX_GRADIENT_TO_BOTTOM_RIGHT 2003
#define EFX_GRADIENT_TO_TOP_LEFT_REVERSED 2004
#define EFX_GRADIENT_TO_BOTTOM_LEFT_REVERSED 2005
#define EFX_GRADIENT_TO_TOP_RIGHT_REVERSED 2006
#define EFX_GRADIENT_TO_BOTTOM_RIGHT_REVERSED 2007
#define EFX_GRADIENT_RECTANGLES 3000 /* concentric rectangles, outer edge to centre */
#define EFX_GRADIENT_RECTANGLES_REVERSED 3001
#define EFX_GRADIENT_ELLIPSES 4000 /* concentric ellipses; the corners take band 0 */
#define EFX_GRADIENT_ELLIPSES_REVERSED 4001
#define EFX_GRADIENT_SWEEP_FROM_LEFT 5000 /* angular sweep, band 0 towards the left */
#define EFX_GRADIENT_SWEEP_FROM_RIGHT 5001
#define EFX_GRADIENT_SWEEP_FROM_TOP 5002
#define EFX_GRADIENT_SWEEP_FROM_BOTTOM 5003
#define EFX_GRADIENT_SWEEP_FROM_TOP_LEFT 5004
#define EFX_GRADIENT_SWEEP_FROM_BOTTOM_LEFT 5005
#define EFX_GRADIENT_SWEEP_FROM_TOP_RIGHT 5006
#define EFX_GRADIENT_SWEEP_FROM_BOTTOM_RIGHT 5007

#define EFX_GRADIENT_MIN_BANDS 2
#define EFX_GRADIENT_MAX_BANDS 256

/* ---- flags of Z_EfxDrawFrame ---- */
#define EFX_FRAME_SWAP_INNER 0x001  /* inner band: the two colours exchanged (sunken) */
#define EFX_FRAME_SWAP_OUTER 0x010  /* outer band: the two colours exchanged */
#define EFX_FRAME_WRITE_BACK 0x100  /* store the rectangle left inside the frame at pRect */

/* Paints *pRect (from its top edge down by |bottom - top|, right - left wide) with pattern
 * uPattern: a solid crBack, or hatch lines of crFore on crBack whatever the surface's
 * background mode. Returns EFX_SUCCESS, EFX_ERR_PARAMETER (null or invalid surface or
 * rectangle, pattern above 7) or EFX_ERR_RESOURCE (the brush could not be made). */
ZEFX_EXPORT int32_t WINAPI Z_EfxPatternFillRect(HDC hdc, const RECT *pRect, uint32_t uPattern, COLORREF crBack,
                                                COLORREF crFore);

/* Paints *pRect with nBands (2..256) solid bands stepping from crStart to crEnd, laid out by
 * uStyle, inside a clip equal to the rectangle. Returns EFX_SUCCESS (also when the rectangle
 * has no width or height), EFX_ERR_PARAMETER (null or invalid surface or rectangle, band
 * count, unknown style) or EFX_ERR_RESOURCE (a brush or the clip region could not be made;
 * bands already painted stay). The surface's state is as before on every path. */
ZEFX_EXPORT int32_t WINAPI Z_EfxGradientFillRect(HDC hdc, const RECT *pRect, uint32_t uStyle, COLORREF crStart,
                                                 COLORREF crEnd, int32_t nBands);

/* Draws three bevelled bands just inside *pRect, from the outside in: nOuterWidth rings
 * (top and left crOuterTopLeft, right and bottom crOuterBottomRight), nMiddleWidth rings of
 * crMiddle and nInnerWidth rings of the inner colours. EFX_FRAME_SWAP_* exchange a band's
 * colours; EFX_FRAME_WRITE_BACK stores the rectangle left inside at pRect. A null hdc draws
 * nothing and still computes that rectangle. Returns EFX_SUCCESS, EFX_ERR_PARAMETER (null
 * rectangle, unknown flag values, a surface that is not valid, or EFX_FRAME_WRITE_BACK with
 * widths that carry an edge of the rectangle left inside past the 32-bit range; nothing
 * drawn) or EFX_ERR_RESOURCE (a brush could not be made; the rectangle is then not
 * written). A band inside a rectangle whose edges have passed that range draws nothing. */
ZEFX_EXPORT int32_t WINAPI Z_EfxDrawFrame(HDC hdc, RECT *pRect, uint32_t uFlags, uint32_t nMiddleWidth,
                                          COLORREF crMiddle, uint32_t nInnerWidth, COLORREF crInnerTopLeft,
                                          COLORREF crInnerBottomRight, uint32_t nOuterWidth,
                                          COLORREF crOuterTopLeft, COLORREF crOuterBottomRight);

/* Paints *pRect with a pattern (uStyle 0..6: solid, horizontal, vertical, the two
 * diagonals, cross and diagonal cross) or a gradient (uStyle 1000 and above, with nBands)
 * through the transition nEffect: the fill is made off-screen and revealed with
 * Z_EfxEffectBlt, which gets the remaining arguments (nPasses 0 as 1). Returns EFX_SUCCESS
 * (also for an empty rectangle), the fill's error, EFX_ERR_RESOURCE when the off-screen
 * surface cannot be made, or what Z_EfxEffectBlt returns. */
ZEFX_EXPORT int32_t WINAPI Z_EfxPaintTransition(HDC hdc, uint32_t uStyle, COLORREF crColor1, COLORREF crColor2,
                                                int32_t nBands, const RECT *pRect, int32_t nEffect, int32_t nStep,
                                                uint32_t nDelay, uint32_t nPass, uint32_t nPasses, BOOL bColorKey,
                                                COLORREF crColorKey, int32_t nBarWidth, COLORREF crBar,
                                                DWORD dwSrcRop);

#ifdef __cplusplus
}
#endif
