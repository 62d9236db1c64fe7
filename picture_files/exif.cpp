// The orientation tag of EXIF data, read by libexif.
#include <zefx/image.h>

#include <libexif/exif-data.h>

#include <cstring>

namespace {

constexpr unsigned char kExifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

int32_t OrientationOf(ExifData *exif) {
    ExifEntry *entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2) return 1;
    int32_t value = exif_get_short(entry->data, exif_data_get_byte_order(exif));
    return value >= 1 && value <= 8 ? value : 1;
}

}  // namespace

extern "C" int32_t Z_KrnExifOrientation(const void *pData, size_t nBytes) {
    if (pData == nullptr || nBytes < 8 || nBytes > KRN_MAX_BLOCK_BYTES - sizeof kExifHeader) return 1;
    ExifData *exif = exif_data_new();
    if (exif == nullptr) return 1;
    // Read the tags as they are: libexif would otherwise add the ones the standard asks for,
    // an orientation among them.
    exif_data_unset_option(exif, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    const auto *bytes = static_cast<const unsigned char *>(pData);
    if (nBytes >= sizeof kExifHeader && std::memcmp(bytes, kExifHeader, sizeof kExifHeader) == 0) {
        exif_data_load_data(exif, bytes, static_cast<unsigned int>(nBytes));
    } else {
        // PNG and WebP store the TIFF structure alone; libexif reads it after the header.
        auto *framed = static_cast<unsigned char *>(Z_KrnAllocMemory(static_cast<uint32_t>(nBytes + sizeof kExifHeader), KRN_MEM_ZEROED));
        if (framed == nullptr) {
            exif_data_unref(exif);
            return 1;
        }
        std::memcpy(framed, kExifHeader, sizeof kExifHeader);
        std::memcpy(framed + sizeof kExifHeader, bytes, nBytes);
        exif_data_load_data(exif, framed, static_cast<unsigned int>(nBytes + sizeof kExifHeader));
        Z_KrnFreeMemory(framed);
    }
    int32_t orientation = OrientationOf(exif);
    exif_data_unref(exif);
    return orientation;
}
