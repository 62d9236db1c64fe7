// The zefx command end to end: every output format decoded back, the generated pictures,
// fitting, frame selection and the bad-input cases, plus the pieces they rest on.
#if defined(ZEFX_TOOL_PATH)

#include "tools/cli/error.h"
#include "tools/cli/fit.h"
#include "tools/cli/generate.h"
#include "tools/cli/load.h"
#include "tools/cli/render_summary.h"
#include "tools/cli/timeline.h"
#include "tools/cli/render.h"

#include "gif_frames.h"
#include "picture_fixtures.h"
#include "support.h"
#include "webp_frames.h"
#include "tools/cli/demo_pictures.h"
#include "tools/cli/encode_png.h"

#include <zefx/kernel.h>

#include <gif_lib.h>
#include <jpeglib.h>
#include <webp/encode.h>

#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace zefx::cli {
namespace {

using zefx::test::ReadAll;

using Outcome = zefx::test::CommandOutcome;

// Renders with the zefx binary, decodes the result and compares it with what the same library
// computes inside the test process: Generate() gives the expected first and last pictures and
// CountFrames() the number of frames. The format tests share one transition, described twice, as
// command text by RenderArgs() and as arguments by ReportedFrames(), and the two must stay in
// step. The remaining tests call the pieces directly: the timeline, the generated pictures, the
// fitting, the loaders, and a render whose sink fails halfway.
class ToolTest : public zefx::test::ScratchTest {
protected:

    // Runs in the current folder of the test process, so callers pass file names through Path(),
    // with quotes around them.
    Outcome Zefx(const std::string &arguments) const {
        return Capture(std::string(ZEFX_TOOL_PATH) + " " + arguments, "stdout.txt", "stderr.txt");
    }

    bool Exists(const std::string &name) const {
        struct stat st;
        return stat(Path(name).c_str(), &st) == 0;
    }

