// Transparency through the command: pictures with alpha render into WebP, GIF, PNG frames
// and a PNG that decode back to the transition's own frames (GIF: alpha below 128
// transparent), raw video lays them over black, fitting keeps alpha in step with the
// colours, and the GIF writer clears pixels that turn transparent.
#if defined(ZEFX_TOOL_PATH)

#include "gif_frames.h"
#include "picture_fixtures.h"
#include "webp_frames.h"

#include "tools/cli/decode.h"
#include "tools/cli/fit.h"
#include "tools/cli/flatten.h"
#include "tools/cli/load.h"
#include "tools/cli/sink.h"

#include <zefx/transition.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zefx::cli {
namespace {

using Frames = std::vector<std::vector<uint32_t>>;

constexpr int kW = 48, kH = 32;

// FROM: four colour bands, opaque on the left half, then alpha 200, 100 and clear (with a
// colour of its own that must not show) towards the right.
std::vector<uint32_t> FromPixels() {
    const uint32_t bands[] = {0xC03020, 0x20A040, 0x2040C0, 0xE0E0E0};
    std::vector<uint32_t> p(kW * kH);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            uint32_t alpha = x < 24 ? 255 : x < 32 ? 200 : x < 40 ? 100 : 0;
            p[y * kW + x] = alpha << 24 | (alpha == 0 ? 0x00FF00 : bands[y / 8]);
        }
    return p;
}

// TO: clear on the top half (where FROM is opaque, so pixels turn transparent), an opaque
// block below with a half-transparent rim.
std::vector<uint32_t> ToPixels() {
    std::vector<uint32_t> p(kW * kH);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) {
            bool block = y >= 16 && x >= 8 && x < 40, rim = y >= 14 && x >= 6 && x < 42;
            uint32_t alpha = block ? 255 : rim ? 140 : 0;
            p[y * kW + x] = alpha << 24 | (block ? 0x6040A0u : rim ? 0xF0C000u : 0xFF00FFu);
        }
    return p;
}

test::Bytes RgbaPng(const std::vector<uint32_t> &pixels) {
    test::Bytes samples;
    for (uint32_t v : pixels) samples.insert(samples.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), uint8_t(v >> 24)});
    return test::Png(kW, kH, 6, samples);
}

// Every frame of the transition, straight from the picture-level API.
Frames ApiFrames(std::vector<uint32_t> from, std::vector<uint32_t> to, int32_t effect, int32_t step) {
    zefx_picture f{kW, kH, kW * 4, from.data()}, t{kW, kH, kW * 4, to.data()};
    zefx_options options;
    zefx_options_init(&options);
    options.effect = effect;
    options.step = step;
    int32_t error = 0;
    zefx_transition *transition = zefx_transition_new(&f, &t, &options, &error);
    Frames frames;
    if (transition == nullptr) {
        ADD_FAILURE() << "transition refused: " << error;
        return frames;
    }
    const int32_t count = zefx_transition_frame_count(transition);
    for (int32_t k = 0; k < count; k++) {
        std::vector<uint32_t> frame(kW * kH);
        zefx_picture out{kW, kH, kW * 4, frame.data()};
        EXPECT_EQ(zefx_transition_frame(transition, k, &out), EFX_SUCCESS);
        frames.push_back(std::move(frame));
    }
    zefx_transition_free(transition);
    return frames;
}

// GIF's view of a frame: alpha below 128 transparent (0), the rest opaque.
std::vector<uint32_t> TwoLevels(std::vector<uint32_t> frame) {
    for (uint32_t &v : frame) v = v >= 0x80000000u ? v | 0xFF000000u : 0;
    return frame;
}

// A frame as it shows: the colour of a clear pixel is not kept (WebP drops it).
std::vector<uint32_t> Visible(std::vector<uint32_t> frame) {
    for (uint32_t &v : frame)
        if (v < 0x01000000u) v = 0;
    return frame;
}

