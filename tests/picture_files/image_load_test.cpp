// Picture files in and out of bitmap records: PNG, JPEG and BMP read into top-down records,
// PNG written and read back, and every bad file refused with its own result code, before
// any pixel memory is had for a size the header only claims.
#include <zefx/image.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

class ImageFiles : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        char tmpl[] = "/tmp/zefx-image-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string &name, const Bytes &bytes) {
        std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return path;
    }
    Bytes Read(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
};

// The record's pixels, row by row from the top.
std::vector<uint32_t> Pixels(const KernelBitmap &b) {
    std::vector<uint32_t> v;
    for (int32_t y = 0; y < b.nHeight; y++)
        for (int32_t x = 0; x < b.nWidth; x++) v.push_back(Z_KrnBitmapRow(&b, y)[x]);
    return v;
}

bool AllZero(const KernelBitmap &b) {
    const auto *p = reinterpret_cast<const unsigned char *>(&b);
    for (size_t i = 0; i < sizeof b; i++)
        if (p[i] != 0) return false;
    return true;
}

// ---- writers of test pictures ----

std::string WritePng(const std::string &path, int w, int h, const std::vector<uint32_t> &rgba, bool alpha) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    Bytes bytes;
    for (uint32_t v : rgba) {
        bytes.push_back(v >> 24);
        bytes.push_back(v >> 16);
        bytes.push_back(v >> 8);
        if (alpha) bytes.push_back(v);
    }
    EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr));
    return path;
}

// Solid 8 x 8 blocks at full quality and no colour subsampling survive JPEG within a
// step or two.
std::string WriteJpeg(const std::string &path, int w, int h, int components, J_COLOR_SPACE space,
                      const std::vector<uint8_t> &samples) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    FILE *f = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&info, f);
    info.image_width = w;
    info.image_height = h;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int i = 0; i < info.num_components; i++) info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&samples[info.next_scanline * w * components]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(f);
    return path;
}

