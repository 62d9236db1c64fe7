#include "tools/cli/decode.h"

namespace zefx::cli {

Picture DecodeJpeg(std::span<const uint8_t> data, int64_t maxPixels) {
    return DecodeWithKernel(data, maxPixels, "JPEG");
}

}  // namespace zefx::cli
