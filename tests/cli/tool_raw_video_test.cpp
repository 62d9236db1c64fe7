// Raw video out of the zefx command: the vectorised 4:2:0 conversion against the per-pixel
// formula, and whole renders against frames taken the plain way (every report copied,
// every kept frame converted pixel by pixel).
#if defined(ZEFX_TOOL_PATH)

#include "tools/cli/generate.h"
#include "tools/cli/render.h"
#include "tools/cli/sink.h"
#include "tools/cli/surface.h"
#include "tools/cli/timeline.h"
#include "tools/cli/yuv420.h"

#include "support.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include "scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zefx::cli {
namespace {

using Planes = std::vector<uint8_t>;

// BT.601 studio range, one pixel at a time.
Planes PlainYuv420(const uint32_t *px, int32_t w, int32_t h) {
    auto channel = [](uint32_t q, int shift) { return static_cast<int>((q >> shift) & 0xFF); };
    Planes y(static_cast<size_t>(w) * h), u, v;
    for (int32_t i = 0; i < w * h; i++) {
        int r = channel(px[i], 16), g = channel(px[i], 8), b = channel(px[i], 0);
        // The weights add up to 220, so white gives (220 * 255 + 128) >> 8 = 219, plus 16 = 235,
        // and black gives 16. Adding 128 rounds to the nearest level.
        y[static_cast<size_t>(i)] = static_cast<uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16);
    }
    for (int32_t by = 0; by < h; by += 2) {
        for (int32_t bx = 0; bx < w; bx += 2) {
            // At an odd edge the last column or row is used twice: with w = 5 and bx = 4, both
            // entries of xs are 4. The sums below therefore have four terms at any size, even 1 x
            // 1.
            const int32_t xs[2] = {bx, std::min(bx + 1, w - 1)}, ys[2] = {by, std::min(by + 1, h - 1)};
            int r = 0, g = 0, b = 0;
            for (int32_t yy : ys) {
                for (int32_t xx : xs) {
                    uint32_t q = px[yy * w + xx];
                    r += channel(q, 16);
                    g += channel(q, 8);
                    b += channel(q, 0);
                }
            }
            // Adding 2 before the shift rounds the average of four to the nearest, with halves
            // going up. The averages are taken in RGB, before the chroma is computed.
            r = (r + 2) >> 2;
            g = (g + 2) >> 2;
            b = (b + 2) >> 2;
            // The sum can be negative and the shift rounds it down: pure red gives (-9690 + 128)
            // >> 8 = -38, so U is 90. Pure blue gives 112 + 128 = 240, the top of the range.
            u.push_back(static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128));
            v.push_back(static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128));
        }
    }
    // The planes follow each other as Y, U, V without gaps. A 5 x 1 frame takes 5 + 3 + 3 = 11
    // bytes.
    y.insert(y.end(), u.begin(), u.end());
    y.insert(y.end(), v.begin(), v.end());
    return y;
}

// The same seed gives the same pixels, so a failure can be repeated. The top byte is noise as
// well, and the conversion must not let it change the result.
std::vector<uint32_t> Noise(size_t count, uint32_t seed) {
    std::vector<uint32_t> px(count);
    for (uint32_t &p : px) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short cycles, so higher bits are folded
        // into them.
        p = seed ^ (seed >> 13);
    }
    return px;
}

// Every channel value where the 16-bit sums come closest to their limits, as uniform 2 x 2
// blocks so the chroma sees them unaveraged, then noise with the top byte set.
std::vector<uint32_t> EdgeAndNoise(int32_t w, int32_t h, uint32_t seed) {
    std::vector<uint32_t> px = Noise(static_cast<size_t>(w) * h, seed);
    const uint32_t levels[] = {0, 1, 127, 128, 254, 255};
    std::vector<uint32_t> colours;
    // Six levels in three channels give 216 colours, which need 216 blocks. A 64 x 64 frame has
    // 1024 and holds them all, while 16 x 9 has room for 8 * 4 = 32, so the small sizes see only
    // the first ones.
    for (uint32_t r : levels)
        for (uint32_t g : levels)
            for (uint32_t b : levels) colours.push_back(0xFF000000u | r << 16 | g << 8 | b);
    size_t next = 0;
    for (int32_t by = 0; by + 1 < h && next < colours.size(); by += 2)
        for (int32_t bx = 0; bx + 1 < w && next < colours.size(); bx += 2, next++)
            for (int32_t i = 0; i < 4; i++) px[static_cast<size_t>(by + i / 2) * w + bx + i % 2] = colours[next];
    return px;
}

