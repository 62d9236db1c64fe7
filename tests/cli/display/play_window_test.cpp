// zefx play end to end in a real X window: run under xvfb-run (a virtual X server), each
// test drives the command with scripted keys and reads back its log and screenshots. What
// is on screen is checked against the frames zefx render writes for the same arguments.
#include "tools/cli/load.h"
#include "tools/cli/picture.h"
#include "tools/cli/play_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zefx::cli {
namespace {

struct Outcome {
    int status;
    std::string err;
};

struct LoggedFrame {
    int32_t frame;
    double ms;
    int32_t code;
};
struct LoggedShot {
    int64_t atMs;
    double ms;
    int32_t frame, code;
};
struct LoggedKey {
    std::string name;
    double ms;
};
struct PlayLog {
    std::vector<LoggedFrame> frames;
    std::vector<LoggedShot> shots;
    std::vector<LoggedKey> keys;
    std::vector<int32_t> effects;  // each effect started, in order
};

std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

PlayLog ParseLog(const std::string &path) {
    PlayLog log;
    std::istringstream lines(ReadAll(path));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "frame") {
            LoggedFrame f{};
            words >> f.frame >> f.ms >> f.code;
            log.frames.push_back(f);
        } else if (kind == "shot") {
            LoggedShot s{};
            words >> s.atMs >> s.ms >> s.frame >> s.code;
            log.shots.push_back(s);
        } else if (kind == "key") {
            LoggedKey k;
            words >> k.name >> k.ms;
            log.keys.push_back(k);
        } else if (kind == "effect") {
            int32_t code = 0;
            words >> code;
            log.effects.push_back(code);
        }
    }
    return log;
}

// In sanitizer builds the display stack is left out of the player's runs, every other check
// staying on. LeakSanitizer: Mesa's driver (which SDL unloads at exit) and D-Bus keep
// allocations past SDL_Quit, reported from a module no longer there, so not by name; the
// leak check is off. ThreadSanitizer: Mesa's uninstrumented worker threads, suppressed by
// module (tests/cli/display/tsan.supp).
const std::string kDisplayStackSanitizerOptions = std::string("ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" ") +
                                         "TSAN_OPTIONS=\"${TSAN_OPTIONS:+$TSAN_OPTIONS:}suppressions=" +
                                         ZEFX_DISPLAY_TSAN_SUPPRESSIONS + "\"";

class PlayWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "these tests run under xvfb-run (see tools/CMakeLists.txt)";
        char tmpl[] = "/tmp/zefx-play-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string Path(const std::string &name) const { return dir_ + "/" + name; }

    Outcome Zefx(const std::string &arguments, const std::string &environment = "") const {
        std::string err = Path("stderr.txt");
        // A run that never ends is cut off, and so fails, rather than holding up the tests.
        std::string command = kDisplayStackSanitizerOptions + " " + environment + " timeout 60 " + ZEFX_TOOL_PATH +
                              " " + arguments + " > /dev/null 2> '" + err + "'";
        int raw = std::system(command.c_str());
        return Outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(err)};
    }

    std::string dir_;
};

// A wipe from the left over 320 pixels, 4 a step: 81 frames of 40 ms.
constexpr char kPictures[] = "gradient:radial:FFEE88:2244AA gradient:diagonal:CC2200:113322 --size 320x240";
constexpr char kEffect[] = "--effect 2000 --step 4 --delay 40";

TEST_F(PlayWindow, WhatIsOnScreenIsTheRenderedFrameOfThatTime) {
    Outcome render = Zefx(std::string("render ") + kPictures + " " + kEffect + " -q -o '" + Path("frames") + "/'", "");
    ASSERT_EQ(render.status, 0) << render.err;
    // render's arguments are play's, with -o: the frames it writes are the effect's frames.
    Outcome play = Zefx(std::string("play ") + kPictures + " " + kEffect + " --log '" + Path("log.txt") +
                        "' --screenshot-at '500:" + Path("a.png") + ",1000:" + Path("b.png") + ",2000:" +
                        Path("c.png") + "' --quit-after 2200");
    ASSERT_EQ(play.status, 0) << play.err;
    PlayLog log = ParseLog(Path("log.txt"));
    ASSERT_EQ(log.shots.size(), 3u);
    for (const auto &[shot, name] : {std::pair{log.shots[0], "a.png"}, {log.shots[1], "b.png"}, {log.shots[2], "c.png"}}) {
        // The frame on screen at MS is frame MS / 40, or at a boundary one either side.
        EXPECT_NEAR(shot.frame, shot.atMs / 40, 1) << name;
        Picture screen = LoadImageFile(Path(name), kMaxPicturePixels);
        char frameName[32];
        std::snprintf(frameName, sizeof frameName, "frames/frame-%05d.png", shot.frame);
        Picture rendered = LoadImageFile(Path(frameName), kMaxPicturePixels);
        ASSERT_EQ(screen.width, 320);
        ASSERT_EQ(screen.height, 240);
        EXPECT_TRUE(screen.pixels == rendered.pixels) << name << " is not " << frameName;
    }
    // The three shots show the wipe at three places: not one picture three times.
    EXPECT_LT(log.shots[0].frame, log.shots[1].frame);
    EXPECT_LT(log.shots[1].frame, log.shots[2].frame);
}

