// The frame writer's pipeline: what a sink writes through it, with one worker or several, is
// what the same sink writes given the frames one after another; frames reach the sink in
// order with their durations; the frames in hand stay bounded; a failure on a worker or on
// the writing thread comes back to the caller, leaves no file and no thread behind.
#if defined(ZEFX_TOOL_PATH)

#include "photo_like.h"
#include "scratch.h"
#include "webp_frames.h"

#include "tools/cli/error.h"
#include "tools/cli/frame_writer.h"
#include "tools/cli/picture.h"
#include "tools/cli/sink.h"

#include <gtest/gtest.h>
#include <zefx/transition.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <dirent.h>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace zefx::cli {
namespace {

using test::PhotoLike;
using test::ReadAll;

constexpr int32_t kW = 96, kH = 64;

// The frames of a real transition between two photo-like pictures, with the last one
// repeated (a frame that changes nothing) and the durations the command would give them.
struct Clip {
    std::vector<Picture> frames;
    std::vector<double> durations;
};

Clip TransitionClip(int32_t effect, int32_t step) {
    Picture from = PhotoLike(kW, kH, 1), to = PhotoLike(kW, kH, 2);
    zefx_picture in[2] = {{kW, kH, kW * 4, from.pixels.data()}, {kW, kH, kW * 4, to.pixels.data()}};
    zefx_options options;
    zefx_options_init(&options);
    options.effect = effect;
    options.step = step;
    int32_t error = 0;
    zefx_transition *t = zefx_transition_new(&in[0], &in[1], &options, &error);
    EXPECT_NE(t, nullptr) << zefx_result_message(error);
    Clip clip;
    for (int32_t k = 0; t != nullptr && k < zefx_transition_frame_count(t); k++) {
        Picture p(kW, kH);
        zefx_picture out{kW, kH, kW * 4, p.pixels.data()};
        EXPECT_EQ(zefx_transition_frame(t, k, &out), EFX_SUCCESS);
        clip.frames.push_back(std::move(p));
        clip.durations.push_back(k % 3 == 0 ? 33.4 : 40);  // uneven, so rounding shows
    }
    zefx_transition_free(t);
    if (!clip.frames.empty()) {
        clip.frames.push_back(clip.frames.back());
        clip.durations.push_back(40);
    }
    return clip;
}

void WriteSequentially(FrameSink &sink, const Clip &clip) {
    sink.Begin(kW, kH);
    for (size_t i = 0; i < clip.frames.size(); i++) sink.Add(clip.frames[i].pixels.data(), clip.durations[i], 1);
    sink.Finish();
}

void WriteThroughPipeline(FrameSink &sink, const Clip &clip, int workers) {
    sink.Begin(kW, kH);
    const size_t count = static_cast<size_t>(kW) * kH;
    FrameWriter writer(sink, std::vector<uint32_t>(count), std::vector<uint32_t>(count), workers);
    for (size_t i = 0; i < clip.frames.size(); i++) {
        std::copy(clip.frames[i].pixels.begin(), clip.frames[i].pixels.end(), writer.Buffer());
        writer.Submit(clip.durations[i], 1);
    }
    writer.Flush();
    sink.Finish();
}

// The threads of this process. The first one started may bring a runtime's helper thread
// with it (ThreadSanitizer's), so one is started and joined before counting.
int ThreadCount() {
    std::thread([] {}).join();
    int count = 0;
    if (DIR *dir = opendir("/proc/self/task")) {
        while (dirent *entry = readdir(dir))
            if (entry->d_name[0] != '.') count++;
        closedir(dir);
    }
    return count;
}

struct SinkCase {
    const char *name;
    const char *file;
    // The writer for a path; workers, for a writer with workers of its own (1: none).
    std::function<std::unique_ptr<FrameSink>(const std::string &, int workers)> make;
};

const SinkCase kSinks[] = {
    {"y4m", "out.y4m", [](const std::string &p, int) { return MakeY4mSink(p, FrameRate{}); }},
    {"webp_lossless", "out.webp", [](const std::string &p, int) { return MakeWebpSink(p, -1); }},
    {"webp_lossy", "out.webp", [](const std::string &p, int) { return MakeWebpSink(p, 75); }},
    {"webp_alpha", "out.webp", [](const std::string &p, int) { return MakeWebpSink(p, 75, true); }},
    {"gif", "out.gif", [](const std::string &p, int workers) { return MakeGifSink(p, false, workers); }},
    {"gif_alpha", "out.gif", [](const std::string &p, int workers) { return MakeGifSink(p, true, workers); }},
    {"png", "out.png", [](const std::string &p, int) { return MakePngSink(p); }},
};

class PipelineBytes : public test::ScratchTest,
                      public ::testing::WithParamInterface<std::tuple<SinkCase, int32_t, int>> {};

// Byte for byte: every writer here is deterministic, so encoding frames side by side may
// change nothing at all, for a wipe (small changed rectangles) and a dissolve (whole frames).
TEST_P(PipelineBytes, SameFileAsOneFrameAfterAnother) {
    const auto &[sink, effect, workers] = GetParam();
    Clip clip = TransitionClip(effect, 8);
    if (std::string(sink.name).find("_alpha") != std::string::npos)  // see-through pixels that come and go
        for (size_t i = 0; i < clip.frames.size(); i++) {
            for (uint32_t &v : clip.frames[i].pixels) v |= 0xFF000000u;
            for (int32_t y = 0; y < static_cast<int32_t>(i * 7) % kH; y++) clip.frames[i].at(y % kW, y) &= 0x00FFFFFFu;
        }
    ASSERT_GT(clip.frames.size(), 4u);
    auto sequential = sink.make(Path(std::string("one-") + sink.file), 1);
    WriteSequentially(*sequential, clip);
    auto pipelined = sink.make(Path(std::string("many-") + sink.file), workers);
    WriteThroughPipeline(*pipelined, clip, workers);
    const std::string expected = ReadAll(Path(std::string("one-") + sink.file));
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(expected == ReadAll(Path(std::string("many-") + sink.file))) << sink.name << " differs";
}

INSTANTIATE_TEST_SUITE_P(Sinks, PipelineBytes,
                         ::testing::Combine(::testing::ValuesIn(kSinks), ::testing::Values(2000, 12005),
                                            ::testing::Values(1, 4)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "_workers" +
                                    std::to_string(std::get<2>(info.param));
                         });

// An animated WebP decoded as a player shows it: its canvases and the times they start.
struct DecodedWebp {
    std::vector<Picture> frames;
    std::vector<int> timestamps;  // the end of each frame, in ms
    uint32_t loopCount = 1;
    bool ok = false;
};

DecodedWebp DecodeWebp(const std::string &path) {
    test::WebpAnimation animation = test::DecodeWebpAnimation(path);
    DecodedWebp out;
    for (std::vector<uint32_t> &canvas : animation.canvases) {
        Picture p(animation.width, animation.height);
        p.pixels = std::move(canvas);
        out.frames.push_back(std::move(p));
    }
    out.timestamps = std::move(animation.timestamps);
    out.loopCount = animation.loopCount;
    out.ok = animation.ok;
    return out;
}

double Psnr(const Picture &a, const Picture &b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); i++)
        for (int shift = 0; shift < 24; shift += 8) {
            const double d = static_cast<double>((a.pixels[i] >> shift) & 0xFF) - ((b.pixels[i] >> shift) & 0xFF);
            sum += d * d;
        }
    const double mse = sum / (3.0 * static_cast<double>(a.pixels.size()));
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// The frames that change something, each ending at its rounded end time.
struct Expected {
    std::vector<const Picture *> frames;
    std::vector<int> ends;
};

