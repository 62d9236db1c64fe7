// The manual page made from the help texts at build time: every option of every command is
// in it, and groff reads it without a warning.
#if defined(ZEFX_TOOL_PATH) && defined(ZEFX_MAN_PATH)

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Returns what the command writes to standard output, read until the pipe ends. The exit status is
// dropped, and a pipe that cannot be opened gives an empty string.
std::string Output(const std::string &command) {
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

TEST(ToolManPage, EveryOptionOfEveryCommandIsOnThePage) {
    std::ifstream in(ZEFX_MAN_PATH);
    ASSERT_TRUE(in) << ZEFX_MAN_PATH;
    std::ostringstream s;
    s << in.rdbuf();
    const std::string page = s.str();
    EXPECT_NE(page.find(".TH ZEFX 1 "), std::string::npos);
    EXPECT_NE(page.find(".SH SYNOPSIS"), std::string::npos);
    const std::string version = Output(std::string(ZEFX_TOOL_PATH) + " --version");
    // Only the first line of the version text is looked for, without its line break, which may
    // differ on the page.
    EXPECT_NE(page.find(version.substr(0, version.find('\n'))), std::string::npos);
    // An option must stand at the start or after a space or comma. The second group holds the name
    // without that character.
    const std::regex option(R"((^|[ ,])(--[a-z][a-z-]*))");
    for (const char *command : {"render", "list", "demo", "gallery"}) {
        const std::string help = Output(std::string(ZEFX_TOOL_PATH) + " " + command + " --help");
        std::set<std::string> options;
        // The set keeps one copy of an option that the help mentions several times.
        for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) options.insert((*it)[2]);
        EXPECT_GE(options.size(), 2u) << command;
        // Each is the tag of a paragraph of its own: a line "\fB-o, \-\-output OUT\fR".
        for (const std::string &name : options) {
            // Hyphens are escaped on the page, so --max-pixels is searched for as \-\-max\-pixels,
            // between \fB and \fR on one line.
            const std::regex tag("\n\\\\fB[^\n]*" + std::regex_replace(name, std::regex("-"), "\\\\-") +
                                 "[^\n]*\\\\fR\n");
            EXPECT_TRUE(std::regex_search(page, tag)) << command << " " << name;
        }
    }
}

TEST(ToolManPage, GroffReadsItWithoutWarnings) {
    if (std::system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
    // -ww turns on all warnings and -z drops the formatted page, so with stderr joined in, any
    // output is a complaint.
    const std::string warnings = Output(std::string("groff -man -ww -z -Tutf8 '") + ZEFX_MAN_PATH + "' 2>&1");
    EXPECT_EQ(warnings, "");
    // The -P option hands -cbou to the terminal driver, which then leaves out colour codes and
    // overstriking that would split the words searched for.
    const std::string text = Output(std::string("groff -man -Tutf8 -P-cbou '") + ZEFX_MAN_PATH + "' 2>/dev/null");
    EXPECT_NE(text.find("ZEFX RENDER"), std::string::npos);
    EXPECT_NE(text.find("-y, --overwrite"), std::string::npos) << "options show with the hyphens to type";
}

}  // namespace

#endif
