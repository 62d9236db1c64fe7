// The pace every effect routine keeps: the step count's clamp, reports that stop at the
// count, a stop that skips its wait and ends the reports, and the rounds in which the four
// quarters of the parametric families take turns.
#include "core/pacing.h"
#include "core/step_pacer.h"
#include "effects/quadrant.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using zefx::core::StepCount;
using zefx::core::StepPacer;
using zefx::effects::QuarterVisit;
using zefx::effects::TakeQuartersInTurn;

DWORD NtVersion() { return 0x1DB10106u; }

// A tick count that leaps a second at every reading: each wait reads it twice.
thread_local uint32_t tlsTickReads = 0;
DWORD LeapingTick() { return 1000u * ++tlsTickReads; }

struct Reports {
    std::vector<int32_t> percents;
    int32_t stopAt = -1;  // the percent answered with 0
};

int32_t WINAPI Record(int32_t percent, void *data) {
    auto *r = static_cast<Reports *>(data);
    r->percents.push_back(percent);
    return percent == r->stopAt ? 0 : 1;
}

// Installs the callback and the simulated clock for one test.
struct Watch {
    Reports reports;
    zefx::pacing::ScopedSources sources{zefx::pacing::Sources{NtVersion, LeapingTick, nullptr}};
    Watch() {
        tlsTickReads = 0;
        Z_KrnSetStatusCallback(&Record, &reports);
    }
    ~Watch() { Z_KrnSetStatusCallback(nullptr, nullptr); }
    uint32_t Waits() const { return tlsTickReads / 2; }
};

TEST(StepPacer, CountsClampToThirtyTwoBits) {
    const std::pair<int64_t, uint32_t> cases[] = {
        {-5, 0u}, {0, 0u}, {7, 7u}, {int64_t{UINT32_MAX}, UINT32_MAX}, {int64_t{1} << 40, UINT32_MAX}};
    for (auto [steps, count] : cases) EXPECT_EQ(StepCount(steps), count) << steps;
}

TEST(StepPacer, StepsPastTheCountOnlyWait) {
    Watch watch;
    StepPacer pacer(5);
    ASSERT_TRUE(pacer.Start(4));
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(pacer.BelowCount(), i < 4) << i;
        ASSERT_TRUE(pacer.Step()) << i;
    }
    EXPECT_EQ(watch.reports.percents, (std::vector<int32_t>{0, 25, 50, 75, 100}));
    EXPECT_EQ(watch.Waits(), 6u);
    EXPECT_EQ(pacer.Result(), EFX_SUCCESS);
}

TEST(StepPacer, AStopSkipsItsWaitAndEndsTheReports) {
    Watch watch;
    watch.reports.stopAt = 50;
    StepPacer pacer(5);
    ASSERT_TRUE(pacer.Start(4));
    EXPECT_TRUE(pacer.Step());
    EXPECT_FALSE(pacer.Step());  // reports 50, which stops the walk
    EXPECT_EQ(watch.Waits(), 1u);
    EXPECT_FALSE(pacer.Report());
    EXPECT_EQ(watch.reports.percents, (std::vector<int32_t>{0, 25, 50}));
    EXPECT_EQ(pacer.Result(), 0);
}

TEST(StepPacer, AStopAtTheStartIsTheResult) {
    Watch watch;
    watch.reports.stopAt = 0;
    StepPacer pacer(5);
    EXPECT_FALSE(pacer.Start(3));
    EXPECT_EQ(pacer.Result(), 0);
    EXPECT_EQ(watch.Waits(), 0u);
}

// Quarters of 2, 0, 3 and 1 steps: each round visits the quarters still active in order;
// a quarter that has finished says so at its next visit and is not visited again.
TEST(QuartersInTurn, RoundsVisitTheActiveQuartersInOrder) {
    int left[4] = {2, 0, 3, 1};
    std::vector<std::pair<int, QuarterVisit>> visits;
    TakeQuartersInTurn([&](int i) {
        const QuarterVisit v = left[i] > 0 ? QuarterVisit::Stepped : QuarterVisit::Finished;
        if (left[i] > 0) left[i]--;
        visits.emplace_back(i, v);
        return v;
    });
    using V = QuarterVisit;
    const std::vector<std::pair<int, QuarterVisit>> expected = {
        {0, V::Stepped}, {1, V::Finished}, {2, V::Stepped}, {3, V::Stepped},   // round 1
        {0, V::Stepped}, {2, V::Stepped}, {3, V::Finished},                    // round 2
        {0, V::Finished}, {2, V::Stepped},                                     // round 3
        {2, V::Finished}};                                                     // round 4
    EXPECT_EQ(visits, expected);
}

TEST(QuartersInTurn, AStopEndsTheRoundsAtOnce) {
    std::vector<int> visited;
    TakeQuartersInTurn([&](int i) {
        visited.push_back(i);
        return visited.size() == 6 ? QuarterVisit::Stopped : QuarterVisit::Stepped;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0, 1}));
}

}  // namespace
