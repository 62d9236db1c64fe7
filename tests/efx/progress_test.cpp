// Percent reports: the sequences for several step counts, the stop rule, the one-time
// look-up of the callback, zero steps, and callbacks kept per thread.
#include "core/progress.h"

#include <zefx/kernel.h>

#include <gtest/gtest.h>

#include <latch>
#include <thread>
#include <utility>
#include <vector>

using namespace zefx::core;

namespace {

// What a callback saw: (step after which it came, percent), and the user data.
struct Recorder {
    std::vector<std::pair<uint32_t, int32_t>> reports;
    uint32_t step = 0;
    int32_t stopAt = -1;  // percent at which to answer stopValue
    int32_t stopValue = 1;
};

int32_t WINAPI Record(int32_t nPercent, void *pUserData) {
    auto *r = static_cast<Recorder *>(pUserData);
    r->reports.emplace_back(r->step, nPercent);
    return nPercent == r->stopAt ? r->stopValue : 1;
}

// Installs a callback for one test and takes it away again.
struct CallbackScope {
    CallbackScope(StatusCallback pfn, void *pData) { Z_KrnSetStatusCallback(pfn, pData); }
    ~CallbackScope() { Z_KrnSetStatusCallback(nullptr, nullptr); }
};

// Runs `steps` steps (or until a stop) and returns the last answer.
int32_t RunSteps(Recorder &r, uint32_t steps, uint32_t stepsTaken) {
    Progress p{};
    int32_t result = ProgressStart(&p, steps);
    for (r.step = 1; result == 1 && r.step <= stepsTaken; ++r.step) result = ProgressStep(&p);
    return result;
}

TEST(Progress, ReportSequences) {
    using Reports = std::vector<std::pair<uint32_t, int32_t>>;
    struct Case {
        uint32_t steps;
        Reports expected;
    };
    Reports for300{{0, 0}};
    for (uint32_t k = 1; k <= 100; ++k) for300.emplace_back(3 * k, static_cast<int32_t>(k));
    Reports for1{{0, 0}, {1, 100}};
    const Case cases[] = {
        {1, for1},
        {3, {{0, 0}, {1, 33}, {2, 66}, {3, 100}}},
        {4, {{0, 0}, {1, 25}, {2, 50}, {3, 75}, {4, 100}}},
        {7, {{0, 0}, {1, 14}, {2, 28}, {3, 42}, {4, 57}, {5, 71}, {6, 85}, {7, 100}}},
        {300, for300},
    };
    for (const Case &c : cases) {
        Recorder r;
        CallbackScope scope(Record, &r);
        EXPECT_EQ(RunSteps(r, c.steps, c.steps), 1);
        EXPECT_EQ(r.reports, c.expected) << c.steps << " steps";
    }
}

TEST(Progress, EveryCompleteRunEndsAtHundredOnItsLastStep) {
    for (uint32_t steps : {2u, 6u, 99u, 100u, 101u, 150u, 1000u, 12345u}) {
        Recorder r;
        CallbackScope scope(Record, &r);
        RunSteps(r, steps, steps);
        ASSERT_FALSE(r.reports.empty());
        EXPECT_EQ(r.reports.back(), std::make_pair(steps, 100)) << steps;
        for (size_t i = 1; i < r.reports.size(); ++i) EXPECT_GT(r.reports[i].second, r.reports[i - 1].second);
    }
}

TEST(Progress, TakingMoreStepsThanAnnouncedGoesPastHundred) {
    Recorder r;
    CallbackScope scope(Record, &r);
    RunSteps(r, 4, 5);
    EXPECT_EQ(r.reports.back(), std::make_pair(5u, 125));
}

TEST(Progress, StopAtTheStartReportsNothingMore) {
    Recorder r;
    r.stopAt = 0;
    r.stopValue = 0;
    CallbackScope scope(Record, &r);
    Progress p{};
    EXPECT_EQ(ProgressStart(&p, 4), 0);
    // A routine that stepped on anyway would not reach the callback again.
    EXPECT_EQ(ProgressStep(&p), 0);
    EXPECT_EQ(r.reports.size(), 1u);
}

TEST(Progress, StopValueAtFiftyPercentIsReturnedAndStands) {
    Recorder r;
    r.stopAt = 50;
    r.stopValue = 5;
    CallbackScope scope(Record, &r);
    Progress p{};
    ASSERT_EQ(ProgressStart(&p, 4), 1);
    EXPECT_EQ(ProgressStep(&p), 1);
    EXPECT_EQ(ProgressStep(&p), 5);
    EXPECT_EQ(p.result, 5);
    EXPECT_EQ(ProgressStep(&p), 5);
    EXPECT_EQ(r.reports, (std::vector<std::pair<uint32_t, int32_t>>{{0, 0}, {0, 25}, {0, 50}}));
}

TEST(Progress, NoCallbackNoReports) {
    Z_KrnSetStatusCallback(nullptr, nullptr);
    Progress p{};
    EXPECT_EQ(ProgressStart(&p, 3), 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ProgressStep(&p), 1);
    EXPECT_EQ(p.callback, nullptr);
}

TEST(Progress, ZeroStepsReportsOnlyTheStart) {
    Recorder r;
    CallbackScope scope(Record, &r);
    Progress p{};
    EXPECT_EQ(ProgressStart(&p, 0), 1);
    EXPECT_EQ(ProgressStep(&p), 1);
    EXPECT_EQ(r.reports, (std::vector<std::pair<uint32_t, int32_t>>{{0, 0}}));
}

TEST(Progress, CallbackIsLookedUpOnceAtTheStart) {
    Recorder first, second;
    CallbackScope scope(Record, &first);
    Progress p{};
    ProgressStart(&p, 2);
    Z_KrnSetStatusCallback(Record, &second);
    ProgressStep(&p);
    ProgressStep(&p);
    EXPECT_EQ(first.reports.size(), 3u);
    EXPECT_TRUE(second.reports.empty());
}

TEST(Progress, NullRecordIsRefused) {
    EXPECT_EQ(ProgressStart(nullptr, 3), EFX_ERR_PARAMETER);
    EXPECT_EQ(ProgressStep(nullptr), EFX_ERR_PARAMETER);
}

TEST(Progress, EachThreadReportsToItsOwnCallback) {
    Recorder a, b;
    std::latch bothInstalled(2);
    auto worker = [&bothInstalled](Recorder *r, uint32_t steps) {
        Z_KrnSetStatusCallback(Record, r);
        bothInstalled.arrive_and_wait();  // each thread's callback is in place before either runs
        RunSteps(*r, steps, steps);
        Z_KrnSetStatusCallback(nullptr, nullptr);
    };
    std::thread ta(worker, &a, 4), tb(worker, &b, 3);
    ta.join();
    tb.join();
    EXPECT_EQ(a.reports, (std::vector<std::pair<uint32_t, int32_t>>{{0, 0}, {1, 25}, {2, 50}, {3, 75}, {4, 100}}));
    EXPECT_EQ(b.reports, (std::vector<std::pair<uint32_t, int32_t>>{{0, 0}, {1, 33}, {2, 66}, {3, 100}}));
    // The main thread's callback was never set by the workers.
    EXPECT_EQ(Z_KrnGetStatusCallback(nullptr), nullptr);
}

}  // namespace