TEST(ToolYuv420, MatchesThePerPixelFormulaAtEverySize) {
    struct Size {
        int32_t w, h;
    };
    // The sizes mix odd and even sides, frames of a single row or column, and widths that leave a
    // remainder after any vector width, such as 33 and 1921.
    const Size sizes[] = {{1, 1}, {2, 2}, {1, 5}, {5, 1}, {3, 3}, {7, 4}, {16, 9}, {33, 17}, {64, 64}, {1921, 3}};
    // Every build of the row loops this processor runs.
    std::vector<RowLoops> builds = {RowLoops::kBaseline};
    // Instructions the processor lacks would end the test program, so this build is added only
    // after asking.
    if (CanUseRowLoops(RowLoops::kAvx2)) builds.push_back(RowLoops::kAvx2);
    uint32_t seed = 7;
    for (Size s : sizes) {
        for (size_t misalign : {0, 1}) {  // a frame starting off the vector's alignment
            // One extra pixel in front moves the frame four bytes along in the buffer. It is
            // skipped again when the frame is passed to ToYuv420.
            std::vector<uint32_t> buffer(misalign);
            std::vector<uint32_t> px = EdgeAndNoise(s.w, s.h, seed++);
            buffer.insert(buffer.end(), px.begin(), px.end());
            const size_t size = Yuv420Size(s.w, s.h);
            Planes expected = PlainYuv420(px.data(), s.w, s.h);
            ASSERT_EQ(expected.size(), size) << s.w << "x" << s.h;
            for (RowLoops loops : builds) {
                // The 64 bytes after the planes are filled with a known value, so a vector store
                // that runs past the end shows up as a changed byte.
                Planes planes(size + 64, 0xA5);  // the tail must stay untouched
                ToYuv420(buffer.data() + misalign, s.w, s.h, planes.data(), loops);
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), planes.begin()))
                    << s.w << "x" << s.h << " misaligned by " << misalign << ", loops " << static_cast<int>(loops);
                EXPECT_TRUE(std::all_of(planes.begin() + static_cast<ptrdiff_t>(size), planes.end(),
                                        [](uint8_t b) { return b == 0xA5; }))
                    << s.w << "x" << s.h << ": written past the planes";
            }
        }
    }
}

TEST(ToolYuv420, EmptyFramesHaveNoPlanes) {
    EXPECT_EQ(Yuv420Size(0, 10), 0u);
    EXPECT_EQ(Yuv420Size(-3, 10), 0u);
    uint8_t untouched = 0x5A;
    // With no pixels to convert, the null source must not be read and the one byte given as output
    // must not be written.
    ToYuv420(nullptr, 0, 5, &untouched);
    EXPECT_EQ(untouched, 0x5A);
}

// The frames of a transition taken the plain way: each report's destination copied, and
// the finished destination once more when it differs from the last report (or nothing was
// reported).
struct Recorder {
    // Borrowed from PlainFrames, which keeps the surface alive while the callback can run.
    DibSurface *destination;
    std::vector<std::vector<uint32_t>> frames;
};

// Called back by the transition on each report. The pixels are copied because the effect goes on
// drawing into the same surface, and the position reported is not needed.
int32_t WINAPI Record(int32_t, void *data) {
    auto *recorder = static_cast<Recorder *>(data);
    const uint32_t *px = recorder->destination->bits();
    recorder->frames.emplace_back(px, px + recorder->destination->width() * recorder->destination->height());
    return 1;
}

