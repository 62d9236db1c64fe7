// The plugin's entry points as a host sees them: loaded with dlopen, driven through the
// frei0r functions, its frames compared pixel for pixel with the picture-level API's.
extern "C" {
#include <frei0r.h>
}


#include <zefx/transition.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {


// frei0r asks for sizes that are multiples of 8; 40 x 24 keeps every class quick.
constexpr int kWidth = 40, kHeight = 24;
// 960 pixels, so a frame is 3840 bytes.
constexpr size_t kPixels = size_t{kWidth} * kHeight;

// Repeats the plugin's parameter order instead of including its header, so the tests depend only
// on what a host can see. The order must match ParameterIndex; the description test checks it name
// by name.
enum Param { kEffect, kStep, kBarWidth, kBarColor, kPasses, kProgress, kDuration, kParamCount };

// Owns the loaded library and the entry points looked up in it. The function pointers hold nothing
// usable until Load has bound them. Instances are not tracked, so each test destructs its own
// before the fixture unloads the library.
struct Plugin {
    void *handle = nullptr;
    int (*init)();
    void (*deinit)();
    void (*pluginInfo)(f0r_plugin_info_t *);
    void (*paramInfo)(f0r_param_info_t *, int);
    f0r_instance_t (*construct)(unsigned, unsigned);
    void (*destruct)(f0r_instance_t);
    void (*setParam)(f0r_instance_t, f0r_param_t, int);
    void (*getParam)(f0r_instance_t, f0r_param_t, int);
    void (*update2)(f0r_instance_t, double, const uint32_t *, const uint32_t *, const uint32_t *, uint32_t *);

