/* Fonts and text. Included by <zefx/gdi.h>; platform names, types and signatures. */
#ifndef ZEFX_GDI_TEXT_H
#define ZEFX_GDI_TEXT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Declares how a caller describes a font, selects and measures it, and draws strings with it. A
   LOGFONTA, or the same values as separate arguments, yields an HFONT; once that is selected into
   a device context, the metric, extent and drawing calls work with it. They take the font from the
   context, so selection has to come before measuring. */
#define LF_FACESIZE 32

typedef struct tagLOGFONTA {
    /* Negative asks for a character height, positive for a cell height that includes internal
       leading, and 0 for a default size. */
    LONG lfHeight;
    LONG lfWidth;
    /* Tenths of a degree: 900 runs the text line straight up. */
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    /* The terminating null counts, so a name has at most 31 characters. */
    CHAR lfFaceName[LF_FACESIZE];
} LOGFONTA, *PLOGFONTA, *LPLOGFONTA;

typedef struct tagTEXTMETRICA {
    /* Ascent plus descent; external leading is extra, so line spacing is tmHeight +
       tmExternalLeading. */
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
} TEXTMETRICA, *PTEXTMETRICA, *LPTEXTMETRICA;

/* weights */
#define FW_DONTCARE 0
#define FW_THIN 100
#define FW_EXTRALIGHT 200
#define FW_ULTRALIGHT FW_EXTRALIGHT
#define FW_LIGHT 300
#define FW_NORMAL 400
#define FW_REGULAR FW_NORMAL
#define FW_MEDIUM 500
#define FW_SEMIBOLD 600
#define FW_DEMIBOLD FW_SEMIBOLD
#define FW_BOLD 700
#define FW_EXTRABOLD 800
#define FW_ULTRABOLD FW_EXTRABOLD
#define FW_HEAVY 900
#define FW_BLACK FW_HEAVY

/* character sets */
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET 2
#define SHIFTJIS_CHARSET 128
#define HANGEUL_CHARSET 129
#define GB2312_CHARSET 134
#define CHINESEBIG5_CHARSET 136
#define GREEK_CHARSET 161
#define TURKISH_CHARSET 162
#define HEBREW_CHARSET 177
#define ARABIC_CHARSET 178
#define BALTIC_CHARSET 186
#define RUSSIAN_CHARSET 204
#define THAI_CHARSET 222
#define EASTEUROPE_CHARSET 238
#define OEM_CHARSET 255

/* precision, quality, pitch and family */
#define OUT_DEFAULT_PRECIS 0
#define OUT_STRING_PRECIS 1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS 3
#define OUT_TT_PRECIS 4
#define OUT_DEVICE_PRECIS 5
#define OUT_RASTER_PRECIS 6
#define OUT_TT_ONLY_PRECIS 7
#define OUT_OUTLINE_PRECIS 8
#define CLIP_DEFAULT_PRECIS 0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS 2
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY 4
#define CLEARTYPE_QUALITY 5
#define DEFAULT_PITCH 0
#define FIXED_PITCH 1
#define VARIABLE_PITCH 2
/* The family fills the high four bits and is ORed with a pitch: FIXED_PITCH | FF_MODERN is 0x31. */
#define FF_DONTCARE 0x00
#define FF_ROMAN 0x10
#define FF_SWISS 0x20
#define FF_MODERN 0x30
#define FF_SCRIPT 0x40
#define FF_DECORATIVE 0x50
/* tmPitchAndFamily bits */
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR 0x02
#define TMPF_DEVICE 0x08
#define TMPF_TRUETYPE 0x04

/* ExtTextOutA options */
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

/* SetTextAlign masks (the values are in gdi.h) */
#define TA_MASK (TA_BASELINE | TA_CENTER | TA_UPDATECP | TA_RTLREADING)

/* DrawTextA formats */
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
/* Vertical centring and DT_BOTTOM take effect only with DT_SINGLELINE; centring both ways is 0x25. */
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
/* Puts the tab width in bits 8 to 15 of the format, which the flags from DT_NOCLIP to DT_INTERNAL
   also use: a width of 4 adds 0x400, the DT_CALCRECT bit. */
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
/* Resizes the rectangle to fit the text and draws nothing. */
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000

ZEFX_API HFONT WINAPI CreateFontIndirectA(const LOGFONTA *lplf);
/* Arguments follow the field order of LOGFONTA. The caller owns the font and must select it out of
   any context before deleting it. */
ZEFX_API HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                                  DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                                  DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality, DWORD iPitchAndFamily,
                                  LPCSTR pszFaceName);
ZEFX_API BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm);
ZEFX_API int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName);
ZEFX_API BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl);
ZEFX_API BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c);
/* lpDx gives the advance for each character cell; null uses the font's own spacing. */
ZEFX_API BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCSTR lpString, UINT c,
                                 const INT *lpDx);
/* A cchText of -1 means the string is null-terminated. */
ZEFX_API int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format);

#ifdef __cplusplus
}
#endif

#endif /* ZEFX_GDI_TEXT_H */
