// Writing one frame as a PNG file (RGB or RGBA, 8 bits a channel).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace zefx::cli {

// Writes pixels (0xAARRGGBB) to the stream, as RGBA with their alpha when `alpha`, else as
// RGB (the top byte ignored); throws Error naming `path`.
void WritePng(FILE *stream, const std::string &path, const uint32_t *pixels, int32_t width, int32_t height,
              bool alpha = false);

}  // namespace zefx::cli
