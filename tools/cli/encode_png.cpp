#include "tools/cli/encode_png.h"

#include "tools/cli/error.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace zefx::cli {

void WritePng(FILE *stream, const std::string &path, const uint32_t *pixels, int32_t width, int32_t height,
              bool alpha) {
    const size_t channels = alpha ? 4 : 3;
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * channels);
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; i++) {
        uint8_t *out = &bytes[i * channels];
        out[0] = static_cast<uint8_t>(pixels[i] >> 16);
        out[1] = static_cast<uint8_t>(pixels[i] >> 8);
        out[2] = static_cast<uint8_t>(pixels[i]);
        if (alpha) out[3] = static_cast<uint8_t>(pixels[i] >> 24);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    if (!png_image_write_to_stdio(&image, stream, 0, bytes.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw Error("cannot write " + path + ": " + message);
    }
}

}  // namespace zefx::cli
