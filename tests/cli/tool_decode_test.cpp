// The command's picture input: opacity kept in read pictures and given up only where they
// are drawn, WebP's EXIF orientation, cut and damaged files of every format refused with
// the name and the reason, the limits named, directories and standard input.
#if defined(ZEFX_TOOL_PATH)

#include "picture_fixtures.h"

#include "tools/cli/decode.h"
#include "tools/cli/error.h"
#include "tools/cli/load.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zefx::cli {
namespace {

using zefx::test::ReadAll;

using test::Bytes;

// A lossless WebP of 0xAARRGGBB pixels, with an EXIF chunk when exif is not empty.
Bytes Webp(int width, int height, const std::vector<uint32_t> &argb, const Bytes &exif = {}) {
    uint8_t *encoded = nullptr;
    // The encoder reads bytes in the order blue, green, red, alpha, which is how a 0xAARRGGBB word
    // lies in little-endian memory, so the pixels go in without a conversion. The stride is in
    // bytes, hence width * 4.
    size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const uint8_t *>(argb.data()), width, height, width * 4, &encoded);
    // The encoder allocates the buffer and the caller must give it back with WebPFree, so the
    // bytes are copied into a vector first.
    Bytes file(encoded, encoded + size);
    WebPFree(encoded);
    if (exif.empty()) return file;
    WebPMux *mux = WebPMuxNew();
    // These WebPData values only point into the two vectors. The last argument of 1 in the calls
    // below makes the mux keep copies of its own.
    WebPData image = {file.data(), file.size()}, chunk = {exif.data(), exif.size()}, assembled = {nullptr, 0};
    EXPECT_EQ(WebPMuxSetImage(mux, &image, 1), WEBP_MUX_OK);
    EXPECT_EQ(WebPMuxSetChunk(mux, "EXIF", &chunk, 1), WEBP_MUX_OK);
    EXPECT_EQ(WebPMuxAssemble(mux, &assembled), WEBP_MUX_OK);
    // The assembled file belongs to the caller and not to the mux, so it is copied here and then
    // released separately from the mux.
    Bytes out(assembled.bytes, assembled.bytes + assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return out;
}

// The 54 bytes before the rows of a 24-bit bottom-up BMP of width x height.
Bytes BmpHeader(uint32_t width, uint32_t height) {
    Bytes b = {'B', 'M'};
    // BMP rows are padded to a multiple of four bytes: a width of 1 needs 3 bytes and takes (3 +
    // 3) / 4 * 4 = 4, while a width of 48 needs 144 and takes 144.
    const uint32_t rows = ((width * 3 + 3) / 4 * 4) * height;
    // In order: the file size, a reserved zero, the offset of the rows, the size of the info
    // header, then width and height, all little-endian. A positive height is what makes the rows
    // run bottom-up.
    for (uint32_t v : {54 + rows, 0u, 54u, 40u, width, height})
        b.insert(b.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    // One colour plane and 24 bits a pixel, as two 16-bit numbers. The zeros that fill the header
    // up to 54 bytes include the compression field, where 0 means uncompressed rows.
    b.insert(b.end(), {1, 0, 24, 0});
    b.resize(54, 0);
    return b;
}

// Files are named through Path, so a test can store a picture with Write and later reach the same
// file by its bare name, from this process or from a command it runs.
class ToolDecode : public zefx::test::ScratchTest {
protected:
    std::string Write(const std::string &name, const Bytes &bytes) const {
        // The stream is a temporary that closes at the end of this statement, so the bytes have
        // been handed to the file before the path is returned to a reader.
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return Path(name);
    }
    // The message ReadPicture refuses the file with, "" when it reads it.
    std::string Refusal(const std::string &path, int64_t maxPixels = kMaxPicturePixels) const {
        // Only cli::Error counts as a refusal. An exception of another type passes through and
        // fails the test instead of looking like a message.
        try {
            ReadPicture(path, maxPixels);
        } catch (const Error &e) {
            return e.what();
        }
        return "";
    }
    // Runs the command with a shell's redirections in `arguments`; its exit status and stderr.
    std::pair<int, std::string> Zefx(const std::string &arguments) const {
        std::string err = Path("stderr.txt");
        // The redirection of stderr goes last, after any redirection in `arguments`. Each call
        // overwrites the same stderr.txt, so its text is read back before returning; -1 stands for
        // a shell that did not exit normally.
        int raw = std::system((std::string(ZEFX_TOOL_PATH) + " " + arguments + " 2> '" + err + "'").c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(err)};
    }

};

TEST_F(ToolDecode, ReadPicturesKeepTheirOpacityUntilTheyAreDrawn) {
    struct Case {
        const char *name;
        Bytes file;
        bool hasAlpha;
        std::vector<uint32_t> pixels;  // 0xAARRGGBB
    };
    // The colour under a transparent pixel must survive: grey 255 with alpha 0 stays 0x00FFFFFF.
    // In trns.png the samples are palette indices 1 and 0, so the first pixel is green with the
    // second tRNS value, 100 = 0x64, as its alpha.
    const Case cases[] = {
        {"rgba.png", test::Png(2, 1, 6, {255, 0, 0, 255, 0, 0, 255, 64}), true, {0xFFFF0000, 0x400000FF}},
        {"grey-alpha.png", test::Png(2, 1, 4, {255, 0, 128, 128}), true, {0x00FFFFFF, 0x80808080}},
        {"trns.png", test::Png(2, 1, 3, {1, 0}, {{"PLTE", {9, 9, 9, 0, 255, 0}}, {"tRNS", {255, 100}}}), true,
         {0x6400FF00, 0xFF090909}},
        {"opaque.png", test::Png(2, 1, 2, {1, 2, 3, 4, 5, 6}), false, {0xFF010203, 0xFF040506}},
        {"alpha.webp", Webp(2, 1, {0x80FF8000, 0xFF00FF00}), true, {0x80FF8000, 0xFF00FF00}},
        {"opaque.webp", Webp(2, 1, {0xFF102030, 0xFF405060}), false, {0xFF102030, 0xFF405060}},
    };
    // Each file goes through three routes: read directly, realized without a background, and
    // realized over black. The first two must agree to the bit, and the third must match the
    // formula below.
    for (const Case &c : cases) {
        Picture picture = ReadPicture(Write(c.name, c.file), kMaxPicturePixels);
        EXPECT_EQ(picture.hasAlpha, c.hasAlpha) << c.name;
        EXPECT_EQ(picture.pixels, c.pixels) << c.name;
        // For an output with alpha the picture is taken as it is.
        Picture kept = Realize(OpenPicture(Path(c.name), kMaxPicturePixels), 2, 1, std::nullopt);
        EXPECT_EQ(kept.hasAlpha, c.hasAlpha) << c.name;
        EXPECT_EQ(kept.pixels, c.pixels) << c.name;
        // Over a background, each pixel is laid over it (here black), rounded to the nearest level.
        Picture drawn = Realize(OpenPicture(Path(c.name), kMaxPicturePixels), 2, 1, 0x000000);
        EXPECT_FALSE(drawn.hasAlpha);
        for (size_t i = 0; i < c.pixels.size(); i++) {
            // For 0x80FF8000, a is 128: red gives (255 * 128 + 127) / 255 = 128 and green (128 *
            // 128 + 127) / 255 = 64, so the pixel wanted is 0xFF804000. Black adds nothing, so no
            // background term appears.
            uint32_t a = c.pixels[i] >> 24, want = 0xFF000000u;
            for (int shift : {0, 8, 16}) want |= ((((c.pixels[i] >> shift) & 0xFF) * a + 127) / 255) << shift;
            EXPECT_EQ(drawn.pixels[i], want) << c.name << " pixel " << i;
        }
        // LoadImageFile has no background argument, and its result must equal the picture drawn
        // over black.
        EXPECT_EQ(LoadImageFile(Path(c.name), kMaxPicturePixels).pixels, drawn.pixels) << c.name;
    }
}

TEST_F(ToolDecode, TransparentPicturesRenderAsThePictureLaidOverBlack) {
    // 4 x 2: the top row fades out, the bottom row is opaque.
    Bytes rgba;
    // The alphas of the top row are 255, 175, 95 and 15. The green value passes 255 at the last
    // pixel, where 280 wraps to 24 in the cast.
    for (int i = 0; i < 8; i++) rgba.insert(rgba.end(), {200, uint8_t(40 * i), 90, uint8_t(i < 4 ? 255 - 80 * i : 255)});
    std::string transparent = Write("fade.png", test::Png(4, 2, 6, rgba));
    Picture flat = LoadImageFile(transparent, kMaxPicturePixels);
    Bytes rgb;
    // The pixels have already been laid over black by LoadImageFile, so the top byte can be
    // dropped and the three colour bytes describe the whole picture.
    for (uint32_t v : flat.pixels) rgb.insert(rgb.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    std::string opaque = Write("flat.png", test::Png(4, 2, 2, rgb));
    for (const char *out : {"a.y4m", "b.y4m"}) {
        const std::string &in = std::string(out) == "a.y4m" ? transparent : opaque;
        ASSERT_EQ(Zefx("render '" + in + "' color:3366CC --effect 2000 --step 1 --size 8x4 -q -o '" + Path(out) + "'").first, 0);
    }
    // Both renders use the same options and differ only in the first picture, so equal bytes show
    // that the fade was flattened the same way inside the command.
    EXPECT_EQ(ReadAll(Path("a.y4m")), ReadAll(Path("b.y4m")));
}

TEST_F(ToolDecode, WebpExifOrientationTurnsThePictureBeforeItIsFitted) {
    // Stored 1 x 2 (red over blue), tagged "turn a quarter clockwise": upright 2 x 1, blue then red.
    Bytes exif = test::TiffPart(test::ExifWithOrientation(6));
    std::string path = Write("turned.webp", Webp(1, 2, {0xFFFF0000, 0xFF0000FF}, exif));
    Picture picture = ReadPicture(path, kMaxPicturePixels);
    // The size is asserted before the pixels: a picture left as stored would hold the same two
    // colours in a 1 x 2 shape.
    ASSERT_EQ(picture.width, 2);
    ASSERT_EQ(picture.height, 1);
    EXPECT_EQ(picture.pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFFFF0000}));

    // The animation takes the upright size of a tagged JPEG, 30 x 20 stored as 20 x 30.
    std::string jpeg = Write("phone.jpg", test::Jpeg(20, 30, std::vector<uint32_t>(600, 0x808080), test::ExifWithOrientation(6)));
    // No --size is given and the other input is a plain colour, so the output can take its size
    // only from the JPEG.
    ASSERT_EQ(Zefx("render color:000000 '" + jpeg + "' --effect 2000 -q -o '" + Path("out.png") + "'").first, 0);
    Picture out = LoadImageFile(Path("out.png"), kMaxPicturePixels);
    EXPECT_EQ(out.width, 30);
    EXPECT_EQ(out.height, 20);
}

TEST_F(ToolDecode, CutAndDamagedFilesAreRefusedWithTheNameAndTheReason) {
    // Noise hardly compresses, so most of each file is picture data, and a cut at 60% or a change
    // in the middle lands there and not in a header.
    std::vector<uint32_t> noise(48 * 48);
    uint32_t seed = 3;
    // The generator wraps modulo 2^32, which is well defined for unsigned numbers. The shift
    // leaves 24 random colour bits under an opaque alpha.
    for (uint32_t &v : noise) v = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    Bytes samples;
    for (uint32_t v : noise) samples.insert(samples.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    const Bytes jpeg = test::Jpeg(48, 48, noise), png = test::Png(48, 48, 2, samples), webp = Webp(48, 48, noise);
    Bytes bmp = BmpHeader(48, 48);  // rows of 144 bytes need no padding
    // The samples are in the order red, green, blue while a BMP stores blue first. The swap does
    // not matter here, since this file is only checked for being read or refused.
    bmp.insert(bmp.end(), samples.begin(), samples.end());
    // The length is rounded down: the BMP has 54 + 48 * 144 = 6966 bytes and keeps 4179, which is
    // the header, 28 whole rows and 93 bytes of the next.
    auto cut = [](const Bytes &b, double part) { return Bytes(b.begin(), b.begin() + static_cast<ptrdiff_t>(b.size() * part)); };
    Bytes noisyPng = png;
    // The length stays the same, so the reader must report damage and not an early end.
    noisyPng[noisyPng.size() / 2] ^= 0x5A;  // the pixel data's checksum fails
    struct Case {
        const char *name;
        Bytes file;
        const char *reason;
    };
    // The signature cases stop inside the bytes that identify a format: 5 of the 8 of a PNG, and
    // 10 of the 12 of a WebP, which ends within the word WEBP.
    const Case cases[] = {
        {"cut.jpg", cut(jpeg, 0.6), "corrupt JPEG: the file ends before its picture does (Premature end of JPEG file)"},
        {"cut.png", cut(png, 0.6), "corrupt PNG: the file ends before its picture does"},
        {"cut.webp", cut(webp, 0.6), "corrupt WebP: the file ends before its picture does"},
        {"cut.bmp", cut(bmp, 0.6), "corrupt BMP: the file ends before its picture does"},
        {"damaged.png", noisyPng, "corrupt PNG: the data is damaged"},
        {"empty.png", {}, "the file is empty"},
        {"signature.png", Bytes(png.begin(), png.begin() + 5), "the file ends within its signature"},
        {"signature.webp", Bytes(webp.begin(), webp.begin() + 10), "the file ends within its signature"},
    };
    for (const Case &c : cases) {
        std::string message = Refusal(Write(c.name, c.file));
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the path, a colon and a space.
        EXPECT_EQ(message.rfind(Path(c.name) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    // The uncut files must be read, which shows that the refusals above come from the cutting and
    // not from the way the pictures were built.
    for (const Bytes &good : {jpeg, png, webp, bmp}) EXPECT_EQ(Refusal(Write("good", good)), "");
}

TEST_F(ToolDecode, EachLimitIsNamedWhenItIsPassed) {
    struct Case {
        const char *name;
        Bytes file;
        int64_t maxPixels;
        const char *says;
    };
    // Each case passes one limit alone. 9000 x 9000 stays under 32768 a side but has 81000000
    // pixels, and 40 x 30 = 1200 exceeds only the limit given here. wide.bmp has no rows, so its
    // size must be judged before the rows are looked for.
    const Case cases[] = {
        {"tall.png", test::PngClaiming(1, 100000), kMaxPicturePixels,
         "the picture is 1x100000: its height is larger than the limit of 32768 pixels a side"},
        {"wide.bmp", BmpHeader(40000, 2), kMaxPicturePixels, "the picture is 40000x2: its width is larger than the limit of 32768 pixels a side"},
        {"big.png", test::PngClaiming(9000, 9000), kMaxPicturePixels,
         "the picture is 9000x9000 (81000000 pixels), larger than the limit of 67108864 pixels (2^26)"},
        {"small.png", test::PngClaiming(40, 30), 1000,
         "the picture is 40x30 (1200 pixels), larger than the limit of 1000 pixels (--max-pixels)"},
    };
    for (const Case &c : cases) {
        std::string message = Refusal(Write(c.name, c.file), c.maxPixels);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // A file past 1 GB is refused from its size, before it is read (the file is sparse).
    std::string huge = Path("huge.png");
    { std::ofstream(huge) << "\x89PNG"; }
    // The braces above close the stream first, so the signature is in the file before it is
    // stretched to 2^30 + 1 bytes, one more than the limit.
    ASSERT_EQ(truncate(huge.c_str(), (int64_t{1} << 30) + 1), 0);
    // The second Refusal runs only when the check fails, to show the message.
    EXPECT_NE(Refusal(huge).find("larger than the limit of 1 GB"), std::string::npos) << Refusal(huge);
}

TEST_F(ToolDecode, DirectoriesAndMissingFilesSayWhatTheyAre) {
    EXPECT_EQ(Refusal(dir_), dir_ + " is a directory, not a picture file");
    // The ending is the system's own text for ENOENT.
    EXPECT_EQ(Refusal(Path("missing.png")), "cannot read " + Path("missing.png") + ": No such file or directory");
}

TEST_F(ToolDecode, StandardInputGivesAPictureOfAnyFormat) {
    std::vector<uint32_t> pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
    Bytes samples;
    for (uint32_t v : pixels) samples.insert(samples.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    // JPEG loses detail, so the three formats are not compared with one another. Each file is
    // compared with itself, once opened by path and once fed through standard input.
    const std::pair<const char *, Bytes> files[] = {
        {"in.png", test::Png(3, 2, 2, samples)}, {"in.webp", Webp(3, 2, pixels)}, {"in.jpg", test::Jpeg(3, 2, pixels)}};
    for (const auto &[name, bytes] : files) {
        std::string path = Write(name, bytes);
        for (const char *order : {"from", "to"}) {
            // Puts the tested input first or second, with the plain colour in the other place, so
            // standard input is tried both as FROM and as TO.
            auto with = [&](const std::string &input) {
                return std::string(order) == "from" ? input + " color:3366CC" : "color:3366CC " + input;
            };
            std::string args = " --effect 2000 --step 1 -q -y -o ";  // -y: each case writes the same files
            ASSERT_EQ(Zefx("render " + with("'" + path + "'") + args + "'" + Path("file.y4m") + "'").first, 0) << name;
            auto [status, err] = Zefx("render " + with("-") + args + "'" + Path("stdin.y4m") + "' < '" + path + "'");
            ASSERT_EQ(status, 0) << name << ": " << err;
            EXPECT_EQ(ReadAll(Path("stdin.y4m")), ReadAll(Path("file.y4m"))) << name << " as " << order;
        }
    }
    // in.png is still in the scratch folder from the loop above. The command must refuse two
    // dashes, since one stream cannot be read as two pictures.
    auto [twice, twiceSays] = Zefx("render - - --effect 2000 -q -o '" + Path("x.png") + "' < '" + Path("in.png") + "'");
    EXPECT_EQ(twice, 1);
    EXPECT_NE(twiceSays.find("standard input can give only one of the pictures"), std::string::npos) << twiceSays;
    // /dev/null ends at once, so the message must name standard input where a file's path would
    // otherwise stand.
    auto [empty, emptySays] = Zefx("render - color:000000 --effect 2000 -q -o '" + Path("x.png") + "' < /dev/null");
    EXPECT_EQ(empty, 1);
    EXPECT_NE(emptySays.find("standard input: the file is empty"), std::string::npos) << emptySays;
    // Both refused commands named x.png as their output, so one check covers the two.
    EXPECT_FALSE(std::ifstream(Path("x.png")).good()) << "a refused input leaves no output";
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
