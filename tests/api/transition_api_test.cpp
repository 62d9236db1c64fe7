// The picture-level transition API: its frames are those a status callback sees, in any
// order; bad input gets its code; alpha makes the same transition as the colours; nothing
// is left alive on any path; objects on different threads run at once.
#include "support.h"
#include "transition_reference.h"

#include "gdi/faults.h"

#include <zefx/transition.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <thread>

namespace {

using namespace zefx::test;

constexpr int kW = 61, kH = 37;  // odd, so no routine's halves or blocks divide it evenly

// Unsigned shifts and multiplications wrap in a defined way, so the same pixel index gives the
// same noise on each run and platform, and a failing frame can be reproduced.
uint32_t Hash(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7FEB352Du;
    v ^= v >> 15;
    v *= 0x846CA68Bu;
    return v ^ (v >> 16);
}

// FROM: a smooth gradient; TO: noise, with every fifth column the colour key below.
constexpr uint32_t kKey = 0x00FF00;
// Blue is fixed at 0x80, so no FROM pixel can equal kKey, whose blue is 0. Red climbs by 4 a
// column and stays under 256 up to column 63, so at kW it never wraps; wider frames repeat the
// ramp. The colour is kept as it is whatever the alpha, even 0.
Frame FromPixels(int w, int h, uint32_t alpha = 0xFF) {
    Frame f(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) f[y * w + x] = (alpha << 24) | ((x * 4 & 0xFF) << 16) | ((y * 6 & 0xFF) << 8) | 0x80;
    return f;
}
Frame ToPixels(int w, int h, uint32_t alpha = 0xFF) {
    Frame f(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            uint32_t rgb = x % 5 == 0 ? kKey : Hash(y * w + x) & 0xFFFFFFu;
            // Noise that happens to hit the key is moved one step in blue, 0x00FF00 to 0x00FF01,
            // so the keyed pixels are exactly the columns 0, 5, 10 and so on.
            if (rgb == kKey && x % 5 != 0) rgb ^= 1;
            f[y * w + x] = (alpha << 24) | rgb;
        }
    return f;
}

// The picture only points into the frame, so the frame must outlive it and must not be resized
// meanwhile. The stride counts bytes: 61 pixels make 244.
zefx_picture View(Frame &f, int w, int h) { return {w, h, 4 * w, f.data()}; }
// zefx_picture has a single pixel pointer that is not const, so the cast is needed to pass a const
// frame. Use this overload for source pictures only; writing through it to a frame defined const
// is undefined.
zefx_picture View(const Frame &f, int w, int h) { return View(const_cast<Frame &>(f), w, h); }

// Reference frames carry 0 in the top byte, while the API returns 0xFF there for an opaque pair.
// This bridges the two before a comparison; it also overwrites an alpha that is already set, so
// translucent results need their own expected value.
Frame Opaque(const Frame &rgb) {
    Frame f(rgb);
    for (uint32_t &p : f) p = (p & 0xFFFFFFu) | 0xFF000000u;
    return f;
}

zefx_options Options(int32_t effect, int32_t step = 5) {
    zefx_options o;
    // The init call comes first because it fills the whole struct; anything set before it would be
    // lost. Fields that a test does not set keep the library's defaults.
    zefx_options_init(&o);
    o.effect = effect;
    o.step = step;
    return o;
}

// Owns one transition handle for a scope. A refused creation leaves t null and the reason in
// error, so tests check t before asking for frames. Pass it by reference: a copy would free the
// same handle twice.
struct Transition {
    zefx_transition *t = nullptr;
    int32_t error = 0;
    Transition(const Frame &from, const Frame &to, const zefx_options &o, int w = kW, int h = kH) {
        // The two views end with the constructor, but the frames behind them are named variables
        // in the tests that live longer than the object.
        zefx_picture f = View(from, w, h), g = View(to, w, h);
        t = zefx_transition_new(&f, &g, &o, &error);
    }
    ~Transition() { zefx_transition_free(t); }
    int32_t count() const { return zefx_transition_frame_count(t); }
    Frame frame(int32_t k, int w = kW, int h = kH) {
        // The filler makes a pixel the call failed to write differ from the expected one, instead
        // of passing as a plausible black. The check below is EXPECT because ASSERT can't be used
        // in a function that returns a value.
        Frame out(static_cast<size_t>(w) * h, 0xDEADBEEFu);
        zefx_picture p = View(out, w, h);
        EXPECT_EQ(zefx_transition_frame(t, k, &p), EFX_SUCCESS) << "frame " << k;
        return out;
    }
};

// Frames are compared by number, so a failure says which frame of which code.
void ExpectFrames(Transition &t, const std::vector<Frame> &expected, const std::vector<int32_t> &order) {
    // The count is checked first since the numbers in order index expected directly. A failed
    // ASSERT leaves only this function; the calling test goes on with its next step.
    ASSERT_EQ(t.count(), static_cast<int32_t>(expected.size()));
    for (int32_t k : order) ASSERT_EQ(t.frame(k), Opaque(expected[k])) << "frame " << k << " of " << expected.size();
}

std::vector<int32_t> InOrder(size_t n) {
    std::vector<int32_t> order(n);
    for (size_t i = 0; i < n; i++) order[i] = static_cast<int32_t>(i);
    return order;
}

// Initialised by position, so the order of the fields matters to the tables below: {2000, 1, 3,
// 0xFF00FF} is one pass with a bar 3 wide in that colour, and {4000, 1, 0, 0, true} is one pass,
// no bar, key on.
struct Case {
    int32_t effect;
    int32_t passes = 1, barWidth = 0;
    uint32_t barColor = 0;
    bool key = false;
    uint32_t rop = SRCCOPY;
};

const Case kClassCases[] = {
    {1000},         {1001},  {2000, 1, 3, 0xFF00FF}, {2022, 2}, {2043},  {2299},  {3000},
    {4000, 1, 0, 0, true},   {5000},                 {5001, 3}, {5008},  {6000, 1, 0, 0, false, SRCINVERT},
    {6014},         {6270},  {7000},                 {7008},    {8000},  {8004},  {9000},
    {9001},         {10000}, {11000},                {12000},   {13000}, {14000}, {15001},
    {16010},
};

zefx_options OptionsOf(const Case &c) {
    // The step stays at the default 5 of Options. The key colour is filled in even when the key is
    // off; color_key_on alone tells the cases apart.
    zefx_options o = Options(c.effect);
    o.passes = c.passes;
    o.bar_width = c.barWidth;
    o.bar_color = c.barColor;
    o.color_key_on = c.key;
    o.color_key = kKey;
    o.rop = c.rop;
    return o;
}

TEST(TransitionApi, FramesInOrderAreTheReportsOfEveryClass) {
    const Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH);
    for (const Case &c : kClassCases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const zefx_options o = OptionsOf(c);
        // The reference takes the same options as the object, so a bar, key, second pass or raster
        // operation in the table applies to both sides. ExpectFrames then adds the opaque alpha
        // the reference lacks.
        const std::vector<Frame> expected = ReferenceFrames(from, to, kW, kH, o);
        Transition t(from, to, o);
        ASSERT_NE(t.t, nullptr) << zefx_result_message(t.error);
        EXPECT_EQ(t.error, EFX_SUCCESS);
        ExpectFrames(t, expected, InOrder(expected.size()));
    }
}