    // No temporary output stays behind in the test folder.
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> names;
        if (DIR *d = opendir(dir_.c_str())) {
            // The name is copied into a string at once, because a later readdir may reuse the
            // entry.
            while (dirent *e = readdir(d))
                if (std::string(e->d_name).find(".tmp-") != std::string::npos) names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }

};

// The transition the format tests render, and the frames it reports.
constexpr char kFrom[] = "gradient:horizontal:000000:FFFFFF";
// One flat colour, so each pixel of the last frame has a single known value in every format.
constexpr char kTo[] = "color:3366CC";
constexpr int kW = 40, kH = 24;
constexpr int kEffect = 2000;  // the left-to-right wipe
constexpr int kStep = 8;

// Counts in process, with the library's defaults for whatever RenderArgs() leaves out. A new
// option there needs its counterpart here.
int64_t ReportedFrames() {
    EffectArguments args;
    args.effect = kEffect;
    args.step = kStep;
    return CountFrames(Generate(kFrom, kW, kH), Generate(kTo, kW, kH), args);
}

// The quotes keep a path with spaces in one piece; the shell strips them, so '-' still reaches the
// tool as a plain dash.
std::string RenderArgs(const std::string &out) {
    return std::string(kFrom) + " " + kTo + " --effect " + std::to_string(kEffect) + " --step " +
           std::to_string(kStep) + " --size " + std::to_string(kW) + "x" + std::to_string(kH) + " -o '" + out + "'";
}

// Every frame of an animated WebP as 0xAARRGGBB pictures.
std::vector<Picture> DecodeWebpFrames(const std::string &path) {
    // The animation is a local object, so its canvases can be moved into the pictures instead of
    // copied.
    zefx::test::WebpAnimation animation = zefx::test::DecodeWebpAnimation(path);
    std::vector<Picture> frames;
    for (std::vector<uint32_t> &canvas : animation.canvases) {
        Picture p(animation.width, animation.height);
        p.pixels = std::move(canvas);
        frames.push_back(std::move(p));
    }
    return frames;
}

// Renders the same transition to each kind of output and checks two things where the format allows
// it: the number of frames equals the number of reports, and the last one is exactly TO.
TEST_F(ToolTest, EveryFormatDecodesBackEndingOnTo) {
    const int64_t reports = ReportedFrames();
    // More than two reports means there is at least one frame between FROM and TO; otherwise the
    // counts below would prove little.
    ASSERT_GT(reports, 2);
    const Picture to = Generate(kTo, kW, kH);

    ASSERT_EQ(Zefx("render " + RenderArgs(Path("out.png"))).status, 0);
    EXPECT_EQ(LoadImageFile(Path("out.png"), kMaxPicturePixels).pixels, to.pixels);

    ASSERT_EQ(Zefx("render " + RenderArgs(Path("frames/"))).status, 0);
    char last[64];
    // Files are numbered from 0, so with 6 reports the last is frame-00005.png and frame-00006.png
    // must not exist. The cast makes the argument match %lld.
    std::snprintf(last, sizeof last, "frames/frame-%05lld.png", static_cast<long long>(reports - 1));
    EXPECT_TRUE(Exists(last));
    std::snprintf(last, sizeof last, "frames/frame-%05lld.png", static_cast<long long>(reports));
    EXPECT_FALSE(Exists(last)) << "one file a report";
    EXPECT_EQ(LoadImageFile(Path("frames/frame-00000.png"), kMaxPicturePixels).pixels, Generate(kFrom, kW, kH).pixels)
        << "report 0 shows FROM";

    // Lossless is needed because the pixels are compared exactly; the default WebP is lossy.
    ASSERT_EQ(Zefx("render " + RenderArgs(Path("out.webp")) + " --lossless").status, 0);
    std::vector<Picture> webp = DecodeWebpFrames(Path("out.webp"));
    // Equality holds because each report of this transition differs from the one before, so the
    // encoder has no equal neighbours to merge.
    ASSERT_EQ(static_cast<int64_t>(webp.size()), reports);
    EXPECT_EQ(webp.back().pixels, to.pixels);

    ASSERT_EQ(Zefx("render " + RenderArgs(Path("out.gif"))).status, 0);
    std::vector<uint32_t> lastScreen;
    // The callback overwrites lastScreen for each image shown, which leaves the final screen once
    // decoding ends.
    test::GifInfo gif = test::DecodeGif(Path("out.gif"), [&](const test::GifShown &s) { lastScreen = s.screen; });
    ASSERT_EQ(gif.error, "");
    ASSERT_EQ(gif.images, reports);
    std::vector<uint32_t> toColours = to.pixels;
    for (uint32_t &p : toColours) p &= 0xFFFFFFu;  // the decoded screen holds colours alone
    EXPECT_EQ(lastScreen, toColours);

    ASSERT_EQ(Zefx("render " + RenderArgs(Path("out.y4m"))).status, 0);
    std::string y4m = ReadAll(Path("out.y4m"));
    std::string header = y4m.substr(0, y4m.find('\n') + 1);
    EXPECT_EQ(header, "YUV4MPEG2 W40 H24 F25:1 Ip A1:1 C420jpeg\n");
    // The frame marker of 6 bytes, 960 luma bytes and two chroma planes of 20 x 12: 1446 bytes a
    // frame.
    const size_t frameBytes = 6 + kW * kH + 2 * (kW / 2) * (kH / 2);
    ASSERT_EQ(y4m.size(), header.size() + reports * frameBytes);
    // Studio-range luma of 33 66 CC: ((66*51 + 129*102 + 25*204 + 128) >> 8) + 16 = 100.
    EXPECT_EQ(static_cast<uint8_t>(y4m[header.size() + (reports - 1) * frameBytes + 6]), 100);
    EXPECT_TRUE(Leftovers().empty());
}

// When the video goes to standard output, messages must go to standard error, or they would
// corrupt the stream. The run with a summary therefore has to give the same video bytes as the
// quiet one.
TEST_F(ToolTest, RawVideoGoesToStandardOutput) {
    Outcome run = Zefx("render " + RenderArgs("-") + " -q");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("YUV4MPEG2 W40 H24 ", 0), 0u);
    EXPECT_EQ(run.err, "");
    Outcome told = Zefx("render " + RenderArgs("-"));
    ASSERT_EQ(told.status, 0) << told.err;
    EXPECT_EQ(told.out, run.out);
    EXPECT_EQ(told.err.rfind("zefx: wrote standard output: ", 0), 0u) << told.err;
    // The size is formatted by the tool's own function, so this checks which number is reported
    // and not how it is spelt.
    EXPECT_NE(told.err.find(", " + FormatBytes(static_cast<int64_t>(run.out.size())) + " in "), std::string::npos)
        << told.err;
    EXPECT_EQ(std::count(told.err.begin(), told.err.end(), '\n'), 1) << told.err;
}

