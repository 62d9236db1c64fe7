#include "tools/cli/decode.h"

#include "tools/cli/error.h"
#include "tools/cli/flatten.h"

#include <zefx/image.h>

#include <algorithm>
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
    std::string size = "the picture is " + std::to_string(width) + "x" + std::to_string(height);
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        throw Error(size + ": its " + (width > kMaxPictureSide ? "width" : "height") + " is larger than the limit of " +
                    std::to_string(kMaxPictureSide) + " pixels a side");
    if (width * height > maxPixels)
        throw Error(size + " (" + std::to_string(width * height) + " pixels), larger than the limit of " +
                    std::to_string(maxPixels) + " pixels" +
                    (maxPixels < kMaxPicturePixels ? " (--max-pixels)" : " (2^26)"));
}

void FlattenPicture(Picture &picture, uint32_t backgroundRgb) {
    FlattenOver(picture.pixels.data(), picture.pixels.size(), backgroundRgb);
    picture.hasAlpha = false;
}

bool HasTransparency(const Picture &picture) {
    return std::any_of(picture.pixels.begin(), picture.pixels.end(), [](uint32_t v) { return v < 0xFF000000u; });
}

Picture TakeBitmap(KernelBitmap &bitmap, bool hasAlpha) {
    Picture picture;
    try {
        picture = Picture(bitmap.nWidth, bitmap.nHeight);
    } catch (...) {
        Z_KrnFreeBitmap(&bitmap);
        throw;
    }
    for (int32_t y = 0; y < bitmap.nHeight; y++)
        std::memcpy(&picture.pixels[static_cast<size_t>(y) * bitmap.nWidth], Z_KrnBitmapRow(&bitmap, y),
                    static_cast<size_t>(bitmap.nWidth) * sizeof(uint32_t));
    Z_KrnFreeBitmap(&bitmap);
    picture.hasAlpha = hasAlpha;
    return picture;
}

Picture DecodeWithKernel(std::span<const uint8_t> data, int64_t maxPixels, const char *format) {
    // The library's own limits are the command's largest; a smaller --max-pixels is passed
    // on, so a picture past it is refused before its pixels are allocated.
    uint32_t limit = maxPixels > 0 && maxPixels < kMaxPicturePixels ? static_cast<uint32_t>(maxPixels)
                                                                    : static_cast<uint32_t>(kMaxPicturePixels);
    KernelBitmap bitmap;
    KernelPictureInfo info;
    int32_t result = Z_KrnLoadPictureFromMemory(data.data(), data.size(), limit, KRN_LOAD_KEEP_ALPHA, &bitmap, &info);
    if (result == EFX_ERR_IMAGE_TOO_LARGE) {
        CheckPictureSize(info.uStoredWidth, info.uStoredHeight, limit);
        throw Error("the picture is larger than the limit of " + std::to_string(limit) + " pixels");
    }
    if (result != EFX_SUCCESS) {
        std::string detail = info.szDetail[0] != '\0' ? std::string(" (") + info.szDetail + ")" : "";
        throw Error(std::string(result == EFX_ERR_FILE_UNSUPPORTED ? "unsupported " : "corrupt ") + format + ": " +
                    Describe(result) + detail);
    }
    return TakeBitmap(bitmap, info.bHasAlpha != 0);
}

}  // namespace zefx::cli
