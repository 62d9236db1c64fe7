// Reading a picture file into a bitmap record, from a path or from memory: the format is
// told by the file's first bytes, whatever its name says.
#include "picture_files/loaders.h"

#include <sys/stat.h>

#include <cstring>

namespace zefx::image {
namespace {

enum class Format { Png, Jpeg, Bmp, Unknown, CutShort };

Format Sniff(const unsigned char *head, size_t n) {
    static const unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const unsigned char kJpeg[] = {0xFF, 0xD8, 0xFF};
    static const unsigned char kBmp[] = {'B', 'M'};
    struct Signature {
        const unsigned char *bytes;
        size_t size;
        Format format;
    };
    const Signature signatures[] = {{kPng, sizeof kPng, Format::Png},
                                    {kJpeg, sizeof kJpeg, Format::Jpeg},
                                    {kBmp, sizeof kBmp, Format::Bmp}};
    for (const Signature &s : signatures) {
        if (n >= s.size && std::memcmp(head, s.bytes, s.size) == 0) return s.format;
        // The start of a signature and then the end of the file.
        if (n > 0 && n < s.size && std::memcmp(head, s.bytes, n) == 0) return Format::CutShort;
    }
    return Format::Unknown;
}

int32_t LoadStream(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info) {
    unsigned char head[8];
    size_t n = std::fread(head, 1, sizeof head, file);
    if (std::ferror(file)) return EFX_ERR_FILE_OPEN;
    Format format = Sniff(head, n);
    if (format == Format::Unknown) return EFX_ERR_FILE_FORMAT;
    if (format == Format::CutShort) return EFX_ERR_FILE_TRUNCATED;
    if (std::fseek(file, 0, SEEK_SET) != 0) return EFX_ERR_FILE_OPEN;
    switch (format) {
    case Format::Png: return LoadPng(file, pBitmap, request, info);
    case Format::Jpeg: return LoadJpeg(file, pBitmap, request, info);
    default: return LoadBmp(file, pBitmap, request, info);
    }
}

// Runs the reader over an open stream, turns the picture upright unless asked not to, and
// leaves the record empty on failure.
int32_t LoadInto(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, uint32_t flags,
                 KernelPictureInfo &info) {
    std::memset(&info, 0, sizeof info);
    info.nOrientation = 1;
    int32_t result = LoadStream(file, pBitmap, request, info);
    std::fclose(file);
    if (result == EFX_SUCCESS && (flags & KRN_LOAD_AS_STORED) == 0)
        result = Z_KrnOrientBitmap(pBitmap, info.nOrientation);
    if (result != EFX_SUCCESS) Z_KrnFreeBitmap(pBitmap);  // leaves the record zero-filled
    return result;
}

}  // namespace

int32_t AllocatePicture(KernelBitmap *pBitmap, int64_t width, int64_t height, int64_t maxPixels,
                        KernelPictureInfo &info) {
    auto stored = [](int64_t side) { return static_cast<uint32_t>(side < 0 ? 0 : side > UINT32_MAX ? UINT32_MAX : side); };
    info.uStoredWidth = stored(width);
    info.uStoredHeight = stored(height);
    if (width <= 0 || height <= 0) return EFX_ERR_FILE_CORRUPT;
    if (width > KRN_IMAGE_MAX_SIDE || height > KRN_IMAGE_MAX_SIDE || width * height > maxPixels)
        return EFX_ERR_IMAGE_TOO_LARGE;
    return Z_KrnAllocateBitmap(pBitmap, static_cast<int32_t>(width), static_cast<int32_t>(height), KRN_ALLOC_MEMORY);
}

}  // namespace zefx::image

extern "C" {

int32_t Z_KrnLoadBitmap(const char *path, KernelBitmap *pBitmap) {
    if (pBitmap == nullptr) return EFX_ERR_PARAMETER;
    std::memset(pBitmap, 0, sizeof *pBitmap);
    if (path == nullptr) return EFX_ERR_PARAMETER;
    FILE *file = std::fopen(path, "rb");
    if (file == nullptr) return EFX_ERR_FILE_OPEN;
    // A folder opens for reading too, but holds no picture.
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode)) {
        std::fclose(file);
        return EFX_ERR_FILE_OPEN;
    }
    KernelPictureInfo info;
    return zefx::image::LoadInto(file, pBitmap, {}, 0, info);
}

int32_t Z_KrnLoadBitmapFromMemory(const void *pData, size_t nBytes, uint32_t nMaxPixels, KernelBitmap *pBitmap) {
    return Z_KrnLoadPictureFromMemory(pData, nBytes, nMaxPixels, 0, pBitmap, nullptr);
}

int32_t Z_KrnLoadPictureFromMemory(const void *pData, size_t nBytes, uint32_t nMaxPixels, uint32_t uFlags,
                                   KernelBitmap *pBitmap, KernelPictureInfo *pInfo) {
    KernelPictureInfo ignored;
    KernelPictureInfo &info = pInfo != nullptr ? *pInfo : ignored;
    std::memset(&info, 0, sizeof info);
    info.nOrientation = 1;
    if (pBitmap == nullptr) return EFX_ERR_PARAMETER;
    std::memset(pBitmap, 0, sizeof *pBitmap);
    if ((pData == nullptr && nBytes != 0) || (uFlags & ~(KRN_LOAD_KEEP_ALPHA | KRN_LOAD_AS_STORED)) != 0)
        return EFX_ERR_PARAMETER;
    if (nBytes == 0) return EFX_ERR_FILE_FORMAT;  // an empty file, like one on disk
    zefx::image::LoadRequest request;
    request.maxPixels = nMaxPixels == 0 || nMaxPixels > KRN_IMAGE_MAX_PIXELS ? KRN_IMAGE_MAX_PIXELS : nMaxPixels;
    request.keepAlpha = (uFlags & KRN_LOAD_KEEP_ALPHA) != 0;
    // The stream only reads the caller's bytes.
    FILE *file = fmemopen(const_cast<void *>(pData), nBytes, "rb");
    if (file == nullptr) return EFX_ERR_RESOURCE;
    return zefx::image::LoadInto(file, pBitmap, request, uFlags, info);
}

}  // extern "C"
