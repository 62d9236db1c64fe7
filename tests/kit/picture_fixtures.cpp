/*
 * Assembles small PNG, JPEG and EXIF files in memory. PNG files are written here chunk by chunk,
 * with zlib packing the rows, while libjpeg and libexif make the other two in buffers that are
 * copied into Bytes and then freed. An EXIF block goes whole into Jpeg, but through TiffPart
 * before it becomes the data of a PNG eXIf chunk.
 */
#include "picture_fixtures.h"

#include <jpeglib.h>
#include <libexif/exif-data.h>
#include <zlib.h>

#include <cstdlib>
#include <stdexcept>

namespace zefx::test {

namespace {

void Be32(Bytes &b, uint32_t v) {
    for (int i = 3; i >= 0; i--) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The length counts the data alone, while the CRC covers the type letters and the data. An empty
// chunk thus has length 0 but still a CRC over its four letters.
void Chunk(Bytes &b, const std::string &type, const Bytes &data) {
    Be32(b, static_cast<uint32_t>(data.size()));
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    b.insert(b.end(), body.begin(), body.end());
    Be32(b, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

int SamplesPerPixel(int colourType) {
    switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
    }
}

}  // namespace

Bytes ExifWithOrientation(int orientation, bool bigEndian) {
    ExifData *data = exif_data_new();
    ExifByteOrder order = bigEndian ? EXIF_BYTE_ORDER_MOTOROLA : EXIF_BYTE_ORDER_INTEL;
    exif_data_set_byte_order(data, order);
    ExifEntry *entry = exif_entry_new();
    // The entry must join the directory before it is initialized, since libexif finds the byte
    // order through the entry's parent.
    exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
    exif_set_short(entry->data, order, static_cast<ExifShort>(orientation));
    // The directory holds its own reference, so this gives up only the one from exif_entry_new.
    exif_entry_unref(entry);
    unsigned char *saved = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &saved, &size);
    Bytes block(saved, saved + size);
    std::free(saved);
    exif_data_unref(data);
    // 14 bytes are the 6 of the "Exif" mark and the 8 of a TIFF header, so a block that passes is
    // long enough for TiffPart.
    if (block.size() < 14) throw std::runtime_error("libexif made no EXIF block");
    return block;
}

Bytes TiffPart(const Bytes &exif) { return Bytes(exif.begin() + 6, exif.end()); }

// `samples` has to hold `height` full rows. A 4 x 2 RGB picture takes 24 bytes, which become 26
// with a filter byte before each row. The `before` chunks land between IHDR and IDAT, where a
// palette and tRNS belong.
Bytes Png(uint32_t width, uint32_t height, int colourType, const Bytes &samples, const std::vector<PngChunk> &before,
          const std::vector<PngChunk> &after) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Be32(header, width);
    Be32(header, height);
    header.insert(header.end(), {8, static_cast<uint8_t>(colourType), 0, 0, 0});
    Chunk(png, "IHDR", header);
    for (const PngChunk &c : before) Chunk(png, c.type, c.data);
    // Each row starts with filter type 0, none.
    const size_t rowBytes = size_t{width} * SamplesPerPixel(colourType);
    Bytes raw;
    for (uint32_t y = 0; y < height; y++) {
        raw.push_back(0);
        raw.insert(raw.end(), samples.begin() + y * rowBytes, samples.begin() + (y + 1) * rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("zlib could not pack the rows");
    // compress has replaced the worst-case bound in packedSize with the real length; the spare
    // bytes must not enter the chunk.
    packed.resize(packedSize);
    Chunk(png, "IDAT", packed);
    for (const PngChunk &c : after) Chunk(png, c.type, c.data);
    Chunk(png, "IEND", {});
    return png;
}

// The file is 57 bytes long whatever size it claims, and its chunk CRCs are right, so a reader
// gets as far as the claimed size.
Bytes PngClaiming(uint32_t width, uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    Be32(header, width);
    Be32(header, height);
    header.insert(header.end(), {8, 0, 0, 0, 0});
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", {});
    Chunk(png, "IEND", {});
    return png;
}

Bytes Jpeg(int width, int height, const std::vector<uint32_t> &rgb, const Bytes &exif) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    // This must follow jpeg_set_defaults, which would otherwise leave the colour channels at half
    // resolution.
    for (int i = 0; i < info.num_components; i++) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // libjpeg takes extra markers only after the start of compression and before the first
    // scanline.
    if (!exif.empty()) jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned int>(exif.size()));
    Bytes row(static_cast<size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; x++) {
            uint32_t v = rgb[info.next_scanline * width + x];
            row[3 * x] = static_cast<uint8_t>(v >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(v >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(v);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    // The buffer may move as it grows; its address and size are final only after
    // jpeg_finish_compress.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

}  // namespace zefx::test
