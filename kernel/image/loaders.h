// The picture-file readers behind Z_KrnLoadBitmap, one per format, and what they share.
#pragma once

#include <zefx/image.h>

#include <cstdint>
#include <cstdio>

namespace zefx::image {

// Each reads the open stream from its start into the empty record, refusing pictures of more
// than maxPixels pixels, and returns EFX_SUCCESS or a result code; on failure the record
// may hold a bitmap, which the caller frees.
int32_t LoadPng(FILE *file, KernelBitmap *pBitmap, int64_t maxPixels);
int32_t LoadJpeg(FILE *file, KernelBitmap *pBitmap, int64_t maxPixels);
int32_t LoadBmp(FILE *file, KernelBitmap *pBitmap, int64_t maxPixels);

// The record's bitmap for a picture of width x height whose size came from a file:
// EFX_ERR_FILE_CORRUPT for no pixels, EFX_ERR_IMAGE_TOO_LARGE past the side limit or
// maxPixels, both checked before anything is allocated.
int32_t AllocatePicture(KernelBitmap *pBitmap, int64_t width, int64_t height, int64_t maxPixels);

// A reader's failure told apart: the file ended early, or its data is wrong.
inline int32_t DamageOf(FILE *file) { return feof(file) ? EFX_ERR_FILE_TRUNCATED : EFX_ERR_FILE_CORRUPT; }

// One pixel word from its channels, laid over black by its opacity.
inline uint32_t OverBlack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a != 255) {
        r = (r * a + 127) / 255;
        g = (g * a + 127) / 255;
        b = (b * a + 127) / 255;
    }
    return (r << 16) | (g << 8) | b;
}

}  // namespace zefx::image
