// What the player shows apart from the display: the letterboxed view, the scripted keys
// and screenshots, the frame clock with its pause and its catch-up, and the lists of codes.
#include "tools/cli/error.h"
#include "tools/cli/play_clock.h"
#include "tools/cli/play_plan.h"

#include <zefx/transition.h>

#include <gtest/gtest.h>

#include <set>

namespace zefx::cli {
namespace {

TEST(PlayPlan, LetterboxKeepsTheAspectCentred) {
    struct Case {
        int32_t fw, fh, ow, oh;
        ViewRect view;
    };
    for (Case c : {
             Case{400, 300, 400, 300, {0, 0, 400, 300}},      // the frame's own size
             Case{400, 300, 800, 300, {200, 0, 400, 300}},    // bars left and right
             Case{400, 300, 400, 600, {0, 150, 400, 300}},    // bars above and below
             Case{1920, 1080, 1280, 1024, {0, 152, 1280, 720}},
             Case{640, 360, 1001, 1001, {0, 219, 1001, 563}}, // rounded to the nearest pixel
             Case{4000, 1, 10, 10, {0, 4, 10, 1}},            // never thinner than a pixel
             Case{400, 300, 0, 0, {0, 0, 0, 0}},              // a minimised window
         }) {
        EXPECT_EQ(Letterbox(c.fw, c.fh, c.ow, c.oh), c.view) << c.fw << "x" << c.fh << " in " << c.ow << "x" << c.oh;
    }
}

TEST(PlayPlan, KeyScriptsParseSortedAndRefuseWhatTheyCannotPress) {
    std::vector<ScriptedKey> keys = ParseKeyScript("1500:right,500:space,900:SPACE,2000:Esc,2100:r,2200:f,2300:left");
    std::vector<std::pair<int64_t, PlayKey>> seen;
    for (const ScriptedKey &k : keys) seen.emplace_back(k.atMs, k.key);
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, PlayKey>>{{500, PlayKey::kPause},
                                                               {900, PlayKey::kPause},
                                                               {1500, PlayKey::kNext},
                                                               {2000, PlayKey::kQuit},
                                                               {2100, PlayKey::kRestart},
                                                               {2200, PlayKey::kFullscreen},
                                                               {2300, PlayKey::kPrevious}}));
    for (const char *bad : {"", "space", "500", "500:", "-5:space", "x:space", "500:enter", "500:space,600:up"})
        EXPECT_THROW(ParseKeyScript(bad), UsageError) << bad;
}

TEST(PlayPlan, ScreenshotListsParseSorted) {
    std::vector<ScheduledShot> shots = ParseShots("2000:b.png,1000:dir/a:1.png");
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].atMs, 1000);
    EXPECT_EQ(shots[0].path, "dir/a:1.png");  // only the first colon ends the time
    EXPECT_EQ(shots[1].path, "b.png");
    for (const char *bad : {"", "a.png", "1000:", "t:a.png"}) EXPECT_THROW(ParseShots(bad), UsageError) << bad;
}

using Clock = FrameClock::Clock;
using std::chrono::milliseconds;

TEST(PlayClock, DeadlinesComeFromOneStartAndPausesMoveIt) {
    FrameClock clock(milliseconds(40));
    const Clock::time_point t0{};
    clock.Start(t0);
    EXPECT_EQ(clock.Due(0), t0);
    EXPECT_EQ(clock.Due(100), t0 + milliseconds(4000));
    clock.Pause(t0 + milliseconds(100));
    EXPECT_EQ(clock.PausedFor(t0 + milliseconds(350)), milliseconds(250));
    clock.Pause(t0 + milliseconds(200));  // a second pause does not restart the count
    clock.Resume(t0 + milliseconds(350));
    EXPECT_EQ(clock.Due(3), t0 + milliseconds(120 + 250));
    clock.Resume(t0 + milliseconds(900));  // not paused: nothing moves
    EXPECT_EQ(clock.Due(3), t0 + milliseconds(370));
}

TEST(PlayClock, NextFrameFollowsOnAndSkipsOnlyWhenMoreThanAFrameBehind) {
    FrameClock clock(milliseconds(40));
    const Clock::time_point t0{};
    clock.Start(t0);
    struct Case {
        int32_t shown;
        int ms;
        int32_t next;
    };
    for (Case c : {
             Case{-1, 0, 0}, Case{0, 0, 1},   // ahead of time: the next one
             Case{0, 79, 1},                  // frame 1 late, frame 2 not yet due
             Case{0, 80, 2},                  // frame 2 due too: 1 is skipped
             Case{3, 1000, 25},               // far behind: the one due now
             Case{10, 9999, 49},              // never past the last of 50
             Case{49, 9999, 49},
         }) {
        EXPECT_EQ(clock.Next(c.shown, t0 + milliseconds(c.ms), 50), c.next) << c.shown << " at " << c.ms;
    }
    clock.Pause(t0 + milliseconds(10));
    EXPECT_EQ(clock.Next(3, t0 + milliseconds(1000), 50), 4);  // a paused clock skips nothing
}

TEST(PlayPlan, CodeListsFollowTheCatalog) {
    std::vector<int32_t> all = CatalogCodes();
    ASSERT_EQ(static_cast<int32_t>(all.size()), zefx_effect_count());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    std::vector<int32_t> tour = TourCodes();
    std::set<int32_t> classes;
    for (int32_t code : tour) {
        zefx_effect_info info;
        ASSERT_EQ(zefx_effect_find(code, &info), EFX_SUCCESS);
        EXPECT_TRUE(classes.insert(info.class_code).second) << "two members of class " << info.class_code;
        // The first member of its class in the catalog.
        size_t at = PositionOf(all, code);
        if (at > 0) {
            zefx_effect_info before;
            ASSERT_EQ(zefx_effect_find(all[at - 1], &before), EFX_SUCCESS);
            EXPECT_NE(before.class_code, info.class_code) << code;
        }
    }
    std::set<int32_t> allClasses;
    for (int32_t code : all) {
        zefx_effect_info info;
        ASSERT_EQ(zefx_effect_find(code, &info), EFX_SUCCESS);
        allClasses.insert(info.class_code);
    }
    EXPECT_EQ(classes, allClasses);
    EXPECT_EQ(tour[TourPositionOf(tour, all.back())], tour.back());
    EXPECT_THROW(PositionOf(all, 1), UsageError);
    EXPECT_THROW(TourPositionOf(tour, 1), UsageError);
}

TEST(PlayPlan, TitleNamesTheCodeItsClassMotionAndFrame) {
    zefx_effect_info info;
    ASSERT_EQ(zefx_effect_find(2000, &info), EFX_SUCCESS);
    std::string title = PlayTitle(2000, 12, 60, false);
    EXPECT_NE(title.find("2000"), std::string::npos) << title;
    EXPECT_NE(title.find(info.class_name), std::string::npos) << title;
    EXPECT_NE(title.find(info.motion), std::string::npos) << title;
    EXPECT_NE(title.find("frame 12/60"), std::string::npos) << title;
    EXPECT_EQ(title.find("paused"), std::string::npos) << title;
    EXPECT_NE(PlayTitle(2000, 12, 60, true).find("(paused)"), std::string::npos);
}

}  // namespace
}  // namespace zefx::cli
