// Writing a bitmap record as an 8-bit RGB PNG file. The file is written under a temporary
// name beside the target and renamed over it once complete, so a reader never sees half a
// picture and a failed write leaves the old file alone.
#include <zefx/image.h>

#include "kernel/record.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

namespace zefx::image {
namespace {

void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

// Only plain locals live across setjmp, so the jump skips no destructor.
bool Encode(FILE *file, const KernelBitmap *pBitmap, png_bytep rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pBitmap->nWidth), static_cast<png_uint_32>(pBitmap->nHeight), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < pBitmap->nHeight; y++) {
        const uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        for (int32_t x = 0; x < pBitmap->nWidth; x++) {
            rgb[3 * x] = static_cast<png_byte>(row[x] >> 16);
            rgb[3 * x + 1] = static_cast<png_byte>(row[x] >> 8);
            rgb[3 * x + 2] = static_cast<png_byte>(row[x]);
        }
        png_write_row(png, rgb);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace
}  // namespace zefx::image

extern "C" int32_t Z_KrnSaveBitmapPng(const char *path, const KernelBitmap *pBitmap) {
    if (path == nullptr || *path == '\0' || !zefx::kernel::RecordUsable(pBitmap)) return EFX_ERR_PARAMETER;
    // PNG readers refuse pictures past a million pixels a side, and so does the writer.
    if (pBitmap->nWidth > PNG_USER_WIDTH_MAX || pBitmap->nHeight > PNG_USER_HEIGHT_MAX) return EFX_ERR_IMAGE_TOO_LARGE;
    uint64_t rowBytes = static_cast<uint64_t>(pBitmap->nWidth) * 3;
    auto *rgb = static_cast<png_bytep>(Z_KrnAllocMemory(static_cast<uint32_t>(rowBytes), KRN_MEM_ZEROED));
    if (rgb == nullptr) return EFX_ERR_RESOURCE;

    std::string temporary = std::string(path) + ".XXXXXX";
    int fd = mkstemp(temporary.data());
    if (fd < 0) {
        Z_KrnFreeMemory(rgb);
        return EFX_ERR_FILE_WRITE;
    }
    // The new file takes the mode of the one it replaces, or the usual one for a new file.
    struct stat existing;
    fchmod(fd, stat(path, &existing) == 0 ? existing.st_mode & 07777 : 0644);
    FILE *file = fdopen(fd, "wb");
    bool ok = file != nullptr && zefx::image::Encode(file, pBitmap, rgb);
    if (file != nullptr) {
        ok = std::fflush(file) == 0 && ok;
        ok = std::fclose(file) == 0 && ok;
    } else {
        close(fd);
    }
    ok = ok && std::rename(temporary.c_str(), path) == 0;
    if (!ok) std::remove(temporary.c_str());
    Z_KrnFreeMemory(rgb);
    return ok ? EFX_SUCCESS : EFX_ERR_FILE_WRITE;
}