TEST_F(PlayWindow, KeysPauseTheFrameAndStepThroughTheCatalog) {
    std::vector<int32_t> codes = CatalogCodes();
    const size_t at = PositionOf(codes, 2000);
    ASSERT_GT(codes.size(), at + 1);
    const int32_t next = codes[at + 1], previous = codes[(at + codes.size() - 1) % codes.size()];
    Outcome play = Zefx(std::string("play ") + kPictures + " " + kEffect + " --log '" + Path("log.txt") +
                        "' --keys 400:space,1400:space,1800:right,2400:left,2600:left,3000:r" +
                        " --screenshot-at '700:" + Path("a.png") + ",1200:" + Path("b.png") + "' --quit-after 3300");
    ASSERT_EQ(play.status, 0) << play.err;
    PlayLog log = ParseLog(Path("log.txt"));
    ASSERT_EQ(log.keys.size(), 6u);
    // Paused from the first space to the second: no frame shows in between, and the two
    // screenshots taken then are one picture.
    const double pausedAt = log.keys[0].ms, resumedAt = log.keys[1].ms;
    for (const LoggedFrame &f : log.frames)
        EXPECT_FALSE(f.ms > pausedAt && f.ms < resumedAt) << "frame " << f.frame << " at " << f.ms << " while paused";
    ASSERT_EQ(log.shots.size(), 2u);
    EXPECT_EQ(log.shots[0].frame, log.shots[1].frame);
    EXPECT_TRUE(LoadImageFile(Path("a.png"), kMaxPicturePixels).pixels ==
                LoadImageFile(Path("b.png"), kMaxPicturePixels).pixels);
    // After the pause the effect goes on where it stopped: about 10 frames shown before it.
    EXPECT_NEAR(log.shots[0].frame, 10, 2);
    // right: the next code; left twice: back and the one before; r: the same again.
    EXPECT_EQ(log.effects, (std::vector<int32_t>{2000, next, 2000, previous, previous}));
    // Each effect starts at its frame 0, and the frames shown are of the effect named.
    int32_t lastCode = 0;
    for (const LoggedFrame &f : log.frames) {
        if (f.code != lastCode) {
            EXPECT_EQ(f.frame, 0) << "effect " << f.code << " at " << f.ms;
        }
        lastCode = f.code;
    }
}

TEST_F(PlayWindow, FramesKeepTheirDeadlines) {
    // 400 pixels, 4 a step: 101 frames, 100 intervals of 40 ms.
    Outcome play = Zefx(std::string("play ") + kPictures + " --size 400x300 --effect 2000 --step 4 --delay 40 --log '" +
                        Path("log.txt") + "' --quit-after 4300");
    ASSERT_EQ(play.status, 0) << play.err;
    PlayLog log = ParseLog(Path("log.txt"));
    ASSERT_GE(log.frames.size(), 90u);
    ASSERT_EQ(log.frames.front().frame, 0);
    ASSERT_EQ(log.frames.back().frame, 100);
    const double mean = (log.frames.back().ms - log.frames.front().ms) / 100.0;
    EXPECT_NEAR(mean, 40.0, 0.4) << "mean frame time";
    for (const LoggedFrame &f : log.frames) {
        double late = f.ms - log.frames.front().ms - 40.0 * f.frame;
        EXPECT_LT(late, 40.0) << "frame " << f.frame;
        EXPECT_GE(late, 0.0) << "frame " << f.frame << " early";
    }
}

TEST_F(PlayWindow, TourPlaysOneMemberOfEachClassAndLoopRepeats) {
    std::vector<int32_t> tour = TourCodes();
    ASSERT_GE(tour.size(), 3u);
    Outcome play = Zefx(std::string("play ") + kPictures + " --size 64x48 --tour --step 64 --delay 5 --hold 20 --log '" +
                        Path("tour.txt") + "' --quit-after 1500");
    ASSERT_EQ(play.status, 0) << play.err;
    std::vector<int32_t> effects = ParseLog(Path("tour.txt")).effects;
    ASSERT_GE(effects.size(), 3u);
    ASSERT_LE(effects.size(), tour.size());  // without --loop the tour ends on its last one
    EXPECT_TRUE(std::equal(effects.begin(), effects.end(), tour.begin()));

    play = Zefx(std::string("play ") + kPictures + " --size 64x48 --effect 2000 --step 64 --delay 10 --loop --hold 100 "
                                                   "--log '" + Path("loop.txt") + "' --quit-after 1000");
    ASSERT_EQ(play.status, 0) << play.err;
    effects = ParseLog(Path("loop.txt")).effects;
    EXPECT_GE(effects.size(), 3u);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), 2000), static_cast<long>(effects.size()));
}