    // F is deduced from the member passed in, so the void pointer from dlsym is cast to exactly
    // that member's signature. The function returns void because ASSERT_NE needs it.
    template <typename F>
    void Bind(F &f, const char *name) {
        f = reinterpret_cast<F>(dlsym(handle, name));
        ASSERT_NE(f, nullptr) << "the plugin does not export " << name;
    }
    void Load() {
        // RTLD_NOW makes an unresolved symbol fail here rather than at a later call, and
        // RTLD_LOCAL keeps the plugin's symbols from serving other libraries' lookups.
        handle = dlopen(ZEFX_FREI0R_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        Bind(init, "f0r_init");
        Bind(deinit, "f0r_deinit");
        Bind(pluginInfo, "f0r_get_plugin_info");
        Bind(paramInfo, "f0r_get_param_info");
        Bind(construct, "f0r_construct");
        Bind(destruct, "f0r_destruct");
        Bind(setParam, "f0r_set_param_value");
        Bind(getParam, "f0r_get_param_value");
        Bind(update2, "f0r_update2");
        ASSERT_EQ(init(), 1);
    }
    ~Plugin() {
        // The handle is still null when dlopen failed, and then nothing is called or closed.
        // Otherwise deinit must run before dlclose, which may unmap its code.
        if (handle) {
            if (deinit) deinit();
            dlclose(handle);
        }
    }
    // Passes the address of a double, so it suits every parameter except bar_color, which takes an
    // f0r_param_color_t through setParam.
    void Set(f0r_instance_t inst, int index, double value) { setParam(inst, &value, index); }
    double Get(f0r_instance_t inst, int index) {
        // NaN marks "not written": an index the plugin ignores leaves it in place, and the caller
        // can tell that from a real 0.
        double value = std::numeric_limits<double>::quiet_NaN();
        getParam(inst, &value, index);
        return value;
    }
};

class Frei0rEntry : public ::testing::Test {
protected:
    // A fatal failure inside Load only leaves the function it happens in. This wrapper turns it
    // into a failure of SetUp, and GoogleTest then skips the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(plugin_.Load()); }
    Plugin plugin_;
};

using Frame = std::vector<uint8_t>;  // RGBA8888 bytes

// Two pictures that differ everywhere, so every revealed pixel shows.
Frame Pattern(int seed, uint8_t alpha = 255) {
    Frame f(kPixels * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t *p = &f[(size_t(y) * kWidth + x) * 4];
            // The casts wrap modulo 256: at x = 39 seed 1 gives 234 + 70 = 304, stored as 48.
            // Seeds one apart therefore differ by 70 in red at every pixel.
            p[0] = uint8_t(x * 6 + seed * 70);
            p[1] = uint8_t(y * 9 + seed * 30);
            p[2] = uint8_t((x ^ y) * 5 + seed * 110);
            p[3] = alpha;
        }
    return f;
}

// The frame the picture-level API gives at `position`, as RGBA8888.
Frame ApiFrame(const Frame &from, const Frame &to, const zefx_options &opts, double position) {
    std::vector<uint32_t> a(kPixels), b(kPixels), out(kPixels);
    zefx_pixels_from_rgba(from.data(), a.data(), kPixels);
    zefx_pixels_from_rgba(to.data(), b.data(), kPixels);
    // The third field is the row stride in bytes, 160 here, not in pixels.
    const zefx_picture pa{kWidth, kHeight, kWidth * 4, a.data()}, pb{kWidth, kHeight, kWidth * 4, b.data()};
    int32_t error = 0;
    // Every call makes a fresh transition and asks it for one frame, so the expected picture
    // cannot depend on earlier positions, while the plugin may be continuing a kept one.
    zefx_transition *t = zefx_transition_new(&pa, &pb, &opts, &error);
    EXPECT_NE(t, nullptr) << zefx_result_message(error);
    // The empty frame has a different size from any real one, so FirstDifference also reports a
    // mismatch to the caller.
    if (!t) return {};
    zefx_picture po{kWidth, kHeight, kWidth * 4, out.data()};
    EXPECT_EQ(zefx_transition_frame_at(t, position, &po), EFX_SUCCESS);
    zefx_transition_free(t);
    zefx_pixels_to_rgba_in_place(out.data(), kPixels);
    Frame f(kPixels * 4);
    std::memcpy(f.data(), out.data(), f.size());
    return f;
}

// The default arguments equal the plugin's own defaults (step 8, no bar, black, one pass), so a
// test names only what it sets on the instance.
zefx_options Options(int32_t effect, int32_t step = 8, int32_t bar = 0, uint32_t barColor = 0, int32_t passes = 1) {
    zefx_options o;
    zefx_options_init(&o);
    o.effect = effect;
    o.step = step;
    o.bar_width = bar;
    o.bar_color = barColor;
    o.passes = passes;
    return o;
}

Frame Update(Plugin &p, f0r_instance_t inst, double time, const Frame &a, const Frame &b) {
    // Prefilled so that unwritten output shows: a pixel left alone keeps alpha 0xCD (205), which
    // no pattern in these tests uses.
    Frame out(kPixels * 4, 0xCD);
    p.update2(inst, time, reinterpret_cast<const uint32_t *>(a.data()), reinterpret_cast<const uint32_t *>(b.data()),
              nullptr, reinterpret_cast<uint32_t *>(out.data()));
    return out;
}

// The index of the first differing pixel, or -1.
long FirstDifference(const Frame &a, const Frame &b) {
    // Frames of unequal size count as different from pixel 0 on, which also keeps the loop below
    // inside both buffers.
    if (a.size() != b.size()) return 0;
    // Compares bytes but reports pixels: a difference in byte 10 is in pixel 2.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return long(i / 4);
    return -1;
}

TEST_F(Frei0rEntry, DescribesAnRgbaMixerWithItsParameters) {
    f0r_plugin_info_t info{};
    plugin_.pluginInfo(&info);
    EXPECT_STREQ(info.name, "zefx");
    EXPECT_EQ(info.plugin_type, F0R_PLUGIN_TYPE_MIXER2);
    EXPECT_EQ(info.color_model, F0R_COLOR_MODEL_RGBA8888);
    EXPECT_EQ(info.frei0r_version, FREI0R_MAJOR_VERSION);
    // Fatal, because the loop below reads one description for each of these indices.
    ASSERT_EQ(info.num_params, kParamCount);

    const struct {
        const char *name;
        int type;
    } expected[kParamCount] = {{"effect", F0R_PARAM_DOUBLE},    {"step", F0R_PARAM_DOUBLE},
                               {"bar_width", F0R_PARAM_DOUBLE}, {"bar_color", F0R_PARAM_COLOR},
                               {"passes", F0R_PARAM_DOUBLE},    {"progress", F0R_PARAM_DOUBLE},
                               {"duration", F0R_PARAM_DOUBLE}};
    for (int i = 0; i < kParamCount; ++i) {
        // Zeroed first, so a field the plugin did not fill shows as a null name and fails the
        // comparison.
        f0r_param_info_t p{};
        plugin_.paramInfo(&p, i);
        EXPECT_STREQ(p.name, expected[i].name);
        EXPECT_EQ(p.type, expected[i].type) << p.name;
        EXPECT_NE(p.explanation, nullptr);
    }
    // An index outside the table leaves the caller's record alone.
    for (int i : {-1, int{kParamCount}, 1000}) {
        // kParamCount is the first index past the end, the one an off-by-one check would let
        // through; the made-up name shows whether the record was written.
        f0r_param_info_t p{"untouched", 99, nullptr};
        plugin_.paramInfo(&p, i);
        EXPECT_STREQ(p.name, "untouched");
    }
}

TEST_F(Frei0rEntry, DefaultsLieInGStreamersRangeAndDecodeToTheLibrarysDefaults) {
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    for (int i = 0; i < kParamCount; ++i) {
        // Get hands the plugin room for one double, but a colour is three floats and would be
        // written past its end.
        if (i == kBarColor) continue;
        const double v = plugin_.Get(inst, i);
        EXPECT_TRUE(v >= 0 && v <= 1) << "parameter " << i << " defaults to " << v;
    }
    // The getter returns the scaled form, 0.02, not the decoded 2000. EXPECT_DOUBLE_EQ allows for
    // the rounding of the product.
    EXPECT_DOUBLE_EQ(plugin_.Get(inst, kEffect) * 100000, 2000);
    EXPECT_DOUBLE_EQ(plugin_.Get(inst, kStep) * 100000, 8);
    // GStreamer sets every default back on a new instance before its first frame; that
    // must draw what an untouched instance draws (position from the time, one second).
    const Frame a = Pattern(0), b = Pattern(1);
    f0r_instance_t reset = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(reset, nullptr);
    for (int i = 0; i < kParamCount; ++i) {
        if (i == kBarColor) continue;
        // This also sets progress to 0. If that counted as the host driving the position, the
        // reset instance would draw position 0 instead of 0.25.
        plugin_.Set(reset, i, plugin_.Get(inst, i));
    }
    f0r_param_color_t black{0, 0, 0};
    plugin_.setParam(reset, &black, kBarColor);
    const Frame untouched = Update(plugin_, inst, 0.25, a, b);
    EXPECT_EQ(FirstDifference(Update(plugin_, reset, 0.25, a, b), untouched), -1);
    // Two equal frames could both be wrong, so one of them is also checked against the API: time
    // 0.25 of a one-second duration is position 0.25.
    EXPECT_EQ(FirstDifference(untouched, ApiFrame(a, b, Options(2000), 0.25)), -1);
    plugin_.destruct(reset);
    plugin_.destruct(inst);
}

TEST_F(Frei0rEntry, RefusesSizesNoFrameCanHave) {
    // The last pair has sides within the limit of 32767 but 900,000,000 pixels, above the limit of
    // 2^28 (268,435,456), so it tests the area check alone.
    for (auto [w, h] : {std::pair{0u, 8u}, {8u, 0u}, {40000u, 8u}, {8u, 40000u}, {30000u, 30000u}})
        EXPECT_EQ(plugin_.construct(w, h), nullptr) << w << " x " << h;
}

// Every class, by its raw code and by GStreamer's scaled form, against the API's frames.
TEST_F(Frei0rEntry, FramesEqualTheApiFramesForEveryClass) {
    const Frame a = Pattern(0), b = Pattern(1);
    // Rising positions, set on one instance with still inputs, let the plugin continue a single
    // walk; 0 and 1 cover both ends.
    const double positions[] = {0, 0.1, 0.25, 0.5, 0.7, 0.9, 1};
    for (int code : {2000, 2022, 2043, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000, 12000, 13000,
                     14000, 15001, 16010}) {
        for (bool scaled : {false, true}) {
            f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
            ASSERT_NE(inst, nullptr);
            // Code 2022 is set as 2022 or as 0.02022, and both must decode to the same effect.
            plugin_.Set(inst, kEffect, scaled ? code / 100000.0 : code);
            // Step 5 differs from the default 8, so a step that got lost on the way would not go
            // unnoticed by design of the default.
            plugin_.Set(inst, kStep, scaled ? 0.00005 : 5);
            for (double pos : positions) {
                plugin_.Set(inst, kProgress, pos);
                EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(code, 5), pos)), -1)
                    << "effect " << code << (scaled ? " (scaled)" : "") << " at " << pos;
            }
            plugin_.destruct(inst);
        }
    }
}

