// The pure pieces behind render's timing and output options: frame rates, easing curves, the
// eased schedule of frames, flattening over a background, byte counts in words.
#include "tools/cli/easing.h"
#include "tools/cli/error.h"
#include "tools/cli/flatten.h"
#include "tools/cli/frame_rate.h"
#include "tools/cli/render_summary.h"
#include "tools/cli/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zefx::cli {
namespace {

TEST(FrameRates, ParsedExactly) {
    struct Case {
        const char *text;
        int64_t num, den;
    };
    // NTSC decimals snap to their exact ratio over 1001: 29.97 and 29.970 both give 30000/1001,
    // and 23.98 gives the same 24000/1001 as 23.976. Their neighbour 29.96 does not snap; it is
    // taken literally as 2996/100 and reduced to 749/25.
    const Case cases[] = {
        {"25", 25, 1},         {"30000/1001", 30000, 1001}, {"29.97", 30000, 1001}, {"23.976", 24000, 1001},
        {"23.98", 24000, 1001}, {"59.94", 60000, 1001},      {"119.88", 120000, 1001}, {"12.5", 25, 2},
        {"0.5", 1, 2},         {"50/2", 25, 1},             {"29.970", 30000, 1001}, {"30.00", 30, 1},
        {"29.96", 749, 25},    {"1000", 1000, 1},
    };
    for (const Case &c : cases) {
        // The second argument is the highest rate accepted, inclusive: "1000" parses, while "1001"
        // is refused in the list below.
        std::optional<FrameRate> rate = ParseFrameRate(c.text, 1000);
        // Must be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(rate.has_value()) << c.text;
        EXPECT_EQ(*rate, (FrameRate{c.num, c.den})) << c.text;
    }
    // Besides zero, negative and over-limit rates, the parser refuses trailing characters, a bare
    // point, exponents and a seventh decimal.
    for (const char *bad : {"", "0", "0/5", "-1", "abc", "5/0", "5/", "/5", "1001", "2.", ".", "1.1234567", "1e2",
                            "30 ", "3/-1"})
        EXPECT_FALSE(ParseFrameRate(bad, 1000).has_value()) << bad;
    EXPECT_EQ(RateOfFrameMs(40), (FrameRate{25, 1}));
    // 1000/30 frames a second reduces to 100/3, so a period that is no whole rate stays exact.
    EXPECT_EQ(RateOfFrameMs(30), (FrameRate{100, 3}));
    EXPECT_DOUBLE_EQ((FrameRate{30000, 1001}).frameMs(), 1001.0 / 30.0);
}

TEST(Easing, CurvesOfTheCssKeywords) {
    struct Case {
        const char *name;
        double t, progress;
    };
    // Values of the CSS curves, worked out independently (bisection on x, then y).
    const Case cases[] = {
        {"linear", 0.25, 0.25},      {"linear", 0.5, 0.5},       {"in", 0.5, 0.3153},
        {"out", 0.5, 0.6847},         {"in-out", 0.5, 0.5},        {"in-out", 0.25, 0.1291},
        {"ease", 0.5, 0.8024},        {"cubic-bezier(0,0,1,1)", 0.7, 0.7},
        {"cubic-bezier(0.25, 0.1, 0.25, 1)", 0.5, 0.8024},
    };
    for (const Case &c : cases) {
        std::optional<Easing> e = ParseEasing(c.name);
        ASSERT_TRUE(e.has_value()) << c.name;
        // The expected values are rounded to four decimals, hence the tolerance; the two ends
        // below must be hit exactly.
        EXPECT_NEAR(Ease(*e, c.t), c.progress, 5e-4) << c.name << " at " << c.t;
        EXPECT_DOUBLE_EQ(Ease(*e, 0), 0) << c.name;
        EXPECT_DOUBLE_EQ(Ease(*e, 1), 1) << c.name;
    }
    // Every named curve moves forward.
    for (const char *name : {"linear", "in", "out", "in-out", "ease"}) {
        Easing e = *ParseEasing(name);
        for (int i = 1; i <= 100; i++) EXPECT_GE(Ease(e, i / 100.0), Ease(e, (i - 1) / 100.0)) << name;
    }
    // Overshooting curves hold at the ends instead of leaving the transition.
    Easing back = *ParseEasing("cubic-bezier(0.3,-0.8,0.7,1.8)");
    for (int i = 0; i <= 100; i++) {
        double p = Ease(back, i / 100.0);
        EXPECT_GE(p, 0.0);
        EXPECT_LE(p, 1.0);
    }
    // The raw curve is still below zero at 0.1 (about -0.15), so an exact 0.0 shows that it was
    // clamped.
    EXPECT_EQ(Ease(back, 0.1), 0.0);
    // The x coordinates of the control points must lie in 0..1, though y may leave it, as in the
    // curve above. Names are case-sensitive, and exactly four numbers and the closing bracket are
    // required.
    for (const char *bad : {"", "bounce", "cubic-bezier(1.5,0,1,1)", "cubic-bezier(0,0,-0.1,1)", "cubic-bezier(0,0,1)",
                            "cubic-bezier(0,0,1,1,1)", "cubic-bezier(a,0,1,1)", "cubic-bezier(0,0,1,1", "Linear"})
        EXPECT_FALSE(ParseEasing(bad).has_value()) << bad;
}

// Expands the run-length schedule to one index per output frame: index 0 twice, 1 once and 2 twice
// become 0, 0, 1, 2, 2.
std::vector<int64_t> Indices(const std::vector<ScheduledFrame> &frames) {
    std::vector<int64_t> out;
    for (const ScheduledFrame &f : frames)
        for (int64_t r = 0; r < f.repeats; r++) out.push_back(f.index);
    return out;
}

TEST(Schedule, FramesEvenlySpacedInEasedTime) {
    struct Case {
        const char *why;
        int64_t count;
        double durationMs;
        FrameRate rate;
        const char *easing;
        int64_t maxFrames;
        std::vector<int64_t> indices;
    };
    // The duration over the frame time gives the output count: 160 ms at 40 ms is four frames.
    // Eased progress then picks the nearest index, so 11 source frames at thirds give 0, 3.33,
    // 6.67, 10, hence 0, 3, 7, 10. A nonzero maxFrames limits the distinct sampling instants, not
    // the output frames: 280 ms still yields seven, showing 0, 4 and 8.
    const Case cases[] = {
        {"as many output frames as transition frames", 5, 200, {25, 1}, "linear", 0, {0, 1, 2, 3, 4}},
        {"twice as long: every frame shows twice or so", 3, 200, {25, 1}, "linear", 0, {0, 0, 1, 2, 2}},
        {"shorter: frames are skipped, the ends kept", 11, 160, {25, 1}, "linear", 0, {0, 3, 7, 10}},
        {"ease-in starts slowly", 11, 200, {25, 1}, "in", 0, {0, 1, 3, 6, 10}},
        {"ease-out ends slowly", 11, 200, {25, 1}, "out", 0, {0, 4, 7, 9, 10}},
        {"too short for two frames still shows both ends", 9, 10, {25, 1}, "linear", 0, {0, 8}},
        {"three sampling instants held at the rate", 9, 280, {25, 1}, "linear", 3, {0, 0, 0, 4, 4, 4, 8}},
        {"one sampling instant is the end", 9, 120, {25, 1}, "linear", 1, {8, 8, 8}},
        {"a one-frame transition", 1, 400, {25, 1}, "linear", 0, {0}},
        {"NTSC: one second is 30 frames", 2, 1001, {30000, 1001}, "linear", 0,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case &c : cases) {
        std::vector<ScheduledFrame> frames = ScheduleFrames({c.count, c.durationMs, c.rate, *ParseEasing(c.easing), c.maxFrames});
        EXPECT_EQ(Indices(frames), c.indices) << c.why;
        // Indices() would hide two neighbouring entries with the same index, so merging is checked
        // on the entries themselves.
        for (size_t i = 1; i < frames.size(); i++) EXPECT_NE(frames[i].index, frames[i - 1].index) << "merged: " << c.why;
        // durationMs is the time of one output frame; an entry's total time is that multiplied by
        // its repeats.
        for (const ScheduledFrame &f : frames) EXPECT_DOUBLE_EQ(f.durationMs, c.rate.frameMs()) << c.why;
    }
    // A curve that rises, falls back and rises again: frames go backwards, the ends stay.
    std::vector<int64_t> back =
        Indices(ScheduleFrames({101, 400, {25, 1}, *ParseEasing("cubic-bezier(0.2,1.8,0.8,-0.8)"), 0}));
    EXPECT_EQ(back.front(), 0);
    EXPECT_EQ(back.back(), 100);
    EXPECT_FALSE(std::is_sorted(back.begin(), back.end()));
    // One that overshoots holds at the last frame.
    std::vector<int64_t> over =
        Indices(ScheduleFrames({101, 400, {25, 1}, *ParseEasing("cubic-bezier(0.2,1.6,0.6,1)"), 0}));
    EXPECT_TRUE(std::is_sorted(over.begin(), over.end()));
    // 400 ms at 25 frames a second is ten output frames, of which at least three must show index
    // 100.
    EXPECT_GT(std::count(over.begin(), over.end(), 100), 2) << "held at the end while the curve is past it";
    EXPECT_THROW(ScheduleFrames({0, 400, {25, 1}, {}, 0}), Error);
    EXPECT_THROW(ScheduleFrames({5, 400, {}, {}, 0}), Error);
    EXPECT_THROW(ScheduleFrames({5, 0, {25, 1}, {}, 0}), Error);
    // 3.6e10 ms at one frame per millisecond would be 36 billion output frames, which is refused
    // with an Error.
    EXPECT_THROW(ScheduleFrames({5, 36000e3 * 1000, {1000, 1}, {}, 0}), Error);
}

TEST(Flatten, AlphaOverTheBackground) {
    // Colours are straight, not premultiplied: 0x40FFFFFF adds 64 to red and green, and its blue
    // stays at 64 + 191 = 255. With alpha 0 the stored colour is ignored. Pixels are rewritten in
    // place and come out opaque, although the background carries no alpha.
    std::vector<uint32_t> pixels = {0xFF102030, 0x00102030, 0x80FF0000, 0x40FFFFFF, 0xC0000000};
    FlattenOver(pixels.data(), pixels.size(), 0x0000FF);
    // 0x80 = 128: 255 * 128/255 = 128 red, 255 * 127/255 = 127 blue.
    EXPECT_EQ(pixels, (std::vector<uint32_t>{0xFF102030, 0xFF0000FF, 0xFF80007F, 0xFF4040FF, 0xFF00003F}));
}

TEST(Summary, BytesInWords) {
    struct Case {
        int64_t bytes;
        const char *text;
    };
    // Units are powers of 1000, with one decimal below 100. The cases sit on rounding edges: 99950
    // would round to 100.0 and so drops its decimal, and 999950 would round to 1000 kB and so
    // moves up to 1.0 MB.
    const Case cases[] = {{0, "0 B"},          {999, "999 B"},         {1000, "1.0 kB"},         {1499, "1.5 kB"},
                          {99949, "99.9 kB"},  {99950, "100 kB"},       {999499, "999 kB"},       {999950, "1.0 MB"},
                          {1234567, "1.2 MB"}, {1100000000, "1.1 GB"}, {int64_t{5} << 40, "5.5 TB"}};
    for (const Case &c : cases) EXPECT_EQ(FormatBytes(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace zefx::cli
