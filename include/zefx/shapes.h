/* zefx 3D shapes: one geometric shape drawn into a rectangle with a border, a fill, a
 * background showing through the open parts of the fill, a drop shadow and bevels. */
#pragma once

#include <stdint.h>

#include <zefx/efx.h>
#include <zefx/platform.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- shape codes ----
 * Squares, circles, octagons, diamonds and stars keep their proportions: they are drawn in
 * the largest square (or, for the equilateral triangles, hexagon and pentagon shapes, the
 * largest box of their proportions) centred in the rectangle. Everything else stretches
 * to the rectangle. */
#define EFX_SHAPE_SQUARE 1000
#define EFX_SHAPE_ROUNDED_SQUARE 1001
#define EFX_SHAPE_RECTANGLE 2000
#define EFX_SHAPE_ROUNDED_RECTANGLE 2001
#define EFX_SHAPE_PARALLELOGRAM_LEFT 3000  /* top edge offset to the left */
#define EFX_SHAPE_PARALLELOGRAM_RIGHT 3001 /* top edge offset to the right */
#define EFX_SHAPE_PARALLELOGRAM_UP 3002    /* left edge lower than the right */
#define EFX_SHAPE_PARALLELOGRAM_DOWN 3003  /* right edge lower than the left */
#define EFX_SHAPE_TRAPEZOID_LEFT 4000      /* the short side left */
#define EFX_SHAPE_TRAPEZOID_RIGHT 4001
#define EFX_SHAPE_TRAPEZOID_TOP 4002
#define EFX_SHAPE_TRAPEZOID_BOTTOM 4003
#define EFX_SHAPE_EQUILATERAL_LEFT 5000 /* equilateral triangles, pointing ... */
#define EFX_SHAPE_EQUILATERAL_RIGHT 5001
#define EFX_SHAPE_EQUILATERAL_UP 5002
#define EFX_SHAPE_EQUILATERAL_DOWN 5003
#define EFX_SHAPE_TRIANGLE_LEFT 5004 /* isosceles triangles filling the rectangle, pointing ... */
#define EFX_SHAPE_TRIANGLE_RIGHT 5005
#define EFX_SHAPE_TRIANGLE_UP 5006
#define EFX_SHAPE_TRIANGLE_DOWN 5007
#define EFX_SHAPE_RIGHT_TRIANGLE_TOP_LEFT 5008 /* right triangles, the right angle at ... */
#define EFX_SHAPE_RIGHT_TRIANGLE_BOTTOM_LEFT 5009
#define EFX_SHAPE_RIGHT_TRIANGLE_TOP_RIGHT 5010
#define EFX_SHAPE_RIGHT_TRIANGLE_BOTTOM_RIGHT 5011
#define EFX_SHAPE_OCTAGON 6000
#define EFX_SHAPE_DIAMOND 6001
#define EFX_SHAPE_PENTAGON 6002
#define EFX_SHAPE_HEXAGON 6003
#define EFX_SHAPE_DIAGONAL_LINE 6004 /* a line from the top-left to the bottom-right corner */
#define EFX_SHAPE_REGION 6005        /* the region given as pShapeSource, fitted to the box */
#define EFX_SHAPE_CIRCLE 7000
#define EFX_SHAPE_CIRCLE_PIE_FIRST 7001 /* 7001..7012: parts of the circle, as 8001..8012 */
#define EFX_SHAPE_CIRCLE_PIE_LAST 7012
#define EFX_SHAPE_ELLIPSE 8000
#define EFX_SHAPE_PIE_UPPER_LEFT 8001 /* quarters, halves and three-quarters of the ellipse */
#define EFX_SHAPE_PIE_LOWER_LEFT 8002
#define EFX_SHAPE_PIE_UPPER_RIGHT 8003
#define EFX_SHAPE_PIE_LOWER_RIGHT 8004
#define EFX_SHAPE_PIE_LEFT_HALF 8005
#define EFX_SHAPE_PIE_RIGHT_HALF 8006
#define EFX_SHAPE_PIE_UPPER_HALF 8007
#define EFX_SHAPE_PIE_LOWER_HALF 8008
#define EFX_SHAPE_PIE_NOT_UPPER_LEFT 8009 /* all but the upper-left quarter */
#define EFX_SHAPE_PIE_NOT_LOWER_LEFT 8010
#define EFX_SHAPE_PIE_NOT_UPPER_RIGHT 8011
#define EFX_SHAPE_PIE_NOT_LOWER_RIGHT 8012
#define EFX_SHAPE_STAR_4 9000
#define EFX_SHAPE_STAR_5 9001
#define EFX_SHAPE_STAR_8 9002
#define EFX_SHAPE_STAR_16 9003
#define EFX_SHAPE_STAR_24 9004
#define EFX_SHAPE_STAR_32 9005
#define EFX_SHAPE_PLUS_THIN 10000   /* arms a quarter of the size wide */
#define EFX_SHAPE_PLUS 10001        /* arms half the size wide */
#define EFX_SHAPE_PLUS_THICK 10002  /* arms three quarters of the size wide */
#define EFX_SHAPE_ARROW_LEFT 11000
#define EFX_SHAPE_ARROW_RIGHT 11001
#define EFX_SHAPE_ARROW_UP 11002
#define EFX_SHAPE_ARROW_DOWN 11003
#define EFX_SHAPE_ARROW_LEFT_RIGHT 11004
#define EFX_SHAPE_ARROW_UP_DOWN 11005
#define EFX_SHAPE_ARROW_BENT_LEFT_UP 11006 /* bent two-headed arrows, heads ... */
#define EFX_SHAPE_ARROW_BENT_LEFT_DOWN 11007
#define EFX_SHAPE_ARROW_BENT_UP_RIGHT 11008
#define EFX_SHAPE_ARROW_BENT_DOWN_RIGHT 11009
#define EFX_SHAPE_ARROW_LEFT_RIGHT_UP 11010 /* three-headed arrows, heads ... */
#define EFX_SHAPE_ARROW_UP_DOWN_RIGHT 11011
#define EFX_SHAPE_ARROW_LEFT_RIGHT_DOWN 11012
#define EFX_SHAPE_ARROW_LEFT_UP_DOWN 11013
#define EFX_SHAPE_ARROW_FOUR_WAY 11014

