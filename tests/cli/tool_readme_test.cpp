// Every zefx command line of the README's "Render transitions" block runs as written, in the
// folder the demo leaves (the one with day.png and night.png), and makes its output.
#if defined(ZEFX_TOOL_PATH) && defined(ZEFX_README_PATH)

#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using zefx::test::ReadAll;

// The command lines of the first sh block after `heading`, without their comments.
std::vector<std::string> CommandLines(const std::string &readme, const std::string &heading) {
    std::vector<std::string> lines;
    size_t at = readme.find(heading);
    if (at == std::string::npos) return lines;
    size_t start = readme.find("```sh\n", at), end = readme.find("```\n", start + 6);
    std::istringstream block(readme.substr(start + 6, end - start - 6));
    for (std::string line; std::getline(block, line);) {
        size_t comment = line.find("  #");
        if (comment != std::string::npos) line = line.substr(0, comment);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.rfind("zefx ", 0) == 0) lines.push_back(line);
    }
    return lines;
}

TEST(ToolReadme, EveryRenderExampleRunsAsWritten) {
    const std::vector<std::string> lines = CommandLines(ReadAll(ZEFX_README_PATH), "## Render transitions");
    ASSERT_GE(lines.size(), 6u);
    zefx::test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string &dir = scratch.path();
    // zefx as the README runs it: from the PATH, in the demo's folder.
    std::string tool = ZEFX_TOOL_PATH;
    const std::string path = tool.substr(0, tool.find_last_of('/')) + ":" + std::getenv("PATH");
    const std::string prefix = "cd '" + dir + "' && PATH='" + path + "' ";
    ASSERT_EQ(std::system((prefix + "zefx demo --size 64x36 --out . -q > /dev/null").c_str()), 0);
    const bool ffmpeg = std::system("command -v ffmpeg > /dev/null 2>&1") == 0;
    for (std::string line : lines) {
        SCOPED_TRACE(line);
        // Without ffmpeg the raw video still has to flow through the pipe.
        size_t pipe = line.find("| ffmpeg ");
        if (pipe != std::string::npos && !ffmpeg) line = line.substr(0, pipe) + "| cat > out.y4m";
        if (pipe != std::string::npos && ffmpeg) line += " -y -loglevel error";
        int raw = std::system((prefix + line + " > /dev/null 2> '" + dir + "/err.txt'").c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadAll(dir + "/err.txt");
        // The output named by -o (or --out) exists and is not empty.
        for (const std::string flag : {" -o ", " --out "}) {
            size_t o = line.find(flag);
            if (o == std::string::npos) continue;
            std::string out = line.substr(o + flag.size());
            out = out.substr(0, out.find(' '));
            if (out == "-") out = ffmpeg ? "out.mp4" : "out.y4m";
            struct stat st;
            EXPECT_EQ(stat((dir + "/" + out).c_str(), &st), 0) << out;
            EXPECT_TRUE(S_ISDIR(st.st_mode) || st.st_size > 0) << out;
        }
    }
}

}  // namespace

#endif