// Animation writers merge a frame that shows the same as the one before it into that one.
Frames WithoutRepeats(const Frames &frames) {
    Frames out;
    for (const auto &f : frames)
        if (out.empty() || out.back() != f) out.push_back(f);
    return out;
}

using test::ReadAll;

Frames DecodeWebp(const std::string &path) { return test::DecodeWebpAnimation(path).canvases; }

Frames DecodeGifScreens(const std::string &path) {
    Frames frames;
    test::GifInfo info = test::DecodeGif(path, [&](const test::GifShown &s) {
        std::vector<uint32_t> frame(s.screen.size());
        for (size_t i = 0; i < frame.size(); i++) frame[i] = s.opaque[i] ? s.screen[i] | 0xFF000000u : 0;
        frames.push_back(std::move(frame));
    });
    EXPECT_EQ(info.error, "");
    return frames;
}

class ToolAlpha : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zefx-alpha-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string Path(const std::string &name) const { return dir_ + "/" + name; }
    std::string Write(const std::string &name, const test::Bytes &bytes) const {
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        return Path(name);
    }
    int Zefx(const std::string &arguments) const {
        int raw = std::system((std::string(ZEFX_TOOL_PATH) + " " + arguments + " -q 2>/dev/null").c_str());
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    Frames ReadFrameFolder(const std::string &folder) const {
        Frames frames;
        for (int k = 0;; k++) {
            char name[32];
            std::snprintf(name, sizeof name, "/frame-%05d.png", k);
            struct stat st;
            if (stat((folder + name).c_str(), &st) != 0) break;
            Picture p = ReadPicture(folder + name, kMaxPicturePixels);
            EXPECT_TRUE(p.hasAlpha) << name << " is RGBA";
            frames.push_back(p.pixels);
        }
        return frames;
    }

    std::string dir_;
};

enum class Kind { kWebp, kGif, kFrames, kLastPng };
struct OutputCase {
    const char *name;
    Kind kind;
    const char *out;
};

struct AlphaRenderCase {
    OutputCase output;
    int32_t effect;
    int32_t step;
};

class ToolAlphaRender : public ToolAlpha, public ::testing::WithParamInterface<AlphaRenderCase> {};

TEST_P(ToolAlphaRender, DecodedFramesCarryTheTransitionsAlpha) {
    const AlphaRenderCase &c = GetParam();
    const std::string from = Write("from.png", RgbaPng(FromPixels())), to = Write("to.png", RgbaPng(ToPixels()));
    ASSERT_EQ(Zefx("render '" + from + "' '" + to + "' --effect " + std::to_string(c.effect) + " --step " +
                   std::to_string(c.step) + (c.output.kind == Kind::kWebp ? " --lossless" : "") + " -o '" +
                   Path(c.output.out) + "'"),
              0);
    const Frames api = ApiFrames(FromPixels(), ToPixels(), c.effect, c.step);
    ASSERT_GT(api.size(), 2u);
    Frames got, want;
    switch (c.output.kind) {
        case Kind::kWebp:
            for (const auto &f : DecodeWebp(Path(c.output.out))) got.push_back(Visible(f));
            for (const auto &f : api) want.push_back(Visible(f));
            got = WithoutRepeats(got);
            want = WithoutRepeats(want);
            break;
        case Kind::kGif:
            // An image that only clears pixels shows the screen of the one before it.
            got = WithoutRepeats(DecodeGifScreens(Path(c.output.out)));
            want.clear();
            for (const auto &f : api) want.push_back(TwoLevels(f));
            want = WithoutRepeats(want);
            break;
        case Kind::kFrames:
            got = ReadFrameFolder(Path(c.output.out));
            want = api;
            break;
        case Kind::kLastPng: {
            Picture last = ReadPicture(Path(c.output.out), kMaxPicturePixels);
            EXPECT_TRUE(last.hasAlpha);
            got = {last.pixels};
            want = {api.back()};
            break;
        }
    }
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); k++)
        for (size_t i = 0; i < got[k].size(); i++) {
            const uint32_t g = got[k][i], w = want[k][i];
            ASSERT_EQ(g >> 24, w >> 24) << "alpha of frame " << k << " pixel " << i;
            if ((w >> 24) == 0xFF) {
                ASSERT_EQ(g, w) << "colour of frame " << k << " pixel " << i;
            }
        }
    // PNG is lossless: the colours under partial alpha are the transition's too.
    if (c.output.kind == Kind::kFrames || c.output.kind == Kind::kLastPng) {
        EXPECT_EQ(got, want);
    }
}

