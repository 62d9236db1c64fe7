/* zefx drawing-surface layer: a software implementation of the desktop drawing API subset
 * the library draws through. Names, types, constants and signatures are those of the
 * platform, so code written for the platform compiles against this header unchanged.
 * Integer widths follow the platform: LONG, DWORD and UINT are 32-bit everywhere, BOOL is
 * int, and handles are opaque pointer-size values. */
#ifndef ZEFX_GDI_H
#define ZEFX_GDI_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(_WIN32) && !defined(__x86_64__) && !defined(_M_X64)
#define WINAPI __stdcall
#else
#define WINAPI
#endif
#define CALLBACK WINAPI
#define APIENTRY WINAPI

#if defined(_WIN32)
#define ZEFX_API __declspec(dllexport)
#else
#define ZEFX_API __attribute__((visibility("default")))
#endif

/* ---- basic types ---- */
typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int32_t INT;
typedef uint32_t UINT;
typedef int16_t SHORT;
typedef char CHAR;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef ULONG_PTR DWORD_PTR;
typedef DWORD COLORREF;
typedef void *LPVOID;
typedef const void *LPCVOID;
typedef const char *LPCSTR;
typedef char *LPSTR;
typedef BYTE *LPBYTE;
typedef DWORD *LPDWORD;
typedef LONG *LPLONG;
typedef INT *LPINT;
typedef void *HANDLE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

/* Handles are distinct pointer types so that passing the wrong kind is a compile error. */
#define ZEFX_DECLARE_HANDLE(name) typedef struct name##__ { int unused; } *name
typedef void *HGDIOBJ;
ZEFX_DECLARE_HANDLE(HDC);
ZEFX_DECLARE_HANDLE(HBITMAP);
ZEFX_DECLARE_HANDLE(HBRUSH);
ZEFX_DECLARE_HANDLE(HPEN);
ZEFX_DECLARE_HANDLE(HRGN);
ZEFX_DECLARE_HANDLE(HFONT);
ZEFX_DECLARE_HANDLE(HPALETTE);
ZEFX_DECLARE_HANDLE(HWND);
ZEFX_DECLARE_HANDLE(HINSTANCE);
typedef HINSTANCE HMODULE;

#define HGDI_ERROR ((HGDIOBJ)(LONG_PTR)-1)

/* ---- records ---- */
typedef struct tagRECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
} RECT, *PRECT, *LPRECT;
typedef const RECT *LPCRECT;

typedef struct tagPOINT {
    LONG x;
    LONG y;
} POINT, *PPOINT, *LPPOINT;

typedef struct tagSIZE {
    LONG cx;
    LONG cy;
} SIZE, *PSIZE, *LPSIZE;

typedef struct tagBITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
} BITMAP, *PBITMAP, *LPBITMAP;

typedef struct tagBITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
} BITMAPINFOHEADER, *PBITMAPINFOHEADER, *LPBITMAPINFOHEADER;

typedef struct tagRGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
} RGBQUAD;

typedef struct tagBITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
} BITMAPINFO, *PBITMAPINFO, *LPBITMAPINFO;

typedef struct tagLOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;
} LOGBRUSH, *PLOGBRUSH, *LPLOGBRUSH;

typedef struct tagPALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
} PALETTEENTRY, *PPALETTEENTRY, *LPPALETTEENTRY;

typedef struct tagLOGPALETTE {
    WORD palVersion;
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
} LOGPALETTE, *PLOGPALETTE, *LPLOGPALETTE;

#define PC_RESERVED 0x01
#define PC_EXPLICIT 0x02
#define PC_NOCOLLAPSE 0x04