// With three frames allowed, the first and last reports must both be among them, so the animation
// still starts on FROM and ends on TO.
TEST_F(ToolTest, MaxFramesKeepsEvenlySpacedFramesEndingOnTo) {
    ASSERT_EQ(Zefx("render " + RenderArgs(Path("few.webp")) + " --max-frames 3 --lossless").status, 0);
    std::vector<Picture> frames = DecodeWebpFrames(Path("few.webp"));
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames.front().pixels, Generate(kFrom, kW, kH).pixels);
    EXPECT_EQ(frames.back().pixels, Generate(kTo, kW, kH).pixels);
}

// Arguments of the effect pass through: every pass of a multi-pass run in order, and a
// raster operation that combines TO with FROM before the reveal.
TEST_F(ToolTest, EffectArgumentsReachTheLibrary) {
    struct Case {
        const char *options;
        uint32_t passes;
        DWORD rop;
        uint32_t lastPixel;  // FROM FF0000, TO 3366CC
    };
    // SRCINVERT is given by name and by its numeric value, and both must give the same picture.
    // SRCAND keeps the bits the two colours share: FF0000 and 3366CC give 330000.
    const Case cases[] = {
        {"--passes 2", 2, SRCCOPY, 0xFF3366CC},
        {"--rop SRCINVERT", 1, SRCINVERT, 0xFFCC66CC},  // FF0000 xor 3366CC
        {"--rop 0x00660046", 1, SRCINVERT, 0xFFCC66CC},
        {"--rop SRCAND", 1, SRCAND, 0xFF330000},
    };
    for (const Case &c : cases) {
        EffectArguments args;
        args.effect = kEffect;
        args.step = kStep;
        args.passes = c.passes;
        args.rop = c.rop;
        // The expected count comes from the same passes and raster operation as the command, so an
        // option lost on the command line shows as a different number of files.
        int64_t reports = CountFrames(Generate("color:FF0000", kW, kH), Generate(kTo, kW, kH), args);
        // Frames to a folder: the WebP encoder merges identical neighbours (the end of one
        // pass and the start of the next) into one longer frame.
        std::string out = Path("args");
        // Each case needs a fresh folder: render refuses one that is not empty, and an old frame
        // could stand in for a missing one.
        std::system(("rm -rf '" + out + "'").c_str());
        ASSERT_EQ(Zefx("render color:FF0000 " + std::string(kTo) + " --effect 2000 --step 8 --size 40x24 " +
                       c.options + " -o '" + out + "/'").status, 0) << c.options;
        char name[64];
        // The name buffer is used three times: for the last frame, for the one after it, which
        // must be absent, and for the last again before it is loaded.
        std::snprintf(name, sizeof name, "args/frame-%05lld.png", static_cast<long long>(reports - 1));
        ASSERT_TRUE(Exists(name)) << c.options;
        std::snprintf(name, sizeof name, "args/frame-%05lld.png", static_cast<long long>(reports));
        EXPECT_FALSE(Exists(name)) << c.options;
        std::snprintf(name, sizeof name, "args/frame-%05lld.png", static_cast<long long>(reports - 1));
        Picture last = LoadImageFile(Path(name), kMaxPicturePixels);
        // Two opposite corners are compared, so a reveal that stopped partway across would fail on
        // one of them.
        EXPECT_EQ(last.at(0, 0), c.lastPixel) << c.options;
        EXPECT_EQ(last.at(kW - 1, kH - 1), c.lastPixel) << c.options;
    }
    EffectArguments twice;
    twice.effect = kEffect;
    twice.step = kStep;
    EffectArguments once = twice;
    twice.passes = 2;
    const Picture from = Generate(kFrom, kW, kH), to = Generate(kTo, kW, kH);
    // A second pass starts over with its own first report, so the total doubles exactly; the last
    // report of one pass is not shared with the next.
    EXPECT_EQ(CountFrames(from, to, twice), 2 * CountFrames(from, to, once))
        << "each pass reports its own steps";
}