const OutputCase kOutputs[] = {
    {"webp", Kind::kWebp, "out.webp"},
    {"gif", Kind::kGif, "out.gif"},
    {"frames", Kind::kFrames, "frames/"},
    {"png", Kind::kLastPng, "last.png"},
};

std::vector<AlphaRenderCase> AlphaRenderCases() {
    std::vector<AlphaRenderCase> cases;
    for (const OutputCase &o : kOutputs)
        for (auto [effect, step] : {std::pair{2000, 6}, std::pair{12000, 8}}) cases.push_back({o, effect, step});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Outputs, ToolAlphaRender, ::testing::ValuesIn(AlphaRenderCases()),
                         [](const auto &info) {
                             return std::string(info.param.output.name) + "_" + std::to_string(info.param.effect);
                         });

// The PNG colour type byte in the header: 2 RGB, 6 RGBA.
TEST_F(ToolAlpha, PngIsRgbaOnlyWhenAPictureHasTransparency) {
    std::vector<uint32_t> opaque = FromPixels();
    for (uint32_t &v : opaque) v |= 0xFF000000u;
    struct Case {
        const char *name;
        std::string from, to;
        char colourType;
    };
    const Case cases[] = {
        {"both with alpha", Write("a.png", RgbaPng(FromPixels())), Write("b.png", RgbaPng(ToPixels())), 6},
        {"TO with alpha", "color:102030", Path("b.png"), 6},
        {"an alpha channel opaque throughout", Write("c.png", RgbaPng(opaque)), "color:102030", 2},
        {"generated", "color:102030", "gradient:radial:FFFFFF:000000", 2},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Zefx("render '" + c.from + "' '" + c.to + "' --effect 2000 --size 48x32 -y -o '" + Path("out.png") + "'"),
                  0)
            << c.name;
        EXPECT_EQ(ReadAll(Path("out.png")).at(25), c.colourType) << c.name;
    }
}

// Raw video has no alpha: the pictures are laid over black first, so the video equals the
// one made from the flattened pictures.
TEST_F(ToolAlpha, RawVideoLaysTransparencyOverBlack) {
    std::vector<uint32_t> from = FromPixels(), to = ToPixels();
    Write("from.png", RgbaPng(from));
    Write("to.png", RgbaPng(to));
    FlattenOver(from.data(), from.size(), 0x000000);
    FlattenOver(to.data(), to.size(), 0x000000);
    Write("flat-from.png", RgbaPng(from));
    Write("flat-to.png", RgbaPng(to));
    const std::string tail = " --effect 12000 --step 8 --size 40x24 --fit contain -o ";
    ASSERT_EQ(Zefx("render '" + Path("from.png") + "' '" + Path("to.png") + "'" + tail + "'" + Path("a.y4m") + "'"), 0);
    ASSERT_EQ(Zefx("render '" + Path("flat-from.png") + "' '" + Path("flat-to.png") + "'" + tail + "'" + Path("b.y4m") +
                   "'"),
              0);
    EXPECT_FALSE(ReadAll(Path("a.y4m")).empty());
    EXPECT_EQ(ReadAll(Path("a.y4m")), ReadAll(Path("b.y4m")));
}

