// The GIF writer: decoded back as a browser shows it, its frames stay close to the frames
// it was given, still pixels stay transparent, delays add up to the animation's length and
// a failed write leaves nothing behind.
#if defined(ZEFX_TOOL_PATH)

#include "gif_frames.h"
#include "photo_like.h"

#include "tools/cli/error.h"
#include "tools/cli/picture.h"
#include "tools/cli/sink.h"

#include "scratch.h"

#include <gtest/gtest.h>
#include <zefx/transition.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace zefx::cli {
namespace {

using test::DecodeGif;
using test::GifInfo;
using test::GifShown;
using test::PhotoLike;
using test::Psnr;

// A picture of one flat colour with a bar at column `bar`: few colours, so it is stored exactly.
Picture Bar(int32_t width, int32_t height, int32_t bar) {
    // The modulo wraps the bar back into the picture. The duration cases use at most 50 frames on
    // a width of 64, so each of their frames has the bar in its own column and no two are equal.
    Picture picture(width, height, 0x204060);
    for (int32_t y = 0; y < height; y++) picture.at(bar % width, y) = 0xF0C010;
    return picture;
}

// Renders the transition between two photo-like pictures into separate frames. If the transition
// cannot be made, an expectation fails and the result is empty.
std::vector<Picture> TransitionFrames(int32_t effect, int32_t width, int32_t height) {
    Picture from = PhotoLike(width, height, 1), to = PhotoLike(width, height, 2);
    // The third field is the row length in bytes, four per pixel: a width of 160 gives 640.
    zefx_picture in[2] = {{width, height, width * 4, from.pixels.data()}, {width, height, width * 4, to.pixels.data()}};
    zefx_options options;
    zefx_options_init(&options);
    options.effect = effect;
    int32_t error = 0;
    zefx_transition *t = zefx_transition_new(&in[0], &in[1], &options, &error);
    EXPECT_NE(t, nullptr) << zefx_result_message(error);
    std::vector<Picture> frames;
    // EXPECT_NE does not stop the function, so the loop itself checks for a null transition before
    // asking for its frame count.
    for (int32_t k = 0; t != nullptr && k < zefx_transition_frame_count(t); k++) {
        Picture p(width, height);
        zefx_picture out{width, height, width * 4, p.pixels.data()};
        EXPECT_EQ(zefx_transition_frame(t, k, &out), EFX_SUCCESS);
        // Clears the top byte and keeps the 24 colour bits, the form that Bar's pictures and the
        // decoded screens have too.
        for (uint32_t &v : p.pixels) v &= 0xFFFFFFu;
        frames.push_back(std::move(p));
    }
    zefx_transition_free(t);
    return frames;
}

// One stored image and the whole screen once it is drawn. The delay is in hundredths of a second,
// and transparent is -1 when the image has no transparent index. The raster holds the palette
// indices of the image's own rectangle, row by row. The ColorMap pointer in desc is copied as a
// pointer and only compared with null here.
struct Shown {
    std::vector<uint32_t> screen;
    int delay;
    GifImageDesc desc;
    int transparent;
    std::vector<GifByteType> raster;
};

class GifSinkTest : public zefx::test::ScratchTest {
protected:

    // Every name in the test folder.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR *d = opendir(dir_.c_str())) {
            // readdir lists "." and ".." as well; skipping names with a leading dot lets an empty
            // folder give an empty list.
            while (dirent *e = readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }

    // Needs at least one frame, since the first one gives the screen size. The sink is a local, so
    // it is destroyed on return and also when a call throws, before the caller looks at the
    // folder.
    void Write(const std::string &path, const std::vector<Picture> &frames, double durationMs, int64_t repeats = 1) {
        auto sink = MakeGifSink(path);
        sink->Begin(frames[0].width, frames[0].height);
        for (const Picture &f : frames) sink->Add(f.pixels.data(), durationMs, repeats);
        // Finish is what keeps the file: a sink destroyed without it leaves none, as
        // FailuresLeaveNoFile checks.
        sink->Finish();
    }