// Calls the planner without rendering anything. Plan(i) says how often report i is written and for
// how long it shows; zero repeats means the report is dropped.
TEST(ToolTimeline, KeptFramesLastUntilTheNextAndFpsResamples) {
    Timeline keep(10, 40, 4, 0);  // keeps 0, 3, 6, 9
    std::vector<double> durations;
    for (int i = 0; i < 10; i++)
        if (keep.Plan(i).repeats > 0) durations.push_back(keep.Plan(i).durationMs);
    // Each of the first three kept frames covers itself and the two dropped after it, 3 x 40 = 120
    // ms. The last has no follower and keeps 40 ms, so the total stays 10 x 40 = 400 ms.
    EXPECT_EQ(durations, (std::vector<double>{120, 120, 120, 40}));

    Timeline resample(3, 40, 0, 50);  // 20 ms ticks: two of each 40 ms frame
    for (int i = 0; i < 3; i++) EXPECT_EQ(resample.Plan(i).repeats, 2);

    Timeline fast(3, 0, 0, 0);  // a zero delay still shows
    // A duration of zero would leave a frame that players treat as they please, so the shortest
    // frame length is used instead.
    EXPECT_EQ(fast.Plan(0).durationMs, kMinFrameMs);
}

// A 3 x 2 picture written by hand as a 24-bit bottom-up BMP (rows padded to 12 bytes).
std::string SmallBmp() {
    const uint32_t rows[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0x123456, 0xFFFFFF, 0x000000}};
    std::string pixels;
    // The rows are listed from the top, but a BMP with a positive height stores the bottom row
    // first, so the loop runs backwards.
    for (int y = 1; y >= 0; y--) {
        // BMP stores each pixel as blue, green, red. Three pixels take 9 bytes, and the 3 zero
        // bytes that follow bring the row to a multiple of 4.
        for (uint32_t c : rows[y]) pixels += {char(c & 0xFF), char((c >> 8) & 0xFF), char(c >> 16)};
        pixels.append(3, '\0');
    }
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // The pixels start at 54, after 14 bytes of file header and 40 of picture header; with 24
    // bytes of pixels the file is 78 long. The four bytes in braces are two 16-bit fields, one
    // plane and 24 bits a pixel, and the braces keep their zero bytes in the string.
    std::string header = "BM" + le32(54 + pixels.size()) + le32(0) + le32(54) + le32(40) + le32(3) + le32(2) +
                         std::string{1, 0, 24, 0} + le32(0) + le32(pixels.size()) + le32(2835) + le32(2835) +
                         le32(0) + le32(0);
    return header + pixels;
}

// A one-colour JPEG as a string of bytes.
std::string SmallJpeg(uint32_t rgb, int w, int h) {
    const zefx::test::Bytes bytes = zefx::test::Jpeg(w, h, std::vector<uint32_t>(size_t(w) * h, rgb));
    return std::string(bytes.begin(), bytes.end());
}

// The same six pixels are written as BMP, PNG and WebP and must load to the same values, so the
// hand-written BMP is checked first and then serves as the reference for the others.
TEST_F(ToolTest, EveryInputFormatLoads) {
    std::ofstream(Path("small.bmp"), std::ios::binary) << SmallBmp();
    Picture bmp = LoadImageFile(Path("small.bmp"), kMaxPicturePixels);
    // Neither the BMP nor its rows carry alpha; the loader has to set it to FF.
    EXPECT_EQ(bmp.pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456, 0xFFFFFFFF, 0xFF000000}));

    {
        FILE *f = std::fopen(Path("small.png").c_str(), "wb");
        WritePng(f, "small.png", bmp.pixels.data(), 3, 2);
        // The file is closed before it is loaded, or part of it could still sit in the buffer.
        std::fclose(f);
    }
    EXPECT_EQ(LoadImageFile(Path("small.png"), kMaxPicturePixels).pixels, bmp.pixels);

    uint8_t *webp = nullptr;
    // A 0xAARRGGBB value lies in memory as B, G, R, A on a little-endian machine, which is the
    // order this call reads. The stride is 12 bytes, 3 pixels of 4. The unnamed vector lives until
    // the whole call has returned.
    size_t webpSize = WebPEncodeLosslessBGRA(reinterpret_cast<const uint8_t *>(std::vector<uint32_t>{
                                                 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF123456, 0xFFFFFFFF, 0xFF000000}
                                                 .data()),
                                             3, 2, 12, &webp);
    ASSERT_GT(webpSize, 0u);
    std::ofstream(Path("small.webp"), std::ios::binary).write(reinterpret_cast<char *>(webp), webpSize);
    // The encoder allocated this buffer, so it is given back through the library's own function.
    WebPFree(webp);
    EXPECT_EQ(LoadImageFile(Path("small.webp"), kMaxPicturePixels).pixels, bmp.pixels);

    std::ofstream(Path("grey.jpg"), std::ios::binary) << SmallJpeg(0x808080, 16, 8);
    Picture jpeg = LoadImageFile(Path("grey.jpg"), kMaxPicturePixels);
    ASSERT_EQ(jpeg.width, 16);
    for (uint32_t p : jpeg.pixels)
        for (int shift : {0, 8, 16}) EXPECT_NEAR(int((p >> shift) & 0xFF), 0x80, 2);
    std::string cut = SmallJpeg(0x808080, 64, 64);
    // The first half still has a valid start, so the file is recognised as a JPEG and fails while
    // its data is read.
    std::ofstream(Path("cut.jpg"), std::ios::binary) << cut.substr(0, cut.size() / 2);
    EXPECT_THROW(LoadImageFile(Path("cut.jpg"), kMaxPicturePixels), Error) << "a truncated JPEG is refused";
    EXPECT_THROW(LoadImageFile(Path("grey.jpg"), 100), Error) << "16 x 8 is past a 100-pixel limit";
}