// The end rule where it is hard: a last report short of 100 percent, with the end differing
// from it or not, and the end drawn after the last report of the last pass.
TEST(TransitionApi, TheEndFrameComesOnlyWhenTheEndDiffers) {
    struct EndCase {
        int32_t effect, step, passes, w, h;
    };
    // Sizes vary here along with the step, from a single pixel to a strip 301 wide and 2 high,
    // because they influence how the last report falls.
    const EndCase cases[] = {{4000, 1, 1, 301, 2}, {6297, 1, 1, 1, 1}, {3005, 8, 2, 20, 14}, {1000, 5, 1, 3, 3}};
    for (const EndCase &c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const Frame from = FromPixels(c.w, c.h), to = ToPixels(c.w, c.h);
        zefx_options o = Options(c.effect, c.step);
        o.passes = c.passes;
        const std::vector<Frame> expected = ReferenceFrames(from, to, c.w, c.h, o);
        Transition t(from, to, o, c.w, c.h);
        ASSERT_NE(t.t, nullptr);
        ASSERT_EQ(t.count(), static_cast<int32_t>(expected.size()));
        // ExpectFrames isn't used because it asks for frames of kW by kH; here each call must pass
        // the case's own size, or the output picture would be refused.
        for (int32_t k = 0; k < t.count(); k++) ASSERT_EQ(t.frame(k, c.w, c.h), Opaque(expected[k])) << k;
    }
}

