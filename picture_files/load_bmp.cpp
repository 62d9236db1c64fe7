// BMP files: the core header and the info headers of 40 bytes and more; 1, 4, 8, 16, 24 and
// 32 bits a pixel, uncompressed or with bit-field masks, an alpha mask among them; rows
// bottom-up or top-down. Run-length and embedded JPEG or PNG pixels are refused as
// unsupported. The fourth byte of uncompressed 32-bit pixels is reserved, not opacity: only
// a file that gives an alpha mask has transparency.
#include "picture_files/loaders.h"

#include <cstring>

namespace zefx::image {
namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3, kBiAlphaBitfields = 6;
constexpr uint32_t kCoreHeaderSize = 12, kInfoHeaderSize = 40, kLargestHeaderSize = 124;

uint32_t Le32(const unsigned char *p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
}
uint16_t Le16(const unsigned char *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads exactly n bytes, or says why not.
int32_t ReadExactly(FILE *file, void *p, size_t n) {
    if (std::fread(p, 1, n, file) == n) return EFX_SUCCESS;
    return std::ferror(file) ? EFX_ERR_FILE_OPEN : EFX_ERR_FILE_TRUNCATED;
}

// One channel of a bit-field pixel, widened to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t top = 0;  // the largest value of the field
    explicit Channel(uint32_t m) : mask(m) {
        if (m == 0) return;
        while (((m >> shift) & 1u) == 0) shift++;
        top = m >> shift;
    }
    // A field of set bits, no gaps: a mask with holes cannot be widened sensibly.
    bool Contiguous() const { return mask == 0 || (top & (top + 1)) == 0; }
    uint32_t Of(uint32_t v) const {
        if (top == 0) return 0;
        uint64_t field = (v & mask) >> shift;  // a field may be all 32 bits wide
        return static_cast<uint32_t>((field * 255 + top / 2) / top);
    }
};

struct Header {
    int64_t width = 0, height = 0;
    bool topDown = false;
    uint32_t bits = 0, compression = kBiRgb, colours = 0;
    uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    bool masksGiven = false;
    uint32_t paletteEntrySize = 4;
};

int32_t ReadHeader(FILE *file, uint32_t &dataOffset, Header &h) {
    unsigned char fileHeader[18];
    int32_t r = ReadExactly(file, fileHeader, sizeof fileHeader);
    if (r != EFX_SUCCESS) return r;
    dataOffset = Le32(fileHeader + 10);
    uint32_t headerSize = Le32(fileHeader + 14);
    if (headerSize != kCoreHeaderSize && (headerSize < kInfoHeaderSize || headerSize > kLargestHeaderSize))
        return EFX_ERR_FILE_CORRUPT;
    unsigned char info[kLargestHeaderSize] = {};
    r = ReadExactly(file, info + 4, headerSize - 4);
    if (r != EFX_SUCCESS) return r;
    uint32_t planes;
    if (headerSize == kCoreHeaderSize) {
        h.width = Le16(info + 4);
        h.height = Le16(info + 6);
        planes = Le16(info + 8);
        h.bits = Le16(info + 10);
        h.paletteEntrySize = 3;
    } else {
        h.width = static_cast<int32_t>(Le32(info + 4));
        int64_t rawHeight = static_cast<int32_t>(Le32(info + 8));
        h.topDown = rawHeight < 0;
        h.height = h.topDown ? -rawHeight : rawHeight;
        planes = Le16(info + 12);
        h.bits = Le16(info + 14);
        h.compression = Le32(info + 16);
        h.colours = Le32(info + 32);
        // The larger headers hold the masks (the alpha one from 56 bytes on); they count only
        // with bit-field pixels.
        if (headerSize >= 52 && h.compression != kBiRgb) {
            int given = headerSize >= 56 ? 4 : 3;
            for (int i = 0; i < given; i++) h.masks[i] = Le32(info + 40 + 4 * i);
            h.masksGiven = true;
        }
    }
    if (planes != 1) return EFX_ERR_FILE_CORRUPT;
    if (h.compression == kBiRle8 || h.compression == kBiRle4 ||
        (h.compression != kBiRgb && h.compression != kBiBitfields && h.compression != kBiAlphaBitfields))
        return EFX_ERR_FILE_UNSUPPORTED;
    bool bitfields = h.compression != kBiRgb;
    if (bitfields && h.bits != 16 && h.bits != 32) return EFX_ERR_FILE_CORRUPT;
    if (!(h.bits == 1 || h.bits == 4 || h.bits == 8 || h.bits == 16 || h.bits == 24 || h.bits == 32))
        return EFX_ERR_FILE_CORRUPT;
    if (bitfields && !h.masksGiven) {
        // The masks follow the 40-byte header, the alpha one too when the kind says so.
        unsigned char m[16];
        int given = h.compression == kBiAlphaBitfields ? 4 : 3;
        r = ReadExactly(file, m, 4 * given);
        if (r != EFX_SUCCESS) return r;
        for (int i = 0; i < given; i++) h.masks[i] = Le32(m + 4 * i);
        h.masksGiven = true;
    }
    if (!bitfields && h.bits == 16) {
        h.masks[0] = 0x7C00, h.masks[1] = 0x03E0, h.masks[2] = 0x001F;  // five bits a channel
        h.masksGiven = true;
    }
    return EFX_SUCCESS;
}

}  // namespace

