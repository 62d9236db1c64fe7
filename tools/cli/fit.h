// Fitting a picture to the size of the animation, scaled by the drawing layer's StretchBlt
// in HALFTONE mode (averaging when shrinking). A picture with transparency is scaled
// premultiplied, its alpha plane through the same scaling.
#pragma once

#include "tools/cli/picture.h"

#include <string>

namespace zefx::cli {

enum class FitMode {
    kCover,    // keep the aspect, fill the frame, cut what overhangs evenly on both sides
    kContain,  // keep the aspect, show all of it, black bars where it falls short
               // (transparent ones for a picture with transparency)
    kStretch,  // scale each axis on its own to the frame
};

// kCover for "cover", and so on; throws UsageError for other names.
FitMode ParseFitMode(const std::string &name);
// The picture at width x height; a picture of that size already is returned unchanged (taken
// by value so that a temporary one is moved through, not copied).
Picture FitPicture(Picture picture, int32_t width, int32_t height, FitMode mode);

}  // namespace zefx::cli
