// Reading and writing rows of pixel words in a bitmap's own format.
#include "gdi/engine/raster/raster.h"

#include <cstring>

namespace zefx::gdi {

// Neither this nor StoreRow clips: columns x to x+n-1 of row y must lie inside the bitmap.
void LoadRow(const Bitmap &bmp, int32_t y, int32_t x, int32_t n, uint32_t *out) {
    if (!bmp.mono()) {
        // Colour words come out raw, top byte included, so code that compares them has to mask it,
        // as ConvertRow does.
        std::memcpy(out, bmp.row32(y) + x, static_cast<size_t>(n) * 4);
        return;
    }
    const uint8_t *row = bmp.row(y);
    int32_t i = 0;
    // Single pixels up to a byte boundary, then whole bytes of eight.
    for (; i < n && ((x + i) & 7); i++) {
        int32_t c = x + i;
        // The leftmost pixel is the high bit: column 10 is byte 1, shifted right by 5.
        out[i] = (row[c >> 3] >> (7 - (c & 7))) & 1 ? kMonoOne : 0;
    }
    for (; i + 8 <= n; i += 8) {
        unsigned byte = row[(x + i) >> 3];
        // Subtracting a set bit from 0 wraps to 0xFFFFFFFF, which is kMonoOne, without a branch.
        for (int b = 0; b < 8; b++) out[i + b] = 0u - ((byte >> (7 - b)) & 1u);
    }
    for (; i < n; i++) {
        int32_t c = x + i;
        out[i] = (row[c >> 3] >> (7 - (c & 7))) & 1 ? kMonoOne : 0;
    }
}

void StoreRow(Bitmap &bmp, int32_t y, int32_t x, int32_t n, const uint32_t *in, const uint8_t *skip) {
    if (!bmp.mono()) {
        uint32_t *row = bmp.row32(y) + x;
        if (skip) {
            for (int32_t i = 0; i < n; i++)
                if (!skip[i]) row[i] = in[i] & 0x00FFFFFF;
        } else {
            for (int32_t i = 0; i < n; i++) row[i] = in[i] & 0x00FFFFFF;
        }
        return;
    }
    uint8_t *row = bmp.row(y);
    auto storeOne = [&](int32_t i) {
        int32_t c = x + i;
        uint8_t bit = static_cast<uint8_t>(0x80u >> (c & 7));
        if (in[i] & 1)
            row[c >> 3] |= bit;
        else
            row[c >> 3] &= static_cast<uint8_t>(~bit);
    };
    // Flagged pixels may sit anywhere in a byte, so the whole-byte path below would overwrite
    // them.
    if (skip) {
        for (int32_t i = 0; i < n; i++)
            if (!skip[i]) storeOne(i);
        return;
    }
    int32_t i = 0;
    for (; i < n && ((x + i) & 7); i++) storeOne(i);
    // Every bit of these bytes belongs to the run, so the old byte needs no reading. With x = 5
    // and n = 20, three single pixels reach column 8, two bytes cover 8 to 23, and column 24 is
    // left over.
    for (; i + 8 <= n; i += 8) {
        unsigned byte = 0;
        for (int b = 0; b < 8; b++) byte |= (in[i + b] & 1u) << (7 - b);
        row[(x + i) >> 3] = static_cast<uint8_t>(byte);
    }
    for (; i < n; i++) storeOne(i);
}

DepthRule MakeDepthRule(const Dc &dst, const Dc &src) {
    DepthRule r;
    r.srcMono = DcDepth(src) == 1;
    r.dstMono = DcDepth(dst) == 1;
    // The colours stay 0 here, which is harmless because ConvertRow returns before reading them.
    if (r.same()) return r;  // the colours only matter across depths
    r.srcBk = DcRgb(src, src.st.bkColor);
    r.monoZero = DcRgb(dst, dst.st.textColor);
    r.monoOne = DcRgb(dst, dst.st.bkColor);
    return r;
}

void ConvertRow(const DepthRule &rule, uint32_t *row, int32_t n) {
    if (rule.same()) return;
    if (rule.srcMono) {
        for (int32_t i = 0; i < n; i++) row[i] = row[i] & 1 ? rule.monoOne : rule.monoZero;
    } else {
        for (int32_t i = 0; i < n; i++) row[i] = (row[i] & 0x00FFFFFF) == rule.srcBk ? kMonoOne : 0;
    }
}

}  // namespace zefx::gdi
