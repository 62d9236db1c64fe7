// Pictures read with their opacity kept (KRN_LOAD_KEEP_ALPHA): every PNG kind of
// transparency, BMP alpha masks, and opaque files marked opaque; and what the reader tells
// of a file it refuses: a JPEG that libjpeg would patch up, the size of one too large.
#include "picture_fixtures.h"

#include <zefx/image.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using zefx::test::Bytes;
using zefx::test::Png;

void Le32(Bytes &b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Le16(Bytes &b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

// A 32-bit top-down BMP of 2 x 1 pixels with bit-field masks: a 124-byte header holding
// the four masks, or (headerSize 40) the masks after the header as compression 6 has them.
Bytes MaskedBmp(uint32_t headerSize, uint32_t compression, const uint32_t (&masks)[4], uint32_t left, uint32_t right) {
    const uint32_t trailing = headerSize == 40 ? 16 : 0;
    const uint32_t offset = 14 + headerSize + trailing;
    Bytes b = {'B', 'M'};
    Le32(b, offset + 8);
    Le32(b, 0);
    Le32(b, offset);
    Le32(b, headerSize);
    Le32(b, 2);
    Le32(b, static_cast<uint32_t>(-1));  // top-down
    Le16(b, 1);
    Le16(b, 32);
    Le32(b, compression);
    Le32(b, 8);
    for (int i = 0; i < 4; i++) Le32(b, 0);  // resolution, colours
    Bytes rest;
    for (uint32_t m : masks) Le32(rest, m);
    if (headerSize == 40) {
        b.insert(b.end(), rest.begin(), rest.end());
    } else {
        b.insert(b.end(), rest.begin(), rest.end());
        b.resize(14 + headerSize, 0);
    }
    Le32(b, left);
    Le32(b, right);
    return b;
}

struct Read {
    int32_t result;
    std::vector<uint32_t> pixels;
    KernelPictureInfo info{};
};

Read Load(const Bytes &file, uint32_t flags, uint32_t maxPixels = 0) {
    KernelBitmap b;
    Read r;
    r.result = Z_KrnLoadPictureFromMemory(file.data(), file.size(), maxPixels, flags, &b, &r.info);
    for (int32_t y = 0; y < b.nHeight; y++)
        for (int32_t x = 0; x < b.nWidth; x++) r.pixels.push_back(Z_KrnBitmapRow(&b, y)[x]);
    Z_KrnFreeBitmap(&b);
    return r;
}

TEST(ImageAlpha, EveryKindOfTransparencyIsKeptAndOpaqueFilesAreMarkedOpaque) {
    const uint32_t bgra[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};  // masks: red, green, blue, alpha
    const uint32_t rgbOnly[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    struct Case {
        const char *name;
        Bytes file;
        bool hasAlpha;
        std::vector<uint32_t> kept;        // 0xAARRGGBB
        std::vector<uint32_t> overBlack;   // without the flag
    };
    const Case cases[] = {
        {"PNG RGBA", Png(2, 1, 6, {255, 255, 255, 128, 10, 20, 30, 0}), true,
         {0x80FFFFFF, 0x000A141E}, {0x808080, 0x000000}},
        {"PNG grey and alpha", Png(2, 1, 4, {200, 255, 100, 64}), true, {0xFFC8C8C8, 0x40646464}, {0xC8C8C8, 0x191919}},
        {"PNG palette with tRNS", Png(2, 1, 3, {0, 1}, {{"PLTE", {255, 0, 0, 0, 0, 255}}, {"tRNS", {0}}}), true,
         {0x00FF0000, 0xFF0000FF}, {0x000000, 0x0000FF}},
        {"PNG RGB with a tRNS colour", Png(2, 1, 2, {1, 2, 3, 4, 5, 6}, {{"tRNS", {0, 1, 0, 2, 0, 3}}}), true,
         {0x00010203, 0xFF040506}, {0x000000, 0x040506}},
        {"PNG RGB", Png(2, 1, 2, {1, 2, 3, 4, 5, 6}), false, {0xFF010203, 0xFF040506}, {0x010203, 0x040506}},
        {"BMP with a 124-byte header and alpha mask", MaskedBmp(124, 3, bgra, 0x80FF0000, 0x00123456), true,
         {0x80FF0000, 0x00123456}, {0x800000, 0x000000}},
        {"BMP of alpha bit fields", MaskedBmp(40, 6, bgra, 0xFF00FF00, 0x40FFFFFF), true, {0xFF00FF00, 0x40FFFFFF},
         {0x00FF00, 0x404040}},
        // The fourth byte is reserved when no mask names it opacity.
        {"BMP of colour masks only", MaskedBmp(124, 3, rgbOnly, 0x00FF0000, 0x7F00FF00), false,
         {0xFFFF0000, 0xFF00FF00}, {0xFF0000, 0x00FF00}},
        {"JPEG", zefx::test::Jpeg(2, 1, {0x000000, 0xFFFFFF}), false, {0xFF000000, 0xFFFFFFFF}, {0x000000, 0xFFFFFF}},
    };
    for (const Case &c : cases) {
        Read kept = Load(c.file, KRN_LOAD_KEEP_ALPHA);
        ASSERT_EQ(kept.result, EFX_SUCCESS) << c.name;
        EXPECT_EQ(kept.info.bHasAlpha != 0, c.hasAlpha) << c.name;
        if (std::string(c.name) == "JPEG") {
            for (size_t i = 0; i < kept.pixels.size(); i++) {
                EXPECT_EQ(kept.pixels[i] >> 24, 0xFFu) << c.name;
                EXPECT_NEAR(int(kept.pixels[i] & 0xFF), int(c.kept[i] & 0xFF), 2) << c.name;
            }
            continue;
        }
        EXPECT_EQ(kept.pixels, c.kept) << c.name;
        Read flat = Load(c.file, 0);
        ASSERT_EQ(flat.result, EFX_SUCCESS) << c.name;
        EXPECT_EQ(flat.pixels, c.overBlack) << c.name;
    }
    KernelBitmap b;
    Bytes png = Png(1, 1, 2, {1, 2, 3});
    EXPECT_EQ(Z_KrnLoadPictureFromMemory(png.data(), png.size(), 0, 0x4, &b, nullptr), EFX_ERR_PARAMETER)
        << "unknown flags";
    EXPECT_EQ(Z_KrnLoadPictureFromMemory(png.data(), png.size(), 0, 0, nullptr, nullptr), EFX_ERR_PARAMETER);
}

// A 64 x 64 JPEG of noise, so that its pixel data runs to many kilobytes.
Bytes NoisyJpeg() {
    std::vector<uint32_t> rgb(64 * 64);
    uint32_t seed = 7;
    for (uint32_t &v : rgb) v = (seed = seed * 1664525u + 1013904223u) >> 8;
    return zefx::test::Jpeg(64, 64, rgb);
}

TEST(ImageAlpha, JpegsLibjpegWouldPatchUpAreRefusedWithItsWords) {
    const Bytes good = NoisyJpeg();
    ASSERT_GT(good.size(), 4000u);
    Bytes early = good;  // an end marker in the middle of the pixel data
    early[early.size() / 2] = 0xFF;
    early[early.size() / 2 + 1] = 0xD9;
    struct Case {
        const char *name;
        Bytes file;
        int32_t result;
        const char *detail;  // part of libjpeg's message
    };
    const Case cases[] = {
        {"cut at 60%", Bytes(good.begin(), good.begin() + good.size() * 6 / 10), EFX_ERR_FILE_TRUNCATED, "Premature end"},
        {"cut before its end marker", Bytes(good.begin(), good.end() - 2), EFX_ERR_FILE_TRUNCATED, "Premature end"},
        {"ended early by a marker", early, EFX_ERR_FILE_CORRUPT, "Corrupt JPEG data"},
    };
    for (const Case &c : cases) {
        for (uint32_t flags : {0u, KRN_LOAD_KEEP_ALPHA}) {
            Read r = Load(c.file, flags);
            EXPECT_EQ(r.result, c.result) << c.name;
            EXPECT_TRUE(r.pixels.empty()) << c.name;
            EXPECT_NE(std::string(r.info.szDetail).find(c.detail), std::string::npos) << c.name << ": " << r.info.szDetail;
            EXPECT_EQ(r.info.uStoredWidth, 64u) << c.name;
        }
    }
    EXPECT_EQ(Load(good, 0).result, EFX_SUCCESS);
}

TEST(ImageAlpha, ARefusedPictureStillTellsItsSize) {
    struct Case {
        uint32_t w, h, maxPixels;
    };
    for (const Case &c : {Case{1, 100000, 0}, Case{9000, 9000, 0}, Case{40, 30, 1000}}) {
        Read r = Load(zefx::test::PngClaiming(c.w, c.h), KRN_LOAD_KEEP_ALPHA, c.maxPixels);
        EXPECT_EQ(r.result, EFX_ERR_IMAGE_TOO_LARGE) << c.w << "x" << c.h;
        EXPECT_EQ(r.info.uStoredWidth, c.w);
        EXPECT_EQ(r.info.uStoredHeight, c.h);
    }
}

}  // namespace