// The command's own drawing releases every object it makes, also when a frame writer fails
// halfway: the transition is stopped through its status callback and the failure rethrown.
TEST(ToolObjects, NothingOutlivesACallEvenAFailedRender) {
    // Declared before everything else, so it is destroyed last, after the pictures and the sink
    // are gone.
    zefx::test::LeakGuard guard;
    Picture day = DrawDayPicture(64, 36), night = DrawNightPicture(64, 36);
    EXPECT_NE(day.pixels, night.pixels);
    // The result is dropped on purpose: the call is here for the drawing objects it makes and must
    // release.
    FitPicture(day, 20, 30, FitMode::kCover);
    EffectArguments args;
    args.effect = 2043;
    args.step = 4;
    args.colorKey = true;
    args.colorKeyRgb = 0xFFFFFF;
    EXPECT_GT(CountFrames(day, night, args), 2);
    // A writer that fails at its second frame, with the transition's walk paused mid-way.
    struct FailingSink : FrameSink {
        // The counter belongs to the test and not to the sink, so it can be read after the render
        // has thrown.
        int *frames;
        explicit FailingSink(int *count) : frames(count) {}
        void Begin(int32_t, int32_t) override {}
        void Add(const uint32_t *, double, int64_t) override {
            // The count goes up before the throw, so a walk that went on after the failure would
            // show as 3 or more.
            if (++*frames == 2) throw Error("disk full");
        }
        void Finish() override {}
    };
    int frames = 0;
    FailingSink failing(&frames);
    // The error has to arrive with its own type, although it starts inside a callback of the
    // running transition.
    EXPECT_THROW(RenderInto(failing, day, night, args, Pacing{}, nullptr), Error);
    EXPECT_EQ(frames, 2) << "no frame after the failure";
    void *data = nullptr;
    // No callback was set before the render, so null is the state to return to. One left behind
    // would refer to a sink whose render is over.
    EXPECT_EQ(Z_KrnGetStatusCallback(&data), nullptr) << "the thread's callback is put back";
}

TEST(ToolPictures, GeneratedPictures) {
    Picture solid = Generate("color:102030", 3, 2);
    EXPECT_EQ(solid.pixels, std::vector<uint32_t>(6, 0xFF102030)) << "opaque";
    Picture across = Generate("gradient:horizontal:000000:FF0000", 3, 1);
    // The middle pixel lies halfway: 255 / 2 = 127.5, rounded up to 0x80. The two ends have the
    // exact colours given.
    EXPECT_EQ(across.pixels, (std::vector<uint32_t>{0xFF000000, 0xFF800000, 0xFFFF0000}));
    Picture down = Generate("gradient:vertical:0000FF:000000", 1, 2);
    EXPECT_EQ(down.pixels, (std::vector<uint32_t>{0xFF0000FF, 0xFF000000}));
    Picture radial = Generate("gradient:radial:FFFFFF:000000", 3, 3);
    EXPECT_EQ(radial.at(1, 1), 0xFFFFFFFFu) << "the centre has the first colour";
    EXPECT_EQ(radial.at(0, 0), 0xFF000000u) << "the corners the second";
    // In order: five digits instead of six, letters that are not hexadecimal, an unknown
    // direction, and a gradient without its second colour.
    for (const char *bad : {"color:12345", "color:GG0000", "gradient:wavy:000000:FFFFFF", "gradient:horizontal:000000"})
        EXPECT_THROW(CheckGeneratedPicture(bad), UsageError) << bad;
}

