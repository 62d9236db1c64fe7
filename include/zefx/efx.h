/* zefx effects: the exported functions, their result codes and the effect-code ranges. */
#pragma once

#include <stdint.h>

#include <zefx/platform.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32)
#define ZEFX_EXPORT
#else
#define ZEFX_EXPORT __attribute__((visibility("default")))
#endif

/* ---- result codes ---- */
#define EFX_SUCCESS 1
#define EFX_ERR_RESOURCE (-1)
#define EFX_ERR_NO_BITMAP (-2)
#define EFX_ERR_PARAMETER (-13)
#define EFX_ERR_NOT_BUILT (-40) /* this build of the library leaves the feature out (text, picture files) */

/* ---- effect codes ----
 * Codes are grouped in classes; a class head is its first code (x000). Each range below is
 * one line of the dispatch table: either one routine per code or one parametric routine
 * that receives four digits of k = code - FIRST (d3 = k / 64 % 4, d2 = k / 16 % 4,
 * d1 = k / 4 % 4, d0 = k % 4), each plus 4 in the ranges named _HIGH. Any code outside
 * every range is the plain copy. */
#define EFX_CODE_DEFAULT 0    /* taken as EFX_CODE_PLAIN */
#define EFX_CODE_PLAIN 1000   /* one copy of the whole area, reports 0 and 100 */
#define EFX_CODE_NOTHING 1001 /* draws and reports nothing, succeeds at once */

#define EFX_CLASS_WIPE 2000 /* strip and block wipes */
#define EFX_RANGE_WIPE_FIRST 2000
#define EFX_RANGE_WIPE_LAST 2021
#define EFX_RANGE_SYMMETRIC_FIRST 2022 /* symmetric wipes, members of class 2000 */
#define EFX_RANGE_SYMMETRIC_LAST 2042
#define EFX_RANGE_QUARTER_FIRST 2043 /* quarter wipes, digits 0..3 */
#define EFX_RANGE_QUARTER_LAST 2298
#define EFX_RANGE_QUARTER_HIGH_FIRST 2299 /* quarter wipes, digits 4..7 */
#define EFX_RANGE_QUARTER_HIGH_LAST 2554

#define EFX_CLASS_FRAME 3000 /* frame effects */
#define EFX_RANGE_FRAME_FIRST 3000
#define EFX_RANGE_FRAME_LAST 3005

#define EFX_CLASS_RADIAL 4000 /* radial sweeps */
#define EFX_RANGE_RADIAL_FIRST 4000
#define EFX_RANGE_RADIAL_LAST 4029

#define EFX_CLASS_PUSH 5000 /* push effects */
#define EFX_RANGE_PUSH_FIRST 5000
#define EFX_RANGE_PUSH_LAST 5007
#define EFX_RANGE_PUSH_DIGITS_FIRST 5008 /* digits 0..3 */
#define EFX_RANGE_PUSH_DIGITS_LAST 5263

#define EFX_CLASS_SLIDE 6000 /* slide effects */
#define EFX_RANGE_SLIDE_FIRST 6000
#define EFX_RANGE_SLIDE_LAST 6013
#define EFX_RANGE_SLIDE_DIGITS_FIRST 6014 /* digits 0..3 */
#define EFX_RANGE_SLIDE_DIGITS_LAST 6269
#define EFX_RANGE_SLIDE_HIGH_FIRST 6270 /* digits 4..7 */
#define EFX_RANGE_SLIDE_HIGH_LAST 6525

#define EFX_CLASS_ROLL 7000 /* roll effects */
#define EFX_RANGE_ROLL_FIRST 7000
#define EFX_RANGE_ROLL_LAST 7007
#define EFX_RANGE_ROLL_DIGITS_FIRST 7008 /* digits 0..3 */
#define EFX_RANGE_ROLL_DIGITS_LAST 7263