void Le32(Bytes &b, uint32_t v) {
    for (int i = 0; i < 4; i++) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Le16(Bytes &b, uint32_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// A BMP file with the 40-byte info header: palette entries and masks as given, then the
// stored rows (already padded).
Bytes Bmp(int32_t w, int32_t h, uint16_t bits, uint32_t compression, const std::vector<uint32_t> &palette,
          const std::vector<uint32_t> &masks, const Bytes &rows) {
    Bytes b = {'B', 'M'};
    uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(masks.size() + palette.size());
    Le32(b, offset + static_cast<uint32_t>(rows.size()));
    Le32(b, 0);
    Le32(b, offset);
    Le32(b, 40);
    Le32(b, static_cast<uint32_t>(w));
    Le32(b, static_cast<uint32_t>(h));
    Le16(b, 1);
    Le16(b, bits);
    Le32(b, compression);
    Le32(b, static_cast<uint32_t>(rows.size()));
    Le32(b, 2835);
    Le32(b, 2835);
    Le32(b, static_cast<uint32_t>(palette.size()));
    Le32(b, 0);
    for (uint32_t m : masks) Le32(b, m);
    for (uint32_t p : palette) Le32(b, p);
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// A PNG chunk with its length and checksum.
void Chunk(Bytes &b, const char *type, const Bytes &data) {
    for (int i = 3; i >= 0; i--) b.push_back(static_cast<unsigned char>(data.size() >> (8 * i)));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    b.insert(b.end(), body.begin(), body.end());
    uLong crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
    for (int i = 3; i >= 0; i--) b.push_back(static_cast<unsigned char>(crc >> (8 * i)));
}

// A PNG whose header claims w x h and whose pixel data is one empty chunk.
Bytes PngClaiming(uint32_t w, uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    for (uint32_t v : {w, h})
        for (int i = 3; i >= 0; i--) ihdr.push_back(static_cast<unsigned char>(v >> (8 * i)));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    Chunk(b, "IHDR", ihdr);
    Chunk(b, "IDAT", {});
    Chunk(b, "IEND", {});
    return b;
}

// ---- reading ----

TEST_F(ImageFiles, ReadsPngPicturesLayingTransparencyOverBlack) {
    struct Case {
        const char *name;
        bool alpha;
        std::vector<uint32_t> rgba;     // 0xRRGGBBAA
        std::vector<uint32_t> expected; // 0x00RRGGBB
    };
    const Case cases[] = {
        {"opaque RGB", false, {0xFF000000, 0x00FF0000, 0x0000FF00, 0x12345600}, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}},
        // Half-transparent white is mid grey; fully transparent is black.
        {"with alpha", true, {0xFFFFFF80, 0xFF0000FF, 0x00FF0000, 0x204060FF}, {0x808080, 0xFF0000, 0x000000, 0x204060}},
    };
    for (const auto &c : cases) {
        std::string path = WritePng((dir / "p.png").string(), 2, 2, c.rgba, c.alpha);
        KernelBitmap b;
        ASSERT_EQ(Z_KrnLoadBitmap(path.c_str(), &b), EFX_SUCCESS) << c.name;
        EXPECT_EQ(b.nWidth, 2);
        EXPECT_EQ(b.nHeight, 2);
        EXPECT_EQ(b.uFlags & KRN_BITMAP_ALLOCATED, KRN_BITMAP_ALLOCATED);
        EXPECT_EQ(b.uBottomUp, KRN_ORDER_TOP_DOWN);
        EXPECT_EQ(Pixels(b), c.expected) << c.name;
        Z_KrnFreeBitmap(&b);
    }
}

TEST_F(ImageFiles, ReadsJpegPicturesInGreyColourAndCmyk) {
    // 16 x 8: two solid blocks, left and right.
    auto blocks = [](std::vector<uint8_t> left, std::vector<uint8_t> right) {
        std::vector<uint8_t> s;
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 16; x++) s.insert(s.end(), x < 8 ? left.begin() : right.begin(), x < 8 ? left.end() : right.end());
        return s;
    };
    struct Case {
        const char *name;
        int components;
        J_COLOR_SPACE space;
        std::vector<uint8_t> left, right;
        uint32_t wantLeft, wantRight;
    };
    const Case cases[] = {
        {"colour", 3, JCS_RGB, {200, 30, 60}, {10, 220, 120}, 0xC81E3C, 0x0ADC78},
        {"grey", 1, JCS_GRAYSCALE, {40}, {230}, 0x282828, 0xE6E6E6},
        // Stored as Adobe writes it, each value how much of the channel remains: full cyan
        // "ink" over full key is pure red.
        {"CMYK", 4, JCS_CMYK, {255, 0, 0, 255}, {255, 255, 255, 128}, 0xFF0000, 0x808080},
    };
    for (const auto &c : cases) {
        std::string path = WriteJpeg((dir / "p.jpg").string(), 16, 8, c.components, c.space, blocks(c.left, c.right));
        KernelBitmap b;
        ASSERT_EQ(Z_KrnLoadBitmap(path.c_str(), &b), EFX_SUCCESS) << c.name;
        ASSERT_EQ(b.nWidth, 16);
        ASSERT_EQ(b.nHeight, 8);
        auto near = [](uint32_t a, uint32_t e) {
            for (int shift : {0, 8, 16})
                if (std::abs(int((a >> shift) & 0xFF) - int((e >> shift) & 0xFF)) > 3) return false;
            return (a >> 24) == 0;
        };
        for (int y = 0; y < 8; y++) {
            EXPECT_TRUE(near(Z_KrnBitmapRow(&b, y)[3], c.wantLeft)) << c.name << std::hex << " " << Z_KrnBitmapRow(&b, y)[3];
            EXPECT_TRUE(near(Z_KrnBitmapRow(&b, y)[12], c.wantRight)) << c.name << std::hex << " " << Z_KrnBitmapRow(&b, y)[12];
        }
        Z_KrnFreeBitmap(&b);
    }
}

TEST_F(ImageFiles, ReadsBmpPicturesOfEveryUncompressedDepth) {
    const std::vector<uint32_t> none;
    struct Case {
        const char *name;
        Bytes file;
        std::vector<uint32_t> expected;  // 2 x 2, top row first
    };
    const Case cases[] = {
        // Rows bottom-up: the first stored row is the bottom one. 24-bit rows pad to 8 bytes.
        {"24-bit bottom-up", Bmp(2, 2, 24, 0, none, none, {3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0}),
         {0x070809, 0x0A0B0C, 0x010203, 0x040506}},
        {"32-bit top-down", Bmp(2, -2, 32, 0, none, none, {1, 2, 3, 0xFF, 4, 5, 6, 0xFF, 7, 8, 9, 0, 10, 11, 12, 0}),
         {0x030201, 0x060504, 0x090807, 0x0C0B0A}},
        {"8-bit palette", Bmp(2, 2, 8, 0, {0x112233, 0x445566, 0x778899}, none, {2, 1, 0, 0, 0, 2, 0, 0}),
         {0x112233, 0x778899, 0x778899, 0x445566}},
        // Index 3 lies past the two colours the file gives: black.
        {"4-bit palette", Bmp(2, 2, 4, 0, {0xFF0000, 0x00FF00}, none, {0x13, 0, 0, 0, 0x01, 0, 0, 0}),
         {0xFF0000, 0x00FF00, 0x00FF00, 0x000000}},
        {"1-bit palette", Bmp(2, 2, 1, 0, {0x000000, 0xFFFFFF}, none, {0x40, 0, 0, 0, 0x80, 0, 0, 0}),
         {0xFFFFFF, 0x000000, 0x000000, 0xFFFFFF}},
        // Five bits a channel, widened: 31 -> 255, 16 -> 132.
        {"16-bit 555", Bmp(2, 2, 16, 0, none, none, {0x00, 0x7C, 0x10, 0x42, 0xE0, 0x03, 0x1F, 0x00}),
         {0x00FF00, 0x0000FF, 0xFF0000, 0x848484}},
        {"16-bit 565 bit fields", Bmp(2, 2, 16, 3, none, {0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0, 0xFF, 0xFF}),
         {0x0000FF, 0xFFFFFF, 0xFF0000, 0x00FF00}},
        {"32-bit bit fields", Bmp(2, 2, 32, 3, none, {0x0000FF00, 0x00FF0000, 0xFF000000},
                                 {0, 0x11, 0x22, 0x33, 0, 0x44, 0x55, 0x66, 0, 0x77, 0x88, 0x99, 0, 0xAA, 0xBB, 0xCC}),
         {0x778899, 0xAABBCC, 0x112233, 0x445566}},
    };
    for (const auto &c : cases) {
        std::string path = Write("p.bmp", c.file);
        KernelBitmap b;
        ASSERT_EQ(Z_KrnLoadBitmap(path.c_str(), &b), EFX_SUCCESS) << c.name;
        EXPECT_EQ(Pixels(b), c.expected) << c.name;
        Z_KrnFreeBitmap(&b);
    }
}

TEST_F(ImageFiles, RefusesBadFilesEachWithItsCode) {
    Bytes png = Read(WritePng((dir / "good.png").string(), 8, 8, std::vector<uint32_t>(64, 0x336699FF), false));
    std::vector<uint8_t> samples(16 * 16 * 3, 90);
    Bytes jpeg = Read(WriteJpeg((dir / "good.jpg").string(), 16, 16, 3, JCS_RGB, samples));
    Bytes bmp = Bmp(4, 4, 24, 0, {}, {}, Bytes(48, 7));
    Bytes damagedPng = png;
    damagedPng[png.size() - 20] ^= 0xFF;  // inside the pixel data: its checksum fails
    Bytes damagedJpeg(jpeg.begin(), jpeg.begin() + 3);
    damagedJpeg.insert(damagedJpeg.end(), 200, 0x55);  // a marker no JPEG has
    Bytes zeroWide = Bmp(0, 4, 24, 0, {}, {}, Bytes(16, 0));
    Bytes rle = Bmp(4, 4, 8, 1, {0}, {}, Bytes(16, 0));
    Bytes oddDepth = Bmp(4, 4, 7, 0, {}, {}, Bytes(16, 0));
    struct Case {
        const char *name;
        Bytes file;
        int32_t result;
    };
    const Case cases[] = {
        {"empty", {}, EFX_ERR_FILE_FORMAT},
        {"text", {'h', 'e', 'l', 'l', 'o', '\n', 'x', 'y', 'z'}, EFX_ERR_FILE_FORMAT},
        {"half a signature", {0x89, 'P', 'N'}, EFX_ERR_FILE_TRUNCATED},
        {"PNG cut in half", Bytes(png.begin(), png.begin() + png.size() / 2), EFX_ERR_FILE_TRUNCATED},
        {"PNG with damaged data", damagedPng, EFX_ERR_FILE_CORRUPT},
        {"PNG claiming 100000 x 100000", PngClaiming(100000, 100000), EFX_ERR_IMAGE_TOO_LARGE},
        {"PNG claiming 40000 x 1", PngClaiming(40000, 1), EFX_ERR_IMAGE_TOO_LARGE},
        {"JPEG cut in half", Bytes(jpeg.begin(), jpeg.begin() + jpeg.size() / 2), EFX_ERR_FILE_TRUNCATED},
        {"JPEG of noise", damagedJpeg, EFX_ERR_FILE_CORRUPT},
        {"BMP cut in its pixels", Bytes(bmp.begin(), bmp.end() - 10), EFX_ERR_FILE_TRUNCATED},
        {"BMP cut in its header", Bytes(bmp.begin(), bmp.begin() + 30), EFX_ERR_FILE_TRUNCATED},
        {"BMP claiming 100000 x 100000", Bmp(100000, 100000, 24, 0, {}, {}, Bytes(16, 0)), EFX_ERR_IMAGE_TOO_LARGE},
        {"BMP claiming 2^31 rows top-down", Bmp(4, INT32_MIN, 24, 0, {}, {}, Bytes(16, 0)), EFX_ERR_IMAGE_TOO_LARGE},
        {"BMP of no width", zeroWide, EFX_ERR_FILE_CORRUPT},
        {"BMP of 7 bits a pixel", oddDepth, EFX_ERR_FILE_CORRUPT},
        {"run-length BMP", rle, EFX_ERR_FILE_UNSUPPORTED},
    };
    for (const auto &c : cases) {
        std::string path = Write("bad", c.file);
        KernelBitmap b;
        std::memset(&b, 0xA5, sizeof b);  // whatever the record held is not read
        EXPECT_EQ(Z_KrnLoadBitmap(path.c_str(), &b), c.result) << c.name;
        EXPECT_TRUE(AllZero(b)) << c.name;
        Z_KrnFreeBitmap(&b);
    }
    KernelBitmap b;
    EXPECT_EQ(Z_KrnLoadBitmap((dir / "missing.png").c_str(), &b), EFX_ERR_FILE_OPEN);
    EXPECT_TRUE(AllZero(b));
    EXPECT_EQ(Z_KrnLoadBitmap(dir.c_str(), &b), EFX_ERR_FILE_OPEN);  // a folder
    EXPECT_EQ(Z_KrnLoadBitmap(nullptr, &b), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnLoadBitmap((dir / "good.png").c_str(), nullptr), EFX_ERR_PARAMETER);
}

TEST_F(ImageFiles, ReadsFromMemoryAsFromAFileWithinTheCallersLimit) {
    std::vector<uint32_t> rgba;
    for (uint32_t i = 0; i < 64; i++) rgba.push_back(i * 0x03050700u | 0xFF);
    Bytes png = Read(WritePng((dir / "m.png").string(), 8, 8, rgba, false));
    Bytes bmp = Bmp(2, 2, 24, 0, {}, {}, {3, 2, 1, 6, 5, 4, 0, 0, 9, 8, 7, 12, 11, 10, 0, 0});
    std::vector<uint8_t> samples(16 * 8, 77);
    Bytes jpeg = Read(WriteJpeg((dir / "m.jpg").string(), 16, 8, 1, JCS_GRAYSCALE, samples));
    Write("m.bmp", bmp);
    struct Case {
        const char *name;
        Bytes file;
        uint32_t maxPixels;
        int32_t result;
    };
    const Case cases[] = {
        {"m.png", png, 0, EFX_SUCCESS},         {"m.png", png, 64, EFX_SUCCESS},
        {"m.png", png, 63, EFX_ERR_IMAGE_TOO_LARGE}, {"m.bmp", bmp, 4, EFX_SUCCESS},
        {"m.bmp", bmp, 3, EFX_ERR_IMAGE_TOO_LARGE},  {"m.jpg", jpeg, 0xFFFFFFFFu, EFX_SUCCESS},
        {"m.jpg", jpeg, 127, EFX_ERR_IMAGE_TOO_LARGE},
    };
    for (const auto &c : cases) {
        KernelBitmap fromMemory, fromFile;
        EXPECT_EQ(Z_KrnLoadBitmapFromMemory(c.file.data(), c.file.size(), c.maxPixels, &fromMemory), c.result)
            << c.name << " " << c.maxPixels;
        if (c.result == EFX_SUCCESS) {
            ASSERT_EQ(Z_KrnLoadBitmap((dir / c.name).c_str(), &fromFile), EFX_SUCCESS);
            EXPECT_EQ(Pixels(fromMemory), Pixels(fromFile)) << c.name;
            Z_KrnFreeBitmap(&fromFile);
        } else {
            EXPECT_TRUE(AllZero(fromMemory)) << c.name;
        }
        Z_KrnFreeBitmap(&fromMemory);
    }
    KernelBitmap b;
    EXPECT_EQ(Z_KrnLoadBitmapFromMemory(png.data(), 0, 0, &b), EFX_ERR_FILE_FORMAT);
    EXPECT_EQ(Z_KrnLoadBitmapFromMemory(nullptr, 10, 0, &b), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnLoadBitmapFromMemory(png.data(), png.size() / 2, 0, &b), EFX_ERR_FILE_TRUNCATED);
    EXPECT_EQ(Z_KrnLoadBitmapFromMemory(png.data(), png.size(), 0, nullptr), EFX_ERR_PARAMETER);
}

TEST_F(ImageFiles, DamagedFilesNeverReadOutsideTheirBytes) {
    // Every good file cut at many lengths and with bytes changed here and there: whatever
    // the reader answers, it stays inside the data (the sanitizers watch) and a refusal
    // leaves the record empty.
    std::vector<uint32_t> rgba(12 * 9);
    for (size_t i = 0; i < rgba.size(); i++) rgba[i] = static_cast<uint32_t>(i * 0x01030507u) | 0x80;
    std::vector<uint8_t> samples(24 * 16 * 3);
    for (size_t i = 0; i < samples.size(); i++) samples[i] = static_cast<uint8_t>(i * 7);
    Bytes rows(4 * 3);
    for (size_t i = 0; i < rows.size(); i++) rows[i] = static_cast<unsigned char>(i * 13);
    const Bytes files[] = {
        Read(WritePng((dir / "f.png").string(), 12, 9, rgba, true)),
        Read(WriteJpeg((dir / "f.jpg").string(), 24, 16, 3, JCS_RGB, samples)),
        Bmp(3, 3, 8, 0, {0x102030, 0x405060, 0x708090}, {}, rows),
        Bmp(3, -3, 16, 3, {}, {0xF800, 0x07E0, 0x001F}, Bytes(8 * 3, 0xA5)),
    };
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    int refused = 0, read = 0;
    for (const Bytes &good : files) {
        for (int trial = 0; trial < 150; trial++) {
            Bytes bad(good.begin(), good.begin() + (trial % 3 == 0 ? next() % good.size() : good.size()));
            for (int k = 0; k < 1 + trial % 4 && !bad.empty(); k++) bad[next() % bad.size()] = static_cast<unsigned char>(next());
            KernelBitmap b;
            int32_t r = Z_KrnLoadBitmapFromMemory(bad.data(), bad.size(), 0, &b);
            if (r == EFX_SUCCESS) {
                read++;
                EXPECT_TRUE(b.nWidth > 0 && b.nHeight > 0 && b.nWidth <= KRN_IMAGE_MAX_SIDE);
            } else {
                refused++;
                EXPECT_TRUE(AllZero(b));
            }
            Z_KrnFreeBitmap(&b);
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

// ---- writing ----

TEST_F(ImageFiles, SavedPngReadsBackPixelForPixel) {
    for (int32_t flags : {KRN_ALLOC_MEMORY, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP}) {
        KernelBitmap b;
        ASSERT_EQ(Z_KrnAllocateBitmap(&b, 37, 5, flags), EFX_SUCCESS);
        for (int32_t y = 0; y < 5; y++)
            for (int32_t x = 0; x < 37; x++) Z_KrnBitmapRow(&b, y)[x] = (x * 7u << 16) | (y * 50u << 8) | (x ^ y);
        std::string path = (dir / "out.png").string();
        ASSERT_EQ(Z_KrnSaveBitmapPng(path.c_str(), &b), EFX_SUCCESS);
        KernelBitmap back;
        ASSERT_EQ(Z_KrnLoadBitmap(path.c_str(), &back), EFX_SUCCESS);
        EXPECT_EQ(Pixels(back), Pixels(b)) << flags;
        Z_KrnFreeBitmap(&back);
        Z_KrnFreeBitmap(&b);
    }
}

TEST_F(ImageFiles, AFailedSaveLeavesNothingBehind) {
    KernelBitmap b;
    ASSERT_EQ(Z_KrnAllocateBitmap(&b, 3, 3, KRN_ALLOC_MEMORY), EFX_SUCCESS);
    KernelBitmap empty;
    std::memset(&empty, 0, sizeof empty);
    EXPECT_EQ(Z_KrnSaveBitmapPng((dir / "x.png").c_str(), &empty), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnSaveBitmapPng((dir / "x.png").c_str(), nullptr), EFX_ERR_PARAMETER);
    EXPECT_EQ(Z_KrnSaveBitmapPng(nullptr, &b), EFX_ERR_PARAMETER);
    KernelBitmap wide;
    ASSERT_EQ(Z_KrnAllocateBitmap(&wide, 1000001, 1, KRN_ALLOC_MEMORY), EFX_SUCCESS);
    EXPECT_EQ(Z_KrnSaveBitmapPng((dir / "x.png").c_str(), &wide), EFX_ERR_IMAGE_TOO_LARGE);
    Z_KrnFreeBitmap(&wide);
    EXPECT_EQ(Z_KrnSaveBitmapPng((dir / "no" / "such" / "x.png").c_str(), &b), EFX_ERR_FILE_WRITE);
    // A folder in the way: the new file cannot replace it, and the temporary file goes.
    fs::create_directory(dir / "taken");
    EXPECT_EQ(Z_KrnSaveBitmapPng((dir / "taken").c_str(), &b), EFX_ERR_FILE_WRITE);
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    int entries = 0;
    for (auto &e : fs::directory_iterator(dir)) entries += e.path().filename() != "taken";
    EXPECT_EQ(entries, 0);
    Z_KrnFreeBitmap(&b);
}

}  // namespace