// Every drawing object making the transition makes (its surfaces) can fail to be made: the
// transition is then refused as short of resources, and nothing is left alive. What the
// drawing makes fails at the call that draws (CountOnDemand).
TEST(TransitionApi, AFailedCreationRefusesTheTransitionCleanly) {
    // The half-transparent TO, together with two passes and a key below, gives the creation more
    // to prepare than a plain opaque pair would.
    const Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH, 0x80);
    zefx_options o = Options(2022);
    o.passes = 2;
    o.color_key_on = 1;
    o.color_key = kKey;
    LeakGuard guard;
    zefx::gdi::faults::ResetCreationCount();
    { Transition t(from, to, o); }
    // An undisturbed run, made and freed just above, tells how many creations there are to fail.
    // The check that follows keeps the loop from passing with hardly anything tried.
    const uint32_t creations = zefx::gdi::faults::CreationCount();
    ASSERT_GT(creations, 4u);
    for (uint32_t n = 1; n <= creations; n++) {
        zefx::gdi::faults::FailNthCreation(n);
        Transition t(from, to, o);
        // Passing 0 disarms the fault before the checks and the next round, so that it hits
        // nothing but the constructor above.
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(t.t, nullptr) << "creation " << n;
        EXPECT_EQ(t.error, EFX_ERR_RESOURCE) << "creation " << n;
    }
}

// Serving frame 0 as FROM relies on it: no routine draws before its first report, whatever
// the pass, key or raster operation.
TEST(TransitionApi, EveryCodeReportsBeforeItDraws) {
    // The frames are tiny because nearly four thousand codes are run in full below.
    const int w = 9, h = 7;
    const Frame from = FromPixels(w, h), to = ToPixels(w, h);
    Frame fromRgb(from);
    // Reference frames have no alpha, so it is masked off FROM before the comparison.
    for (uint32_t &p : fromRgb) p &= 0xFFFFFFu;
    const std::pair<int32_t, int32_t> ranges[] = {
        {1000, 1000},   {2000, 2554},   {3000, 3005},   {4000, 4029},   {5000, 5263},   {6000, 6525},
        {7000, 7263},   {8000, 8259},   {9000, 9001},   {10000, 10003}, {11000, 11006}, {12000, 12009},
        {13000, 13007}, {14000, 14007}, {15000, 16999},
    };
    // The loop drives only the reference and never makes a transition object. The last range
    // therefore may hold codes that zefx_transition_new refuses, such as 15500 in
    // BadInputGetsItsCode.
    for (auto [first, last] : ranges)
        for (int32_t code = first; code <= last; code++) {
            zefx_options o = Options(code, 3);
            // Passes, key and raster operation depend on divisibility by 3, 5 and 7. These share
            // no factor, so 105 consecutive codes meet each combination: 2100 gets two passes, the
            // key and SRCINVERT, while 2101 gets none of them.
            o.passes = code % 3 == 0 ? 2 : 1;
            o.color_key_on = code % 5 == 0;
            o.color_key = kKey;
            o.rop = code % 7 == 0 ? SRCINVERT : SRCCOPY;
            ASSERT_EQ(ReferenceFrames(from, to, w, h, o).front(), fromRgb) << "code " << code;
        }
}

