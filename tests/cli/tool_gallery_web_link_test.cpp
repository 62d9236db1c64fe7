// zefx gallery --web-page URL: the page links the web player, its address escaped for HTML;
// without the option there is no such link.
#if defined(ZEFX_TOOL_PATH)

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

int Shell(const std::string &command) {
    int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(ToolGallery, LinksTheWebPageOnlyWhenAsked) {
    char tmpl[] = "/tmp/zefx-gallery-web-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string gallery = std::string(ZEFX_TOOL_PATH) + " gallery --quiet --size 16x9 --out '" + dir;
    ASSERT_EQ(Shell(gallery + "/with' --web-page '../web/index.html?play=2000&stop=4' > /dev/null"), 0);
    ASSERT_EQ(Shell(gallery + "/without' > /dev/null"), 0);
    EXPECT_NE(ReadAll(dir + "/with/index.html").find("<a href=\"../web/index.html?play=2000&amp;stop=4\">"),
              std::string::npos);
    EXPECT_EQ(ReadAll(dir + "/without/index.html").find("<a href="), std::string::npos);
    Shell("rm -rf '" + dir + "'");
}

}  // namespace

#endif
