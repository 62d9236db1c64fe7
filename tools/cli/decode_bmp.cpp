#include "tools/cli/decode.h"

namespace zefx::cli {

Picture DecodeBmp(std::span<const uint8_t> data, int64_t maxPixels) { return DecodeWithKernel(data, maxPixels, "BMP"); }

}  // namespace zefx::cli
