// The programs in examples/ run as a user would run them, and what they write is checked:
// frames against those the library gives for the same pictures.
#if defined(ZEFX_EXAMPLE_SURFACE_TRANSITION) && defined(ZEFX_EXAMPLE_PICTURE_FRAMES) && \
    defined(ZEFX_EXAMPLE_FRAMES_AT)

#include "tools/cli/encode_png.h"
#include "tools/cli/generate.h"
#include "tools/cli/load.h"

#include <zefx/transition.h>

#include "scratch.h"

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

using zefx::test::ReadAll;

// Starts the example programs through the shell and checks their exit status, their printed text
// and the image files they leave in the scratch directory. The surface example is checked against
// a picture formula repeated here; the other two are checked against LibraryFrames, which runs the
// same transition in this process. Effect, step and source pictures must therefore agree with what
// the examples use. Comparisons are exact, on 0x00RRGGBB pixels for PPM files and on opaque ones
// for PNG files.
class Examples : public zefx::test::ScratchTest {
protected:
    // Runs a program; its exit status and standard output.
    std::pair<int, std::string> Run(const std::string &command) const {
        // Only standard output is redirected, and each run overwrites the file of the one before.
        int raw = std::system((command + " > '" + dir_ + "/stdout.txt'").c_str());
        // system returns a wait status, not an exit code; -1 stands for an end other than a normal
        // exit.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(dir_ + "/stdout.txt")};
    }

};

// A binary PPM as 0x00RRGGBB pixels; empty when it is not one of width x height.
std::vector<uint32_t> ReadPpm(const std::string &path, int width, int height) {
    std::string bytes = ReadAll(path);
    std::string header = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    // The length must match to the byte, which also keeps the loop below inside the data: 320 x
    // 180 needs a 15-byte header and 172800 bytes of pixels.
    if (bytes.compare(0, header.size(), header) != 0 || bytes.size() != header.size() + 3u * width * height) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // Plain char may be signed, and a value above 127 would then spill into the higher bits when
    // widened.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(bytes.data() + header.size());
    for (size_t i = 0; i < pixels.size(); i++, p += 3) pixels[i] = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    return pixels;
}

TEST_F(Examples, SurfaceTransitionCapturesEveryReportAndStopsWhenTold) {
    auto [status, out] = Run(std::string(ZEFX_EXAMPLE_SURFACE_TRANSITION) + " '" + dir_ + "'");
    ASSERT_EQ(status, 0) << out;
    int frames = 0, lastPercent = 0;
    // The %*s skips the directory and is not counted, so two conversions are a full match. It
    // stops at white space, so the path must hold none.
    ASSERT_EQ(std::sscanf(out.c_str(), "wrote %d frames to %*s the last report was %d%%", &frames, &lastPercent), 2)
        << out;
    // 320 columns, 8 a step: reports 0, 2.5, ... 100 percent.
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(lastPercent, 100);
    EXPECT_NE(out.find("stopped at 50%: Z_EfxEffectBlt returned 0"), std::string::npos) << out;

    const int w = 320, h = 180;
    // Red grows from left to right and green from top to bottom: the top left pixel is 0x000060,
    // the bottom right one 0xFFFF60.
    auto to = [&](int x, int y) { return (uint32_t(x * 255 / (w - 1)) << 16) | (uint32_t(y * 255 / (h - 1)) << 8) | 0x60; };
    // Below any possible count, so frame 0 passes even with no pixel of the new picture.
    int64_t revealed = -1;
    for (int k = 0; k < frames; k++) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%03d.ppm", k);
        std::vector<uint32_t> frame = ReadPpm(dir_ + name, w, h);
        // ReadPpm returns an empty vector for a missing or malformed file; stopping here keeps the
        // indexing below in range.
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
    // revealed now holds the last frame's count, which must be all 57600 pixels.
    EXPECT_EQ(revealed, int64_t{w} * h) << "the last frame shows the new picture whole";
}

// The frames the library gives for two opaque pictures, in the low 24 bits.
std::vector<std::vector<uint32_t>> LibraryFrames(std::vector<uint32_t> from, std::vector<uint32_t> to, int w, int h,
                                                 int effect, int step, const std::vector<double> &positions) {
    // The vectors are passed by value, so setting alpha here leaves the caller's pixels as they
    // were.
    for (uint32_t &p : from) p |= 0xFF000000u;
    for (uint32_t &p : to) p |= 0xFF000000u;
    zefx_picture f{w, h, 4 * w, from.data()}, t{w, h, 4 * w, to.data()};
    zefx_options options;
    // The defaults go in first; the two assignments after it then replace only effect and step.
    zefx_options_init(&options);
    options.effect = effect;
    options.step = step;
    int32_t error = 0;
    zefx_transition *transition = zefx_transition_new(&f, &t, &options, &error);
    std::vector<std::vector<uint32_t>> frames;
    // An empty list makes the caller's size check fail instead of crashing here.
    if (transition == nullptr) return frames;
    std::vector<uint32_t> out(size_t(w) * h);
    zefx_picture o{w, h, 4 * w, out.data()};
    auto keep = [&](int32_t result) {
        // A failed frame is left out, so the list comes up short and later frames move down;
        // callers check its size before they index it.
        if (result != EFX_SUCCESS) return;
        for (uint32_t &p : out) p &= 0xFFFFFFu;
        frames.push_back(out);
    };
    // No positions means every frame in order; otherwise one frame is taken for each position, in
    // the order given.
    if (positions.empty()) {
        for (int32_t k = 0; k < zefx_transition_frame_count(transition); k++) keep(zefx_transition_frame(transition, k, &o));
    } else {
        for (double at : positions) keep(zefx_transition_frame_at(transition, at, &o));
    }
    zefx_transition_free(transition);
    return frames;
}