/* ---- background styles: what the open parts of the fill show ---- */
#define EFX_BACK_OLD 0          /* the surface as it was */
#define EFX_BACK_OPAQUE 1       /* crBack (the gaps of a hatch painted in it) */
#define EFX_BACK_TINTED 2       /* the surface with half its pixels, evenly spread, in crBack */
#define EFX_BACK_PICTURE 3      /* the picture tiled from inside the border */
#define EFX_BACK_PICTURE_HALF 4 /* the picture over half the surface's pixels, evenly spread */
#define EFX_BACK_LAST EFX_BACK_PICTURE_HALF

/* ---- fill styles ---- */
#define EFX_FILL_SOLID 0 /* crFill */
#define EFX_FILL_OPEN 1  /* no fill: the background shows */
#define EFX_FILL_HATCH_HORIZONTAL 2 /* crFill lines, the background between them */
#define EFX_FILL_HATCH_VERTICAL 3
#define EFX_FILL_HATCH_FDIAGONAL 4
#define EFX_FILL_HATCH_BDIAGONAL 5
#define EFX_FILL_HATCH_CROSS 6
#define EFX_FILL_HATCH_DIAGCROSS 7
#define EFX_FILL_LAST EFX_FILL_HATCH_DIAGCROSS

/* ---- border styles ---- */
#define EFX_BORDER_NONE 0
#define EFX_BORDER_SOLID 1 /* drawn inside the shape's box */
#define EFX_BORDER_DASH 2
#define EFX_BORDER_DOT 3
#define EFX_BORDER_DASHDOT 4
#define EFX_BORDER_DASHDOTDOT 5
#define EFX_BORDER_LAST EFX_BORDER_DASHDOTDOT

/* ---- bevel modes (inner and outer) ---- */
#define EFX_BEVEL_NONE 0
#define EFX_BEVEL_SWAPPED 1 /* the bottom-right colour up-left and the top-left one down-right */
#define EFX_BEVEL_RAISED 2  /* the colours as passed (any value above 1 does the same) */

/* Draws shape uShape into *pRect of hdc: a shadow of crShadow offset by (nShadowX, nShadowY)
 * (none when both are 0), an outer bevel nOuterWidth wide round the shape, the shape with a
 * border of uBorderStyle, nBorderWidth and crBorder, a fill of uFillStyle and crFill, what
 * uBackStyle shows through the open parts of the fill (crBack, the old surface, or the
 * pPictureRect part of hdcPicture tiled), and for squares and rectangles with a border an
 * inner bevel nInnerWidth wide inside the border. The picture is composed off-screen and
 * lands with one copy; the surface outside *pRect and its attributes are unchanged.
 * pShapeSource is the region (HRGN, in the coordinates of *pRect) that shape 6005 fits
 * into its box; other shapes ignore it. An unknown shape code draws everything but the
 * shape. Returns EFX_SUCCESS (also for an empty rectangle, where nothing is drawn);
 * EFX_ERR_PARAMETER, with nothing drawn, for a missing or unusable surface or rectangle,
 * a style above its last value, a negative width, a picture background without a usable
 * picture surface or with an empty picture rectangle, or shape 6005 without a usable
 * region; EFX_ERR_RESOURCE, with nothing drawn, when a scratch object cannot be made. */
ZEFX_EXPORT int32_t WINAPI Z_EfxDraw3dShape(HDC hdc, uint32_t uShape, const RECT *pRect, COLORREF crBack,
                                            HDC hdcPicture, const RECT *pPictureRect, uint32_t uBackStyle,
                                            COLORREF crFill, uint32_t uFillStyle, COLORREF crBorder,
                                            uint32_t uBorderStyle, int32_t nBorderWidth, COLORREF crInnerTopLeft,
                                            COLORREF crInnerBottomRight, uint32_t uInnerBevel, int32_t nInnerWidth,
                                            COLORREF crOuterTopLeft, COLORREF crOuterBottomRight,
                                            uint32_t uOuterBevel, int32_t nOuterWidth, int32_t nShadowX,
                                            int32_t nShadowY, COLORREF crShadow, const void *pShapeSource);

#ifdef __cplusplus
}
#endif
