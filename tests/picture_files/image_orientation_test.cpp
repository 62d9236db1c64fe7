// Pictures turned upright by the EXIF orientation of a JPEG's APP1 block or a PNG's eXIf
// chunk: every one of the eight, checked pixel by pixel, and the turning on its own.
#include "picture_fixtures.h"

#include <zefx/gdi.h>
#include <zefx/image.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using zefx::test::Bytes;

// The upright picture, 3 x 2: A B C over D E F, colours at least a full step apart in
// some channel, so that JPEG's small errors cannot make one look like another.
const std::map<char, uint32_t> kColours = {{'A', 0xFF0000}, {'B', 0x00FF00}, {'C', 0x0000FF},
                                           {'D', 0xFFFFFF}, {'E', 0x000000}, {'F', 0xFFFF00}};
// Row by row, three letters to a row. It serves both as input for Colours() and as the text that
// Letters() must give back.
const char kUpright[] = "ABCDEF";

// How a camera stores the upright picture for each orientation, row by row.
struct Stored {
    int orientation;
    // The size before turning. Orientations 5 to 8 involve a quarter turn, so they are stored 2 x
    // 3 and come out 3 x 2.
    int width, height;
    const char *pixels;
};
// For orientation 6 the stored rows are CF, BE, AD. The upright top row is the left column read
// from the bottom up, A B C, and the second row is the right column read the same way, D E F.
const Stored kStored[] = {
    {1, 3, 2, "ABCDEF"}, {2, 3, 2, "CBAFED"}, {3, 3, 2, "FEDCBA"}, {4, 3, 2, "DEFABC"},
    {5, 2, 3, "ADBECF"}, {6, 2, 3, "CFBEAD"}, {7, 2, 3, "FCEBDA"}, {8, 2, 3, "DAEBFC"},
};

// Gives 0xRRGGBB values, the layout Letters() takes apart again. A letter missing from kColours
// makes at() throw, so a typo in a table fails the test instead of yielding some colour.
std::vector<uint32_t> Colours(const char *letters) {
    std::vector<uint32_t> v;
    for (const char *p = letters; *p != '\0'; p++) v.push_back(kColours.at(*p));
    return v;
}