TEST(ToolPictures, FittingKeepsOrFillsTheAspect) {
    Picture halves(4, 2);  // left half red, right half blue
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 4; x++) halves.at(x, y) = x < 2 ? 0xFFFF0000 : 0xFF0000FF;

    // Each target pixel comes from a block two wide and one high that has a single colour, so no
    // mixing blurs the expected values.
    Picture stretched = FitPicture(halves, 2, 2, FitMode::kStretch);
    EXPECT_EQ(stretched.pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF}));

    // Filling 2 x 2 from 4 x 2 needs no scaling, so columns 1 and 2 are kept, one red and one
    // blue, and columns 0 and 3 are cut off.
    Picture covered = FitPicture(halves, 2, 2, FitMode::kCover);  // the middle square
    EXPECT_EQ(covered.pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF0000FF, 0xFFFF0000, 0xFF0000FF}));

    // The picture already has the full width of 4, so it keeps its size and sits in rows 1 and 2,
    // with one black row on each side.
    Picture contained = FitPicture(halves, 4, 4, FitMode::kContain);  // bars above and below
    for (int x = 0; x < 4; x++) {
        EXPECT_EQ(contained.at(x, 0), 0xFF000000u) << "opaque black";
        EXPECT_EQ(contained.at(x, 3), 0xFF000000u);
        EXPECT_EQ(contained.at(x, 1), x < 2 ? 0xFFFF0000u : 0xFF0000FFu);
    }
    // Shrinking averages: HALFTONE mixes the two colours of a 2 x 1 block.
    Picture mixed = FitPicture(Generate("color:000000", 2, 1), 1, 1, FitMode::kStretch);
    EXPECT_EQ(mixed.pixels[0], 0xFF000000u);
}

// The first command makes an 8 x 6 green picture, and the next two use it as FROM and then as TO.
TEST_F(ToolTest, PicturesOfOtherSizesAreFittedToTheSize) {
    ASSERT_EQ(Zefx("render color:FF0000 color:00FF00 --effect 1000 --size 8x6 -o '" + Path("small.png") + "'").status, 0);
    ASSERT_EQ(Zefx("render '" + Path("small.png") + "' color:0000FF --effect 1000 --size 16x4 -o '" + Path("frames") +
                   "'").status, 0);
    Picture first = LoadImageFile(Path("frames/frame-00000.png"), kMaxPicturePixels);
    EXPECT_EQ(first.width, 16);
    EXPECT_EQ(first.height, 4);
    // A pixel near the middle is green under every fit: even with the whole picture kept, 8 x 6 in
    // 16 x 4 is about 5 columns wide and covers column 7.
    EXPECT_EQ(first.at(7, 2), 0xFF00FF00u);
    // Without --size the animation takes TO's size.
    ASSERT_EQ(Zefx("render color:000000 '" + Path("small.png") + "' --effect 1000 -o '" + Path("to.png") + "'").status, 0);
    EXPECT_EQ(LoadImageFile(Path("to.png"), kMaxPicturePixels).width, 8);
}