TEST_F(Frei0rEntry, BarAndPassesReachTheTransition) {
    const Frame a = Pattern(0), b = Pattern(1);
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    plugin_.Set(inst, kEffect, 2000);
    plugin_.Set(inst, kBarWidth, 3);
    // Green 0.5 scales to 127.5 and rounds to 128, hence 0xFF8000 in the expected options below.
    f0r_param_color_t orange{1.0f, 0.5f, 0.0f};
    plugin_.setParam(inst, &orange, kBarColor);
    plugin_.Set(inst, kPasses, 2);
    for (double pos : {0.2, 0.4, 0.6}) {
        plugin_.Set(inst, kProgress, pos);
        EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(2000, 8, 3, 0xFF8000, 2), pos)),
                  -1)
            << pos;
    }
    f0r_param_color_t back{};
    plugin_.getParam(inst, &back, kBarColor);
    // The components come back exactly as set. Had they been rebuilt from the packed colour, green
    // would be 128 / 255, about 0.502.
    EXPECT_EQ(back.r, 1.0f);
    EXPECT_EQ(back.g, 0.5f);
    plugin_.destruct(inst);
}

// Refused options show a cut at 0.5 and never touch anything but the output.
TEST_F(Frei0rEntry, BadParametersShowACut) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // Each row spoils one parameter of a new instance and leaves the others at their defaults. NaN
    // and 1e300 as effect decode to -1 and an infinite step to 0; the remaining values decode to
    // themselves and are refused as they stand.
    const struct {
        const char *what;
        int param;
        double value;
    } cases[] = {
        {"unknown effect", kEffect, 99999}, {"negative effect", kEffect, -5},  {"effect NaN", kEffect, nan},
        {"effect huge", kEffect, 1e300},    {"step 0", kStep, 0},              {"step -13", kStep, -13},
        {"step infinite", kStep, inf},      {"negative bar", kBarWidth, -1},   {"passes -1", kPasses, -1},
        {"passes 65", kPasses, 65},
    };
    const Frame a = Pattern(0), b = Pattern(1);
    for (const auto &c : cases) {
        f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
        ASSERT_NE(inst, nullptr);
        plugin_.Set(inst, c.param, c.value);
        // 0.49 and 0.5 sit on either side of the switch, which belongs to the second input. The
        // expected frames are the inputs themselves, so no API frame is needed for options the API
        // refuses.
        for (auto [pos, expected] : {std::pair{0.0, &a}, {0.49, &a}, {0.5, &b}, {1.0, &b}}) {
            plugin_.Set(inst, kProgress, pos);
            EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), *expected), -1) << c.what << " at " << pos;
        }
        plugin_.destruct(inst);
    }
}