#define EFX_CLASS_STRETCH 8000 /* stretch effects */
#define EFX_RANGE_STRETCH_FIRST 8000
#define EFX_RANGE_STRETCH_LAST 8003
#define EFX_RANGE_STRETCH_DIGITS_FIRST 8004 /* digits 0..3 */
#define EFX_RANGE_STRETCH_DIGITS_LAST 8259

#define EFX_CLASS_SQUEEZE 9000 /* squeeze and zoom effects */
#define EFX_RANGE_SQUEEZE_FIRST 9000
#define EFX_RANGE_SQUEEZE_LAST 9001

#define EFX_CLASS_STRIPS 10000 /* repeated-strip effects */
#define EFX_RANGE_STRIPS_FIRST 10000
#define EFX_RANGE_STRIPS_LAST 10003

#define EFX_CLASS_BLINDS 11000 /* line blinds */
#define EFX_RANGE_BLINDS_FIRST 11000
#define EFX_RANGE_BLINDS_LAST 11006

#define EFX_CLASS_DISSOLVE 12000 /* dissolves */
#define EFX_RANGE_DISSOLVE_FIRST 12000
#define EFX_RANGE_DISSOLVE_LAST 12009

#define EFX_CLASS_CHECKER 13000 /* checkerboard effects */
#define EFX_RANGE_CHECKER_FIRST 13000
#define EFX_RANGE_CHECKER_LAST 13007

#define EFX_CLASS_SNAKE 14000 /* snake and spiral effects */
#define EFX_RANGE_SNAKE_FIRST 14000
#define EFX_RANGE_SNAKE_LAST 14007

#define EFX_CLASS_SHAPED 15000 /* circle and ellipse reveals: one routine decodes the code */
#define EFX_RANGE_SHAPED_FIRST 15000
#define EFX_RANGE_SHAPED_LAST 16999

/* Codes whose later passes of a multi-pass sequence run as one full pass (the pushes). */
#define EFX_RANGE_SINGLE_PASS_FIRST EFX_RANGE_PUSH_FIRST
#define EFX_RANGE_SINGLE_PASS_LAST EFX_RANGE_PUSH_DIGITS_LAST

/* Raster operation of every source copy in multi-pass mode: the source where the pass
 * brush is set, the destination elsewhere. */
#define EFX_ROP_PASS ((DWORD)0x00CA0749)

/* ---- exported functions ---- */

/* Reveals the nWidth x nHeight area of hdcSrc at (nSrcX, nSrcY) on hdcDst at (nDstX, nDstY)
 * as the animated transition nEffect, nStep pixels a step, waiting nDelay milliseconds
 * after each step and reporting the percent done to the calling thread's status callback.
 * nPass of nPasses (counted from 1; nPasses 0 means 1) restricts the transition to one
 * pass of an ordered-dither stipple. bColorKey makes source pixels of crColorKey
 * transparent; dwSrcRop other than SRCCOPY combines the source with the destination first.
 * nBarWidth and crBar draw a solid bar at the moving edge of the effects that have one.
 * Returns EFX_SUCCESS, EFX_ERR_PARAMETER for bad arguments (nothing drawn), EFX_ERR_RESOURCE
 * when a scratch object cannot be made, or the value with which the callback stopped. */
ZEFX_EXPORT int32_t WINAPI Z_EfxEffectBlt(HDC hdcDst, int32_t nDstX, int32_t nDstY, int32_t nWidth, int32_t nHeight,
                                          HDC hdcSrc, int32_t nSrcX, int32_t nSrcY, int32_t nEffect, int32_t nStep,
                                          uint32_t nDelay, uint32_t nPass, uint32_t nPasses, BOOL bColorKey,
                                          COLORREF crColorKey, int32_t nBarWidth, COLORREF crBar, DWORD dwSrcRop);

#ifdef __cplusplus
}
#endif

/* The drawing calls built on the same spine: fills and frames, 3D text, 3D shapes and the
 * painting of kernel bitmaps. */
#include <zefx/fills.h>
#include <zefx/text3d.h>
#include <zefx/shapes.h>
#include <zefx/paint.h>
