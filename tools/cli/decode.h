// Decoders of the picture files the command reads. Each takes the whole file in memory and
// returns an opaque picture (transparent pixels are laid over black), or throws Error
// naming what is wrong. A picture past the size limits is refused before its pixels are
// allocated.
#pragma once

#include "tools/cli/picture.h"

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

// Throws Error unless width x height is a usable picture within maxPixels.
void CheckPictureSize(int64_t width, int64_t height, int64_t maxPixels);
// Pixels 0xAARRGGBB laid over black, in place, so that the alpha byte ends 0.
void FlattenOverBlack(Picture &picture);

}  // namespace zefx::cli