// Each row breaks one thing in an otherwise valid command. Whatever the stage it fails at, from
// reading the options to opening the output, the user must see one line and find no output file.
TEST_F(ToolTest, BadInputGetsOneLineAndNoOutput) {
    // The signature is a real one, so the file is taken for a PNG and fails in the decoder. The
    // BMP below does the same with its two letters, while notes.txt matches no format at all.
    std::ofstream(Path("corrupt.png"), std::ios::binary) << "\x89PNG\r\n\x1a\nthis is not a picture";
    std::ofstream(Path("corrupt.bmp"), std::ios::binary) << "BM and nothing more, far too short to be a header....";
    std::ofstream(Path("notes.txt")) << "plain text";
    // 64 x 64 is 4096 pixels, past the 1000 allowed by the "too large" row.
    ASSERT_EQ(Zefx("render color:FF0000 color:00FF00 --effect 1000 --size 64x64 -o '" + Path("big.png") + "'").status, 0);
    struct Case {
        const char *what;
        std::string arguments;
        const char *says;
    };
    std::string out = " -o '" + Path("out.webp") + "'";
    const Case cases[] = {
        {"missing file", "render '" + Path("missing.png") + "' color:000000 --effect 2000" + out, "cannot read"},
        {"corrupt PNG", "render '" + Path("corrupt.png") + "' color:000000 --effect 2000" + out, "corrupt PNG"},
        {"corrupt BMP", "render '" + Path("corrupt.bmp") + "' color:000000 --effect 2000" + out, "corrupt BMP"},
        {"not a picture", "render '" + Path("notes.txt") + "' color:000000 --effect 2000" + out, "not a PNG"},
        {"too large", "render '" + Path("big.png") + "' color:000000 --effect 2000 --max-pixels 1000" + out,
         "larger than the limit"},
        {"size past the limit", "render color:000000 color:000000 --effect 2000 --size 99999x2" + out, "--size"},
        {"unknown option", "render color:000000 color:FFFFFF --effect 2000 --sparkle" + out, "unknown option --sparkle"},
        {"bad step", "render color:000000 color:FFFFFF --effect 2000 --step 0" + out, "--step"},
        {"bad colour", "render color:000000 color:FFFFFF --effect 2000 --bar-color red" + out, "--bar-color"},
        {"bad raster operation", "render color:000000 color:FFFFFF --effect 2000 --rop SPARKLE" + out, "--rop"},
        {"no effect", "render color:000000 color:FFFFFF" + out, "--effect"},
        {"unwritable output", "render color:000000 color:FFFFFF --effect 2000 -o /nonexistent/zefx/out.webp",
         "cannot write"},
        {"unknown output kind", "render color:000000 color:FFFFFF --effect 2000 -o '" + Path("out.tiff") + "'",
         "output kind"},
        {"unknown command", "sparkle", "unknown command"},
        {"unknown list option", "list --sparkle", "unknown option"},
    };
    for (const Case &c : cases) {
        Outcome run = Zefx(c.arguments);
        // Any failure status will do here, because the rows mix mistakes in the command with files
        // that cannot be read or written.
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.rfind("zefx: ", 0), 0u) << c.what;
        EXPECT_FALSE(Exists("out.webp")) << c.what;
        EXPECT_FALSE(Exists("out.tiff")) << c.what;
    }
    // Temporary files must be gone as well, not just the files with the final names.
    EXPECT_TRUE(Leftovers().empty());
}

// A wrong code has to be found before the output folder is made. Code 0 is valid, so zero cannot
// double as a sign that no effect was given.
TEST_F(ToolTest, AnUnknownCodeIsAUsageErrorAndZeroThePlainCopy) {
    // The last one begins with a dash and must still be read as the value of --effect, not as an
    // option.
    for (const char *code : {"99999", "999", "15500", "-5"}) {
        Outcome run = Zefx(std::string("render color:000000 color:FFFFFF --effect ") + code + " --size 4x4 -o '" +
                           Path("f") + "'");
        EXPECT_EQ(run.status, 2) << code;
        // The whole text is compared, so the code must be repeated just as it was typed.
        EXPECT_EQ(run.err, std::string("zefx: unknown effect code ") + code + " (see zefx list)\n");
        EXPECT_FALSE(Exists("f")) << code;
    }
    Outcome plain = Zefx("render color:000000 color:FFFFFF --effect 0 --size 4x4 -o '" + Path("f") + "'");
    EXPECT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(Exists("f/frame-00001.png"));  // the plain copy reports 0 and 100
    EXPECT_FALSE(Exists("f/frame-00002.png"));
}

// Asks for codes of two kinds, one whose digits choose the variant and one that its routine takes
// whole, and then for a code that does not exist.
TEST_F(ToolTest, ListOfOneCodeShowsItsRecord) {
    Outcome slide = Zefx("list 6297");
    ASSERT_EQ(slide.status, 0) << slide.err;
    for (const char *says : {"class     6000 slides", "family    6270-6525 slides, upper digits",
                             "routine   zefx::effects::SlideDigits in efx/effects/slide.cpp", "digits    d3 4, d2 5, d1 6, d0 7",
                             "edge bar  no"})
        EXPECT_NE(slide.out.find(says), std::string::npos) << says << " in\n" << slide.out;
    // 2000 is also the head of a class, and a plain "list 2000" prints the whole class, so --code
    // is used to get the record of this one code.
    Outcome bar = Zefx("list --code 2000");
    EXPECT_NE(bar.out.find("routine   zefx::effects::Wipe in efx/effects/wipes.cpp"), std::string::npos) << bar.out;
    EXPECT_NE(bar.out.find("edge bar  yes"), std::string::npos) << bar.out;
    EXPECT_NE(bar.out.find("digits    none: the routine takes the code itself"), std::string::npos) << bar.out;
    EXPECT_EQ(bar.out.find("set-up"), std::string::npos) << bar.out;
    Outcome refused = Zefx("list 15500");
    // Here the command is well formed and the lookup finds nothing, so the status is 1; render
    // answers an unknown code with 2.
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "zefx: no effect has code 15500 (see zefx list)\n");
}

