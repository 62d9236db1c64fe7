// A transition counts its frames only when asked: making one draws nothing, frames taken in
// order until the end are exactly those of a transition whose count was asked first, the
// count is the same whenever it is asked, and past the end is refused once the walk knows
// where the end lies.
#include "support.h"
#include "transition_reference.h"

#include "gdi/faults.h"

#include <zefx/transition.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

constexpr uint32_t kKey = 0x00FF00;

uint32_t Noise(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    return v;
}

// FROM: a gradient; TO: noise with every fifth column the key (and the key nowhere else);
// both with alpha `alpha`, or with alpha in noise when `alpha` is negative.
Frame Picture(int w, int h, bool isTo, int alpha) {
    Frame f(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const uint32_t i = static_cast<uint32_t>(y * w + x);
            uint32_t rgb = ((x * 4 & 0xFF) << 16) | ((y * 6 & 0xFF) << 8) | 0x80;
            if (isTo) rgb = x % 5 == 0 ? kKey : (Noise(i) & 0xFFFFFFu) == kKey ? kKey ^ 1 : Noise(i) & 0xFFFFFFu;
            const uint32_t a = alpha < 0 ? Noise(i + (isTo ? 7919u : 0u)) >> 24 : static_cast<uint32_t>(alpha);
            f[i] = a << 24 | rgb;
        }
    return f;
}

// The reports of one plain run of every pass (0x00RRGGBB pictures).
int64_t Reports(const Frame &from, const Frame &to, int w, int h, const zefx_options &o) {
    Surface destination(w, h), source(w, h);
    for (int i = 0; i < w * h; i++) {
        destination.bits[i] = from[i] & 0xFFFFFFu;
        source.bits[i] = to[i] & 0xFFFFFFu;
    }
    int64_t reports = 0;
    Z_KrnSetStatusCallback([](int32_t, void *n) -> int32_t { return ++*static_cast<int64_t *>(n), 1; }, &reports);
    const uint32_t passes = o.passes == 0 ? 1u : static_cast<uint32_t>(o.passes);
    for (uint32_t pass = 1; pass <= passes; pass++)
        Z_EfxEffectBlt(destination.dc, 0, 0, w, h, source.dc, 0, 0, o.effect, o.step, 0, pass, passes,
                       o.color_key_on ? TRUE : FALSE, RgbToColorRef(o.color_key), o.bar_width,
                       RgbToColorRef(o.bar_color), o.rop);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    return reports;
}

struct Case {
    const char *what;
    int32_t effect, step = 5, passes = 1, bar = 0;
    bool key = false;
    uint32_t rop = SRCCOPY;
    int alpha = 0xFF;
    int w = 61, h = 37;  // odd, so no routine's halves or blocks divide it evenly
};

zefx_options OptionsOf(const Case &c) {
    zefx_options o;
    zefx_options_init(&o);
    o.effect = c.effect;
    o.step = c.step;
    o.passes = c.passes;
    o.bar_width = c.bar;
    o.bar_color = 0xFF00FF;
    o.color_key_on = c.key ? 1 : 0;
    o.color_key = kKey;
    o.rop = c.rop;
    return o;
}

// One transition of a case, freed with it.
struct Made {
    const Case &c;
    Frame from, to;
    zefx_options o;
    zefx_transition *t = nullptr;
    int32_t error = 0;
    explicit Made(const Case &cs)
        : c(cs), from(Picture(cs.w, cs.h, false, cs.alpha)), to(Picture(cs.w, cs.h, true, cs.alpha)), o(OptionsOf(cs)) {
        zefx_picture f{c.w, c.h, 4 * c.w, from.data()}, g{c.w, c.h, 4 * c.w, to.data()};
        t = zefx_transition_new(&f, &g, &o, &error);
    }
    ~Made() { zefx_transition_free(t); }
    Made(const Made &) = delete;
    Made &operator=(const Made &) = delete;
    int32_t Take(int32_t k, Frame *out) {
        out->assign(static_cast<size_t>(c.w) * c.h, 0xDEADBEEFu);
        zefx_picture p{c.w, c.h, 4 * c.w, out->data()};
        return zefx_transition_frame(t, k, &p);
    }
};