TEST(ToolFlatten, EachPixelIsLaidOverTheBackgroundRoundedToNearest) {
    struct Case {
        uint32_t pixel, background, want;
    };
    const Case cases[] = {
        {0xFF123456, 0x00FF00, 0xFF123456},  // opaque keeps its colour
        {0x00123456, 0x00FF00, 0xFF00FF00},  // clear shows the background
        {0x80FF0000, 0x0000FF, 0xFF80007F},  // 255*128/255 = 128 red, 255*127/255 = 127 blue
        {0x40FFFFFF, 0x000000, 0xFF404040},  // over black: 255*64/255 = 64
        {0x01FFFFFF, 0xFFFFFF, 0xFFFFFFFF},
    };
    for (const Case &c : cases) {
        uint32_t v = c.pixel;
        FlattenOver(&v, 1, c.background);
        EXPECT_EQ(v, c.want) << std::hex << c.pixel << " over " << c.background;
    }
    // Realize flattens over the colour it is given and only then.
    Picture picture(2, 1);
    picture.pixels = {0x00FFFFFF, 0xFF102030};
    picture.hasAlpha = true;
    PictureSource source{"file", picture};
    EXPECT_EQ(Realize(source, 2, 1, 0x0000FF).pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFF102030}));
    EXPECT_EQ(Realize(source, 2, 1, std::nullopt).pixels, picture.pixels);
}

// Shrinking a picture with alpha: a clear pixel's colour does not bleed into its opaque
// neighbours, the alpha plane is the alpha scaled as a grey picture through the same fit,
// and contain's bars are clear.
TEST(ToolFitAlpha, ScaledPremultipliedWithTheAlphaInStep) {
    Picture picture(12, 6);
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 12; x++)
            picture.at(x, y) = x < 4 ? 0xFFC00000u : x < 8 ? 0x80C00000u : 0x0000FF00u;  // red, half red, clear green
    picture.hasAlpha = true;
    Picture grey(12, 6);
    for (size_t i = 0; i < grey.pixels.size(); i++) grey.pixels[i] = 0xFF000000u | (picture.pixels[i] >> 24) * 0x010101u;
    for (FitMode mode : {FitMode::kStretch, FitMode::kCover, FitMode::kContain}) {
        for (auto [w, h] : {std::pair{5, 3}, std::pair{7, 7}}) {
            Picture fitted = FitPicture(picture, w, h, mode), alpha = FitPicture(grey, w, h, mode);
            ASSERT_EQ(fitted.pixels.size(), static_cast<size_t>(w * h));
            EXPECT_TRUE(fitted.hasAlpha);
            for (size_t i = 0; i < fitted.pixels.size(); i++) {
                const uint32_t v = fitted.pixels[i];
                EXPECT_EQ(v >> 24, (alpha.pixels[i] >> 8) & 0xFF) << "pixel " << i;
                if ((v >> 24) != 0) {
                    EXPECT_EQ((v >> 8) & 0xFF, 0u) << "no green bleeds in, pixel " << i;
                }
            }
        }
    }
    Picture contained = FitPicture(picture, 12, 12, FitMode::kContain);
    EXPECT_EQ(contained.at(0, 0), 0u) << "the bars are clear";
    EXPECT_EQ(contained.at(11, 11), 0u);
}