// One object serves the shuffled, backward, skipping and by-time requests in turn, so each series
// also starts from wherever the one before it left off.
TEST(TransitionApi, AnyOrderGivesTheSameFrames) {
    const Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH);
    const Case cases[] = {{2043}, {12000}, {15001}, {2022, 2}, {3000}};
    for (const Case &c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const zefx_options o = OptionsOf(c);
        const std::vector<Frame> expected = ReferenceFrames(from, to, kW, kH, o);
        const size_t n = expected.size();
        // With more than four frames the orders really differ, and the skipping list below holds
        // at least frames 1 and 4, so its back() is valid.
        ASSERT_GT(n, 4u);
        Transition t(from, to, o);
        ASSERT_NE(t.t, nullptr);
        std::vector<int32_t> shuffled = InOrder(n);
        // Seeding with the effect code gives the same shuffle on each run, so a failure can be
        // repeated.
        std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(c.effect));
        ExpectFrames(t, expected, shuffled);
        std::vector<int32_t> backwards = InOrder(n);
        std::reverse(backwards.begin(), backwards.end());
        ExpectFrames(t, expected, backwards);
        std::vector<int32_t> skipping;
        for (size_t k = 1; k < n; k += 3) skipping.push_back(static_cast<int32_t>(k));
        skipping.push_back(static_cast<int32_t>(skipping.back()));  // the frame already shown
        ExpectFrames(t, expected, skipping);
        for (double t01 : {0.0, 0.25, 0.5, 0.999, 1.0, 0.1}) {
            Frame out(kW * kH);
            zefx_picture p = View(out, kW, kH);
            ASSERT_EQ(zefx_transition_frame_at(t.t, t01, &p), EFX_SUCCESS);
            // A time maps to the nearest frame, halves rounding up. With 11 frames, 0.25 gives 2.5
            // and so frame 3, and 0.999 gives 9.99 and so frame 10. The final 0.1 after 1.0 makes
            // the object go back.
            EXPECT_EQ(out, Opaque(expected[std::lround(t01 * (n - 1))])) << "at " << t01;
        }
    }
}

TEST(TransitionApi, PaddedRowsAreWrittenOnlyUpToTheWidth) {
    const Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH);
    const zefx_options o = Options(2043);
    const std::vector<Frame> expected = ReferenceFrames(from, to, kW, kH, o);
    Transition t(from, to, o);
    // 64 words a row for 61 pixels: the stride is 256 bytes, and the last three words of each row
    // must keep their filler.
    const int strideWords = kW + 3;
    for (int32_t k : {0, 3, t.count() - 1}) {
        std::vector<uint32_t> out(static_cast<size_t>(strideWords) * kH, 0x5A5A5A5Au);
        zefx_picture p{kW, kH, strideWords * 4, out.data()};
        ASSERT_EQ(zefx_transition_frame(t.t, k, &p), EFX_SUCCESS);
        for (int y = 0; y < kH; y++)
            for (int x = 0; x < strideWords; x++)
                ASSERT_EQ(out[y * strideWords + x], x < kW ? Opaque(expected[k])[y * kW + x] : 0x5A5A5A5Au)
                    << "frame " << k << " at " << x << "," << y;
    }
}