Bytes RgbSamples(const std::vector<uint32_t> &rgb) {
    Bytes s;
    // Red goes first, and each cast keeps only the low eight bits: 0xFFFF00 becomes FF FF 00.
    for (uint32_t v : rgb) s.insert(s.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    return s;
}

// Each pixel as the letter of the colour it is nearest to, '?' when none is near.
std::string Letters(const KernelBitmap &b) {
    std::string out;
    for (int32_t y = 0; y < b.nHeight; y++) {
        for (int32_t x = 0; x < b.nWidth; x++) {
            uint32_t v = Z_KrnBitmapRow(&b, y)[x];
            char found = '?';
            for (const auto &[letter, colour] : kColours) {
                bool near = true;
                for (int shift : {0, 8, 16})
                    near = near && std::abs(int((v >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) <= 40;
                // No break is needed: two table colours differ by 255 in at least one channel, so
                // a pixel cannot be within 40 of both. Bits 24 to 31 are not compared.
                if (near) found = letter;
            }
            out += found;
        }
    }
    return out;
}

// What is left of a load once its bitmap is freed. After a failed load the size stays 0 and the
// letters stay empty.
struct Loaded {
    int32_t result;
    int32_t width = 0, height = 0;
    std::string letters;
    KernelPictureInfo info{};
};

Loaded Load(const Bytes &file, uint32_t flags = 0) {
    KernelBitmap b;
    Loaded l;
    l.result = Z_KrnLoadPictureFromMemory(file.data(), file.size(), 0, flags, &b, &l.info);
    if (l.result == EFX_SUCCESS) {
        l.width = b.nWidth;
        l.height = b.nHeight;
        l.letters = Letters(b);
    }
    // Comes after Letters(), which reads the pixels; l keeps only the text and the size.
    Z_KrnFreeBitmap(&b);
    return l;
}

TEST(ImageOrientation, JpegOfEveryOrientationReadsUpright) {
    for (const Stored &s : kStored) {
        for (bool bigEndian : {false, true}) {
            Bytes exif = zefx::test::ExifWithOrientation(s.orientation, bigEndian);
            Bytes jpeg = zefx::test::Jpeg(s.width, s.height, Colours(s.pixels), exif);
            Loaded upright = Load(jpeg);
            ASSERT_EQ(upright.result, EFX_SUCCESS) << s.orientation;
            EXPECT_EQ(upright.width, 3) << s.orientation;
            EXPECT_EQ(upright.height, 2) << s.orientation;
            // Compared as letters, because JPEG does not keep the exact colour values.
            EXPECT_EQ(upright.letters, kUpright) << "orientation " << s.orientation << (bigEndian ? " Motorola" : " Intel");
            // The info describes the file and not the turned picture: for orientation 6 the width
            // is 3 while uStoredWidth is 2.
            EXPECT_EQ(upright.info.nOrientation, s.orientation);
            EXPECT_EQ(upright.info.uStoredWidth, uint32_t(s.width));
            Loaded asStored = Load(jpeg, KRN_LOAD_AS_STORED);
            EXPECT_EQ(asStored.letters, s.pixels) << s.orientation;
        }
    }
}

TEST(ImageOrientation, PngEXifChunkTurnsThePictureLosslessly) {
    for (const Stored &s : kStored) {
        // The chunk may come before or after the pixel data.
        for (bool afterPixels : {false, true}) {
            Bytes exif = zefx::test::TiffPart(zefx::test::ExifWithOrientation(s.orientation));
            std::vector<zefx::test::PngChunk> chunk = {{"eXIf", exif}}, none;
            // The chunk goes into exactly one of the two lists and the empty one fills the other
            // place, so the files differ only in where the chunk stands.
            Bytes png = zefx::test::Png(s.width, s.height, 2, RgbSamples(Colours(s.pixels)), afterPixels ? none : chunk,
                                        afterPixels ? chunk : none);
            KernelBitmap b;
            ASSERT_EQ(Z_KrnLoadBitmapFromMemory(png.data(), png.size(), 0, &b), EFX_SUCCESS) << s.orientation;
            EXPECT_EQ(b.nWidth, 3);
            std::vector<uint32_t> pixels;
            for (int32_t y = 0; y < b.nHeight; y++)
                for (int32_t x = 0; x < b.nWidth; x++) pixels.push_back(Z_KrnBitmapRow(&b, y)[x]);
            // Whole 32-bit values are compared, so the top byte must be 0 too. With a width of 3,
            // six matching pixels also fix the height at 2.
            EXPECT_EQ(pixels, Colours(kUpright)) << "orientation " << s.orientation << (afterPixels ? " after" : " before");
            Z_KrnFreeBitmap(&b);
        }
    }
}

TEST(ImageOrientation, ExifWithoutAUsableOrientationLeavesThePictureAsStored) {
    // Orientation 6 differs from the fallback 1, so a reader that always gave up would fail the
    // first two cases.
    Bytes good = zefx::test::ExifWithOrientation(6);
    Bytes outOfRange = zefx::test::ExifWithOrientation(9);
    // Keeps the six-byte Exif header and six of the eight bytes of the TIFF header, so the cut
    // falls inside the offset of the first directory.
    Bytes cut(good.begin(), good.begin() + 12);
    Bytes noise(64, 0x5A);
    struct Case {
        const char *name;
        Bytes exif;
        int32_t orientation;
    };
    const Case cases[] = {
        {"with its header", good, 6},
        {"TIFF part alone", zefx::test::TiffPart(good), 6},
        {"orientation 9", outOfRange, 1},
        {"cut short", cut, 1},
        {"noise", noise, 1},
        {"empty", {}, 1},
    };
    for (const Case &c : cases) EXPECT_EQ(Z_KrnExifOrientation(c.exif.data(), c.exif.size()), c.orientation) << c.name;
    // The length claims 100 bytes, so the null pointer itself has to be noticed before anything is
    // read.
    EXPECT_EQ(Z_KrnExifOrientation(nullptr, 100), 1);

    // A JPEG whose EXIF block is damaged is still read, as stored.
    Bytes jpeg = zefx::test::Jpeg(3, 2, Colours(kUpright), Bytes{'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0xFF, 0xFF, 0xFF, 0xFF});
    // The block's byte order mark and 42 are valid, but its directory offset is 0xFFFFFFFF, far
    // beyond its 14 bytes.
    Loaded l = Load(jpeg);
    ASSERT_EQ(l.result, EFX_SUCCESS);
    EXPECT_EQ(l.letters, kUpright);
}

// The tiled turning against the orientations' definitions, pixel by pixel, on a picture
// whose sides are not a whole number of tiles.
TEST(ImageOrientation, LargePicturesTurnPixelForPixelAsDefined) {
    const int32_t w = 150, h = 70;
    // Each position gets its own value, as y stays below 4096: (3, 5) gives 0x3005. One misplaced
    // pixel is therefore enough to show.
    auto storedValue = [](int32_t x, int32_t y) { return uint32_t(x) << 12 | uint32_t(y); };
    for (int32_t flags : {KRN_ALLOC_MEMORY, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP}) {
        for (int orientation = 1; orientation <= 8; orientation++) {
            KernelBitmap b;
            ASSERT_EQ(Z_KrnAllocateBitmap(&b, w, h, flags), EFX_SUCCESS);
            for (int32_t y = 0; y < h; y++)
                for (int32_t x = 0; x < w; x++) Z_KrnBitmapRow(&b, y)[x] = storedValue(x, y);
            ASSERT_EQ(Z_KrnOrientBitmap(&b, orientation), EFX_SUCCESS);
            const bool quarter = orientation >= 5;
            ASSERT_EQ(b.nWidth, quarter ? h : w);
            ASSERT_EQ(b.nHeight, quarter ? w : h);
            // Counted, so that a wrong turn gives one message instead of up to 10500.
            int wrong = 0;
            for (int32_t y = 0; y < b.nHeight; y++) {
                for (int32_t x = 0; x < b.nWidth; x++) {
                    // Stored row 0 is the upright picture's top, bottom, left or right side
                    // as the EXIF orientations define it.
                    int32_t sx = x, sy = y;
                    // (x, y) is a place in the upright picture and (sx, sy) the stored pixel that
                    // belongs there. Orientation 1 needs no case, since the two are equal.
                    switch (orientation) {
                    case 2: sx = w - 1 - x; break;
                    case 3: sx = w - 1 - x, sy = h - 1 - y; break;
                    case 4: sy = h - 1 - y; break;
                    case 5: sx = y, sy = x; break;
                    // With h = 70, upright (0, 0) comes from stored (0, 69), the bottom left
                    // corner, and upright (69, 149) from stored (149, 0).
                    case 6: sx = y, sy = h - 1 - x; break;
                    case 7: sx = w - 1 - y, sy = h - 1 - x; break;
                    case 8: sx = w - 1 - y, sy = x; break;
                    }
                    wrong += Z_KrnBitmapRow(&b, y)[x] != storedValue(sx, sy);
                }
            }
            EXPECT_EQ(wrong, 0) << "orientation " << orientation << " flags " << flags;
            Z_KrnFreeBitmap(&b);
        }
    }
}

TEST(ImageOrientation, TurningKeepsStorageOrderAndRefusesWhatItCannotTurn) {
    for (int32_t flags : {KRN_ALLOC_MEMORY, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP}) {
        const std::vector<uint32_t> stored = Colours("CFBEAD");  // orientation 6, 2 x 3
        KernelBitmap b;
        ASSERT_EQ(Z_KrnAllocateBitmap(&b, 2, 3, flags), EFX_SUCCESS);
        for (int32_t y = 0; y < 3; y++)
            for (int32_t x = 0; x < 2; x++) Z_KrnBitmapRow(&b, y)[x] = stored[y * 2 + x];
        ASSERT_EQ(Z_KrnOrientBitmap(&b, 6), EFX_SUCCESS);
        EXPECT_EQ(b.nWidth, 3);
        EXPECT_EQ(b.nHeight, 2);
        // The turned bitmap must keep the row order it was allocated with, although its width and
        // height have changed.
        EXPECT_EQ(b.uBottomUp, (flags & KRN_ALLOC_BOTTOM_UP) ? KRN_ORDER_BOTTOM_UP : KRN_ORDER_TOP_DOWN);
        EXPECT_EQ(Letters(b), kUpright) << flags;

        EXPECT_EQ(Z_KrnOrientBitmap(&b, 0), EFX_ERR_PARAMETER);
        EXPECT_EQ(Z_KrnOrientBitmap(&b, 9), EFX_ERR_PARAMETER);
        HRGN mask = CreateRectRgn(0, 0, 1, 1);
        ASSERT_EQ(Z_KrnSetBitmapMask(&b, mask), EFX_SUCCESS);
        DeleteObject(mask);
        // The same orientation succeeded on this bitmap above, so only the mask can be the reason
        // for the refusal.
        EXPECT_EQ(Z_KrnOrientBitmap(&b, 6), EFX_ERR_PARAMETER) << "a mask would no longer fit the picture";
        EXPECT_EQ(Letters(b), kUpright) << "a refused turn changes nothing";
        Z_KrnFreeBitmap(&b);
    }
    KernelBitmap empty{};
    // Orientation 2 is valid, so the refusal has to come from the bitmap, which is all zeros here
    // and null in the next call.
    EXPECT_EQ(Z_KrnOrientBitmap(&empty, 2), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnOrientBitmap(nullptr, 2), EFX_ERR_PARAMETER);
}

}  // namespace
