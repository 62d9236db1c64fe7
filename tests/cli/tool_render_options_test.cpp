// zefx render as ffmpeg and ImageMagick users expect it: outputs are never an input and are
// replaced only with -y, picture names are never folders, WebP quality, exact frame rates,
// the default size, "--", raw video kept off terminals, and the summary line.
#if defined(ZEFX_TOOL_PATH)

#include "picture_fixtures.h"
#include "tools/cli/encode_png.h"
#include "tools/cli/load.h"

#include "scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zefx::cli {
namespace {

using zefx::test::ReadAll;

using Outcome = zefx::test::CommandOutcome;

// Runs the zefx binary as a child process inside a scratch folder and judges it by exit status,
// captured output and the files it leaves. Most tests append options to the shared kPair
// transition, so their frame counts and lengths all follow from its 40 columns at 8 a step. Inputs
// are written first, then the command runs, then Entries() and Exists() inspect the folder.
// Capture gets names that begin with a dot, which Entries() leaves out, so a listing of the test
// folder shows what the test and the tool made.
class RenderOptions : public zefx::test::ScratchTest {
protected:

    // Runs zefx in the test folder, so names in `arguments` are relative to it.
    Outcome Zefx(const std::string &arguments) const {
        // The cd changes what a relative path means, so the tool path has to be absolute. The
        // arguments reach the shell as they are: a test that needs quoting must bring its own.
        return Capture("cd '" + dir_ + "' && " + ZEFX_TOOL_PATH + " " + arguments, ".stdout", ".stderr");
    }

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next command can read it.
    void Write(const std::string &name, const std::string &bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    // The colour is 0xRRGGBB and fills the whole picture. A failed ASSERT here returns from this
    // helper alone; the calling test carries on.
    void WritePicture(const std::string &name, int32_t w, int32_t h, uint32_t rgb) const {
        // The cast comes before the product, so the multiplication is done in size_t and not in 32
        // bits.
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, rgb);
        FILE *f = std::fopen(Path(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        WritePng(f, name, pixels.data(), w, h);
        std::fclose(f);
    }

    // The set puts the names in a fixed order, whatever order readdir gives. A folder that cannot
    // be opened yields an empty set, the same as an empty folder, so use Exists() where the
    // difference matters.
    std::set<std::string> Entries(const std::string &folder) const {
        std::set<std::string> names;
        if (DIR *d = opendir(Path(folder).c_str())) {
            // Skipping every name with a leading dot drops "." and ".." as well as hidden files.
            while (dirent *e = readdir(d))
                if (e->d_name[0] != '.') names.insert(e->d_name);
            closedir(d);
        }
        return names;
    }

    // stat follows symbolic links, so a link whose target is gone counts as missing.
    bool Exists(const std::string &name) const {
        struct stat st;
        return stat(Path(name).c_str(), &st) == 0;
    }

};

// Six frames: the left-to-right wipe over 40 columns, 8 a step.
const std::string kPair = "color:000000 color:3366CC --effect 2000 --step 8 --size 40x24 ";

// Sets up one obstacle of each kind, runs the refused commands, checks that nothing changed, and
// then runs the commands that are allowed to write. The order matters, because the last part
// replaces the files the middle part compares.
TEST_F(RenderOptions, OutputsAreCheckedBeforeAnythingIsWritten) {
    WritePicture("in.png", 40, 24, 0xFF0000);
    const std::string input = ReadAll(Path("in.png"));
    Write("taken.webp", "earlier");
    Write("taken.gif", "earlier");
    // A folder with a picture's extension: the name alone says WebP, but what is on disk must win,
    // with or without -y.
    ASSERT_EQ(mkdir(Path("clip.webp").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("full").c_str(), 0755), 0);
    Write("full/notes.txt", "mine");
    ASSERT_EQ(mkdir(Path("empty").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(Path("shots").c_str(), 0755), 0);
    // Named like the first frame of a folder output, so rendering into shots would overwrite the
    // very picture being read.
    WritePicture("shots/frame-00000.png", 40, 24, 0x00FF00);
    // The link target is relative to the link's own folder, so link.png and in.png are one file
    // under two names.
    ASSERT_EQ(symlink("in.png", Path("link.png").c_str()), 0);
    struct Case {
        std::string arguments;
        int status;
        const char *says;
    };
    // The first five rows show that -y does not lift the protection of inputs, and that an input
    // is recognised under another spelling (./in.png), through a link, and as a frame inside the
    // output folder. The remaining rows cover existing outputs, folders named like pictures and an
    // extension with no known format.
    const Case cases[] = {
        {"in.png color:000000 --effect 2000 -o in.png", 2, "never overwrites an input"},
        {"in.png color:000000 --effect 2000 -o in.png -y", 2, "never overwrites an input"},
        {"color:000000 in.png --effect 2000 -o ./in.png --overwrite", 2, "never overwrites an input"},
        {"color:000000 link.png --effect 2000 -o in.png -y", 2, "never overwrites an input"},
        {"shots/frame-00000.png color:000000 --effect 2000 -o shots -y", 2, "never overwrites an input"},
        {kPair + "-o taken.webp", 2, "taken.webp exists; --overwrite (-y) replaces it"},
        {kPair + "-o full", 2, "not empty; --overwrite (-y)"},
        {kPair + "-o full/", 2, "not empty"},
        {kPair + "-o clip.webp", 2, "names a folder"},
        {kPair + "-o clip.webp -y", 2, "names a folder"},
        {kPair + "-o new.png/", 2, "names a folder"},
        {kPair + "-o out.tiff", 2, "cannot tell the output kind"},
    };
    for (const Case &c : cases) {
        Outcome run = Zefx("render " + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
        // One newline means one message: no usage text or second error may follow the refusal.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // Checked after all the refusals together, so a single case that wrote too early shows up
    // here.
    EXPECT_EQ(ReadAll(Path("in.png")), input);
    EXPECT_EQ(ReadAll(Path("taken.webp")), "earlier");
    EXPECT_EQ(Entries("full"), std::set<std::string>{"notes.txt"});
    EXPECT_EQ(Entries("clip.webp"), std::set<std::string>{});
    EXPECT_FALSE(Exists("new.png"));

    // What may be written: an empty folder, and with -y a file or a folder's frames.
    EXPECT_EQ(Zefx("render " + kPair + "-o empty -q").status, 0);
    // 40 columns at 8 a step are 5 steps, and report 0 comes before them: 6 files.
    EXPECT_EQ(Entries("empty").size(), 6u);
    Outcome replaced = Zefx("render " + kPair + "-o taken.gif -y -q");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    // The file held the word "earlier", so a GIF signature at offset 0 proves it was replaced and
    // not appended to.
    EXPECT_EQ(ReadAll(Path("taken.gif")).rfind("GIF89a", 0), 0u);
    EXPECT_EQ(Zefx("render " + kPair + "-o full -y -q").status, 0);
    // Six frames plus notes.txt: -y lets the render into a folder that is not empty, but files
    // that are not frames stay.
    EXPECT_EQ(Entries("full").size(), 7u);
}

// A shorter run must remove frame-00006 to frame-00020 of the run before it, or a viewer would
// play the old ending after the new one. A file that is not a frame has to survive that clearing.
TEST_F(RenderOptions, RenderingAgainIntoAFolderLeavesNoneOfTheLongerRunsFrames) {
    // kPair already says --step 8; the later --step 2 takes its place, which the 21 frames below
    // confirm.
    ASSERT_EQ(Zefx("render " + kPair + "--step 2 -o frames -q").status, 0);
    ASSERT_EQ(Entries("frames").size(), 21u);  // 40 columns, 2 a step: reports 0..20
    Write("frames/notes.txt", "mine");
    ASSERT_EQ(Zefx("render " + kPair + "-o frames -y -q").status, 0);
    std::set<std::string> expected{"notes.txt"};
    for (int i = 0; i < 6; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%05d.png", i);
        expected.insert(name);
    }
    // Comparing the whole set catches a leftover frame, a missing frame and a lost notes.txt at
    // once.
    EXPECT_EQ(Entries("frames"), expected);
}

// The WebP chunk that holds the first frame's bitstream: "VP8 " lossy, "VP8L" lossless.
std::string FirstBitstream(const std::string &webp) {
    // npos is the largest size_t, so when one of the two names is absent the comparison picks the
    // other. The fourth character tells them apart, the space being part of the lossy name.
    size_t lossy = webp.find("VP8 "), lossless = webp.find("VP8L");
    if (lossy == std::string::npos && lossless == std::string::npos) return "";
    return lossy < lossless ? "VP8 " : "VP8L";
}

// Compares encoded bytes and chunk names without decoding a picture. The second half checks that a
// quality option is refused, not ignored, where the output has no use for it.
TEST_F(RenderOptions, WebpIsLossyByDefaultAndQualityIsOnlyForWebp) {
    // Two gradients give the lossy encoder varying content to spend bytes on, so that a lower
    // quality makes a smaller file.
    const std::string photo = "gradient:radial:FFFFFF:203040 gradient:diagonal:102030:F0C080 --effect 2000 "
                              "--size 96x64 -q ";
    ASSERT_EQ(Zefx("render " + photo + "-o default.webp").status, 0);
    ASSERT_EQ(Zefx("render " + photo + "--quality 75 -o q75.webp").status, 0);
    ASSERT_EQ(Zefx("render " + photo + "--quality 20 -o q20.webp").status, 0);
    ASSERT_EQ(Zefx("render " + photo + "--lossless -o exact.webp").status, 0);
    EXPECT_EQ(FirstBitstream(ReadAll(Path("default.webp"))), "VP8 ");
    // Byte equality works because the same pixels encoded with the same settings give the same
    // file.
    EXPECT_EQ(ReadAll(Path("default.webp")), ReadAll(Path("q75.webp"))) << "the default is quality 75";
    EXPECT_LT(ReadAll(Path("q20.webp")).size(), ReadAll(Path("q75.webp")).size());
    EXPECT_EQ(FirstBitstream(ReadAll(Path("exact.webp"))), "VP8L");
    struct Case {
        const char *options;
        const char *says;
    };
    // The first five rows cross the WebP options with other outputs, the folder of PNG frames
    // included. The last two are WebP outputs with options that contradict each other or leave the
    // range.
    const Case cases[] = {
        {"--quality 80 -o out.gif", "--quality is for WebP; GIF has no quality"},
        {"--quality 80 -o out.y4m", "--quality is for WebP; raw video"},
        {"--quality 80 -o out.png", "--quality is for WebP"},
        {"--quality 80 -o frames", "--quality is for WebP; PNG frames"},
        {"--lossless -o out.gif", "--lossless is for WebP"},
        {"--lossless --quality 90 -o out.webp", "exclude each other"},
        {"--quality 101 -o out.webp", "--quality wants a whole number from 0 to 100"},
    };
    for (const Case &c : cases) {
        Outcome run = Zefx("render " + kPair + c.options);
        EXPECT_EQ(run.status, 2) << c.options;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.options << ": " << run.err;
    }
    EXPECT_TRUE(Entries("").count("out.webp") == 0 && Entries("").count("frames") == 0);
}

// Without a newline find gives npos and substr returns all the bytes, so a broken header fails the
// comparison with its full text.
std::string Y4mHeader(const std::string &bytes) { return bytes.substr(0, bytes.find('\n')); }

// The rate in the header is a fraction, so it is compared as numerator and denominator; a rounded
// decimal would let long videos drift from their sound.
TEST_F(RenderOptions, RawVideoCarriesTheExactFrameRate) {
    struct Case {
        const char *options;
        const char *rate;
    };
    // A delay of 30 ms gives 1000/30, reduced to 100:3. 12.5 becomes 25:2 and 60/2 is reduced to
    // 30:1. The decimals 29.97, 23.976 and 59.94 stand for the broadcast rates over 1001, not for
    // fractions such as 2997/100.
    const Case cases[] = {
        {"", "F25:1"},                 // 1000 / --delay 40
        {"--delay 30", "F100:3"},
        {"--delay 5", "F50:1"},        // the shortest frame is 20 ms
        {"--fps 25", "F25:1"},
        {"--fps 30000/1001", "F30000:1001"},
        {"--fps 29.97", "F30000:1001"},
        {"--fps 23.976", "F24000:1001"},
        {"--fps 59.94", "F60000:1001"},
        {"--fps 12.5", "F25:2"},
        {"--fps 60/2", "F30:1"},
    };
    for (const Case &c : cases) {
        Outcome run = Zefx("render " + kPair + c.options + " -q -o -");
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
        EXPECT_EQ(Y4mHeader(run.out), std::string("YUV4MPEG2 W40 H24 ") + c.rate + " Ip A1:1 C420jpeg") << c.options;
    }
    // Zero, a negative number, text, a zero denominator, a rate above the range, an unfinished
    // fraction, an unfinished decimal and an exponent are each refused.
    for (const char *bad : {"0", "-5", "abc", "1/0", "2000", "30000/", "29.", "1e3"}) {
        Outcome run = Zefx("render " + kPair + "--fps " + bad + " -o out.y4m");
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.err.find("--fps wants"), std::string::npos) << bad << ": " << run.err;
    }
}

TEST_F(RenderOptions, MaxFramesInRawVideoKeepsEachFramesLength) {
    // One 4:2:0 frame is the 6 bytes of "FRAME" and its newline, 960 luma bytes and two chroma
    // planes of 240: 1446 bytes.
    const size_t frameBytes = 6 + 40 * 24 + 2 * 20 * 12;
    Outcome every = Zefx("render " + kPair + "-q -o -");
    ASSERT_EQ(every.status, 0);
    const size_t header = every.out.find('\n') + 1;
    // A remainder would mean that the frame size above is wrong, and every offset below would then
    // cut frames in the wrong place.
    ASSERT_EQ((every.out.size() - header) % frameBytes, 0u);
    const size_t reports = (every.out.size() - header) / frameBytes;
    ASSERT_EQ(reports, 6u);
    // Kept frames 0, 3 and 5 (of 0..5) last 3, 2 and 1 ticks: the video stays as long.
    Outcome kept = Zefx("render " + kPair + "--max-frames 3 -q -o -");
    ASSERT_EQ(kept.status, 0);
    // The lambda below uses one header length for both videos, which holds because the headers are
    // equal.
    ASSERT_EQ(Y4mHeader(kept.out), Y4mHeader(every.out));
    ASSERT_EQ(kept.out.size(), every.out.size());
    auto frame = [&](const std::string &video, size_t k) { return video.substr(header + k * frameBytes, frameBytes); };
    // Raw video has one fixed rate, so a kept frame lasts longer by being written again: frame 0
    // three times, frame 3 twice, frame 5 once.
    const size_t shows[] = {0, 0, 0, 3, 3, 5};
    for (size_t k = 0; k < reports; k++) EXPECT_EQ(frame(kept.out, k), frame(every.out, shows[k])) << "frame " << k;
}

// Without --size the animation takes TO's size, shrunk with its aspect kept until both sides fit.
TEST_F(RenderOptions, TheDefaultSizeFitsWithin1920x1080) {
    struct Case {
        int32_t w, h, expectW, expectH;
    };
    // 1000 x 3000 is limited by its height: 1080/3000 = 0.36, so it becomes 360 wide. 4000 x 1000
    // is limited by its width: 1920/4000 = 0.48, so it becomes 480 high. 100 x 50 is not enlarged.
    const Case cases[] = {{3840, 2160, 1920, 1080}, {1000, 3000, 360, 1080}, {4000, 1000, 1920, 480},
                          {100, 50, 100, 50},       {1920, 1080, 1920, 1080}};
    for (const Case &c : cases) {
        WritePicture("big.png", c.w, c.h, 0x336699);
        // Each round writes the same last.png, so -y is needed from the second round on.
        ASSERT_EQ(Zefx("render color:000000 big.png --effect 1000 -q -y -o last.png").status, 0);
        Picture last = LoadImageFile(Path("last.png"), kMaxPicturePixels);
        EXPECT_EQ(last.width, c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(last.height, c.expectH) << c.w << "x" << c.h;
    }
    WritePicture("big.png", 3000, 100, 0x336699);
    ASSERT_EQ(Zefx("render color:000000 big.png --effect 1000 --size 3000x100 -q -y -o last.png").status, 0);
    EXPECT_EQ(LoadImageFile(Path("last.png"), kMaxPicturePixels).width, 3000) << "--size is taken as given";
}

TEST_F(RenderOptions, DoubleDashEndsTheOptions) {
    WritePicture("-from.png", 8, 4, 0xFF0000);
    WritePicture("-to.png", 8, 4, 0x0000FF);
    Outcome run = Zefx("render --effect 2000 -q -o out.png -- -from.png -to.png");
    ASSERT_EQ(run.status, 0) << run.err;
    // The picture shown is -to.png in opaque blue, so both names after "--" were taken as pictures
    // and in the right order.
    EXPECT_EQ(LoadImageFile(Path("out.png"), kMaxPicturePixels).at(0, 0), 0xFF0000FFu);
    Outcome without = Zefx("render --effect 2000 -q -o out2.png -from.png -to.png");
    EXPECT_EQ(without.status, 2);
    EXPECT_NE(without.err.find("unknown option -from.png"), std::string::npos) << without.err;
}

// Uses a pseudo-terminal as standard output. Zefx() cannot serve here, as it captures the output
// in a file.
TEST_F(RenderOptions, RawVideoIsNotWrittenToATerminal) {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // The terminal side can be opened by the command below once it has been granted and unlocked.
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    std::string terminal = ptsname(master);
    std::string command = std::string(ZEFX_TOOL_PATH) + " render " + kPair + "-o - > '" + terminal + "' 2> '" +
                          Path("err.txt") + "'";
    int raw = std::system(command.c_str());
    // The master stays open until the command has ended; closing it earlier would hang up the
    // terminal the command writes to.
    close(master);
    // The exit status means something only after a normal exit, so WIFEXITED is tested first.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2);
    EXPECT_NE(ReadAll(Path("err.txt")).find("not for a terminal"), std::string::npos) << ReadAll(Path("err.txt"));
}

TEST_F(RenderOptions, ASummaryLineUnlessQuietAndTimingsWhenVerbose) {
    Outcome told = Zefx("render " + kPair + "-o out.gif");
    ASSERT_EQ(told.status, 0);
    const std::string size = std::to_string(ReadAll(Path("out.gif")).size()) + " B";
    // rfind with position 0 is a prefix test. It stops after "in " because the time that follows
    // differs from run to run. Six frames of 40 ms make the 0.24 s.
    EXPECT_EQ(told.err.rfind("zefx: wrote out.gif: 6 frames, 40x24, 0.24 s, " + size + " in ", 0), 0u) << told.err;
    EXPECT_EQ(std::count(told.err.begin(), told.err.end(), '\n'), 1) << told.err;

    Outcome picture = Zefx("render " + kPair + "-o last.png");
    ASSERT_EQ(picture.status, 0);
    // A single picture has no duration, so the line names the frame it shows and leaves the
    // seconds out.
    EXPECT_EQ(picture.err.rfind("zefx: wrote last.png: the last of 6 frames, 40x24, " +
                                    std::to_string(ReadAll(Path("last.png")).size()) + " B in ", 0),
              0u)
        << picture.err;

    Outcome quiet = Zefx("render " + kPair + "-o quiet.gif -q");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.err, "");

    Outcome verbose = Zefx("render " + kPair + "-o frames -v");
    ASSERT_EQ(verbose.status, 0);
    EXPECT_EQ(verbose.err.rfind("zefx: wrote frames: 6 frames, 40x24, 0.24 s, ", 0), 0u) << verbose.err;
    // The newline in front shows that the times start a line of their own after the summary.
    EXPECT_NE(verbose.err.find("\nzefx: times: load "), std::string::npos) << verbose.err;
    EXPECT_NE(verbose.err.find(", transition "), std::string::npos);
    EXPECT_NE(verbose.err.find(", encode "), std::string::npos);
}

// Frames chosen by time: each output frame of the raw video is the transition's frame at
// round(ease(t) * 5), t going evenly from 0 to 1 over the animation.
TEST_F(RenderOptions, DurationAndEaseChooseFramesByTime) {
    const size_t frameBytes = 6 + 40 * 24 + 2 * 20 * 12;
    Outcome every = Zefx("render " + kPair + "-q -o -");
    ASSERT_EQ(every.status, 0);
    const size_t everyHeader = every.out.find('\n') + 1;
    // The header length is a parameter because each video's own header is measured before its
    // frames are cut out.
    auto frame = [&](const std::string &video, size_t header, size_t k) {
        return video.substr(header + k * frameBytes, frameBytes);
    };
    struct Case {
        const char *options;
        const char *rate;
        std::vector<size_t> shows;
    };
    // One second at 10 fps is 10 frames with t = k/9: k = 3 gives 1.67 and shows frame 2. In the
    // second row t = k/4, and k = 2 gives 2.5, which rounds up to 3. In the last row output frames
    // 0, 5 and 9 are kept and last 5, 4 and 1 ticks.
    const Case cases[] = {
        {"--duration 1 --fps 10", "F10:1", {0, 1, 1, 2, 2, 3, 3, 4, 4, 5}},
        {"--duration 0.5 --fps 10", "F10:1", {0, 1, 3, 4, 5}},
        {"--duration 0.24", "F25:1", {0, 1, 2, 3, 4, 5}},            // 1000/--delay: six frames
        {"--ease in", "F25:1", {0, 0, 1, 2, 3, 5}},                   // the transition's own length
        {"--ease out --duration 0.24", "F25:1", {0, 2, 3, 4, 5, 5}},
        {"--duration 0.4 --max-frames 3", "F25:1", {0, 0, 0, 0, 0, 3, 3, 3, 3, 5}},
    };
    for (const Case &c : cases) {
        Outcome run = Zefx("render " + kPair + c.options + " -q -o -");
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
        EXPECT_EQ(Y4mHeader(run.out), std::string("YUV4MPEG2 W40 H24 ") + c.rate + " Ip A1:1 C420jpeg") << c.options;
        const size_t header = run.out.find('\n') + 1;
        ASSERT_EQ(run.out.size(), header + c.shows.size() * frameBytes) << c.options;
        for (size_t k = 0; k < c.shows.size(); k++)
            EXPECT_EQ(frame(run.out, header, k), frame(every.out, everyHeader, c.shows[k])) << c.options << " frame " << k;
    }
    // Animations last the duration asked for, whatever the output.
    for (const char *out : {"eased.webp", "eased.gif", "eased"}) {
        // 2 s at 30 fps are 60 frames. A GIF counts delays in hundredths of a second, which a
        // thirtieth does not divide into evenly, yet the reported total must still be 2.00 s.
        Outcome run = Zefx("render " + kPair + "--duration 2 --fps 30 --ease in-out -o " + out);
        ASSERT_EQ(run.status, 0) << out << ": " << run.err;
        EXPECT_NE(run.err.find(": 60 frames, 40x24, 2.00 s, "), std::string::npos) << out << ": " << run.err;
    }
    EXPECT_EQ(Entries("eased").size(), 60u);
    for (const char *bad : {"--duration 0", "--duration -1", "--duration abc", "--duration 40000", "--ease bounce",
                            "--ease cubic-bezier(2,0,1,1)"}) {
        Outcome run = Zefx("render " + kPair + bad + " -o bad.webp");
        EXPECT_EQ(run.status, 2) << bad;
        // The expected message is built from the option's own name: "--ease bounce" must give
        // "--ease wants".
        EXPECT_NE(run.err.find(std::string(bad).substr(0, std::string(bad).find(' ')) + " wants"), std::string::npos)
            << bad << ": " << run.err;
        EXPECT_FALSE(Exists("bad.webp"));
    }
}

// Transparent parts of a picture show --background when it is given (without it they stay
// transparent where the output keeps alpha: tool_alpha_test.cpp).
TEST_F(RenderOptions, TransparencyShowsTheBackground) {
    // RGBA: opaque red, clear, half-covered green, clear white.
    const test::Bytes samples = {255, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 128, 255, 255, 255, 0};
    const test::Bytes png = test::Png(4, 1, 6, samples);
    std::ofstream(Path("clear.png"), std::ios::binary).write(reinterpret_cast<const char *>(png.data()), png.size());
    struct Case {
        const char *options;
        std::vector<uint32_t> pixels;
    };
    // The green pixel has alpha 128: over blue it keeps 255 * 128 / 255 = 0x80 of green and takes
    // 0x7F of the blue, giving 00807F. The two clear pixels show the background alone, whatever
    // colour they hold themselves.
    const Case cases[] = {
        {"--background 000000", {0xFFFF0000, 0xFF000000, 0xFF008000, 0xFF000000}},
        {"--background 0000FF", {0xFFFF0000, 0xFF0000FF, 0xFF00807F, 0xFF0000FF}},
        {"--background FFFFFF", {0xFFFF0000, 0xFFFFFFFF, 0xFF7FFF7F, 0xFFFFFFFF}},
    };
    for (const Case &c : cases) {
        // The picture is TO, so the last frame written to last.png is that picture over the
        // background, with no part of FROM left.
        Outcome run = Zefx(std::string("render color:000000 clear.png --effect 2000 -q -y -o last.png ") + c.options);
        ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
        EXPECT_EQ(LoadImageFile(Path("last.png"), kMaxPicturePixels).pixels, c.pixels) << c.options;
        // Raw video, which has no alpha at all, shows the same.
        ASSERT_EQ(Zefx(std::string("render color:000000 clear.png --effect 2000 -q -y -o last.y4m ") + c.options).status,
                  0);
    }
    Outcome bad = Zefx("render color:000000 clear.png --effect 2000 --background blue -o x.png");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("--background wants a colour RRGGBB"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace zefx::cli

#endif  // ZEFX_TOOL_PATH