TEST(TransitionApi, BadInputGetsItsCode) {
    LeakGuard guard;
    Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH), narrow = ToPixels(kW - 1, kH);
    const zefx_picture good = View(from, kW, kH), other = View(to, kW, kH);
    const zefx_options options = Options(2000);
    // Each case holds its own copies of the pictures and options, so a change in one can't leak
    // into the next; the copied pictures still point at the same pixels. The flags exist because a
    // null argument can't be expressed in a copied struct.
    struct Bad {
        const char *what;
        zefx_picture from, to;
        zefx_options opts;
        bool nullFrom, nullTo, nullOpts;
        int32_t code;
    };
    // Starts from input that would be accepted and lets the caller spoil it, so the expected code
    // can be traced to that one change.
    auto with = [&](auto change) {
        Bad b{"", good, other, options, false, false, false, 0};
        change(b);
        return b;
    };
    // The stride cases turn 244 bytes into 240, too short for 61 pixels, and into 246, not a
    // multiple of 4. The 8193 by 8193 case keeps its small buffer and its stride of 244, so it
    // must be refused before any pixel is read, and the expected ZEFX_ERR_SIZE means that the size
    // is judged before the stride.
    const Bad cases[] = {
        with([](Bad &b) { b.what = "null FROM", b.nullFrom = true, b.code = ZEFX_ERR_NULL; }),
        with([](Bad &b) { b.what = "null TO", b.nullTo = true, b.code = ZEFX_ERR_NULL; }),
        with([](Bad &b) { b.what = "null options", b.nullOpts = true, b.code = ZEFX_ERR_NULL; }),
        with([](Bad &b) { b.what = "no pixels", b.from.pixels = nullptr, b.code = ZEFX_ERR_PICTURE; }),
        with([&](Bad &b) { b.what = "sizes differ", b.to = View(narrow, kW - 1, kH), b.code = ZEFX_ERR_SIZE; }),
        with([](Bad &b) { b.what = "width 0", b.from.width = b.to.width = 0, b.code = ZEFX_ERR_SIZE; }),
        with([](Bad &b) { b.what = "height -1", b.to.height = -1, b.code = ZEFX_ERR_SIZE; }),
        with([](Bad &b) { b.what = "more pixels than a surface", b.from.width = b.from.height = 8193,
                          b.code = ZEFX_ERR_SIZE; }),
        with([](Bad &b) { b.what = "stride short", b.from.stride -= 4, b.code = ZEFX_ERR_PICTURE; }),
        with([](Bad &b) { b.what = "stride split pixel", b.to.stride += 2, b.code = ZEFX_ERR_PICTURE; }),
        with([](Bad &b) { b.what = "step 0", b.opts.step = 0, b.code = EFX_ERR_PARAMETER; }),
        with([](Bad &b) { b.what = "step -13", b.opts.step = -13, b.code = EFX_ERR_PARAMETER; }),
        with([](Bad &b) { b.what = "bar -1", b.opts.bar_width = -1, b.code = EFX_ERR_PARAMETER; }),
        with([](Bad &b) { b.what = "passes -1", b.opts.passes = -1, b.code = EFX_ERR_PARAMETER; }),
        with([](Bad &b) { b.what = "passes 65", b.opts.passes = 65, b.code = EFX_ERR_PARAMETER; }),
        with([](Bad &b) { b.what = "code 99999", b.opts.effect = 99999, b.code = ZEFX_ERR_UNKNOWN_EFFECT; }),
        with([](Bad &b) { b.what = "code -5", b.opts.effect = -5, b.code = ZEFX_ERR_UNKNOWN_EFFECT; }),
        with([](Bad &b) { b.what = "code 15500", b.opts.effect = 15500, b.code = ZEFX_ERR_UNKNOWN_EFFECT; }),
    };
    for (const Bad &b : cases) {
        int32_t error = 0;
        EXPECT_EQ(zefx_transition_new(b.nullFrom ? nullptr : &b.from, b.nullTo ? nullptr : &b.to,
                                      b.nullOpts ? nullptr : &b.opts, &error),
                  nullptr)
            << b.what;
        EXPECT_EQ(error, b.code) << b.what << ": " << zefx_result_message(error);
        // The same call without an error pointer: the argument is optional, and a refusal must not
        // write through null.
        EXPECT_EQ(zefx_transition_new(b.nullFrom ? nullptr : &b.from, b.nullTo ? nullptr : &b.to,
                                      b.nullOpts ? nullptr : &b.opts, nullptr),
                  nullptr)
            << b.what << " without an error pointer";
    }

    Transition t(from, to, options);
    ASSERT_NE(t.t, nullptr);
    // Both frames start as zeros, which the check for untouched output further down relies on.
    Frame out(kW * kH), small((kW - 1) * kH);
    zefx_picture p = View(out, kW, kH);
    struct BadFrame {
        const char *what;
        int32_t k;
        zefx_picture out;
        int32_t code;
    };
    // Both copies share the pixels of out, so a refused call that wrote anyway would show there,
    // except through noPixels.
    zefx_picture shortStride = p, noPixels = p;
    shortStride.stride = 4 * kW - 4;
    noPixels.pixels = nullptr;
    // Valid frame numbers run from 0 to count - 1, so the count itself is the first one too high.
    const BadFrame frames[] = {
        {"k -1", -1, p, ZEFX_ERR_FRAME_RANGE},
        {"k count", t.count(), p, ZEFX_ERR_FRAME_RANGE},
        {"out of the wrong size", 1, View(small, kW - 1, kH), ZEFX_ERR_SIZE},
        {"out stride short", 1, shortStride, ZEFX_ERR_PICTURE},
        {"out without pixels", 1, noPixels, ZEFX_ERR_PICTURE},
    };
    for (const BadFrame &b : frames) {
        zefx_picture o = b.out;
        EXPECT_EQ(zefx_transition_frame(t.t, b.k, &o), b.code) << b.what;
    }
    EXPECT_EQ(zefx_transition_frame(t.t, 1, nullptr), ZEFX_ERR_NULL);
    EXPECT_EQ(zefx_transition_frame(nullptr, 1, &p), ZEFX_ERR_NULL);
    // NaN is the sly one: it compares false with both 0 and 1, so a test for "below 0 or above 1"
    // alone would let it through.
    for (double t01 : {-0.01, 1.01, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(zefx_transition_frame_at(t.t, t01, &p), ZEFX_ERR_FRAME_RANGE) << t01;
    // This has to precede the successful call below, which fills out.
    EXPECT_EQ(out, Frame(kW * kH)) << "no failed call wrote into the picture";
    EXPECT_EQ(zefx_transition_frame(t.t, 1, &p), EFX_SUCCESS) << "the object still works";
    // Freeing null must do nothing; the destructor of Transition depends on it after each refused
    // creation.
    zefx_transition_free(nullptr);
}

TEST(TransitionApi, EveryResultHasItsOwnMessage) {
    // The -999 stands for a code the library doesn't define; it too must get a message, and one
    // that none of the real codes uses.
    const int32_t codes[] = {EFX_SUCCESS,  EFX_ERR_RESOURCE,     EFX_ERR_NO_BITMAP, EFX_ERR_PARAMETER,
                             ZEFX_ERR_SIZE, ZEFX_ERR_FRAME_RANGE, ZEFX_ERR_NULL,     ZEFX_ERR_UNKNOWN_EFFECT,
                             ZEFX_ERR_PICTURE, -999};
    std::set<std::string> seen;
    for (int32_t c : codes) {
        // The null check comes first because building a std::string from a null pointer is
        // undefined. The set compares text, not addresses, so two codes with equal wording fail.
        ASSERT_NE(zefx_result_message(c), nullptr);
        EXPECT_TRUE(seen.insert(zefx_result_message(c)).second) << c;
    }
}

// Translucent pairs: the colours are those of the opaque pair, and the alpha is the same
// transition run on the alpha bytes, with an opaque bar.
TEST(TransitionApi, AlphaMakesTheSameTransitionAsTheColours) {
    const Frame from = FromPixels(kW, kH, 0x00), to = ToPixels(kW, kH, 0xFF);
    // The alpha planes as grey pictures: FROM's alpha 0x00 becomes black and TO's 0xFF becomes
    // white, so the ordinary colour reference can run on them.
    const Frame black(kW * kH, 0), white(kW * kH, 0xFFFFFF);
    const Case cases[] = {{2000, 1, 3, 0xFF0000}, {2022, 2}, {6000}, {12000}, {15001}, {1001}};
    for (const Case &c : cases) {
        SCOPED_TRACE("effect " + std::to_string(c.effect));
        const zefx_options o = OptionsOf(c);
        const std::vector<Frame> colours = ReferenceFrames(from, to, kW, kH, o);
        zefx_options alphaOptions = o;
        // White in the alpha run means alpha 0xFF, which makes the bar opaque whatever its colour
        // is in the colour run.
        alphaOptions.bar_color = 0xFFFFFF;
        const std::vector<Frame> alphas = ReferenceFrames(black, white, kW, kH, alphaOptions);
        // The two runs can differ in length, since a closing frame is added only where the end
        // differs. The longer sets the count and the shorter repeats its last frame: with 21
        // colour frames and 20 alpha frames, frame 20 pairs colours[20] with alphas[19].
        const size_t n = std::max(colours.size(), alphas.size());
        Transition t(from, to, o);
        ASSERT_NE(t.t, nullptr);
        ASSERT_EQ(t.count(), static_cast<int32_t>(n));
        for (size_t k = 0; k < n; k++) {
            const Frame &c = colours[std::min(k, colours.size() - 1)], &a = alphas[std::min(k, alphas.size() - 1)];
            Frame expected(kW * kH);
            // The shift pushes out all but the lowest byte, so grey 0xFFFFFF becomes 0xFF000000.
            // The colour has 0 in its top byte, so the OR can't disturb it.
            for (size_t i = 0; i < expected.size(); i++) expected[i] = c[i] | (a[i] << 24);
            ASSERT_EQ(t.frame(static_cast<int32_t>(k)), expected) << "frame " << k;
        }
    }
}

TEST(TransitionApi, AKeyedPixelShowsFromInColourAndAlpha) {
    const Frame from = FromPixels(kW, kH, 0x40), to = ToPixels(kW, kH, 0xC0);
    zefx_options o = Options(2000);
    o.color_key_on = 1;
    o.color_key = kKey;
    Transition t(from, to, o);
    ASSERT_NE(t.t, nullptr);
    for (int32_t k = 0; k < t.count(); k++) {
        const Frame frame = t.frame(k);
        for (size_t i = 0; i < frame.size(); i++) {
            // The colour tells which picture a pixel shows, and the whole value is then compared:
            // TO's colour must come with alpha 0xC0 and FROM's with 0x40, never crossed. A pixel
            // whose TO colour is the key counts as FROM in each frame.
            const bool showsTo = (frame[i] & 0xFFFFFFu) == (to[i] & 0xFFFFFFu) && (to[i] & 0xFFFFFFu) != kKey;
            ASSERT_EQ(frame[i], showsTo ? to[i] : from[i]) << "frame " << k << " pixel " << i;
        }
    }
    const Frame end = t.frame(t.count() - 1);
    EXPECT_EQ(end[0], from[0]) << "column 0 of TO is keyed";
    EXPECT_EQ(end[1], to[1]);
}

TEST(TransitionApi, ARasterOperationTakesTosAlpha) {
    const Frame from = FromPixels(kW, kH, 0x40), to = ToPixels(kW, kH, 0xC0);
    zefx_options o = Options(2000);
    o.rop = SRCINVERT;
    Transition t(from, to, o);
    ASSERT_NE(t.t, nullptr);
    const Frame end = t.frame(t.count() - 1);
    // Only the colours are combined. Pixel 0 is 0x40000080 in FROM and 0xC000FF00 in TO, giving
    // 0xC000FF80; applying the operation to the alpha as well would give 0x80 there.
    for (size_t i = 0; i < end.size(); i++) ASSERT_EQ(end[i], 0xC0000000u | ((from[i] ^ to[i]) & 0xFFFFFFu)) << i;
}

TEST(TransitionApi, NothingOutlivesAnyPath) {
    const Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH), clear = FromPixels(kW, kH, 0x80);
    // Declared ahead of the transitions and so destroyed after them, which means that their own
    // cleanup has run by the time the guard checks.
    LeakGuard guard;
    // A status callback of the caller's survives every call.
    zefx::test::ReportLog log;
    Z_KrnSetStatusCallback(zefx::test::LogReport, &log);
    {
        Transition unused(from, to, Options(15001));
        // This object is asked for its count and freed without serving a frame.
        EXPECT_GT(unused.count(), 4);
    }
    // Once with an opaque pair and once with a translucent FROM, so that both are freed in the
    // middle of a walk.
    for (const Frame *first : {&from, &clear}) {
        Transition t(*first, to, Options(15001));
        ASSERT_NE(t.t, nullptr);
        t.frame(3);  // the walk waits at frame 3
        t.frame(2);  // a restart stops it
        // Jumps ahead but stops short of the last frame, so the walk is still unfinished when
        // frame 1 sends it back again.
        t.frame(t.count() - 2);
        t.frame(1);
    }  // freed while walking
    {
        Transition failing(from, to, Options(2000, 0));
        EXPECT_EQ(failing.t, nullptr);
        EXPECT_EQ(failing.error, EFX_ERR_PARAMETER);
    }
    void *data = nullptr;
    EXPECT_EQ(Z_KrnGetStatusCallback(&data), zefx::test::LogReport);
    EXPECT_EQ(data, &log);
    EXPECT_TRUE(log.percents.empty()) << "no report reached the caller's callback";
    // The callback must be taken off before the test returns, since it holds the address of the
    // local log.
    Z_KrnSetStatusCallback(nullptr, nullptr);
}

