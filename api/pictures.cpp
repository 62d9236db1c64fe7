/*
 * Checks a caller's picture and moves its pixels to and from packed planes. CheckPicture comes
 * first, because the loops below trust the sides, stride and pixel pointer without looking again.
 * Colours and alphas travel as separate planes, and WriteFrame joins them again row by row,
 * leaving the row padding untouched.
 */
#include "api/pictures.h"


namespace zefx::api {

int32_t CheckPicture(const zefx_picture *picture) {
    if (picture == nullptr) return ZEFX_ERR_NULL;
    if (picture->width <= 0 || picture->height <= 0) return ZEFX_ERR_SIZE;
    // Multiplied in 64 bits, as two valid 32-bit sides can overflow: 8192 by 8192 is exactly the
    // limit and passes, 8193 by 8192 does not.
    if (int64_t{picture->width} * picture->height > kMaxPicturePixels) return ZEFX_ERR_SIZE;
    if (picture->pixels == nullptr) return ZEFX_ERR_PICTURE;
    // A width of 3 needs a stride of at least 12; 14 is refused as rows would not start on a whole
    // pixel. Negative strides fail the first test.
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
        // ANDing keeps only the alpha bits set in every pixel: a single alpha of 0x7F leaves
        // 0x7F000000.
        for (int32_t x = 0; x < picture.width; x++) all &= row[x];
    }
    return all != 0xFF000000u;
}

namespace {

uint32_t ColourOf(uint32_t v) { return v & 0xFFFFFFu; }
// Repeats the byte in all three channels: 0x80 becomes 0x00808080.
uint32_t AlphaOf(uint32_t v) { return (v >> 24) * 0x010101u; }

// The picture's pixels, row by row without the row padding, each as `of` makes it.
template <typename PixelOf>
void CopyPlane(const zefx_picture &picture, uint32_t *plane, PixelOf of) {
    const size_t width = static_cast<size_t>(picture.width);
    for (int32_t y = 0; y < picture.height; y++) {
        const uint32_t *row = Row(picture, y);
        uint32_t *to = plane + y * width;
        for (size_t x = 0; x < width; x++) to[x] = of(row[x]);
    }
}

}  // namespace

void CopyColours(const zefx_picture &picture, uint32_t *plane) { CopyPlane(picture, plane, ColourOf); }

void CopyAlphas(const zefx_picture &picture, uint32_t *plane) { CopyPlane(picture, plane, AlphaOf); }

void CopyKeyedAlphas(const zefx_picture &to, const zefx_picture &from, uint32_t key, uint32_t *plane) {
    const size_t width = static_cast<size_t>(to.width);
    for (int32_t y = 0; y < to.height; y++) {
        const uint32_t *toRow = Row(to, y), *fromRow = Row(from, y);
        uint32_t *out = plane + y * width;
        // The key is compared with the top byte cleared, so a key with any top bits set would
        // match nothing.
        for (size_t x = 0; x < width; x++) out[x] = AlphaOf(ColourOf(toRow[x]) == key ? fromRow[x] : toRow[x]);
    }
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
            // The shift drops all but the grey's low byte: 0x00808080 gives alpha 0x80000000.
            for (size_t x = 0; x < width; x++) row[x] = (c[x] & 0xFFFFFFu) | (a[x] << 24);
        }
    }
}

}  // namespace zefx::api
