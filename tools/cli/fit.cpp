#include "tools/cli/fit.h"

#include "tools/cli/error.h"
#include "tools/cli/surface.h"

#include <algorithm>
#include <utility>

namespace zefx::cli {

FitMode ParseFitMode(const std::string &name) {
    if (name == "cover") return FitMode::kCover;
    if (name == "contain") return FitMode::kContain;
    if (name == "stretch") return FitMode::kStretch;
    throw UsageError("unknown fit '" + name + "' (cover, contain, stretch)");
}

namespace {

// The picture's colours scaled into width x height by the fit's geometry, opaque; what lies
// outside the picture (kContain's bars) is black.
Picture Scale(const Picture &picture, int32_t width, int32_t height, FitMode mode) {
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

// Colours times alpha, rounded, and the alpha alone as a grey picture.
std::pair<Picture, Picture> Premultiply(const Picture &picture) {
    std::pair<Picture, Picture> planes{Picture(picture.width, picture.height), Picture(picture.width, picture.height)};
    for (size_t i = 0; i < picture.pixels.size(); i++) {
        const uint32_t p = picture.pixels[i], a = p >> 24;
        uint32_t colour = 0;
        for (int shift = 0; shift <= 16; shift += 8) colour |= ((((p >> shift) & 0xFF) * a + 127) / 255) << shift;
        planes.first.pixels[i] = colour;
        planes.second.pixels[i] = a * 0x010101u;
    }
    return planes;
}

Picture Unpremultiply(const Picture &colours, const Picture &alpha) {
    Picture out(colours.width, colours.height);
    for (size_t i = 0; i < out.pixels.size(); i++) {
        const uint32_t a = (alpha.pixels[i] >> 8) & 0xFF, p = colours.pixels[i];
        uint32_t v = a << 24;
        if (a != 0)
            for (int shift = 0; shift <= 16; shift += 8)
                v |= std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
        out.pixels[i] = v;
    }
    out.hasAlpha = true;
    return out;
}

}  // namespace

Picture FitPicture(Picture picture, int32_t width, int32_t height, FitMode mode) {
    if (picture.width == width && picture.height == height) return picture;
    if (!picture.hasAlpha) return Scale(picture, width, height, mode);
    // Averaged straight colours would let the colour under transparent pixels bleed into
    // the edges; premultiplied ones weigh each colour by its opacity. The alpha plane goes
    // through the same scaling, so both stay in step; kContain's bars come out transparent.
    auto [colours, alpha] = Premultiply(picture);
    return Unpremultiply(Scale(colours, width, height, mode), Scale(alpha, width, height, mode));
}

}  // namespace zefx::cli