const Case kCases[] = {
    {"wipe, step 1", 2000, 1},
    {"wipe, step 9", 2000, 9},
    {"edge bar, 3 passes", 2000, 5, 3, 4},
    {"quarter wipe, 2 passes", 2022, 5, 2},
    {"strip wipe, key", 2043, 5, 1, 0, true},
    {"block wipe, ROP", 3000, 9, 1, 0, false, SRCINVERT},
    {"blinds, key and ROP", 4000, 5, 1, 0, true, SRCAND},
    {"push", 5000, 9},
    {"slide, alpha", 6000, 5, 1, 0, false, SRCCOPY, 0x40},
    {"slide, alpha gradient, bar", 6014, 1, 1, 3, false, SRCCOPY, -1},
    {"roll", 7008},
    {"squeeze", 8004, 9},
    {"checker", 9001},
    {"frames", 10000},
    {"snake", 11000, 9},
    {"dissolve, alpha, key", 12000, 5, 1, 0, true, SRCCOPY, -1},
    {"dissolve, 2 passes, alpha", 12000, 9, 2, 0, false, SRCCOPY, 0x80},
    {"radial", 13000},
    {"stretch", 14000},
    {"circle", 15001},
    {"shaped reveal, alpha", 16010, 5, 1, 0, false, SRCCOPY, 0x00},
    {"plain copy", 1000},
    // The last report falls short of 100 percent: the end rule needs a second run.
    {"short last report, end differs", 4000, 1, 1, 0, false, SRCCOPY, 0xFF, 301, 2},
    {"short last report, 1 x 1", 6297, 1, 1, 0, false, SRCCOPY, 0xFF, 1, 1},
    {"short last report, 2 passes", 3005, 8, 2, 0, false, SRCCOPY, 0xFF, 20, 14},
    {"short last report, alpha", 3005, 8, 2, 0, false, SRCCOPY, 0x30, 20, 14},
    {"reports nothing drawn", 1000, 5, 1, 0, false, SRCCOPY, 0xFF, 3, 3},
};

// Today's order: the count first, then every frame.
std::vector<Frame> CountFirst(const Case &c) {
    Made m(c);
    EXPECT_NE(m.t, nullptr) << zefx_result_message(m.error);
    std::vector<Frame> frames(static_cast<size_t>(zefx_transition_frame_count(m.t)));
    for (size_t k = 0; k < frames.size(); k++) EXPECT_EQ(m.Take(static_cast<int32_t>(k), &frames[k]), EFX_SUCCESS) << k;
    return frames;
}

// Frames taken in order until the end, never asking the count unless at askAt; each frame's
// progress goes into *progress.
std::vector<Frame> InOrder(Made &m, int32_t askAt, int32_t *askedCount, std::vector<double> *progress) {
    std::vector<Frame> frames;
    for (int32_t k = 0;; k++) {
        if (k == askAt) *askedCount = zefx_transition_frame_count(m.t);
        Frame frame;
        const int32_t result = m.Take(k, &frame);
        if (result == ZEFX_ERR_FRAME_RANGE) {
            EXPECT_EQ(frame, Frame(frame.size(), 0xDEADBEEFu)) << "a refused frame is not written";
            break;
        }
        EXPECT_EQ(result, EFX_SUCCESS) << "frame " << k;
        if (result != EFX_SUCCESS || k > 100000) break;
        frames.push_back(std::move(frame));
        progress->push_back(zefx_transition_progress(m.t));
    }
    return frames;
}

TEST(CountOnDemand, FramesInOrderAreThoseOfTheCountFirst) {
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<Frame> expected = CountFirst(c);
        ASSERT_GE(expected.size(), 2u);
        if (c.alpha == 0xFF) {
            std::vector<Frame> reference = ReferenceFrames(Picture(c.w, c.h, false, 0xFF), Picture(c.w, c.h, true, 0xFF),
                                                           c.w, c.h, OptionsOf(c));
            for (Frame &f : reference)
                for (uint32_t &p : f) p |= 0xFF000000u;
            ASSERT_EQ(expected, reference) << "the count-first order gives the plain capture";
        }
        const int32_t count = static_cast<int32_t>(expected.size());
        // Never asked, asked half-way, asked at the last frame and once past the end.
        for (int32_t askAt : {-1, count / 2, count - 1, count}) {
            SCOPED_TRACE("count asked at frame " + std::to_string(askAt));
            Made m(c);
            ASSERT_NE(m.t, nullptr);
            int32_t asked = 0;
            std::vector<double> progress;
            const std::vector<Frame> frames = InOrder(m, askAt, &asked, &progress);
            ASSERT_EQ(frames.size(), expected.size());
            for (size_t k = 0; k < frames.size(); k++) ASSERT_EQ(frames[k], expected[k]) << "frame " << k;
            if (askAt >= 0) {
                EXPECT_EQ(asked, count);
            }
            EXPECT_EQ(zefx_transition_frame_count(m.t), count);
            Frame out;
            for (int32_t k : {count, count + 1, INT32_MAX}) EXPECT_EQ(m.Take(k, &out), ZEFX_ERR_FRAME_RANGE) << k;
            EXPECT_EQ(progress.front(), 0.0);
            for (size_t k = 1; k < progress.size(); k++) EXPECT_GE(progress[k], progress[k - 1]) << "frame " << k;
            EXPECT_LE(progress.back(), 1.0);
            // Once the count is known the last frame is the end itself.
            ASSERT_EQ(m.Take(count - 1, &out), EFX_SUCCESS);
            EXPECT_EQ(out, expected.back());
            EXPECT_EQ(zefx_transition_progress(m.t), 1.0);
        }
    }
}

