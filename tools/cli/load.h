// Pictures named on the command line: an image file (PNG, JPEG, BMP, WebP, told by its first
// bytes), "-" for one read from standard input, or a generated picture (color:RRGGBB,
// gradient:STYLE:RRGGBB:RRGGBB).
#pragma once

#include "tools/cli/picture.h"

#include <optional>
#include <string>

namespace zefx::cli {

// A picture named on the command line, before it is given a size.
struct PictureSource {
    std::string name;
    std::optional<Picture> file;  // set for an image file: its own pixels, opacity and size
};

// Reads an image file or checks a generated-picture name; throws Error for a missing,
// unreadable, corrupt or too large file and for a malformed name.
PictureSource OpenPicture(const std::string &name, int64_t maxPixels);
// The picture at width x height as the transition takes it (fitting comes later): a file's
// picture as it is, a generated one (opaque) drawn at that size. A file's transparency is
// kept when background is empty, else laid over that colour (0x00RRGGBB): this is the one
// place where opacity is given up, for outputs without alpha and for a chosen background.
// hasAlpha is set only when some pixel is not opaque, so a file whose alpha channel is
// opaque throughout renders as an opaque picture does.
Picture Realize(const PictureSource &source, int32_t width, int32_t height, std::optional<uint32_t> background);
// Reads a whole image file (any of the four formats; "-" is standard input), upright, with
// its opacity kept.
Picture ReadPicture(const std::string &path, int64_t maxPixels);
// ReadPicture laid over black, opaque.
Picture LoadImageFile(const std::string &path, int64_t maxPixels);

}  // namespace zefx::cli
