// The thread setting (zefx_set_threads, ZEFX_THREADS) and the worker pool behind banded
// drawing: every band runs once, failures come back to the caller, and many callers drawing
// at once, with the setting changing under them, still get one thread's pixels.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"
#include "gdi/engine/reference_paths.h"

#include <zefx/transition.h>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using namespace zefx::test;

TEST(ParallelSettings, SetThreadsClampsToOneAndTheCap) {
    ThreadsScope keep(1);
    struct Case {
        int32_t asked, got;
    };
    const Case cases[] = {{INT32_MIN, 1}, {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {8, 8}, {64, 64}, {65, 64}, {INT32_MAX, 64}};
    for (const Case &c : cases) {
        zefx_set_threads(c.asked);
        EXPECT_EQ(zefx_threads(), c.got) << c.asked;
    }
}

// Run by EnvironmentVariableIsReadOnceAndTheCallOverridesIt in a process of its own, with
// ZEFX_THREADS as the case gives it; skipped otherwise.
TEST(ParallelSettings, ChildProcessReportsItsThreads) {
    const char *expect = std::getenv("ZEFX_TEST_EXPECT_THREADS");
    if (!expect) GTEST_SKIP() << "run by EnvironmentVariableIsReadOnceAndTheCallOverridesIt";
    if (std::getenv("ZEFX_TEST_SET_THREADS")) {
        zefx_set_threads(std::atoi(std::getenv("ZEFX_TEST_SET_THREADS")));
    }
    // A large drawing call reads the variable unless the call came first; the variable
    // changed after that is not read again.
    Canvas a(Depth::TopDown, 1024, 512, 1), b(Depth::TopDown, 1024, 512, 2);
    ASSERT_TRUE(BitBlt(a.dc(), 0, 0, 1024, 512, b.dc(), 0, 0, SRCINVERT));
    setenv("ZEFX_THREADS", "7", 1);
    EXPECT_EQ(zefx_threads(), std::atoi(expect));
}

// Runs this test program's ChildProcessReportsItsThreads with the given variables; its exit status.
int RunChild(const std::vector<std::string> &variables) {
    std::vector<std::string> env;
    for (char **e = environ; *e; e++) {
        std::string v = *e;
        if (v.rfind("ZEFX_THREADS=", 0) != 0 && v.rfind("ZEFX_TEST_", 0) != 0) env.push_back(v);
    }
    env.insert(env.end(), variables.begin(), variables.end());
    std::vector<char *> envp;
    for (std::string &v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe", filter = "--gtest_filter=ParallelSettings.ChildProcessReportsItsThreads";
    char *argv[] = {self.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ParallelSettings, EnvironmentVariableIsReadOnceAndTheCallOverridesIt) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    struct Case {
        const char *variable;  // null: not set
        const char *set;       // null: zefx_set_threads not called
        int expect;
    };
    const Case cases[] = {
        {nullptr, nullptr, 1}, {"5", nullptr, 5},  {"1", nullptr, 1},   {"0", nullptr, 1},  {"-3", nullptr, 1},
        {"200", nullptr, 64},  {"", nullptr, 1},   {"4x", nullptr, 1},  {"many", nullptr, 1}, {"5", "3", 3},
        {"5", "0", 1},         {nullptr, "9", 9},
    };
    for (const Case &c : cases) {
        std::vector<std::string> vars{"ZEFX_TEST_EXPECT_THREADS=" + std::to_string(c.expect)};
        if (c.variable) vars.push_back(std::string("ZEFX_THREADS=") + c.variable);
        if (c.set) vars.push_back(std::string("ZEFX_TEST_SET_THREADS=") + c.set);
        EXPECT_EQ(RunChild(vars), 0) << "ZEFX_THREADS=" << (c.variable ? c.variable : "(unset)") << " set "
                                     << (c.set ? c.set : "(no call)") << " expects " << c.expect;
    }
}

TEST(ParallelPool, EveryBandRunsOnce) {
    for (int threads : {1, 2, 3, 8, 64}) {
        ThreadsScope scope(threads);
        for (int count : {1, 2, 7, 8, 9, 100, 1000}) {
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            zefx::gdi::RunBands(count, [&](int32_t band) { runs[static_cast<size_t>(band)]++; });
            for (int i = 0; i < count; i++) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << threads << " " << count;
        }
    }
}

// A band that throws does not stop the others; the caller gets the failure once all are done.
// The same holds on the calling thread alone: with one thread, and on the reference paths.
TEST(ParallelPool, AFailingBandIsRethrownAfterTheOthersFinish) {
    struct Case {
        int threads;
        bool reference;
    };
    for (const Case c : {Case{8, false}, Case{1, false}, Case{8, true}}) {
        ThreadsScope scope(c.threads);
        zefx::gdi::ReferencePathsScope mode(c.reference);
        std::atomic<int> finished{0};
        auto job = [&](int32_t band) {
            if (band == 3) throw std::runtime_error("band 3");
            finished++;
        };
        EXPECT_THROW(zefx::gdi::RunBands(16, job), std::runtime_error) << c.threads << " " << c.reference;
        EXPECT_EQ(finished.load(), 15) << c.threads << " " << c.reference;
        // The pool serves the next call as before.
        std::atomic<int> again{0};
        zefx::gdi::RunBands(16, [&](int32_t) { again++; });
        EXPECT_EQ(again.load(), 16);
    }
}

// What one caller draws: a pattern operation, a stretch, a scroll and a pattern fill.
std::vector<COLORREF> DrawWork(uint32_t seed) {
    Canvas src(Depth::TopDown, 720, 400, seed), dst(Depth::BottomUp, 720, 400, seed + 1);
    HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(200, 40, 40));
    HGDIOBJ old = SelectObject(dst.dc(), brush);
    EXPECT_TRUE(BitBlt(dst.dc(), 0, 0, 720, 400, src.dc(), 0, 0, 0xCA0749));
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 720, 400, src.dc(), 100, 50, 313, 211, SRCINVERT));
    EXPECT_TRUE(ScrollDC(dst.dc(), 3, -5, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(PatBlt(dst.dc(), 0, 0, 720, 400, PATINVERT));
    SelectObject(dst.dc(), old);
    DeleteObject(brush);
    return dst.pixels();
}

TEST(ParallelPool, ManyCallersAtOnceDrawWhatOneThreadDraws) {
    if (zefx::gdi::ReferencePathsBuiltIn()) GTEST_SKIP() << "a reference-paths build splits no call into bands";
    LeakGuard guard;
    constexpr int kCallers = 6, kRounds = 3;
    std::vector<std::vector<COLORREF>> expected;
    {
        ThreadsScope one(1);
        for (int c = 0; c < kCallers; c++) expected.push_back(DrawWork(static_cast<uint32_t>(c * 10)));
    }
    ThreadsScope eight(8, 64 * 1024);  // low enough for all four calls to split
    const int64_t bandedBefore = zefx::gdi::BandedCalls();
    std::atomic<int> mismatches{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; c++)
        callers.emplace_back([&, c] {
            for (int r = 0; r < kRounds; r++)
                if (DrawWork(static_cast<uint32_t>(c * 10)) != expected[static_cast<size_t>(c)]) mismatches++;
        });
    for (std::thread &t : callers) t.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_GE(zefx::gdi::BandedCalls() - bandedBefore, kCallers * kRounds * 4);
}

// The setting changed while others draw: each call takes the count it finds.
TEST(ParallelPool, ChangingTheSettingWhileOthersDrawIsSafe) {
    LeakGuard guard;
    const std::vector<COLORREF> expected = [] {
        ThreadsScope one(1);
        return DrawWork(5);
    }();
    ThreadsScope scope(4, zefx::gdi::BandMinimumPixels());
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int n = 0; !stop.load(); n++) {
            zefx_set_threads(1 + n % 9);
            std::this_thread::yield();
        }
    });
    std::atomic<int> mismatches{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 3; c++)
        callers.emplace_back([&] {
            for (int r = 0; r < 3; r++)
                if (DrawWork(5) != expected) mismatches++;
        });
    for (std::thread &t : callers) t.join();
    stop = true;
    changer.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