// A frame far past the end, asked before the count is known, walks to the end, is refused
// and leaves the count known; the frames before it are still there, in any order.
TEST(CountOnDemand, PastTheEndIsRefusedOnceTheWalkFindsIt) {
    const Case &c = kCases[0];
    const std::vector<Frame> expected = CountFirst(c);
    const int32_t count = static_cast<int32_t>(expected.size());
    for (int32_t first : {count, count + 7, INT32_MAX}) {
        SCOPED_TRACE("first asked " + std::to_string(first));
        Made m(c);
        Frame out;
        EXPECT_EQ(m.Take(first, &out), ZEFX_ERR_FRAME_RANGE);
        EXPECT_EQ(zefx_transition_frame_count(m.t), count);
        for (int32_t k : {count - 1, 3, count - 2, 0, 1}) {
            ASSERT_EQ(m.Take(k, &out), EFX_SUCCESS);
            EXPECT_EQ(out, expected[k]) << "frame " << k;
        }
    }
    Made m(c);
    Frame out;
    ASSERT_EQ(m.Take(count - 1, &out), EFX_SUCCESS) << "the last frame, asked first, walks to it";
    EXPECT_EQ(out, expected.back());
    ASSERT_EQ(m.Take(count - 2, &out), EFX_SUCCESS) << "an earlier one restarts the walk";
    EXPECT_EQ(out, expected[count - 2]);
}

// Making a transition makes only its surfaces, the same objects whatever the code; counting
// draws, and most codes make objects of their own to draw with.
TEST(CountOnDemand, MakingATransitionDrawsNothing) {
    LeakGuard guard;
    const Case made[] = {{"wipe", 2000}, {"circle", 15001}, {"dissolve, key", 12000, 5, 1, 0, true},
                         {"quarters, 2 passes", 2022, 5, 2}, {"slide, ROP", 6000, 5, 1, 0, false, SRCPAINT}};
    uint32_t surfaces = 0;
    bool countsMade = false;
    for (const Case &c : made) {
        SCOPED_TRACE(c.what);
        zefx::gdi::faults::ResetCreationCount();
        Made m(c);
        ASSERT_NE(m.t, nullptr);
        const uint32_t atCreation = zefx::gdi::faults::CreationCount();
        if (surfaces == 0) surfaces = atCreation;
        EXPECT_EQ(atCreation, surfaces);
        EXPECT_GT(zefx_transition_frame_count(m.t), 2);
        countsMade = countsMade || zefx::gdi::faults::CreationCount() > atCreation;
    }
    EXPECT_TRUE(countsMade) << "a walk at creation would have been seen";
}

