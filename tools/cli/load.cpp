#include "tools/cli/load.h"

#include "tools/cli/decode.h"
#include "tools/cli/error.h"
#include "tools/cli/generate.h"
#include "tools/cli/read_input.h"

#include <cstring>
#include <vector>

namespace zefx::cli {

namespace {

bool StartsWith(const std::vector<uint8_t> &d, const char *magic, size_t at = 0) {
    size_t n = std::strlen(magic);
    return d.size() >= at + n && std::memcmp(d.data() + at, magic, n) == 0;
}

// True when the bytes agree with magic at `at` as far as they go but end before it does.
bool EndsInside(const std::vector<uint8_t> &d, const char *magic, size_t at = 0) {
    size_t n = std::strlen(magic);
    if (d.size() >= at + n) return false;
    return d.size() <= at || std::memcmp(d.data() + at, magic, d.size() - at) == 0;
}

// The start of a signature and then the end of the file.
bool CutInSignature(const std::vector<uint8_t> &d) {
    return EndsInside(d, "\x89PNG\r\n\x1a\n") || EndsInside(d, "\xFF\xD8\xFF") || EndsInside(d, "RIFF") ||
           (StartsWith(d, "RIFF") && EndsInside(d, "WEBP", 8));
}

}  // namespace

Picture ReadPicture(const std::string &path, int64_t maxPixels) {
    std::vector<uint8_t> data = ReadPictureBytes(path);
    const std::string name = InputName(path);
    if (data.empty()) throw Error(name + ": the file is empty");
    try {
        if (StartsWith(data, "\x89PNG\r\n\x1a\n")) return DecodePng(data, maxPixels);
        if (StartsWith(data, "\xFF\xD8\xFF")) return DecodeJpeg(data, maxPixels);
        if (StartsWith(data, "BM")) return DecodeBmp(data, maxPixels);
        if (StartsWith(data, "RIFF") && StartsWith(data, "WEBP", 8)) return DecodeWebp(data, maxPixels);
    } catch (const Error &e) {
        throw Error(name + ": " + e.what());
    }
    if (CutInSignature(data)) throw Error(name + ": the file ends within its signature, before its picture");
    throw Error(name + ": not a PNG, JPEG, BMP or WebP file");
}

Picture LoadImageFile(const std::string &path, int64_t maxPixels) {
    Picture picture = ReadPicture(path, maxPixels);
    FlattenPicture(picture, 0x000000);
    return picture;
}

PictureSource OpenPicture(const std::string &name, int64_t maxPixels) {
    PictureSource source{name, std::nullopt};
    if (IsGeneratedPicture(name)) {
        CheckGeneratedPicture(name);
        return source;
    }
    source.file = ReadPicture(name, maxPixels);
    return source;
}

Picture Realize(const PictureSource &source, int32_t width, int32_t height, std::optional<uint32_t> background) {
    if (!source.file) return Generate(source.name, width, height);
    Picture picture = *source.file;
    picture.hasAlpha = HasTransparency(picture);
    if (picture.hasAlpha && background) FlattenPicture(picture, *background);
    return picture;
}

}  // namespace zefx::cli
