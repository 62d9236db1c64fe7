// PNG files through libpng's simplified reader: every colour type and depth, converted to
// 8-bit sRGB with alpha, then laid over black.
#include "kernel/image/loaders.h"

#include <png.h>

#include <cstring>

namespace zefx::image {

int32_t LoadPng(FILE *file, KernelBitmap *pBitmap, int64_t maxPixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file)) return DamageOf(file);
    // The header's size is checked before any pixel memory is had.
    int32_t result = AllocatePicture(pBitmap, image.width, image.height, maxPixels);
    if (result != EFX_SUCCESS) {
        png_image_free(&image);
        return result;
    }
    image.format = PNG_FORMAT_BGRA;
    // The record's rows are contiguous and top-down: the reader fills them in place, one
    // byte a component, so the stride in components is the stride in bytes.
    auto *pixels = static_cast<unsigned char *>(pBitmap->pBits);
    if (!png_image_finish_read(&image, nullptr, pixels, pBitmap->nBytesPerLine, nullptr)) {
        png_image_free(&image);
        return DamageOf(file);
    }
    for (int32_t y = 0; y < pBitmap->nHeight; y++) {
        uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        const unsigned char *bytes = reinterpret_cast<const unsigned char *>(row);
        for (int32_t x = 0; x < pBitmap->nWidth; x++, bytes += 4) row[x] = OverBlack(bytes[2], bytes[1], bytes[0], bytes[3]);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::image
