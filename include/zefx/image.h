/* zefx picture files: kernel bitmap records read from PNG, JPEG and BMP files and written as
 * PNG files. C-callable. */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <zefx/efx.h>
#include <zefx/kernel.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- result codes of the picture files (besides EFX_SUCCESS, EFX_ERR_PARAMETER and
 * EFX_ERR_RESOURCE) ---- */
#define EFX_ERR_FILE_OPEN (-30)      /* the file cannot be opened or read (missing, a folder, no access) */
#define EFX_ERR_FILE_FORMAT (-31)    /* not a PNG, JPEG or BMP file (an empty file included) */
#define EFX_ERR_FILE_TRUNCATED (-32) /* the file ends before its picture does */
#define EFX_ERR_FILE_CORRUPT (-33)   /* the file's data is damaged or inconsistent */
#define EFX_ERR_FILE_UNSUPPORTED (-34) /* a valid file in a variant not read here (e.g. a compressed BMP) */
#define EFX_ERR_IMAGE_TOO_LARGE (-35)  /* the picture is larger than the limits below */
#define EFX_ERR_FILE_WRITE (-36)     /* the file cannot be created or written */

/* The largest picture read: each side at most 32768 pixels and at most 2^26 pixels in all
 * (256 MB of pixels), checked from the file's header before anything is allocated. */
#define KRN_IMAGE_MAX_SIDE 32768
#define KRN_IMAGE_MAX_PIXELS 67108864

/* Reads the picture file at path (PNG, JPEG or BMP, told apart by their contents, not by
 * the name) into the record as a top-down bitmap of 0x00RRGGBB pixels, turned upright by
 * the EXIF orientation a JPEG or PNG carries; transparent pixels are laid over black. The record's previous contents are not read (free a bitmap it held
 * first). Returns EFX_SUCCESS; EFX_ERR_PARAMETER for a null path or record; one of the
 * EFX_ERR_FILE_* codes or EFX_ERR_IMAGE_TOO_LARGE; EFX_ERR_RESOURCE when memory runs out.
 * On every failure the record is left empty (zero-filled), so Z_KrnFreeBitmap on it is
 * harmless. */
ZEFX_EXPORT int32_t Z_KrnLoadBitmap(const char *path, KernelBitmap *pBitmap);

/* Z_KrnLoadBitmap for a whole picture file held in memory (nBytes bytes at pData), with
 * pictures of more than nMaxPixels pixels refused as EFX_ERR_IMAGE_TOO_LARGE before any
 * pixel memory is had (0, or a value above KRN_IMAGE_MAX_PIXELS, means
 * KRN_IMAGE_MAX_PIXELS). The bytes are only read. */
ZEFX_EXPORT int32_t Z_KrnLoadBitmapFromMemory(const void *pData, size_t nBytes, uint32_t nMaxPixels,
                                              KernelBitmap *pBitmap);

/* Bits of the uFlags argument of Z_KrnLoadPictureFromMemory. */
#define KRN_LOAD_KEEP_ALPHA 0x1u /* pixels 0xAARRGGBB with the file's own opacity (not
                                    premultiplied), 0xFF where opaque; without it 0x00RRGGBB
                                    laid over black */
#define KRN_LOAD_AS_STORED 0x2u  /* the picture as stored, not turned by its EXIF orientation */

/* What Z_KrnLoadPictureFromMemory found in the file; filled in as far as the file was read,
 * also when it is refused. */
typedef struct KernelPictureInfo {
    uint32_t uStoredWidth;  /* the size the file's header gives, before any turning; 0 when */
    uint32_t uStoredHeight; /* the header was not reached */
    int32_t nOrientation;   /* the EXIF orientation 1-8 (1, as stored, when the file has none) */
    int32_t bHasAlpha;      /* nonzero when the file stores opacity: an alpha channel or mask, or
                               a transparent colour */
    char szDetail[160];     /* for a refusal, the decoding library's own words when it gave
                               any, else "" */
} KernelPictureInfo;

/* Z_KrnLoadBitmapFromMemory with choices: uFlags holds KRN_LOAD_* bits, and pInfo, when not
 * null, receives what the file holds. The record ends nStoredHeight x nStoredWidth for
 * orientations 5 to 8 (the quarter turns). Returns as Z_KrnLoadBitmapFromMemory does, and
 * EFX_ERR_PARAMETER for unknown flags. */
ZEFX_EXPORT int32_t Z_KrnLoadPictureFromMemory(const void *pData, size_t nBytes, uint32_t nMaxPixels, uint32_t uFlags,
                                               KernelBitmap *pBitmap, KernelPictureInfo *pInfo);

/* The EXIF orientation (1-8) held in EXIF data: a TIFF structure, with or without the
 * "Exif\0\0" header JPEG files put before it. 1 for data without a usable orientation. */
ZEFX_EXPORT int32_t Z_KrnExifOrientation(const void *pData, size_t nBytes);

/* Turns the record's top-down bitmap upright from EXIF orientation nOrientation: 2 mirrors it,
 * 3 turns it half round, 4 flips it, 5 to 8 give it its width as height (5 transposes, 6
 * turns a quarter clockwise, 7 transposes the other way, 8 turns a quarter anticlockwise).
 * Rows keep their storage order. Returns EFX_SUCCESS (1 changes nothing); EFX_ERR_PARAMETER
 * for an unusable or masked record or an orientation outside 1-8; EFX_ERR_RESOURCE when
 * memory runs out (the record is unchanged then). */
ZEFX_EXPORT int32_t Z_KrnOrientBitmap(KernelBitmap *pBitmap, int32_t nOrientation);

/* Writes the record as an 8-bit RGB PNG file at path, replacing a file that is there only
 * once the new one is complete (a failed write leaves the old file as it was). Returns
 * EFX_SUCCESS; EFX_ERR_PARAMETER for a null path or a null or unusable record;
 * EFX_ERR_IMAGE_TOO_LARGE for a side past 1000000 pixels, which PNG readers refuse;
 * EFX_ERR_FILE_WRITE when the file cannot be written; EFX_ERR_RESOURCE when memory runs
 * out. */
ZEFX_EXPORT int32_t Z_KrnSaveBitmapPng(const char *path, const KernelBitmap *pBitmap);

#ifdef __cplusplus
}
#endif
