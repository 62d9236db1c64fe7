// Decoders of the picture files the command reads. Each takes the whole file in memory and
// returns the picture turned upright by its EXIF orientation, with its opacity kept
// (picture.h), or throws Error naming what is wrong. A picture past the size limits is
// refused before its pixels are allocated.
#pragma once

#include "tools/cli/picture.h"

#include <zefx/kernel.h>

#include <cstdint>
#include <span>
#include <string>

namespace zefx::cli {

Picture DecodePng(std::span<const uint8_t> data, int64_t maxPixels);
Picture DecodeJpeg(std::span<const uint8_t> data, int64_t maxPixels);
Picture DecodeBmp(std::span<const uint8_t> data, int64_t maxPixels);
Picture DecodeWebp(std::span<const uint8_t> data, int64_t maxPixels);

// PNG, JPEG and BMP through the library's picture-file reader; `format` names the kind in
// the error thrown for a bad file.
Picture DecodeWithKernel(std::span<const uint8_t> data, int64_t maxPixels, const char *format);
// The pixels of a bitmap record, which the call frees, whatever happens.
Picture TakeBitmap(KernelBitmap &bitmap, bool hasAlpha);

// Throws Error unless width x height is a usable picture within maxPixels and the side
// limit, naming the limit that is passed.
void CheckPictureSize(int64_t width, int64_t height, int64_t maxPixels);
// A read picture laid over a colour (0x00RRGGBB), in place, made opaque; rounded as the
// library's own reader lays pictures over black.
void FlattenPicture(Picture &picture, uint32_t backgroundRgb);
// Whether some pixel of the picture is not fully opaque.
bool HasTransparency(const Picture &picture);

}  // namespace zefx::cli