// Sequences written straight to the GIF writer: each decoded screen is the frame in two
// levels of alpha, also where pixels turn transparent and across a delay long enough to
// need holding images.
TEST(ToolGifAlpha, PixelsTurningTransparentAreCleared) {
    const int32_t w = 6, h = 4;
    auto frame = [&](uint32_t left, uint32_t right) {
        std::vector<uint32_t> f(w * h);
        for (int32_t i = 0; i < w * h; i++) f[i] = i % w < 3 ? left : right;
        return f;
    };
    // `f` with pixel i set to v.
    auto with = [](std::vector<uint32_t> f, size_t i, uint32_t v) {
        f[i] = v;
        return f;
    };
    const std::vector<uint32_t> grey = frame(0xFF808080, 0xFF808080);
    struct Case {
        const char *name;
        Frames frames;
        double durationMs;
        int images;  // holding and clearing images included
    };
    const Case cases[] = {
        {"opaque, half clear, clear, opaque",
         {frame(0xFF102030, 0xFF405060), frame(0xFF102030, 0x00405060), frame(0x7F102030, 0x00000000),
          frame(0xFF000000, 0x80FFFFFF)},
         40, 4},
        {"clear first, then drawn, then cleared",
         {frame(0, 0), frame(0xFF000000, 0), frame(0, 0xFFFFFFFF), frame(0, 0)},
         40, 4},
        {"held past GIF's longest delay", {frame(0xFF112233, 0xFF445566), frame(0x00112233, 0xFF445566)}, 700000, 4},
        // A change at one corner, a pixel cleared at the other: cleared by an image of its own
        // when the delay has room for two images, else with the changed corner's image.
        {"cleared apart", {grey, with(grey, w * h - 1, 0xFF000000), with(with(grey, w * h - 1, 0xFF000000), 0, 0)}, 40, 4},
        {"cleared together", {grey, with(grey, w * h - 1, 0xFF000000), with(with(grey, w * h - 1, 0xFF000000), 0, 0)},
         30, 3},
    };
    char tmpl[] = "/tmp/zefx-gif-alpha-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string path = std::string(tmpl) + "/out.gif";
    for (const Case &c : cases) {
        {
            auto sink = MakeGifSink(path, true);
            sink->Begin(w, h);
            for (const auto &f : c.frames) sink->Add(f.data(), c.durationMs, 1);
            sink->Finish();
        }
        // The screens at the end of each frame's delay, holding images included.
        Frames shown;
        std::vector<int> delays;
        test::GifInfo info = test::DecodeGif(path, [&](const test::GifShown &s) {
            std::vector<uint32_t> f(s.screen.size());
            for (size_t i = 0; i < f.size(); i++) f[i] = s.opaque[i] ? s.screen[i] | 0xFF000000u : 0;
            shown.push_back(std::move(f));
            delays.push_back(s.delay);
        });
        ASSERT_EQ(info.error, "") << c.name;
        Frames want;
        for (const auto &f : c.frames) want.push_back(TwoLevels(f));
        // Holding images show the same screen as the image they hold.
        Frames distinct = WithoutRepeats(shown);
        EXPECT_EQ(distinct, want) << c.name;
        int total = 0;
        for (int d : delays) total += d;
        EXPECT_EQ(total, static_cast<int>(c.frames.size() * c.durationMs / 10)) << c.name;
        EXPECT_EQ(info.images, c.images) << c.name;
    }
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}

// A first frame of more colours than a palette holds has no transparent entry, so the
// most of it that the next frame clears (too much to clear apart for its own sake) is
// cleared by an image of its own.
TEST(ToolGifAlpha, AFullPaletteImageIsClearedByAnImageOfItsOwn) {
    const int32_t w = 32, h = 16;
    std::vector<uint32_t> rich(w * h);
    for (size_t i = 0; i < rich.size(); i++) rich[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x10307u & 0xFFFFFFu);
    std::vector<uint32_t> holed = rich;
    for (size_t i = 0; i < holed.size(); i++)
        if (i % w < 24) holed[i] = 0;
    char tmpl[] = "/tmp/zefx-gif-alpha-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string path = std::string(tmpl) + "/out.gif";
    {
        auto sink = MakeGifSink(path, true);
        sink->Begin(w, h);
        sink->Add(rich.data(), 40, 1);
        sink->Add(holed.data(), 40, 1);
        sink->Finish();
    }
    std::vector<std::vector<uint8_t>> opacity;
    test::GifInfo info = test::DecodeGif(path, [&](const test::GifShown &s) { opacity.push_back(s.opaque); });
    ASSERT_EQ(info.error, "");
    ASSERT_EQ(info.images, 3) << "the frame, the clearing image, the next frame";
    std::vector<uint8_t> all(w * h, 1), hole = all;
    for (size_t i = 0; i < hole.size(); i++)
        if (i % w < 24) hole[i] = 0;
    EXPECT_EQ(opacity[0], all);
    EXPECT_EQ(opacity[1], all) << "the clearing image shows the frame until its delay is over";
    EXPECT_EQ(opacity[2], hole);
    std::system(("rm -rf '" + std::string(tmpl) + "'").c_str());
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