/* ---- colours ---- */
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r)) | ((WORD)((BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define PALETTERGB(r, g, b) (0x02000000 | RGB(r, g, b))
#define PALETTEINDEX(i) ((COLORREF)(0x01000000 | (DWORD)(WORD)(i)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
#define CLR_INVALID 0xFFFFFFFF

/* ---- raster operations ---- */
#define SRCCOPY ((DWORD)0x00CC0020)
#define SRCPAINT ((DWORD)0x00EE0086)
#define SRCAND ((DWORD)0x008800C6)
#define SRCINVERT ((DWORD)0x00660046)
#define SRCERASE ((DWORD)0x00440328)
#define NOTSRCCOPY ((DWORD)0x00330008)
#define NOTSRCERASE ((DWORD)0x001100A6)
#define MERGECOPY ((DWORD)0x00C000CA)
#define MERGEPAINT ((DWORD)0x00BB0226)
#define PATCOPY ((DWORD)0x00F00021)
#define PATPAINT ((DWORD)0x00FB0A09)
#define PATINVERT ((DWORD)0x005A0049)
#define DSTINVERT ((DWORD)0x00550009)
#define BLACKNESS ((DWORD)0x00000042)
#define WHITENESS ((DWORD)0x00FF0062)
#define NOMIRRORBITMAP ((DWORD)0x80000000)
#define CAPTUREBLT ((DWORD)0x40000000)

/* binary raster operations of pens (SetROP2) */
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

/* ---- surface attributes ---- */
#define TRANSPARENT 1
#define OPAQUE 2

#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define STRETCH_ANDSCANS BLACKONWHITE
#define STRETCH_ORSCANS WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE HALFTONE

#define ALTERNATE 1
#define WINDING 2

#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
#define TA_RTLREADING 256
#define GDI_ERROR 0xFFFFFFFFu

/* ---- objects ---- */
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_METADC 4
#define OBJ_PAL 5
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_METAFILE 9
#define OBJ_MEMDC 10
#define OBJ_EXTPEN 11
#define OBJ_ENHMETADC 12
#define OBJ_ENHMETAFILE 13
#define OBJ_COLORSPACE 14

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE 15
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17
#define DC_BRUSH 18
#define DC_PEN 19

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3
#define BS_INDEXED 4
#define BS_DIBPATTERN 5
#define BS_DIBPATTERNPT 6
#define BS_PATTERN8X8 7
#define BS_DIBPATTERN8X8 8
#define BS_MONOPATTERN 9

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

/* ---- bitmaps ---- */
#define BI_RGB 0
#define BI_RLE8 1
#define BI_RLE4 2
#define BI_BITFIELDS 3
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

/* ---- regions ---- */
#define ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3
#define RGN_ERROR ERROR
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

/* ---- device capabilities ---- */
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define NUMRESERVED 106
#define COLORRES 108
#define DT_RASDISPLAY 1
#define RC_BITBLT 1
#define RC_PALETTE 0x100
#define RC_BITMAP64 8
#define RC_DI_BITMAP 0x80
#define RC_DIBTODEV 0x200
#define RC_STRETCHBLT 0x800
#define RC_STRETCHDIB 0x2000

/* ---- resources and errors ---- */
#define GR_GDIOBJECTS 0
#define GR_USEROBJECTS 1
#define ERROR_SUCCESS 0
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_NOT_SUPPORTED 50
#define ERROR_INVALID_PARAMETER 87

/* ---- process, errors and time ---- */
#define INFINITE 0xFFFFFFFFu /* a wait without end */
ZEFX_API HANDLE WINAPI GetCurrentProcess(void);
ZEFX_API DWORD WINAPI GetGuiResources(HANDLE hProcess, DWORD uiFlags);
ZEFX_API DWORD WINAPI GetLastError(void);
ZEFX_API void WINAPI SetLastError(DWORD dwErrCode);
ZEFX_API DWORD WINAPI GetTickCount(void);
/* suspends the calling thread for at least dwMilliseconds; 0 gives up the rest of its time slice */
ZEFX_API void WINAPI Sleep(DWORD dwMilliseconds);
/* the length of a NUL-terminated string; 0 for NULL */
ZEFX_API int WINAPI lstrlenA(LPCSTR lpString);
ZEFX_API DWORD WINAPI GetVersion(void);
ZEFX_API BOOL WINAPI GdiFlush(void);

/* ---- objects ---- */
ZEFX_API HGDIOBJ WINAPI GetStockObject(int i);
ZEFX_API HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
ZEFX_API BOOL WINAPI DeleteObject(HGDIOBJ ho);
ZEFX_API DWORD WINAPI GetObjectType(HGDIOBJ h);
ZEFX_API HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type);
ZEFX_API int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv);
ZEFX_API BOOL WINAPI UnrealizeObject(HGDIOBJ h);

/* ---- surfaces ---- */
ZEFX_API HDC WINAPI CreateCompatibleDC(HDC hdc);
ZEFX_API HDC WINAPI CreateDCA(LPCSTR pwszDriver, LPCSTR pwszDevice, LPCSTR pszPort, const void *pdm);
ZEFX_API BOOL WINAPI DeleteDC(HDC hdc);
ZEFX_API int WINAPI SaveDC(HDC hdc);
ZEFX_API BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC);
ZEFX_API int WINAPI GetDeviceCaps(HDC hdc, int index);

ZEFX_API COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
ZEFX_API COLORREF WINAPI GetTextColor(HDC hdc);
ZEFX_API COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
ZEFX_API COLORREF WINAPI GetBkColor(HDC hdc);
ZEFX_API int WINAPI SetBkMode(HDC hdc, int mode);
ZEFX_API int WINAPI GetBkMode(HDC hdc);
ZEFX_API int WINAPI SetStretchBltMode(HDC hdc, int mode);
ZEFX_API int WINAPI GetStretchBltMode(HDC hdc);
ZEFX_API int WINAPI SetPolyFillMode(HDC hdc, int mode);
ZEFX_API int WINAPI GetPolyFillMode(HDC hdc);
ZEFX_API UINT WINAPI SetTextAlign(HDC hdc, UINT align);
ZEFX_API UINT WINAPI GetTextAlign(HDC hdc);
ZEFX_API int WINAPI SetROP2(HDC hdc, int rop2);
ZEFX_API int WINAPI GetROP2(HDC hdc);
ZEFX_API BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
ZEFX_API BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt);