TEST_F(Frei0rEntry, NullArgumentsAreIgnored) {
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    const Frame a = Pattern(0);
    // Filled with 7 so that any write to the output by the four calls below would show.
    Frame out(kPixels * 4, 7);
    auto *o = reinterpret_cast<uint32_t *>(out.data());
    const auto *in = reinterpret_cast<const uint32_t *>(a.data());
    plugin_.update2(inst, 0, nullptr, in, nullptr, o);
    plugin_.update2(inst, 0, in, nullptr, nullptr, o);
    plugin_.update2(inst, 0, in, in, nullptr, nullptr);
    plugin_.update2(nullptr, 0, in, in, nullptr, o);
    EXPECT_EQ(out, Frame(kPixels * 4, 7));
    plugin_.setParam(inst, nullptr, kEffect);
    plugin_.getParam(inst, nullptr, kEffect);
    plugin_.Set(inst, 77, 1);
    // Set and Get both ignore index 77, so the NaN that Get starts from comes back.
    EXPECT_TRUE(std::isnan(plugin_.Get(inst, 77)));
    plugin_.setParam(nullptr, nullptr, 0);
    plugin_.destruct(inst);
    // The plugin deletes the instance pointer, and deleting null does nothing in C++.
    plugin_.destruct(nullptr);
}

