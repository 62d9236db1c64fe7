// Ctrl-C and SIGTERM in the middle of a render: for every kind of output nothing is left
// behind (no temporary file, no frames, no folder the run made), and zefx ends by the signal,
// which a shell reports as status 130 or 143.
#if defined(ZEFX_TOOL_PATH)

#include "scratch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

std::set<std::string> Entries(const std::string &folder) {
    std::set<std::string> names;
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string name = e->d_name;
            if (name != "." && name != "..") names.insert(name);
        }
        closedir(d);
    }
    return names;
}

bool Exists(const std::string &path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Whether any entry of `folder` starts with `prefix` and contains `part`.
bool HasEntry(const std::string &folder, const std::string &prefix, const std::string &part) {
    for (const std::string &name : Entries(folder))
        if (name.rfind(prefix, 0) == 0 && name.find(part) != std::string::npos) return true;
    return false;
}

// Starts zefx with `args`, standard output and error into files in `folder`.
pid_t Start(const std::vector<std::string> &args, const std::string &logs) {
    pid_t pid = fork();
    if (pid == 0) {
        int out = open((logs + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open((logs + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char *> argv{const_cast<char *>(ZEFX_TOOL_PATH)};
        for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZEFX_TOOL_PATH, argv.data());
        _exit(127);
    }
    return pid;
}

// The status a shell would report: the exit status, or 128 + the signal that ended it.
int ShellStatus(pid_t pid, std::chrono::seconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &raw, 0);
            return -1;
        }
        std::this_thread::sleep_for(5ms);
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

TEST(ToolInterrupt, NothingIsLeftAndTheStatusTellsTheSignal) {
    struct Case {
        const char *output;     // in the work folder
        const char *waitFor;    // the signal goes once an entry of this prefix and part exists
        const char *part;
        std::vector<std::string> extra;
    };
    // A long transition (every pixel column a step, the dissolve at 2048 x 2048) with few
    // frames kept, so the render takes a second or more while writing little.
    const std::vector<std::string> slow = {"--effect", "12000", "--step", "1", "--size", "2048x2048",
                                           "--max-frames", "3", "--fps", "1"};
    const Case cases[] = {
        {"out.y4m", "out.y4m.tmp-", "", slow},
        {"out.webp", "out.webp.tmp-", "", slow},
        {"out.gif", "out.gif.tmp-", "", slow},
        {"out.png", "out.png.tmp-", "", slow},
        // Frames written one by one: the signal comes once some are there.
        {"frames", "frames", "", {"--effect", "12000", "--step", "1", "--size", "512x512"}},
        {"existing", "existing", "", {"--effect", "12000", "--step", "1", "--size", "512x512", "-y"}},
    };
    zefx::test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string &dir = scratch.path();
    for (int signal : {SIGINT, SIGTERM}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.output) + (signal == SIGINT ? " SIGINT" : " SIGTERM"));
            const std::string work = dir + "/work", logs = dir + "/log";
            ASSERT_EQ(std::system(("rm -rf '" + work + "' && mkdir '" + work + "'").c_str()), 0);
            const bool existing = std::string(c.output) == "existing";
            if (existing) {
                // A folder of the user's that already holds a file of its own.
                ASSERT_EQ(mkdir((work + "/existing").c_str(), 0755), 0);
                ASSERT_EQ(std::system(("echo keep > '" + work + "/existing/notes.txt'").c_str()), 0);
            }
            const std::set<std::string> before = Entries(work);
            std::vector<std::string> args = {"render", "gradient:radial:FFFFFF:000000", "color:3366CC"};
            args.insert(args.end(), c.extra.begin(), c.extra.end());
            args.insert(args.end(), {"-o", work + "/" + c.output});
            const pid_t pid = Start(args, logs);
            ASSERT_GT(pid, 0);
            // For a folder, wait until this run has written frames into it.
            const bool folder = std::string(c.waitFor) == c.output;
            auto ready = [&] {
                return folder ? Exists(work + "/" + c.output + "/frame-00002.png") : HasEntry(work, c.waitFor, c.part);
            };
            auto deadline = std::chrono::steady_clock::now() + 30s;
            while (!ready() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
            ASSERT_TRUE(ready()) << "the render never started writing";
            std::this_thread::sleep_for(50ms);
            kill(pid, signal);
            EXPECT_EQ(ShellStatus(pid, 30s), 128 + signal) << "the render had finished or hung";
            EXPECT_EQ(Entries(work), before) << "something was left in the work folder";
            if (existing) {
                EXPECT_EQ(Entries(work + "/existing"), std::set<std::string>{"notes.txt"});
            }
            std::string err;
            if (FILE *f = std::fopen((logs + ".err").c_str(), "r")) {
                char line[512];
                while (std::fgets(line, sizeof line, f)) err += line;
                std::fclose(f);
            }
            EXPECT_NE(err.find(signal == SIGINT ? "interrupted by SIGINT" : "interrupted by SIGTERM"), std::string::npos)
                << err;
        }
    }
}

}  // namespace

#endif  // ZEFX_TOOL_PATH