/* ---- bitmaps ---- */
ZEFX_API HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount, const void *lpBits);
ZEFX_API HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
ZEFX_API HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO *pbmi, UINT usage, void **ppvBits,
                                         HANDLE hSection, DWORD offset);
ZEFX_API COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
ZEFX_API COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
ZEFX_API BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color);
ZEFX_API int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits, LPBITMAPINFO lpbmi,
                              UINT usage);
ZEFX_API int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void *lpBits,
                              const BITMAPINFO *lpbmi, UINT ColorUse);

/* ---- brushes ---- */
ZEFX_API HBRUSH WINAPI CreateSolidBrush(COLORREF color);
ZEFX_API HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color);
ZEFX_API HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm);
ZEFX_API HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH *plbrush);
ZEFX_API int WINAPI FillRect(HDC hDC, const RECT *lprc, HBRUSH hbr);

/* palettes */
ZEFX_API HPALETTE WINAPI CreatePalette(const LOGPALETTE *plpal);
ZEFX_API HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL bForceBkgd);
ZEFX_API UINT WINAPI RealizePalette(HDC hdc);
ZEFX_API UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries, LPPALETTEENTRY pPalEntries);
ZEFX_API UINT WINAPI GetNearestPaletteIndex(HPALETTE h, COLORREF color);
ZEFX_API COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color);

/* ---- block transfers ---- */
ZEFX_API BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
ZEFX_API BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
ZEFX_API BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc,
                                int ySrc, int wSrc, int hSrc, DWORD rop);
ZEFX_API BOOL WINAPI ScrollDC(HDC hDC, int dx, int dy, const RECT *lprcScroll, const RECT *lprcClip,
                              HRGN hrgnUpdate, LPRECT lprcUpdate);

/* ---- regions and clipping ---- */
ZEFX_API HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
ZEFX_API HRGN WINAPI CreateRectRgnIndirect(const RECT *lprect);
ZEFX_API HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2);
ZEFX_API HRGN WINAPI CreateEllipticRgnIndirect(const RECT *lprect);
ZEFX_API BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom);
ZEFX_API int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
ZEFX_API int WINAPI OffsetRgn(HRGN hrgn, int x, int y);
ZEFX_API int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc);
ZEFX_API BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y);
ZEFX_API BOOL WINAPI RectInRegion(HRGN hrgn, const RECT *lprect);
ZEFX_API BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2);
ZEFX_API BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn);
ZEFX_API BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr);
ZEFX_API BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h);
ZEFX_API int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn);
ZEFX_API int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode);
ZEFX_API int WINAPI GetClipBox(HDC hdc, LPRECT lprect);
ZEFX_API int WINAPI GetClipRgn(HDC hdc, HRGN hrgn);
ZEFX_API int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
ZEFX_API int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
ZEFX_API int WINAPI OffsetClipRgn(HDC hdc, int x, int y);

/* ---- rectangles ---- */
ZEFX_API BOOL WINAPI SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom);
ZEFX_API BOOL WINAPI SetRectEmpty(LPRECT lprc);
ZEFX_API BOOL WINAPI CopyRect(LPRECT lprcDst, const RECT *lprcSrc);
ZEFX_API BOOL WINAPI OffsetRect(LPRECT lprc, int dx, int dy);
ZEFX_API BOOL WINAPI InflateRect(LPRECT lprc, int dx, int dy);
ZEFX_API BOOL WINAPI IntersectRect(LPRECT lprcDst, const RECT *lprcSrc1, const RECT *lprcSrc2);
ZEFX_API BOOL WINAPI UnionRect(LPRECT lprcDst, const RECT *lprcSrc1, const RECT *lprcSrc2);
ZEFX_API BOOL WINAPI SubtractRect(LPRECT lprcDst, const RECT *lprcSrc1, const RECT *lprcSrc2);
ZEFX_API BOOL WINAPI IsRectEmpty(const RECT *lprc);
ZEFX_API BOOL WINAPI EqualRect(const RECT *lprc1, const RECT *lprc2);
ZEFX_API BOOL WINAPI PtInRect(const RECT *lprc, POINT pt);

#ifdef __cplusplus
}
#endif

#include <zefx/gdi_figures.h>
#include <zefx/gdi_text.h>

#endif /* ZEFX_GDI_H */
