#include "tools/cli/decode.h"

#include "tools/cli/error.h"

#include <zefx/image.h>
#include <zefx/kernel.h>

#include <cstring>

namespace zefx::cli {

namespace {

std::string Describe(int32_t result) {
    switch (result) {
    case EFX_ERR_FILE_FORMAT: return "not a picture of this kind";
    case EFX_ERR_FILE_TRUNCATED: return "the file ends before its picture does";
    case EFX_ERR_FILE_UNSUPPORTED: return "a variant of the format that is not read (such as run-length pixels)";
    case EFX_ERR_RESOURCE: return "out of memory";
    default: return "the data is damaged";
    }
}

}  // namespace

void CheckPictureSize(int64_t width, int64_t height, int64_t maxPixels) {
    if (width <= 0 || height <= 0) throw Error("the picture has no pixels");
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > maxPixels)
        throw Error("the picture is " + std::to_string(width) + "x" + std::to_string(height) +
                    ", larger than the limit of " + std::to_string(maxPixels) + " pixels (--max-pixels)");
}

void FlattenOverBlack(Picture &picture) {
    for (uint32_t &v : picture.pixels) {
        uint32_t a = v >> 24;
        if (a == 255) {
            v &= 0xFFFFFFu;
            continue;
        }
        uint32_t r = ((v >> 16) & 0xFF) * a / 255, g = ((v >> 8) & 0xFF) * a / 255, b = (v & 0xFF) * a / 255;
        v = (r << 16) | (g << 8) | b;
    }
}

Picture DecodeWithKernel(std::span<const uint8_t> data, int64_t maxPixels, const char *format) {
    // The library's own limits are the command's largest; a smaller --max-pixels is passed
    // on, so a picture past it is refused before its pixels are allocated.
    uint32_t limit = maxPixels > 0 && maxPixels < kMaxPicturePixels ? static_cast<uint32_t>(maxPixels)
                                                                    : static_cast<uint32_t>(kMaxPicturePixels);
    KernelBitmap bitmap;
    int32_t result = Z_KrnLoadBitmapFromMemory(data.data(), data.size(), limit, &bitmap);
    if (result == EFX_ERR_IMAGE_TOO_LARGE)
        throw Error("the picture is larger than the limit of " + std::to_string(maxPixels) +
                    " pixels (--max-pixels)");
    if (result != EFX_SUCCESS)
        throw Error(std::string(result == EFX_ERR_FILE_UNSUPPORTED ? "unsupported " : "corrupt ") + format + ": " +
                    Describe(result));
    Picture picture(bitmap.nWidth, bitmap.nHeight);
    for (int32_t y = 0; y < bitmap.nHeight; y++)
        std::memcpy(&picture.pixels[static_cast<size_t>(y) * bitmap.nWidth], Z_KrnBitmapRow(&bitmap, y),
                    static_cast<size_t>(bitmap.nWidth) * sizeof(uint32_t));
    Z_KrnFreeBitmap(&bitmap);
    return picture;
}

}  // namespace zefx::cli