TEST(TransitionApi, ObjectsOnSeveralThreadsRunAtOnce) {
    LeakGuard guard;
    const int32_t codes[] = {2043, 12000, 15001, 6014, 4000, 14000};
    const Frame from = FromPixels(kW, kH), to = ToPixels(kW, kH, 0x80);
    // Made on this thread, one object at a time, before any other thread starts; the threads
    // afterwards only read it.
    std::vector<std::vector<Frame>> expected;
    for (int32_t code : codes) {
        Transition t(from, to, Options(code));
        std::vector<Frame> frames;
        for (int32_t k = 0; k < t.count(); k++) frames.push_back(t.frame(k));
        expected.push_back(std::move(frames));
    }
    std::vector<std::thread> threads;
    // One counter per thread, sized in advance, so no two threads write the same element and no
    // lock is needed. The threads only count; the checks are made on the main thread, where a
    // failure can name the effect.
    std::vector<int> mismatches(std::size(codes), 0);
    for (size_t i = 0; i < std::size(codes); i++)
        threads.emplace_back([&, i] {
            Transition t(from, to, Options(codes[i]));
            const int32_t n = t.count();
            if (n != static_cast<int32_t>(expected[i].size())) {
                mismatches[i]++;
                // Stops before the loops below, whose k could otherwise run past the end of
                // expected[i].
                return;
            }
            // Round 0 asks for frames 0, 1, 2 and so on; round 1 goes back and takes 1, 3, 5,
            // which forces a restart and skips while the other threads are drawing.
            for (int round = 0; round < 2; round++)
                for (int32_t k = round; k < n; k += 1 + round)
                    if (t.frame(k) != expected[i][k]) mismatches[i]++;
        });
    // The counters may be read only after the joins, which make the threads' writes visible here.
    for (std::thread &th : threads) th.join();
    for (size_t i = 0; i < std::size(codes); i++) EXPECT_EQ(mismatches[i], 0) << "effect " << codes[i];
}

