// The gallery page opened in headless Chromium from disk: every thumbnail must load, and a
// screenshot of the page must come out. Skipped, saying so, when chromium is not installed.
#if defined(ZEFX_TOOL_PATH)

#include "tools/cli/load.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zefx::cli {
namespace {

using zefx::test::ReadAll;
using zefx::test::Shell;

TEST(ToolGallery, EveryThumbnailLoadsInHeadlessChromium) {
    if (Shell("command -v chromium > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "chromium is not installed (Debian package: chromium); the gallery page is not checked";
    zefx::test::ScratchDir scratch;
    ASSERT_FALSE(scratch.path().empty());
    const std::string &dir = scratch.path();
    ASSERT_EQ(Shell(std::string(ZEFX_TOOL_PATH) + " gallery --quiet --size 64x36 --out '" + dir + "' > /dev/null"), 0);

    // Chromium refuses to start as root inside its sandbox; elsewhere the sandbox stays on.
    std::string browser = "chromium --headless --disable-gpu --hide-scrollbars --virtual-time-budget=20000";
    if (geteuid() == 0) browser += " --no-sandbox";
    std::string page = "file://" + dir + "/index.html";
    ASSERT_EQ(Shell("timeout 120 " + browser + " --dump-dom '" + page + "' > '" + dir + "/dom.html' 2> /dev/null"), 0);
    std::string dom = ReadAll(dir + "/dom.html");
    std::smatch loaded, total;
    ASSERT_TRUE(std::regex_search(dom, loaded, std::regex("data-loaded=\"(\\d+)\"")))
        << "the page's load script did not run";
    ASSERT_TRUE(std::regex_search(dom, total, std::regex("data-total=\"(\\d+)\"")));
    EXPECT_GT(std::stoi(total[1]), 0);
    EXPECT_EQ(loaded[1], total[1]) << "thumbnails that failed to load";

    ASSERT_EQ(Shell("timeout 120 " + browser + " --window-size=1024,768 --screenshot='" + dir + "/shot.png' '" + page +
                    "' > /dev/null 2>&1"),
              0);
    Picture shot = LoadImageFile(dir + "/shot.png", kMaxPicturePixels);
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