Expected Shown(const Clip &clip) {
    Expected e;
    double clock = 0;
    for (size_t i = 0; i < clip.frames.size(); i++) {
        const bool same = i > 0 && clip.frames[i].pixels == clip.frames[i - 1].pixels;
        clock += clip.durations[i];
        if (!same) e.frames.push_back(&clip.frames[i]);
        if (same) e.ends.back() = static_cast<int>(std::lround(clock));
        else e.ends.push_back(static_cast<int>(std::lround(clock)));
    }
    return e;
}

class PipelineWebp : public test::ScratchTest, public ::testing::WithParamInterface<int32_t> {};

// Every stored frame is a rectangle encoded on its own over the frames before it: decoded,
// lossless frames are exact and lossy ones stay close to their frame all the way through
// (no error carried over from rectangle to rectangle), with the frames' times and looping.
TEST_P(PipelineWebp, DecodesToTheFramesWithTheirTimes) {
    const Clip clip = TransitionClip(GetParam(), 8);
    const Expected expected = Shown(clip);
    ASSERT_LT(expected.frames.size(), clip.frames.size()) << "the repeated frame merges";
    for (int quality : {-1, 75}) {
        const std::string path = Path("out.webp");
        auto sink = MakeWebpSink(path, quality);
        WriteThroughPipeline(*sink, clip, 4);
        DecodedWebp webp = DecodeWebp(path);
        for (Picture &frame : webp.frames)
            for (uint32_t &v : frame.pixels) v &= 0xFFFFFFu;  // the frames' top byte is unused
        ASSERT_TRUE(webp.ok);
        EXPECT_EQ(webp.loopCount, 0u) << "loops forever";
        ASSERT_EQ(webp.frames.size(), expected.frames.size());
        EXPECT_EQ(webp.timestamps, expected.ends);
        for (size_t i = 0; i < webp.frames.size(); i++) {
            if (quality < 0) {
                EXPECT_EQ(webp.frames[i].pixels, expected.frames[i]->pixels) << "frame " << i;
            } else {
                EXPECT_GT(Psnr(webp.frames[i], *expected.frames[i]), 30.0) << "frame " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Effects, PipelineWebp, ::testing::Values(2000, 6001, 12005, 15001));

// A sink whose frames say their number, that encodes them in a random order of finishing and
// counts the encoded frames alive at once.
class NumberingSink : public FrameSink, FrameStages {
public:
    struct Frame : EncodedFrame {
        explicit Frame(std::atomic<int> &alive) : alive(alive) { alive++; }
        ~Frame() override { alive--; }
        std::atomic<int> &alive;
        uint32_t number = 0;
    };
    void Begin(int32_t, int32_t) override {}
    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        Write(Encode(pixels, nullptr), durationMs, repeats);
    }
    void Finish() override {}
    FrameStages *stages() override { return this; }
    std::unique_ptr<EncodedFrame> Encode(const uint32_t *pixels, const uint32_t *) override {
        thread_local std::minstd_rand random(std::hash<std::thread::id>()(std::this_thread::get_id()));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        if (pixels[0] == failAt) throw Error("the encoder failed at frame " + std::to_string(failAt));
        auto frame = std::make_unique<Frame>(alive);
        frame->number = pixels[0];
        int now = alive.load();
        for (int seen = mostAlive.load(); now > seen && !mostAlive.compare_exchange_weak(seen, now);) {
        }
        return frame;
    }
    void Write(std::unique_ptr<EncodedFrame> frame, double durationMs, int64_t repeats) override {
        std::this_thread::sleep_for(std::chrono::microseconds(slowWriteUs));
        written.push_back(static_cast<Frame &>(*frame).number);
        durations.push_back(durationMs * static_cast<double>(repeats));
    }

    uint32_t failAt = UINT32_MAX;
    int slowWriteUs = 0;
    std::atomic<int> alive{0}, mostAlive{0};
    std::vector<uint32_t> written;
    std::vector<double> durations;
};

TEST(FramePipeline, FramesReachTheSinkInOrderAndTheFramesInHandStayBounded) {
    NumberingSink sink;
    sink.slowWriteUs = 3000;  // the writer is behind: the caller must wait, not pile frames up
    const int before = ThreadCount();
    {
        FrameWriter writer(sink, std::vector<uint32_t>(4), std::vector<uint32_t>(4), 6);
        EXPECT_EQ(writer.workers(), 6);
        for (uint32_t k = 0; k < 60; k++) {
            writer.Buffer()[0] = k;
            writer.Submit(10 + k, 1 + k % 2);
        }
        writer.Flush();
        EXPECT_LE(sink.mostAlive.load(), static_cast<int>(writer.buffers()) + 1);
    }
    EXPECT_EQ(ThreadCount(), before) << "every thread is joined";
    ASSERT_EQ(sink.written.size(), 60u);
    for (uint32_t k = 0; k < 60; k++) {
        EXPECT_EQ(sink.written[k], k);
        EXPECT_EQ(sink.durations[k], static_cast<double>((10 + k) * (1 + k % 2)));
    }
}

// A sink that wants one encoder encodes briefly and writes long: the caller draws into the
// one buffer while the writer writes, and at most that many frames plus one are in hand.
class BriefEncodeSink : public NumberingSink {
    int UsefulWorkers() const override { return 1; }
};

TEST(FramePipeline, ASinkWantingOneEncoderGetsOneBufferMadeWhenFirstNeeded) {
    BriefEncodeSink sink;
    sink.slowWriteUs = 1000;
    {
        FrameWriter writer(sink, 4);
        EXPECT_EQ(writer.buffers(), 1u);
        for (uint32_t k = 0; k < 30; k++) {
            uint32_t *buffer = writer.Buffer();
            buffer[3] = 0;  // the whole frame is there
            buffer[0] = k;
            writer.Submit(10, 1);
        }
        writer.Flush();
        EXPECT_LE(sink.mostAlive.load(), 2);
    }
    ASSERT_EQ(sink.written.size(), 30u);
    for (uint32_t k = 0; k < 30; k++) EXPECT_EQ(sink.written[k], k);
}

// A failure in any stage reaches the caller on its next call with the sink's own message,
// and the writer then stops every thread.
TEST(FramePipeline, AnEncoderFailureOnAWorkerComesBackAndStopsEveryThread) {
    const int before = ThreadCount();
    NumberingSink sink;
    sink.failAt = 7;
    std::string message;
    try {
        FrameWriter writer(sink, std::vector<uint32_t>(4), std::vector<uint32_t>(4), 4);
        for (uint32_t k = 0; k < 40; k++) {
            writer.Buffer()[0] = k;
            writer.Submit(10, 1);
        }
        writer.Flush();
    } catch (const Error &e) {
        message = e.what();
    }
    EXPECT_EQ(message, "the encoder failed at frame 7");
    EXPECT_EQ(ThreadCount(), before);
    for (size_t i = 0; i < sink.written.size(); i++) EXPECT_EQ(sink.written[i], i) << "nothing after a gap";
    EXPECT_LT(sink.written.size(), 8u);
}

struct FailureCase {
    SinkCase sink;
    rlim_t fileLimit;  // bytes: past the first frames of a writer that writes as it goes
};

class PipelineFailure : public test::ScratchTest, public ::testing::WithParamInterface<FailureCase> {};

// A write that fails mid-way (the file size limit here) fails the render with the writer's
// message and leaves no file, not even the temporary one.
TEST_P(PipelineFailure, AWriteThatFailsMidWayLeavesNoFile) {
    const SinkCase &sinkCase = GetParam().sink;
    Clip clip = TransitionClip(12005, 8);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = GetParam().fileLimit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int before = ThreadCount();
    std::string message;
    try {
        auto sink = sinkCase.make(Path(sinkCase.file), 3);
        WriteThroughPipeline(*sink, clip, 3);
    } catch (const Error &e) {
        message = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(message.find("cannot write"), std::string::npos) << message;
    EXPECT_EQ(ThreadCount(), before);
    DIR *dir = opendir(dir_.c_str());
    ASSERT_NE(dir, nullptr);
    std::vector<std::string> left;
    while (dirent *entry = readdir(dir))
        if (entry->d_name[0] != '.') left.push_back(entry->d_name);
    closedir(dir);
    EXPECT_EQ(left, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Sinks, PipelineFailure,
                         ::testing::Values(FailureCase{kSinks[0], 20000}, FailureCase{kSinks[1], 2048},
                                           FailureCase{kSinks[4], 8192}),
                         [](const auto &info) { return std::string(info.param.sink.name); });

class RenderThreads : public test::ScratchTest {};

// The one thread setting changes how fast, never what: every output the same byte for byte
// with one thread and with several; a setting out of range is a usage mistake.
TEST_F(RenderThreads, OutputsAreTheSameWithOneThreadAndWithSeveral) {
    const std::string render = std::string("cd '") + dir_ + "' && " + ZEFX_TOOL_PATH +
                               " render gradient:diagonal:203060:F0C010 gradient:radial:80E0A0:102030 --effect 12005"
                               " --size 120x68 --max-frames 12 -q";
    for (const char *out : {"out.y4m", "out.webp", "out.gif"}) {
        ASSERT_EQ(test::Shell(render + " --threads 1 -o one-" + out), 0) << out;
        ASSERT_EQ(test::Shell(render + " --threads 6 -o six-" + out), 0) << out;
        const std::string one = ReadAll(Path(std::string("one-") + out));
        EXPECT_FALSE(one.empty());
        EXPECT_TRUE(one == ReadAll(Path(std::string("six-") + out))) << out << " differs";
    }
    const test::CommandOutcome bad = Capture(render + " --threads 0 -o bad.y4m", "bad.out", "bad.err");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--threads wants a whole number from 1 to 64"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace zefx::cli

#endif
