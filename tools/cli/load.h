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
// The picture at width x height as the transitions draw it (fitting comes later): a file's
// picture as it is but laid over black, a generated one drawn at that size. The
// transitions draw opaque pictures; this is the one place where a file's opacity is given
// up.
Picture Realize(const PictureSource &source, int32_t width, int32_t height);
// Reads a whole image file (any of the four formats; "-" is standard input), upright, with
// its opacity kept.
Picture ReadPicture(const std::string &path, int64_t maxPixels);
// ReadPicture laid over black: the drawing layer's 0x00RRGGBB pixels.
Picture LoadImageFile(const std::string &path, int64_t maxPixels);

}  // namespace zefx::cli
