// The programs in examples/ run as a user would run them, and what they write is checked.
#if defined(ZEFX_EXAMPLE_SURFACE_TRANSITION)

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string ReadAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Examples : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zefx-examples-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    // Runs a program; its exit status and standard output.
    std::pair<int, std::string> Run(const std::string &command) const {
        int raw = std::system((command + " > '" + dir_ + "/stdout.txt'").c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(dir_ + "/stdout.txt")};
    }

    std::string dir_;
};

// A binary PPM as 0x00RRGGBB pixels; empty when it is not one of width x height.
std::vector<uint32_t> ReadPpm(const std::string &path, int width, int height) {
    std::string bytes = ReadAll(path);
    std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    if (bytes.compare(0, header.size(), header) != 0 || bytes.size() != header.size() + 3u * width * height) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes.data() + header.size());
    for (size_t i = 0; i < pixels.size(); i++, p += 3) pixels[i] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    return pixels;
}

TEST_F(Examples, SurfaceTransitionCapturesEveryReportAndStopsWhenTold) {
    auto [status, out] = Run(std::string(ZEFX_EXAMPLE_SURFACE_TRANSITION) + " '" + dir_ + "'");
    ASSERT_EQ(status, 0) << out;
    int frames = 0, lastPercent = 0;
    ASSERT_EQ(std::sscanf(out.c_str(), "wrote %d frames to %*s the last report was %d%%", &frames, &lastPercent), 2)
        << out;
    // 320 columns, 8 a step: reports 0, 2.5, ... 100 percent.
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(lastPercent, 100);
    EXPECT_NE(out.find("stopped at 50%: Z_EfxEffectBlt returned 0"), std::string::npos) << out;

    const int w = 320, h = 180;
    auto to = [&](int x, int y) { return (uint32_t(x * 255 / (w - 1)) << 16) | (uint32_t(y * 255 / (h - 1)) << 8) | 0x60; };
    int64_t revealed = -1;
    for (int k = 0; k < frames; k++) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%03d.ppm", k);
        std::vector<uint32_t> frame = ReadPpm(dir_ + name, w, h);
        ASSERT_EQ(frame.size(), size_t(w) * h) << name;
        // The wipe moves right: the columns showing the new picture only grow, and left of
        // the white edge bar every pixel is the new picture's.
        int64_t count = 0;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) count += frame[size_t(y) * w + x] == to(x, y);
        EXPECT_GE(count, revealed) << name;
        revealed = count;
        if (k == 0) {
            EXPECT_EQ(frame[50 * w + 240], 0xFAC83Cu) << "the first frame shows the old picture's sun";
            EXPECT_EQ(frame[10 * w + 10], 0x283C78u) << "and its sky";
        }
    }
    EXPECT_EQ(revealed, int64_t{w} * h) << "the last frame shows the new picture whole";
}

}  // namespace

#endif