// The slow reference for RenderInto: runs the transition on surfaces of its own, collects the
// copies made by Record, then adds the end and the start where the reports did not supply them.
std::vector<std::vector<uint32_t>> PlainFrames(const Picture &from, const Picture &to, const EffectArguments &args) {
    DibSurface destination(from), source(to);
    Recorder recorder{&destination, {}};
    void *oldData = nullptr;
    // The previous callback and its data are kept and put back after the passes. Leaving Record in
    // place would keep a pointer to the local recorder after this function returns.
    StatusCallback oldCallback = Z_KrnGetStatusCallback(&oldData);
    Z_KrnSetStatusCallback(Record, &recorder);
    for (uint32_t pass = 1; pass <= args.passes; pass++) {
        // Passes count from 1. A failed EXPECT lets the loop go on, so the callback is still
        // restored below.
        EXPECT_EQ(Z_EfxEffectBlt(destination.dc(), 0, 0, from.width, from.height, source.dc(), 0, 0, args.effect,
                                 args.step, 0, pass, args.passes, FALSE, 0, 0, 0, SRCCOPY),
                  EFX_SUCCESS);
    }
    Z_KrnSetStatusCallback(oldCallback, oldData);
    const uint32_t *end = destination.bits();
    std::vector<uint32_t> last(end, end + static_cast<size_t>(from.width) * from.height);
    // The top byte is left out of the comparison because it has no effect on the video: two frames
    // that differ only there would convert to the same planes.
    auto rgb = [](uint32_t a, uint32_t b) { return ((a ^ b) & 0xFFFFFFu) == 0; };
    // The empty case must be tested first, since back() on an empty vector is undefined.
    if (recorder.frames.empty() ||
        !std::equal(last.begin(), last.end(), recorder.frames.back().begin(), rgb))
        recorder.frames.push_back(last);
    // A transition always shows FROM first and its end last.
    if (recorder.frames.size() < 2) recorder.frames.insert(recorder.frames.begin(), from.pixels);
    return recorder.frames;
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ToolRawVideo, SameFramesAsEveryReportCopiedAndConvertedPixelByPixel) {
    struct Case {
        int32_t effect, step;
        uint32_t passes;
        int32_t w, h;
        int64_t maxFrames;
        double fps;
        const char *why;
    };
    // A maxFrames or fps of 0 sets no limit or rate. The cases cover both, along with odd sizes, a
    // second pass, and transitions whose reports stop early or never come.
    const Case cases[] = {
        {2000, 8, 1, 37, 23, 0, 0, "a wipe at odd sizes, every frame"},
        {6001, 8, 1, 38, 24, 5, 0, "a slide, five frames kept"},
        {12005, 8, 1, 33, 17, 0, 0, "the dissolve, changing pixels all over"},
        {15001, 4, 1, 40, 30, 7, 0, "a circle reveal, seven frames kept"},
        {4000, 8, 1, 31, 19, 0, 25, "the radial sweep resampled to 25 frames a second"},
        {3005, 8, 2, 20, 14, 3, 0, "two passes, the end drawn after the last report"},
        {4000, 1, 1, 301, 2, 0, 30, "the last report short of 100: replayed, the end differs"},
        {6297, 1, 1, 1, 1, 4, 0, "the last report short of 100: replayed, the end the same"},
        {1001, 8, 1, 9, 5, 0, 0, "no report at all: FROM and the end"},
    };
    zefx::test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string folder = scratch.path();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.effect) + ": " + c.why);
        zefx::test::LeakGuard guard;
        Picture from = Generate("gradient:diagonal:102030:F0E0D0", c.w, c.h);
        Picture to(c.w, c.h);
        // The effect number is the seed, so each case has its own target picture and gets the same
        // one in every run.
        to.pixels = Noise(to.pixels.size(), static_cast<uint32_t>(c.effect));
        for (uint32_t &p : to.pixels) p &= 0xFFFFFFu;
        EffectArguments args;
        args.effect = c.effect;
        args.step = c.step;
        args.passes = c.passes;
        Pacing pacing;
        pacing.maxFrames = c.maxFrames;
        pacing.fps = c.fps;

        const std::string path = std::string(folder) + "/out.y4m";
        {
            // A rate in the case becomes a whole fraction, such as 25/1, and otherwise the default
            // rate is used. The block ends the sink's life before the file is read back.
            std::unique_ptr<FrameSink> sink =
                MakeY4mSink(path, c.fps > 0 ? Reduced(static_cast<int64_t>(c.fps), 1) : FrameRate{});
            sink->Begin(c.w, c.h);
            RenderInto(*sink, from, to, args, pacing, nullptr);
            sink->Finish();
        }
        std::string expected;
        std::vector<std::vector<uint32_t>> frames = PlainFrames(from, to, args);
        // The same pacing that RenderInto was given decides here how often each plain frame is
        // written. A repeat count of 0 drops a frame and 2 writes it twice.
        Timeline timeline(static_cast<int64_t>(frames.size()), pacing.delayMs, pacing.maxFrames, pacing.fps);
        for (size_t i = 0; i < frames.size(); i++) {
            Planes planes = PlainYuv420(frames[i].data(), c.w, c.h);
            for (int64_t r = 0; r < timeline.Plan(static_cast<int64_t>(i)).repeats; r++)
                expected += "FRAME\n" + std::string(planes.begin(), planes.end());
        }
        std::string written = ReadFile(path);
        // Without a line break, find returns npos and adding 1 wraps to 0, which the next check
        // catches. The rest of the file must be frames alone.
        const size_t header = written.find('\n') + 1;
        ASSERT_GT(header, 0u);
        EXPECT_EQ(written.compare(0, 10, "YUV4MPEG2 "), 0);
        // Comparing inside EXPECT_TRUE keeps the binary frames out of a failure message, which
        // gives the two sizes instead.
        EXPECT_TRUE(written.substr(header) == expected)
            << written.size() - header << " bytes of frames written, " << expected.size() << " expected";
        // Removed so that a later case cannot read the frames of this one.
        std::remove(path.c_str());
    }
}

}  // namespace
}  // namespace zefx::cli

#endif
