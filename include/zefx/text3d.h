/* zefx 3D text: text drawn inside a rectangle over offset copies of itself in one or two
 * effect colours (shadows, bevels, extrusions), with a solid or textured face, upright or
 * turned by any angle. */
#pragma once

#include <stdint.h>

#include <zefx/efx.h>
#include <zefx/platform.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- styles: bits 0..3 of uFlags ----
 * The rectangle shrinks first so that every offset copy stays inside it; the copies are
 * drawn in the order given, then the face. */
#define EFX_TEXT3D_PLAIN 0               /* one copy in crShade2 under the face */
#define EFX_TEXT3D_SHADOW 1              /* crShade2 one pixel to the lower right */
#define EFX_TEXT3D_RAISED 2              /* crShade1 to the upper left, crShade2 to the lower right */
#define EFX_TEXT3D_SHADOW_UPPER_LEFT 3   /* crShade2 one pixel to the upper left */
#define EFX_TEXT3D_SUNKEN 4              /* crShade2 to the upper left, crShade1 to the lower right */
#define EFX_TEXT3D_LONG_SHADOW 5         /* crShade1 at (nDepthX, nDepthY) */
#define EFX_TEXT3D_EXTRUDED 6            /* a block of crShade1 from (nDepthX, nDepthY) to the face */
#define EFX_TEXT3D_EXTRUDED_OUTLINED 7   /* the block one longer, then a crShade2 outline */
#define EFX_TEXT3D_SHADOW_2 8            /* as the styles 1 to 4, two pixels deep */
#define EFX_TEXT3D_RAISED_2 9
#define EFX_TEXT3D_SHADOW_UPPER_LEFT_2 10
#define EFX_TEXT3D_SUNKEN_2 11
#define EFX_TEXT3D_LAST_STYLE EFX_TEXT3D_SUNKEN_2
#define EFX_TEXT3D_STYLE_MASK 0x000F

/* ---- layout: bits 4..12 of uFlags; other values of the two alignment nibbles are refused ---- */
#define EFX_TEXT3D_LEFT 0x0000
#define EFX_TEXT3D_CENTER 0x0010
#define EFX_TEXT3D_RIGHT 0x0020
#define EFX_TEXT3D_HALIGN_MASK 0x00F0
#define EFX_TEXT3D_TOP 0x0000
#define EFX_TEXT3D_VCENTER 0x0100
#define EFX_TEXT3D_BOTTOM 0x0200
#define EFX_TEXT3D_VALIGN_MASK 0x0F00
#define EFX_TEXT3D_WORDBREAK 0x1000 /* break lines between words (upright text only) */

/* Draws lpszText inside *pRect in the style and layout of uFlags: the style's offset copies
 * in crShade1 and crShade2, then the face in crText or, when hdcTexture is given, filled
 * with that surface's pixels, its (0, 0) at the rectangle's top-left corner. hFont null
 * keeps the surface's font. The text is laid out by DrawTextA and clipped to the
 * rectangle; the surface's font, text colour and background mode are put back.
 * Returns EFX_SUCCESS (also when nothing shows), EFX_ERR_PARAMETER for a missing text,
 * rectangle or surface, an unusable surface, font or texture handle, or a bad style or
 * alignment (nothing drawn), or EFX_ERR_RESOURCE when the text mask of a textured face
 * cannot be made. */
ZEFX_EXPORT int32_t WINAPI Z_EfxDraw3dText(HDC hdc, LPCSTR lpszText, const RECT *pRect, uint32_t uFlags,
                                           int32_t nDepthX, int32_t nDepthY, COLORREF crText, COLORREF crShade1,
                                           COLORREF crShade2, HFONT hFont, HDC hdcTexture);

/* Z_EfxDraw3dText for one line of text turned nAngle tenths of a degree anticlockwise; the
 * copies keep their screen offsets, only the letters turn. The turned text's bounding box
 * is aligned inside the rectangle and the text is clipped to it. Angle 0 is exactly
 * Z_EfxDraw3dText (word breaks included). Besides its results, EFX_ERR_RESOURCE when the
 * turned font cannot be made (nothing drawn); the surface's text alignment is put back too. */
ZEFX_EXPORT int32_t WINAPI Z_EfxDrawRotated3dText(HDC hdc, LPCSTR lpszText, const RECT *pRect, int32_t nAngle,
                                                  uint32_t uFlags, int32_t nDepthX, int32_t nDepthY,
                                                  COLORREF crText, COLORREF crShade1, COLORREF crShade2,
                                                  HFONT hFont, HDC hdcTexture);

#ifdef __cplusplus
}
#endif