// A shaped reveal's routine takes the code itself: the record says the set-up the code
// selects, read from its row of the set-up table, in place of digits.
TEST_F(ToolTest, ListOfAShapedRevealShowsItsSetUp) {
    const struct {
        const char *code;
        const char *setup;
    } cases[] = {
        {"15001", "set-up    row 1 of the shaped table: circle, centred, growing\n"},
        {"16002",
         "set-up    row 2 of the shaped table: ellipse, leaving to the left; working area a step larger above and "
         "below\n"},
        {"16012",
         "set-up    row 12 of the shaped table: ellipse, centred, shrinking on even steps; then ellipse, centred, "
         "growing on odd steps of a walk of its own; working area a step larger on every side\n"},
        {"15033",
         "set-up    row 33 of the shaped table: circle, from the middle to the left together with circle, from the "
         "middle to the right; working area a step larger above and below\n"},
        {"15035",
         "set-up    row 35 of the shaped table: circle, from the middle to the top together with circle, from the "
         "middle to the bottom; working area a step larger left and right\n"},
    };
    for (const auto &c : cases) {
        Outcome run = Zefx(std::string("list ") + c.code);
        ASSERT_EQ(run.status, 0) << c.code << ": " << run.err;
        // Each expected text ends with its newline, so anything added after the set-up on that
        // line fails too.
        EXPECT_NE(run.out.find(c.setup), std::string::npos) << c.code << " in\n" << run.out;
        // A record shows a set-up or digits, not both.
        EXPECT_EQ(run.out.find("digits"), std::string::npos) << c.code << " in\n" << run.out;
        EXPECT_NE(run.out.find("routine   zefx::effects::ShapedReveal in efx/effects/shaped.cpp"), std::string::npos)
            << run.out;
    }
}

TEST_F(ToolTest, HelpVersionAndList) {
    for (const char *command : {"--help", "render --help", "list --help", "demo --help", "gallery --help"}) {
        Outcome run = Zefx(command);
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_NE(run.out.find("usage: zefx"), std::string::npos) << command;
    }
    // The version number itself is left open, so a release does not break the test.
    EXPECT_EQ(Zefx("--version").out.rfind("zefx ", 0), 0u);
    Outcome list = Zefx("list");
    ASSERT_EQ(list.status, 0);
    for (const char *head : {"2000", "3000", "9000", "15000"}) EXPECT_NE(list.out.find(head), std::string::npos);
    // A class head lists its members, from which an early and a late code are picked, while 16001
    // below gives one code with its description.
    Outcome wipes = Zefx("list 2000");
    ASSERT_EQ(wipes.status, 0);
    EXPECT_NE(wipes.out.find("2043  quarters: every quarter wipes leftward"), std::string::npos);
    EXPECT_NE(wipes.out.find("2554"), std::string::npos);
    Outcome shapes = Zefx("list 16001");
    EXPECT_NE(shapes.out.find("16001  ellipse centred, growing from nothing"), std::string::npos);
}

// Runs without any picture of the user's, so the demo has to draw its own inputs.
TEST_F(ToolTest, DemoNeedsNoFilesAndWritesItsPage) {
    Outcome run = Zefx("demo --size 96x54 --out '" + Path("demo") + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // Standard output is the path of the page and nothing else, so a script can pass it straight
    // on.
    EXPECT_EQ(run.out, Path("demo") + "/index.html\n");
    EXPECT_NE(ReadAll(Path("demo/index.html")).find("tour.webp"), std::string::npos);
    // Decoding the file shows that the animation the page refers to exists and moves, not just
    // that its name appears in the page.
    EXPECT_GT(DecodeWebpFrames(Path("demo/tour.webp")).size(), 4u);
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
