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
 * the name) into the record as a top-down bitmap of 0x00RRGGBB pixels; the transparent
 * pixels of a PNG are laid over black. The record's previous contents are not read (free a bitmap it held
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