TEST_F(PlayWindow, AResizedWindowShowsTheWholeFrameLetterboxed) {
    // The window made 800 x 300 from outside, as a user would, once the effect is over.
    const std::string play = kDisplayStackSanitizerOptions + " timeout 60 " + ZEFX_TOOL_PATH + " play " + kPictures +
                             " --effect 2000 --step 16 --delay 20 --screenshot-at '1500:" + Path("wide.png") +
                             "' --quit-after 2000";
    const std::string script = play + " & sleep 0.8; xdotool search --sync --name 'zefx play' windowsize 800 300; wait";
    std::ofstream(Path("resize.sh")) << script << "\n";
    ASSERT_EQ(std::system(("sh '" + Path("resize.sh") + "' 2> '" + Path("stderr.txt") + "'").c_str()), 0)
        << ReadAll(Path("stderr.txt"));
    Picture screen = LoadImageFile(Path("wide.png"), kMaxPicturePixels);
    ASSERT_EQ(screen.width, 800);
    ASSERT_EQ(screen.height, 300);
    // 320 x 240 at 300 high is 400 wide, centred: black bars 200 wide on either side.
    for (int32_t y = 0; y < 300; y++)
        for (int32_t x : {0, 100, 199, 600, 700, 799}) ASSERT_EQ(screen.at(x, y), 0xFF000000u) << x << "," << y;
    // Inside, TO scaled by 1.25: each sampled pixel near the one it came from (a smooth
    // gradient, so filtering moves it little).
    ASSERT_EQ(Zefx(std::string("render ") + kPictures + " --effect 2000 --step 16 -q -o '" + Path("to.png") + "'").status, 0);
    Picture to = LoadImageFile(Path("to.png"), kMaxPicturePixels);
    auto channelGap = [](uint32_t a, uint32_t b) {
        int gap = 0;
        for (int shift : {0, 8, 16})
            gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
        return gap;
    };
    for (int32_t sy = 4; sy < 240; sy += 16)
        for (int32_t sx = 4; sx < 320; sx += 16) {
            int32_t x = 200 + static_cast<int32_t>(std::lround((sx + 0.5) * 1.25 - 0.5));
            int32_t y = static_cast<int32_t>(std::lround((sy + 0.5) * 1.25 - 0.5));
            EXPECT_LE(channelGap(screen.at(x, y), to.at(sx, sy)), 6) << sx << "," << sy;
        }
}

TEST_F(PlayWindow, WithoutADisplayItSaysSoAndFails) {
    const std::string run = std::string("play ") + kPictures + " " + kEffect + " --quit-after 2000";
    Outcome play = Zefx(run, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(play.status, 1);
    EXPECT_NE(play.err.find("play needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos)
        << play.err;
    // SDL cannot reach the display named.
    play = Zefx(run, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999");
    EXPECT_EQ(play.status, 1);
    EXPECT_NE(play.err.find("play cannot open a display"), std::string::npos) << play.err;
}

TEST_F(PlayWindow, BadArgumentsAreRefusedBeforeAnyWindow) {
    struct Case {
        const char *arguments;
        int status;
        const char *message;
    };
    for (Case c : {
             Case{"--effect 1", 2, "no effect has the code 1"},
             Case{"--effect 2000 --keys 500:enter", 2, "--keys wants"},
             Case{"--effect 2000 --screenshot-at 500", 2, "--screenshot-at wants"},
             Case{"--effect 2000 --delay 0", 2, "--delay wants"},
             Case{"--step 4", 2, "play wants --effect CODE or --tour"},
         }) {
        Outcome play = Zefx(std::string("play ") + kPictures + " " + c.arguments);
        EXPECT_EQ(play.status, c.status) << c.arguments;
        EXPECT_NE(play.err.find(c.message), std::string::npos) << c.arguments << ": " << play.err;
    }
    Outcome play = Zefx("play color:FF0000 --effect 2000");
    EXPECT_EQ(play.status, 2);
    // A screenshot that cannot be written fails the run and leaves no file behind.
    play = Zefx(std::string("play ") + kPictures + " " + kEffect + " --screenshot-at '100:" + Path("no/such/dir/a.png") +
                "' --quit-after 1000");
    EXPECT_EQ(play.status, 1) << play.err;
}

}  // namespace
}  // namespace zefx::cli