// What only drawing finds comes from the call that draws, here the count, which draws on
// the calling thread: every object it makes can fail, the count is then refused as short of
// resources, nothing is left alive, and the next call counts afresh.
TEST(CountOnDemand, AFailedCountIsReportedByTheCountAndRetried) {
    const Case c{"quarters, 2 passes, key, alpha", 2022, 5, 2, 0, true, SRCCOPY, 0x80};
    const std::vector<Frame> expected = CountFirst(c);
    LeakGuard guard;
    uint32_t creations;
    {
        Made m(c);
        zefx::gdi::faults::ResetCreationCount();
        zefx_transition_frame_count(m.t);
        creations = zefx::gdi::faults::CreationCount();
    }
    ASSERT_GT(creations, 4u);
    for (uint32_t n = 1; n <= creations; n++) {
        SCOPED_TRACE("creation " + std::to_string(n));
        Made m(c);
        ASSERT_NE(m.t, nullptr);
        zefx::gdi::faults::FailNthCreation(n);
        const int32_t failed = zefx_transition_frame_count(m.t);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(failed, EFX_ERR_RESOURCE);
        EXPECT_EQ(zefx_transition_frame_count(m.t), static_cast<int32_t>(expected.size()));
        Frame out;
        ASSERT_EQ(m.Take(static_cast<int32_t>(expected.size()) / 2, &out), EFX_SUCCESS);
        EXPECT_EQ(out, expected[expected.size() / 2]);
    }
    // frame_at counts too, and reports the count's failure.
    Made m(c);
    Frame out(static_cast<size_t>(c.w) * c.h, 0x5Au);
    zefx_picture p{c.w, c.h, 4 * c.w, out.data()};
    zefx::gdi::faults::FailNthCreation(creations);
    EXPECT_EQ(zefx_transition_frame_at(m.t, 0.5, &p), EFX_ERR_RESOURCE);
    zefx::gdi::faults::FailNthCreation(0);
    EXPECT_EQ(out, Frame(out.size(), 0x5Au));
    ASSERT_EQ(zefx_transition_frame_at(m.t, 1.0, &p), EFX_SUCCESS);
    EXPECT_EQ(out, expected.back());
}

// Every failure of the options is found up front, so no code the catalog draws is refused by
// the drawing once made. And the alpha plane's run, a plain copy of other pixels, reports
// exactly as often as the colours': a frame served from the walks before the count is known
// may turn out to be the last, which the count-first order serves from both planes' ends.
TEST(CountOnDemand, EveryCodeMadeDrawsWithoutFailure) {
    const int w = 9, h = 7;
    const Frame from = Picture(w, h, false, -1), to = Picture(w, h, true, -1);
    for (int32_t i = 0; i < zefx_effect_count(); i++) {
        zefx_effect_info info;
        ASSERT_EQ(zefx_effect_at(i, &info), EFX_SUCCESS);
        Case c{"", info.code, 3, info.code % 3 == 0 ? 2 : 1, info.code % 4 == 0 ? 2 : 0, info.code % 5 == 0};
        c.rop = info.code % 7 == 0 ? SRCINVERT : SRCCOPY;
        zefx_options o = OptionsOf(c);
        zefx_picture f{w, h, 4 * w, const_cast<uint32_t *>(from.data())}, g{w, h, 4 * w, const_cast<uint32_t *>(to.data())};
        int32_t error = 0;
        zefx_transition *t = zefx_transition_new(&f, &g, &o, &error);
        ASSERT_NE(t, nullptr) << "code " << info.code << ": " << zefx_result_message(error);
        EXPECT_GE(zefx_transition_frame_count(t), 2) << "code " << info.code;
        zefx_transition_free(t);
        zefx_options alphaOptions = o;
        alphaOptions.color_key_on = 0;
        alphaOptions.rop = SRCCOPY;
        alphaOptions.bar_color = 0xFFFFFF;
        Frame alphaFrom(from), alphaTo(to);
        for (uint32_t &p : alphaFrom) p = (p >> 24) * 0x010101u;
        for (uint32_t &p : alphaTo) p = (p >> 24) * 0x010101u;
        ASSERT_EQ(Reports(alphaFrom, alphaTo, w, h, alphaOptions), Reports(from, to, w, h, o)) << "code " << info.code;
    }
}

// Objects on several threads take their frames in order without the count, at once.
TEST(CountOnDemand, ObjectsOnSeveralThreadsTakeFramesInOrder) {
    LeakGuard guard;
    const Case *cases[] = {&kCases[2], &kCases[9], &kCases[15], &kCases[19], &kCases[24]};
    std::vector<std::vector<Frame>> expected;
    for (const Case *c : cases) expected.push_back(CountFirst(*c));
    std::vector<int> mismatches(std::size(cases), 0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < std::size(cases); i++)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 2; round++) {
                Made m(*cases[i]);
                int32_t asked = 0;
                std::vector<double> progress;
                if (InOrder(m, round == 0 ? -1 : 3, &asked, &progress) != expected[i]) mismatches[i]++;
            }
        });
    for (std::thread &th : threads) th.join();
    for (size_t i = 0; i < std::size(cases); i++) EXPECT_EQ(mismatches[i], 0) << cases[i]->what;
}

}  // namespace