int32_t LoadBmp(FILE *file, KernelBitmap *pBitmap, const LoadRequest &request, KernelPictureInfo &info) {
    uint32_t dataOffset = 0;
    Header h;
    int32_t r = ReadHeader(file, dataOffset, h);
    if (r != EFX_SUCCESS) return r;
    const Channel red(h.masks[0]), green(h.masks[1]), blue(h.masks[2]), alpha(h.masks[3]);
    if (!red.Contiguous() || !green.Contiguous() || !blue.Contiguous() || !alpha.Contiguous())
        return EFX_ERR_FILE_CORRUPT;
    info.bHasAlpha = h.masks[3] != 0;

    // Indexes past the palette the file holds are black.
    uint32_t palette[256] = {};
    if (h.bits <= 8) {
        uint32_t room = 1u << h.bits;
        uint32_t count = h.colours != 0 ? h.colours : room;
        if (count > 256) return EFX_ERR_FILE_CORRUPT;
        unsigned char entries[256 * 4];
        r = ReadExactly(file, entries, count * h.paletteEntrySize);
        if (r != EFX_SUCCESS) return r;
        for (uint32_t i = 0; i < count && i < room; i++) {
            const unsigned char *e = entries + i * h.paletteEntrySize;
            palette[i] = (uint32_t{e[2]} << 16) | (e[1] << 8) | e[0];
        }
    }

    r = AllocatePicture(pBitmap, h.width, h.height, request.maxPixels, info);
    if (r != EFX_SUCCESS) return r;
    // Both sides are at most 32768 and a pixel at most 32 bits, so a row is small.
    const size_t stride = ((static_cast<size_t>(h.width) * h.bits + 31) / 32) * 4;
    auto *row = static_cast<unsigned char *>(Z_KrnAllocMemory(static_cast<uint32_t>(stride), KRN_MEM_ZEROED));
    if (row == nullptr) return EFX_ERR_RESOURCE;
    if (std::fseek(file, static_cast<long>(dataOffset), SEEK_SET) != 0) r = EFX_ERR_FILE_CORRUPT;
    for (int32_t i = 0; i < pBitmap->nHeight && r == EFX_SUCCESS; i++) {
        r = ReadExactly(file, row, stride);
        if (r != EFX_SUCCESS) break;
        uint32_t *out = Z_KrnBitmapRow(pBitmap, h.topDown ? i : pBitmap->nHeight - 1 - i);
        for (int32_t x = 0; x < pBitmap->nWidth; x++) {
            uint32_t v;
            switch (h.bits) {
            case 32: v = Le32(row + 4 * x); break;
            case 24: v = (uint32_t{row[3 * x + 2]} << 16) | (row[3 * x + 1] << 8) | row[3 * x]; break;
            case 16: v = Le16(row + 2 * x); break;
            default: {
                // Packed indexes, the leftmost pixel in the top bits of its byte.
                int perByte = 8 / static_cast<int>(h.bits);
                int shift = 8 - static_cast<int>(h.bits) * (x % perByte + 1);
                v = palette[(row[x / perByte] >> shift) & ((1u << h.bits) - 1)];
            }
            }
            uint32_t a = info.bHasAlpha ? alpha.Of(v) : 255;
            if (h.masksGiven) v = (red.Of(v) << 16) | (green.Of(v) << 8) | blue.Of(v);
            out[x] = Pixel(request, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF, a);
        }
    }
    Z_KrnFreeMemory(row);
    return r;
}

}  // namespace zefx::image
