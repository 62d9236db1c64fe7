#include "tools/cli/fit.h"

#include "tools/cli/error.h"
#include "tools/cli/surface.h"

#include <algorithm>

namespace zefx::cli {

FitMode ParseFitMode(const std::string &name) {
    if (name == "cover") return FitMode::kCover;
    if (name == "contain") return FitMode::kContain;
    if (name == "stretch") return FitMode::kStretch;
    throw UsageError("unknown fit '" + name + "' (cover, contain, stretch)");
}

Picture FitPicture(Picture picture, int32_t width, int32_t height, FitMode mode) {
    if (picture.width == width && picture.height == height) return picture;
    DibSurface source(picture);
    DibSurface target(width, height);  // starts black: the bars of kContain
    // The part of the source shown and where it lands, in 64-bit so large sizes cannot overflow.
    int64_t sx = 0, sy = 0, sw = picture.width, sh = picture.height;
    int64_t dx = 0, dy = 0, dw = width, dh = height;
    bool wider = int64_t{picture.width} * height > int64_t{width} * picture.height;
    if (mode == FitMode::kCover) {
        if (wider) {
            sw = std::max<int64_t>(1, int64_t{picture.height} * width / height);
            sx = (picture.width - sw) / 2;
        } else {
            sh = std::max<int64_t>(1, int64_t{picture.width} * height / width);
            sy = (picture.height - sh) / 2;
        }
    } else if (mode == FitMode::kContain) {
        if (wider) {
            dh = std::max<int64_t>(1, int64_t{width} * picture.height / picture.width);
            dy = (height - dh) / 2;
        } else {
            dw = std::max<int64_t>(1, int64_t{height} * picture.width / picture.height);
            dx = (width - dw) / 2;
        }
    }
    int oldMode = SetStretchBltMode(target.dc(), HALFTONE);
    POINT oldOrigin;
    SetBrushOrgEx(target.dc(), 0, 0, &oldOrigin);  // the platform wants the origin set after HALFTONE is chosen
    BOOL ok = StretchBlt(target.dc(), static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dw),
                         static_cast<int>(dh), source.dc(), static_cast<int>(sx), static_cast<int>(sy),
                         static_cast<int>(sw), static_cast<int>(sh), SRCCOPY);
    SetBrushOrgEx(target.dc(), oldOrigin.x, oldOrigin.y, nullptr);
    SetStretchBltMode(target.dc(), oldMode);
    if (!ok) throw Error("cannot scale the picture to " + std::to_string(width) + "x" + std::to_string(height));
    return target.ToPicture();
}

}  // namespace zefx::cli