TEST_F(Examples, PictureFramesWritesEveryFrameAsPng) {
    using namespace zefx::cli;
    const int w = 61, h = 37;
    Picture from = Generate("gradient:diagonal:102030:F0E0D0", w, h), to = Generate("gradient:radial:FFFFFF:305090", w, h);
    for (auto [name, picture] : {std::pair{"/from.png", &from}, std::pair{"/to.png", &to}}) {
        FILE *f = std::fopen((dir_ + name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        WritePng(f, name, picture->pixels.data(), w, h);
        // Closing flushes the buffered PNG data, which must be on disk before the example opens
        // the file.
        std::fclose(f);
    }
    auto [status, out] = Run(std::string(ZEFX_EXAMPLE_PICTURE_FRAMES) + " '" + dir_ + "/from.png' '" + dir_ +
                             "/to.png' 2043 '" + dir_ + "'");
    ASSERT_EQ(status, 0) << out;
    // The command line above names effect 2043 but no step, so the 8 here has to equal the step
    // the example uses by itself.
    const std::vector<std::vector<uint32_t>> expected = LibraryFrames(from.pixels, to.pixels, w, h, 2043, 8, {});
    ASSERT_GT(expected.size(), 2u);
    EXPECT_EQ(out, "wrote " + std::to_string(expected.size()) + " frames of 61x37 to " + dir_ + "\n");
    for (size_t k = 0; k < expected.size(); k++) {
        char name[32];
        std::snprintf(name, sizeof name, "/frame-%04d.png", int(k));
        std::vector<uint32_t> written = LoadImageFile(dir_ + name, kMaxPicturePixels).pixels;
        ASSERT_EQ(written.size(), expected[k].size()) << name;
        size_t differ = 0, first = 0;
        // Walking from the last pixel to the first leaves the lowest differing index in first. If
        // none differs it stays 0, still a valid index for the message.
        for (size_t i = written.size(); i-- > 0;)
            if (written[i] != (expected[k][i] | 0xFF000000u)) differ++, first = i;  // read back opaque
        EXPECT_EQ(differ, 0u) << name << ": first at " << first << ", " << std::hex << written[first] << " for "
                              << expected[k][first];
    }
    // No frame may follow the last expected one. Adding 10000 and dropping the leading 1 pads the
    // number: 12 gives 10012, then 0012.
    EXPECT_EQ(access((dir_ + "/frame-" + std::to_string(10000 + expected.size()).substr(1) + ".png").c_str(), F_OK), -1);

    // Pictures of two sizes: the library's reason, and a failed status.
    FILE *f = std::fopen((dir_ + "/small.png").c_str(), "wb");
    // The first 25 pixels of from serve as a 5 x 5 picture, so its size differs from that of
    // to.png.
    WritePng(f, "small.png", from.pixels.data(), 5, 5);
    std::fclose(f);
    EXPECT_EQ(Run(std::string(ZEFX_EXAMPLE_PICTURE_FRAMES) + " '" + dir_ + "/small.png' '" + dir_ + "/to.png' 2000 '" +
                  dir_ + "' 2> /dev/null").first,
              1);
}

TEST_F(Examples, FramesAtGivesTheFramesAtEachPosition) {
    auto [status, out] = Run(std::string(ZEFX_EXAMPLE_FRAMES_AT) + " '" + dir_ + "'");
    ASSERT_EQ(status, 0) << out;
    // The example's pictures, made the same way.
    const int w = 256, h = 144;
    std::vector<uint32_t> from(size_t(w) * h), to(size_t(w) * h);
    for (int i = 0; i < w * h; i++) {
        // i / w is the row, so green runs from 0 at the top to 255 at the bottom; in TO, i % w is
        // the column and red runs across.
        from[i] = uint32_t((i / w) * 255 / (h - 1)) << 8 | 0x40;
        to[i] = uint32_t((i % w) * 255 / (w - 1)) << 16 | 0x2020;
    }
    // Deliberately unsorted: a frame must depend on its position alone, not on those asked for
    // earlier. Indices 4 and 2 are the two ends checked below.
    const std::vector<double> positions = {0.75, 0.1, 1.0, 0.5, 0.0, 0.25};
    const std::vector<std::vector<uint32_t>> expected = LibraryFrames(from, to, w, h, 15001, 4, positions);
    ASSERT_EQ(expected.size(), positions.size());
    EXPECT_EQ(expected[4], from) << "position 0 is FROM";
    EXPECT_EQ(expected[2], to) << "position 1 is TO";
    for (size_t i = 0; i < positions.size(); i++) {
        char name[32];
        // Three decimals are part of the file name: 0.75 is read from at-0.750.ppm.
        std::snprintf(name, sizeof name, "/at-%.3f.ppm", positions[i]);
        EXPECT_EQ(ReadPpm(dir_ + name, w, h), expected[i]) << name;
    }
    // The position outside the range is reported on standard output, while the program still exits
    // with 0 as asserted above.
    EXPECT_NE(out.find("at 1.5: the frame index or position lies outside the transition"), std::string::npos) << out;
}

}  // namespace

#endif