    std::vector<Shown> Decode(const std::string &path, GifInfo *info = nullptr) {
        std::vector<Shown> shown;
        GifInfo got = DecodeGif(path, [&](const GifShown &s) {
            size_t n = static_cast<size_t>(s.desc.Width) * s.desc.Height;
            // The last braces build a vector from two pointers, so the n indices are copied out of
            // the decoder's buffer.
            shown.push_back(Shown{s.screen, s.delay, s.desc, s.transparent, {s.raster, s.raster + n}});
        });
        EXPECT_EQ(got.error, "");
        if (info != nullptr) *info = got;
        return shown;
    }

};

// Each input frame, at the time it starts, against what the decoded animation shows then.
void ExpectCloseAtEveryFrame(const std::vector<Picture> &frames, double durationMs, const std::vector<Shown> &shown,
                             double minPsnr) {
    // An ASSERT here leaves only this helper, not the test that called it; it guards the read of
    // shown[0] below.
    ASSERT_FALSE(shown.empty());
    size_t image = 0;
    // The time at which the current image gives way to the next, in hundredths, counted from the
    // start of the animation.
    int64_t imageEnd = shown[0].delay;
    for (size_t f = 0; f < frames.size(); f++) {
        // With 40 ms frames and delays of 4, frame 3 starts at 12. Image 2 ends at 12, so the loop
        // moves on to image 3, which ends at 16. The last image stays current however late a frame
        // starts.
        int64_t start = std::llround(static_cast<double>(f) * durationMs / 10.0);
        while (image + 1 < shown.size() && start >= imageEnd) imageEnd += shown[++image].delay;
        double psnr = Psnr(frames[f].pixels.data(), shown[image].screen.data(), frames[f].pixels.size());
        EXPECT_GE(psnr, minPsnr) << "frame " << f << " (image " << image << ")";
    }
    // The loop looks only at the moments when frames start; this checks that the animation also
    // ends on the last frame.
    EXPECT_EQ(shown.back().screen.size(), frames.back().pixels.size());
    EXPECT_GE(Psnr(frames.back().pixels.data(), shown.back().screen.data(), frames.back().pixels.size()), minPsnr)
        << "the last picture";
}

struct EffectCase {
    const char *name;
    int32_t effect;
};

class GifEffectTest : public GifSinkTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(GifEffectTest, DecodedFramesStayCloseToTheFrames) {
    std::vector<Picture> frames = TransitionFrames(GetParam().effect, 160, 96);
    ASSERT_GT(frames.size(), 3u);
    Write(Path("out.gif"), frames, 40);
    GifInfo info;
    std::vector<Shown> shown = Decode(Path("out.gif"), &info);
    EXPECT_EQ(info.width, 160);
    EXPECT_EQ(info.height, 96);
    EXPECT_TRUE(info.globalPalette);
    // By the usual 8-bit definition, 30 dB is a mean squared error of about 65, or some 8 levels
    // per channel.
    ExpectCloseAtEveryFrame(frames, 40, shown, 30.0);
    // Only the first image covers the screen; a wipe's later ones are narrower.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0].desc.Width * shown[0].desc.Height, 160 * 96);
    if (GetParam().effect == 2000) {
        EXPECT_LT(shown[1].desc.Width, 160);
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, GifEffectTest,
                         ::testing::Values(EffectCase{"wipe", 2000}, EffectCase{"dissolve", 12000},
                                           EffectCase{"circle", 15001}),
                         [](const auto &info) { return std::string(info.param.name); });

// A frame that changes a block and two lone pixels of a picture: the stored image is their
// bounding box, and inside it every other pixel is transparent and still shows the old colour.
struct ChangeCase {
    const char *name;
    bool photo;  // many colours (a fitted palette) or few (exact colours)
};

class GifChangeTest : public GifSinkTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(GifChangeTest, UnchangedPixelsStayTransparentAndKeepTheirColour) {
    const int32_t w = 64, h = 48;
    Picture first = GetParam().photo ? PhotoLike(w, h, 7) : Bar(w, h, 3);
    Picture second = first;
    Picture other = GetParam().photo ? PhotoLike(w, h, 8) : Picture(w, h, 0x90E0A0);
    auto changed = [&](int32_t x, int32_t y) {
        return (x >= 20 && x < 30 && y >= 30 && y < 36) || (x == 5 && y == 5) || (x == 50 && y == 40);
    };
    // Flipping the lowest bit of each channel turns the flat case's 0x90E0A0 into 0x91E1A1, a
    // third colour beside the background and the bar. The bar stands in column 3, outside the
    // changed area.
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            if (changed(x, y)) second.at(x, y) = other.at(x, y) ^ 0x010101;
    Write(Path("out.gif"), {first, second}, 40);
    std::vector<Shown> shown = Decode(Path("out.gif"));
    ASSERT_EQ(shown.size(), 2u);
    const Shown &later = shown[1];
    // The changed pixels reach from column 5 to 50 and from row 5 to 40, which makes 46 columns
    // and 36 rows.
    EXPECT_EQ(later.desc.Left, 5);
    EXPECT_EQ(later.desc.Top, 5);
    EXPECT_EQ(later.desc.Width, 46);
    EXPECT_EQ(later.desc.Height, 36);
    ASSERT_GE(later.transparent, 0);
    for (int32_t y = 0; y < later.desc.Height; y++)
        for (int32_t x = 0; x < later.desc.Width; x++) {
            // The raster counts from the image's own corner: its first index belongs to screen
            // pixel 5,5 and its last to 50,40, both changed pixels.
            int32_t sx = x + later.desc.Left, sy = y + later.desc.Top;
            bool transparent = later.raster[static_cast<size_t>(y) * later.desc.Width + x] == later.transparent;
            ASSERT_EQ(transparent, !changed(sx, sy)) << sx << "," << sy;
        }
    // Compared with the first decoded screen rather than the first picture, because a fitted
    // palette may already have shifted the photo's colours there.
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++)
            if (!changed(x, y)) { ASSERT_EQ(later.screen[y * w + x], shown[0].screen[y * w + x]) << x << "," << y; }
    if (!GetParam().photo) {
        EXPECT_EQ(shown[0].screen, first.pixels);
        EXPECT_EQ(later.screen, second.pixels);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, GifChangeTest,
                         ::testing::Values(ChangeCase{"photo", true}, ChangeCase{"flat", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Delays are whole hundredths; their sum stays within 10 ms of the animation's length, and
// none is below the 2 hundredths browsers show as they are.
struct DurationCase {
    const char *name;
    double durationMs;
    int64_t repeats;
    int frames;
    bool everyFrameKept;
};

class GifDurationTest : public GifSinkTest, public ::testing::WithParamInterface<DurationCase> {};

// Writes equal-length frames that all differ, then checks the delays by their sum, since rounding
// may make single delays unequal.
TEST_P(GifDurationTest, DelaysAddUpToTheLength) {
    const DurationCase &c = GetParam();
    std::vector<Picture> frames;
    for (int i = 0; i < c.frames; i++) frames.push_back(Bar(64, 4, i));
    Write(Path("out.gif"), frames, c.durationMs, c.repeats);
    std::vector<Shown> shown = Decode(Path("out.gif"));
    int64_t total = 0;
    for (const Shown &s : shown) {
        // This minimum forces merging in the short cases: 26 frames of 4 ms last 104 ms, but at 2
        // hundredths each they would take 520 ms.
        EXPECT_GE(s.delay, 2);
        total += s.delay;
    }
    double length = c.durationMs * static_cast<double>(c.repeats) * c.frames;
    // For ms25 the length is 1000 ms, or 100 hundredths. Delays of 2 throughout would give 80 and
    // delays of 3 would give 120, so the writer has to mix them.
    EXPECT_NEAR(static_cast<double>(total) * 10, length, 10.0);
    // The other cases leave the count open. Merging gives fewer images than frames, while
    // s700_held needs at least three images for its two frames, as 140000 hundredths do not fit in
    // two 16-bit delays.
    if (c.everyFrameKept) {
        EXPECT_EQ(shown.size(), frames.size());
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().screen, frames.back().pixels) << "the last picture shows";
}

INSTANTIATE_TEST_SUITE_P(Delays, GifDurationTest,
                         ::testing::Values(DurationCase{"ms25", 25, 1, 40, true},
                                           DurationCase{"fps30", 1000.0 / 30, 1, 45, true},
                                           DurationCase{"ms40", 40, 1, 25, true},
                                           DurationCase{"fps30_repeated", 1000.0 / 30, 3, 10, true},
                                           DurationCase{"fps60_merged", 1000.0 / 60, 1, 50, false},
                                           DurationCase{"ms10_merged", 10, 1, 31, false},
                                           DurationCase{"ms4_merged", 4, 1, 26, false},
                                           // Past GIF's longest delay (655.35 s): held by images that change nothing.
                                           DurationCase{"s700_held", 700000, 1, 2, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GifSinkTest, EqualFramesLengthenTheOneBefore) {
    Picture a = Bar(16, 4, 1), b = Bar(16, 4, 9);
    Write(Path("out.gif"), {a, a, b, b, b}, 40);
    std::vector<Shown> shown = Decode(Path("out.gif"));
    ASSERT_EQ(shown.size(), 2u);
    // Two frames of 40 ms make 8 hundredths, and the three that follow make 12.
    EXPECT_EQ(shown[0].delay, 8);
    EXPECT_EQ(shown[1].delay, 12);
    EXPECT_EQ(shown[1].screen, b.pixels);
}

TEST_F(GifSinkTest, AShortLastFrameTakesItsTimeFromTheOneBefore) {
    auto sink = MakeGifSink(Path("out.gif"));
    Picture a = Bar(16, 4, 1), b = Bar(16, 4, 5), c = Bar(16, 4, 9);
    sink->Begin(16, 4);
    sink->Add(a.pixels.data(), 40, 1);
    sink->Add(b.pixels.data(), 100, 1);
    sink->Add(c.pixels.data(), 10, 1);
    sink->Finish();
    std::vector<Shown> shown = Decode(Path("out.gif"));
    ASSERT_EQ(shown.size(), 3u);
    // The frames ask for 4, 10 and 1 hundredths. The last is raised to the minimum of 2 and the
    // one before gives up 1, so the sum stays 15.
    EXPECT_EQ(shown[0].delay, 4);
    EXPECT_EQ(shown[1].delay, 9);
    EXPECT_EQ(shown[2].delay, 2);
    EXPECT_EQ(shown[2].screen, c.pixels);
}

TEST_F(GifSinkTest, OneFrameIsOneWholeImageOnTheScreenPalette) {
    Picture photo = PhotoLike(90, 50, 3);
    Write(Path("out.gif"), {photo}, 40);
    GifInfo info;
    std::vector<Shown> shown = Decode(Path("out.gif"), &info);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(info.globalPalette);
    EXPECT_EQ(shown[0].desc.ColorMap, nullptr) << "no palette of its own";
    EXPECT_EQ(shown[0].desc.Width, 90);
    EXPECT_EQ(shown[0].desc.Height, 50);
    EXPECT_EQ(shown[0].delay, 4);
    // The first image has no earlier picture to show through, so it has no transparent index.
    EXPECT_EQ(shown[0].transparent, -1);
    EXPECT_GE(Psnr(photo.pixels.data(), shown[0].screen.data(), photo.pixels.size()), 30.0);
}

struct SizeCase {
    const char *name;
    int32_t width, height;
};

class GifSizeTest : public GifSinkTest, public ::testing::WithParamInterface<SizeCase> {};

// Covers frames with a single row or column, where a changed rectangle can be one pixel wide or
// high.
TEST_P(GifSizeTest, SmallAndOddSizesDecodeBack) {
    std::vector<Picture> frames = TransitionFrames(2000, GetParam().width, GetParam().height);
    Write(Path("out.gif"), frames, 40);
    GifInfo info;
    std::vector<Shown> shown = Decode(Path("out.gif"), &info);
    EXPECT_EQ(info.width, GetParam().width);
    EXPECT_EQ(info.height, GetParam().height);
    ExpectCloseAtEveryFrame(frames, 40, shown, 30.0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GifSizeTest,
                         ::testing::Values(SizeCase{"one_pixel", 1, 1}, SizeCase{"odd", 37, 23},
                                           SizeCase{"one_row", 75, 1}, SizeCase{"one_column", 1, 41}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(GifSinkTest, FailuresLeaveNoFile) {
    Picture a = Bar(16, 4, 1);
    // The folder does not exist, so making the sink already throws, before any frame is given.
    EXPECT_THROW(MakeGifSink(Path("missing/out.gif")), Error);
    {
        // The inner braces destroy each sink before the folder is listed at the end; this one goes
        // without Finish.
        auto sink = MakeGifSink(Path("unfinished.gif"));
        sink->Begin(16, 4);
        sink->Add(a.pixels.data(), 40, 1);
    }
    {
        auto sink = MakeGifSink(Path("empty.gif"));
        sink->Begin(16, 4);
        EXPECT_THROW(sink->Finish(), Error);
    }
    {
        auto sink = MakeGifSink(Path("huge.gif"));
        // GIF stores the screen width in 16 bits, at most 65535, so 70000 cannot be written.
        EXPECT_THROW(sink->Begin(70000, 1), Error);
    }
    EXPECT_EQ(Files(), std::vector<std::string>{});
}

// A disk that fills up mid-animation: the size limit makes writes fail as a full disk would.
TEST_F(GifSinkTest, AWriteErrorMidwayLeavesNoFile) {
    std::vector<Picture> frames;
    for (int i = 0; i < 8; i++) frames.push_back(PhotoLike(64, 64, 10 + i));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, so this must come before the limit is lowered.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again afterwards.
    small.rlim_cur = 8192;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    // Catching the error here lets the limit and the handler be restored before the checks. If
    // nothing is thrown, the message stays empty and the search for "cannot write" fails the test.
    try {
        Write(Path("out.gif"), frames, 40);
    } catch (const Error &e) {
        message = e.what();
    }
    // The limit goes back first, so the old handler is not in place while the small limit still
    // holds.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(message.find("cannot write"), std::string::npos) << message;
    EXPECT_EQ(Files(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
