#include "tools/cli/decode.h"

namespace zefx::cli {

Picture DecodePng(std::span<const uint8_t> data, int64_t maxPixels) { return DecodeWithKernel(data, maxPixels, "PNG"); }

}  // namespace zefx::cli
