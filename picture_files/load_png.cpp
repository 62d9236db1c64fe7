// PNG files through libpng's simplified reader: every colour type and depth, converted to
// 8-bit sRGB with alpha (tRNS colours included), then laid over black unless the alpha is
// kept; and the orientation of an eXIf chunk.
#include "picture_files/loaders.h"

#include <png.h>

#include <bit>

namespace zefx::image {
namespace {

uint32_t Be32(const unsigned char *p) { return (uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// EXIF blocks hold a few kilobytes (a thumbnail at most); a larger claim is not read.
constexpr uint32_t kMaxExifBytes = 1u << 20;

// The orientation of the file's eXIf chunk, found by stepping over the chunks; 1 when there
// is none or the chunks cannot be followed (the decoder then says what is wrong). Leaves
// the stream at its start.
int32_t ExifOrientation(FILE *file) {
    int32_t orientation = 1;
    if (std::fseek(file, 8, SEEK_SET) == 0) {
        unsigned char head[8];
        while (std::fread(head, 1, sizeof head, file) == sizeof head) {
            uint32_t length = Be32(head);
            if (length > 0x7FFFFFFFu || std::memcmp(head + 4, "IEND", 4) == 0) break;
            if (std::memcmp(head + 4, "eXIf", 4) == 0) {
                if (length > kMaxExifBytes) break;
                auto *exif = static_cast<unsigned char *>(Z_KrnAllocMemory(length, KRN_MEM_ZEROED));
                if (exif == nullptr) break;
                if (std::fread(exif, 1, length, file) == length) orientation = Z_KrnExifOrientation(exif, length);
                Z_KrnFreeMemory(exif);
                break;
            }
            if (std::fseek(file, static_cast<long>(length) + 4, SEEK_CUR) != 0) break;  // the data and its checksum
        }
    }
    std::clearerr(file);
    std::fseek(file, 0, SEEK_SET);
    return orientation;
}

// libpng's words for damaged data (a failed checksum, a bad chunk); for a file that ends
// early they only say the read failed.
int32_t Refuse(FILE *file, const png_image &image, KernelPictureInfo &info) {
    int32_t result = DamageOf(file);
    if (result == EFX_ERR_FILE_CORRUPT) NoteDetail(info, image.message);
    return result;
}

}  // namespace

int32_t LoadPng(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info) {
    info.nOrientation = ExifOrientation(file);
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file)) return Refuse(file, image, info);
    info.bHasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The header's size is checked before any pixel memory is had.
    int32_t result = AllocatePicture(pBitmap, image.width, image.height, request.maxPixels, info);
    if (result != EFX_SUCCESS) {
        png_image_free(&image);
        return result;
    }
    static_assert(std::endian::native == std::endian::little, "BGRA bytes are read as 0xAARRGGBB words");
    image.format = PNG_FORMAT_BGRA;
    // The record's rows are contiguous and top-down: the reader fills them in place, one
    // byte a component, so the stride in components is the stride in bytes. BGRA bytes are
    // the little-endian words 0xAARRGGBB.
    auto *pixels = static_cast<unsigned char *>(pBitmap->pBits);
    if (!png_image_finish_read(&image, nullptr, pixels, pBitmap->nBytesPerLine, nullptr)) {
        png_image_free(&image);
        return Refuse(file, image, info);
    }
    if (request.keepAlpha) return EFX_SUCCESS;
    for (int32_t y = 0; y < pBitmap->nHeight; y++) {
        uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        const unsigned char *bytes = reinterpret_cast<const unsigned char *>(row);
        for (int32_t x = 0; x < pBitmap->nWidth; x++, bytes += 4) row[x] = OverBlack(bytes[2], bytes[1], bytes[0], bytes[3]);
    }
    return EFX_SUCCESS;
}

}  // namespace zefx::image
