// The picture-file readers behind Z_KrnLoadBitmap, one per format, and what they share.
#pragma once

#include <zefx/image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zefx::image {

// What the caller asked of a reader.
struct LoadRequest {
    int64_t maxPixels = KRN_IMAGE_MAX_PIXELS;
    bool keepAlpha = false;  // 0xAARRGGBB pixels instead of 0x00RRGGBB laid over black
};

// Each reads the open stream from its start into the empty record, refusing pictures of more
// than request.maxPixels pixels, notes what it learns in info (the orientation included;
// turning is the caller's), and returns EFX_SUCCESS or a result code; on failure the record
// may hold a bitmap, which the caller frees.
int32_t LoadPng(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info);
int32_t LoadJpeg(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info);
int32_t LoadBmp(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info);

// The record's bitmap for a picture of width x height whose size came from a file, noted in
// info first: EFX_ERR_FILE_CORRUPT for no pixels, EFX_ERR_IMAGE_TOO_LARGE past the side
// limit or maxPixels, both checked before anything is allocated.
int32_t AllocatePicture(KernelBitmap *pBitmap, int64_t width, int64_t height, int64_t maxPixels,
                        KernelPictureInfo &info);

// A reader's failure told apart: the file ended early, or its data is wrong.
inline int32_t DamageOf(FILE *file) { return feof(file) ? EFX_ERR_FILE_TRUNCATED : EFX_ERR_FILE_CORRUPT; }

// Keeps a decoding library's message for the caller, cut to fit.
inline void NoteDetail(KernelPictureInfo &info, const char *text) {
    if (text == nullptr) return;
    std::strncpy(info.szDetail, text, sizeof info.szDetail - 1);
    info.szDetail[sizeof info.szDetail - 1] = '\0';
}

// One pixel word from its channels, laid over black by its opacity.
inline uint32_t OverBlack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a != 255) {
        r = (r * a + 127) / 255;
        g = (g * a + 127) / 255;
        b = (b * a + 127) / 255;
    }
    return (r << 16) | (g << 8) | b;
}

// One pixel word as the request wants it: its opacity kept in the top byte, or laid over black.
inline uint32_t Pixel(const LoadRequest &request, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return request.keepAlpha ? (a << 24) | (r << 16) | (g << 8) | b : OverBlack(r, g, b, a);
}

}  // namespace zefx::image