// Progress never set: the position is time / duration; GStreamer's default 0 before the
// first frame does not count as set, a value set after it does.
TEST_F(Frei0rEntry, PositionComesFromTimeUntilTheHostSetsProgress) {
    const Frame a = Pattern(0), b = Pattern(1);
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    plugin_.Set(inst, kEffect, 4000);
    // Stands for the default GStreamer writes before the first frame; the loop below shows that
    // the time still decides the position.
    plugin_.Set(inst, kProgress, 0);
    plugin_.Set(inst, kDuration, 0.00002);  // two seconds
    // With two seconds, time 0.5 is position 0.25 and 1.5 is 0.75; time 3 would be 1.5 and is held
    // at 1.
    for (double time : {0.0, 0.5, 1.0, 1.5, 2.0, 3.0})
        EXPECT_EQ(FirstDifference(Update(plugin_, inst, time, a, b), ApiFrame(a, b, Options(4000), std::min(time / 2, 1.0))),
                  -1)
            << "time " << time;
    // The same value as before, but now after a frame was drawn, so it takes over: the result is
    // the first input, although time 1.5 alone would give position 0.75.
    plugin_.Set(inst, kProgress, 0);
    EXPECT_EQ(FirstDifference(Update(plugin_, inst, 1.5, a, b), a), -1) << "progress set after the first frame";
    plugin_.destruct(inst);

    inst = plugin_.construct(kWidth, kHeight);
    plugin_.Set(inst, kEffect, 4000);
    // 4 lies outside [0, 1) and is read as it is, so time 1 is position 0.25.
    plugin_.Set(inst, kDuration, 4);  // raw seconds
    EXPECT_EQ(FirstDifference(Update(plugin_, inst, 1, a, b), ApiFrame(a, b, Options(4000), 0.25)), -1);
    plugin_.destruct(inst);
}

// A kept transition must never outlive its inputs: changing one pixel of either input, or
// an option, gives the new pair's frame at once; going back and forth on still inputs gives
// the same frames as the API.
TEST_F(Frei0rEntry, KeptTransitionFollowsEveryChange) {
    Frame a = Pattern(0), b = Pattern(1);
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    plugin_.Set(inst, kEffect, 12000);
    plugin_.Set(inst, kStep, 4);
    // The order jumps backwards (0.6 to 0.2, 0.9 to 0) as well as forwards, so a kept transition
    // must also give earlier positions correctly.
    for (double pos : {0.1, 0.3, 0.6, 0.2, 0.9, 0.0, 1.0, 0.5}) {
        plugin_.Set(inst, kProgress, pos);
        EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(12000, 4), pos)), -1) << pos;
    }
    plugin_.Set(inst, kProgress, 0.6);
    // Byte 3837, the green of pixel 959. A comparison of the inputs that stopped short of the end
    // would miss it. XOR with a nonzero value is sure to change the byte.
    b[(kPixels - 1) * 4 + 1] ^= 0x55;  // the last pixel of TO
    EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(12000, 4), 0.6)), -1);
    a[0] ^= 0x55;  // the first pixel of FROM
    plugin_.Set(inst, kProgress, 0.3);
    EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(12000, 4), 0.3)), -1);
    // Only an option changes here; inputs and position stay as in the previous call, so the new
    // step alone must lead to a new transition.
    plugin_.Set(inst, kStep, 6);
    EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(12000, 6), 0.3)), -1);
    plugin_.destruct(inst);
}

