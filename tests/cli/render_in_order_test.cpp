// zefx render without a frame plan takes the transition's frames in order until the end,
// with no count asked: the frames are those of the transition, each as long as --delay, and
// the progress goes from the effect's own percent up to 1.
#if defined(ZEFX_TOOL_PATH)

#include "tools/cli/effect_transition.h"
#include "tools/cli/generate.h"
#include "tools/cli/render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zefx::cli {
namespace {

struct KeepingSink : FrameSink {
    std::vector<std::vector<uint32_t>> frames;
    std::vector<double> durations;
    size_t pixels = 0;
    void Begin(int32_t width, int32_t height) override { pixels = static_cast<size_t>(width) * height; }
    void Add(const uint32_t *p, double durationMs, int64_t repeats) override {
        EXPECT_EQ(repeats, 1);
        frames.emplace_back(p, p + pixels);
        durations.push_back(durationMs);
    }
    void Finish() override {}
};

// The frames the library gives when the count is asked first.
std::vector<std::vector<uint32_t>> CountedFrames(const Picture &from, const Picture &to, const EffectArguments &args) {
    std::vector<uint32_t> fromPixels, toPixels;
    TransitionPtr t = MakeTransition(from, to, args, fromPixels, toPixels, "test");
    std::vector<std::vector<uint32_t>> frames(static_cast<size_t>(FrameCount(t.get(), "test")));
    for (size_t k = 0; k < frames.size(); k++) {
        frames[k].resize(static_cast<size_t>(from.width) * from.height);
        zefx_picture out{from.width, from.height, from.width * 4, frames[k].data()};
        EXPECT_EQ(zefx_transition_frame(t.get(), static_cast<int32_t>(k), &out), EFX_SUCCESS);
    }
    return frames;
}

TEST(RenderInOrder, FramesComeUntilTheEndWithTheirProgress) {
    struct Case {
        int32_t effect, step, passes, w, h;
    };
    // The last two end on a report short of 100 percent.
    const Case cases[] = {{2000, 8, 1, 40, 24}, {15001, 5, 1, 33, 21}, {2022, 6, 3, 30, 20}, {3005, 8, 2, 20, 14},
                          {4000, 1, 1, 301, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const Picture from = Generate("gradient:horizontal:000000:FFFFFF", c.w, c.h);
        const Picture to = Generate("gradient:vertical:3366CC:CC6633", c.w, c.h);
        EffectArguments args;
        args.effect = c.effect;
        args.step = c.step;
        args.passes = static_cast<uint32_t>(c.passes);
        Pacing pacing;
        pacing.delayMs = 30;
        KeepingSink sink;
        sink.Begin(c.w, c.h);
        std::vector<double> progress;
        const int64_t added = RenderInto(sink, from, to, args, pacing, [&](double done) { progress.push_back(done); });
        const std::vector<std::vector<uint32_t>> expected = CountedFrames(from, to, args);
        EXPECT_EQ(added, static_cast<int64_t>(expected.size()));
        ASSERT_EQ(sink.frames.size(), expected.size());
        for (size_t k = 0; k < expected.size(); k++) ASSERT_EQ(sink.frames[k], expected[k]) << "frame " << k;
        EXPECT_EQ(sink.durations, std::vector<double>(expected.size(), 30.0));
        ASSERT_EQ(progress.size(), expected.size() + 1) << "after each frame, and once done";
        EXPECT_EQ(progress.front(), 0.0);
        for (size_t k = 1; k < progress.size(); k++) EXPECT_GE(progress[k], progress[k - 1]) << k;
        EXPECT_GT(progress[progress.size() / 2], 0.0) << "half-way shows some progress";
        EXPECT_LT(progress[progress.size() / 2], 1.0);
        EXPECT_EQ(progress.back(), 1.0);
    }
}

}  // namespace
}  // namespace zefx::cli

#endif
