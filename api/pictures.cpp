#include "api/pictures.h"

#include <cstring>

namespace zefx::api {

int32_t CheckPicture(const zefx_picture *picture) {
    if (picture == nullptr) return ZEFX_ERR_NULL;
    if (picture->width <= 0 || picture->height <= 0) return ZEFX_ERR_SIZE;
    if (int64_t{picture->width} * picture->height > kMaxPicturePixels) return ZEFX_ERR_SIZE;
    if (picture->pixels == nullptr) return ZEFX_ERR_PICTURE;
    if (int64_t{picture->stride} < int64_t{picture->width} * 4 || picture->stride % 4 != 0) return ZEFX_ERR_PICTURE;
    return EFX_SUCCESS;
}

namespace {

const uint32_t *Row(const zefx_picture &picture, int32_t y) {
    return reinterpret_cast<const uint32_t *>(reinterpret_cast<const char *>(picture.pixels) +
                                              static_cast<size_t>(y) * static_cast<size_t>(picture.stride));
}

uint32_t *Row(zefx_picture &picture, int32_t y) {
    return reinterpret_cast<uint32_t *>(reinterpret_cast<char *>(picture.pixels) +
                                        static_cast<size_t>(y) * static_cast<size_t>(picture.stride));
}

}  // namespace

bool HasTranslucency(const zefx_picture &picture) {
    uint32_t all = 0xFF000000u;
    for (int32_t y = 0; y < picture.height; y++) {
        const uint32_t *row = Row(picture, y);
        for (int32_t x = 0; x < picture.width; x++) all &= row[x];
    }
    return all != 0xFF000000u;
}

namespace {

// The picture's pixels, row by row without the row padding, each as `of` makes it.
template <typename PixelOf>
std::vector<uint32_t> Plane(const zefx_picture &picture, PixelOf of) {
    const size_t width = static_cast<size_t>(picture.width);
    std::vector<uint32_t> plane(width * static_cast<size_t>(picture.height));
    for (int32_t y = 0; y < picture.height; y++) {
        const uint32_t *row = Row(picture, y);
        uint32_t *to = plane.data() + y * width;
        for (size_t x = 0; x < width; x++) to[x] = of(row[x]);
    }
    return plane;
}

}  // namespace

std::vector<uint32_t> ColourPlane(const zefx_picture &picture) {
    return Plane(picture, [](uint32_t v) { return v & 0xFFFFFFu; });
}

std::vector<uint32_t> AlphaPlane(const zefx_picture &picture) {
    return Plane(picture, [](uint32_t v) { return (v >> 24) * 0x010101u; });
}

void WriteFrame(const uint32_t *colour, const uint32_t *alpha, zefx_picture &out) {
    const size_t width = static_cast<size_t>(out.width);
    for (int32_t y = 0; y < out.height; y++) {
        const uint32_t *c = colour + y * width;
        uint32_t *row = Row(out, y);
        if (alpha == nullptr) {
            for (size_t x = 0; x < width; x++) row[x] = c[x] | 0xFF000000u;
        } else {
            const uint32_t *a = alpha + y * width;
            for (size_t x = 0; x < width; x++) row[x] = (c[x] & 0xFFFFFFu) | (a[x] << 24);
        }
    }
}

void WritePacked(const uint32_t *pixels, zefx_picture &out) {
    const size_t width = static_cast<size_t>(out.width);
    for (int32_t y = 0; y < out.height; y++)
        std::memcpy(Row(out, y), pixels + y * width, width * sizeof(uint32_t));
}

}  // namespace zefx::api
