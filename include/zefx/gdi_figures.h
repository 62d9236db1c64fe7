/* Pens, lines, filled figures and the regions made from polygons and rounded rectangles.
 * Included by <zefx/gdi.h>; platform names, types and signatures. */
#ifndef ZEFX_GDI_FIGURES_H
#define ZEFX_GDI_FIGURES_H

#ifdef __cplusplus
extern "C" {
#endif

/* pen styles (the low four bits), end caps, joins and type */
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

typedef struct tagLOGPEN {
    UINT lopnStyle;
    POINT lopnWidth; /* x is the width; y is unused */
    COLORREF lopnColor;
} LOGPEN, *PLOGPEN, *LPLOGPEN;

ZEFX_API HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
ZEFX_API HPEN WINAPI CreatePenIndirect(const LOGPEN *plpen);

/* lines */
ZEFX_API BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
ZEFX_API BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt);
ZEFX_API BOOL WINAPI LineTo(HDC hdc, int x, int y);
ZEFX_API BOOL WINAPI Polyline(HDC hdc, const POINT *apt, int cpt);
ZEFX_API BOOL WINAPI PolylineTo(HDC hdc, const POINT *apt, DWORD cpt);

/* figures: filled with the selected brush, outlined with the selected pen */
ZEFX_API BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
ZEFX_API BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
ZEFX_API BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
ZEFX_API BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2, int yr2);
ZEFX_API BOOL WINAPI Chord(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
ZEFX_API BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
ZEFX_API BOOL WINAPI Polygon(HDC hdc, const POINT *apt, int cpt);
ZEFX_API BOOL WINAPI PolyPolygon(HDC hdc, const POINT *apt, const INT *asz, int csz);

/* regions from figures */
ZEFX_API HRGN WINAPI CreatePolygonRgn(const POINT *pptl, int cPoint, int iMode);
ZEFX_API HRGN WINAPI CreatePolyPolygonRgn(const POINT *pptl, const INT *pc, int cPoly, int iMode);
ZEFX_API HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h);

#ifdef __cplusplus
}
#endif

#endif /* ZEFX_GDI_FIGURES_H */