// Moving inputs: every frame is the transition of that frame's pair at that position.
TEST_F(Frei0rEntry, MovingInputsAreRightFrameByFrame) {
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    plugin_.Set(inst, kEffect, 6000);
    for (int i = 0; i <= 10; ++i) {
        // Seeds 2i and 2i + 1 give each round a pair no earlier round used, so a transition kept
        // from the round before would show the wrong pictures.
        const Frame a = Pattern(2 * i), b = Pattern(2 * i + 1);
        plugin_.Set(inst, kProgress, i / 10.0);
        EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(6000), i / 10.0)), -1) << i;
    }
    plugin_.destruct(inst);
}

// Alpha goes through as the API defines it.
TEST_F(Frei0rEntry, AlphaGoesThroughAsTheApiDefines) {
    // The first picture is fully transparent but keeps its colours, and the comparison covers all
    // four bytes, so colour under alpha 0 counts too.
    const Frame a = Pattern(0, 0), b = Pattern(1, 200);
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    plugin_.Set(inst, kEffect, 2000);
    for (double pos : {0.0, 0.4, 1.0}) {
        plugin_.Set(inst, kProgress, pos);
        EXPECT_EQ(FirstDifference(Update(plugin_, inst, 0, a, b), ApiFrame(a, b, Options(2000), pos)), -1) << pos;
    }
    plugin_.destruct(inst);
}

// MLT's sliced mode calls one instance from several threads at once, each with its own
// band; the calls must not race (run under ThreadSanitizer) and each band is right.
TEST_F(Frei0rEntry, ConcurrentCallsOnOneInstanceAreSafe) {
    f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
    ASSERT_NE(inst, nullptr);
    plugin_.Set(inst, kEffect, 15001);
    // All parameters are set before the threads start, so the threads share the instance through
    // update2 alone.
    plugin_.Set(inst, kProgress, 0.5);
    // Four different pairs compete for the one transition an instance keeps, so a thread must not
    // receive a frame made from another thread's pair.
    const Frame pairs[4][2] = {{Pattern(0), Pattern(1)}, {Pattern(2), Pattern(3)}, {Pattern(4), Pattern(5)},
                               {Pattern(6), Pattern(7)}};
    // Each thread writes only its own row of `got`, so the test adds no race of its own, and the
    // expected frames are made before any thread runs.
    Frame expected[4], got[4][6];
    for (int i = 0; i < 4; ++i) expected[i] = ApiFrame(pairs[i][0], pairs[i][1], Options(15001), 0.5);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < 6; ++n) got[i][n] = Update(plugin_, inst, 0, pairs[i][0], pairs[i][1]);
        });
    // The results are read only after every thread has been joined, and the expectations run on
    // the main thread.
    for (auto &t : threads) t.join();
    for (int i = 0; i < 4; ++i)
        for (int n = 0; n < 6; ++n) EXPECT_EQ(FirstDifference(got[i][n], expected[i]), -1) << i << "/" << n;
    plugin_.destruct(inst);
}

// MLT's parallel consumer keeps one instance per thread: instances share nothing.
TEST_F(Frei0rEntry, InstancesOnSeveralThreadsAreIndependent) {
    constexpr int kThreads = 4;
    const int codes[kThreads] = {2000, 6000, 12000, 15001};
    Frame got[kThreads][5];
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            f0r_instance_t inst = plugin_.construct(kWidth, kHeight);
            // Leaves this row of `got` empty; the size check in FirstDifference then reports a
            // mismatch below, so a failed construct still fails the test.
            if (!inst) return;
            plugin_.Set(inst, kEffect, codes[i]);
            for (int n = 0; n < 5; ++n) {
                plugin_.Set(inst, kProgress, n / 4.0);
                // Seeds four apart still differ everywhere: 4 * 70 = 280 wraps to a difference of
                // 24 in red. The temporary frames live until Update returns.
                got[i][n] = Update(plugin_, inst, 0, Pattern(i), Pattern(i + 4));
            }
            plugin_.destruct(inst);
        });
    for (auto &t : threads) t.join();
    // n / 4.0 runs through 0, 0.25, 0.5, 0.75 and 1, the same expression the threads used, so both
    // sides ask for exactly the same position.
    for (int i = 0; i < kThreads; ++i)
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(FirstDifference(got[i][n], ApiFrame(Pattern(i), Pattern(i + 4), Options(codes[i]), n / 4.0)), -1)
                << "effect " << codes[i] << " at " << n / 4.0;
}

}  // namespace
