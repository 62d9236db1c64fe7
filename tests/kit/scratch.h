// What the command's tests share: a scratch folder of the test's own, removed with all it
// holds when the test ends, a whole file read into a string, and a shell command's status
// and output.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace zefx::test {

inline std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The exit status of a shell command line, -1 when it did not exit on its own.
inline int Shell(const std::string &command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// What a command line left: its exit status and what it wrote to its two streams.
struct CommandOutcome {
    int status;
    std::string out, err;
};

// A new folder under /tmp; empty path() when it could not be made.
class ScratchDir {
public:
    ScratchDir() {
        char tmpl[] = "/tmp/zefx-test-XXXXXX";
        if (mkdtemp(tmpl) != nullptr) path_ = tmpl;
    }
    ~ScratchDir() {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const std::string &path() const { return path_; }
    std::string operator/(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A test whose files live in its own scratch folder, dir_.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.path().empty()) << "no scratch folder under /tmp";
        dir_ = scratch_.path();
    }
    std::string Path(const std::string &name) const { return dir_ + "/" + name; }
    // Runs a shell command line with its two streams kept in the named files of the folder.
    CommandOutcome Capture(const std::string &command, const std::string &outName, const std::string &errName) const {
        const std::string out = Path(outName), err = Path(errName);
        const int status = Shell(command + " > '" + out + "' 2> '" + err + "'");
        return {status, ReadAll(out), ReadAll(err)};
    }

    std::string dir_;

private:
    ScratchDir scratch_;
};

}  // namespace zefx::test