// Hosts that hold frames as the bytes R, G, B, A convert them with the library.
TEST(TransitionApi, PixelsGoBetweenRgbaBytesAndArgbValues) {
    // Three pixels of four bytes and one byte more, 0xAB, which lies outside the twelve that are
    // converted back and compared.
    const uint8_t bytes[] = {0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0xAB};
    uint32_t pixels[3];
    zefx_pixels_from_rgba(bytes + 1, pixels, 0);  // no pixels: nothing read or written
    // The first four bytes, R 11, G 22, B 33, A 44, become the value 0x44112233: alpha moves to
    // the top and the colours keep their order.
    zefx_pixels_from_rgba(bytes, pixels, 3);
    EXPECT_EQ(pixels[0], 0x44112233u);
    EXPECT_EQ(pixels[1], 0x01FF0080u);
    EXPECT_EQ(pixels[2], 0x00000000u);
    // Afterwards the array holds bytes rather than pixel values, so it is compared as raw memory
    // below, against the first 12 source bytes.
    zefx_pixels_to_rgba_in_place(pixels, 3);
    EXPECT_EQ(std::memcmp(pixels, bytes, sizeof pixels), 0);
    uint32_t unaligned[2];
    // bytes and bytes + 1 can't both lie on a four-byte boundary, so at least one of the two
    // conversions reads from an unaligned address, whatever the placement of the array.
    zefx_pixels_from_rgba(bytes + 1, unaligned, 2);
    EXPECT_EQ(unaligned[0], 0xFF223344u);  // bytes 22 33 44 FF
    EXPECT_EQ(unaligned[1], 0x00008001u);  // bytes 00 80 01 00
}

}  // namespace
