// The frames the picture-level API gives, as raw RGBA8888, for the host tests to compare
// with what MLT and GStreamer make of the plugin.
//
//   zefx_frei0r_expect WIDTH HEIGHT FROM.rgba TO.rgba OUT.rgba [options] POSITION...
//   options: --effect N --step N --bar-width N --bar-color RRGGBB --passes N
//
// FROM and TO hold one frame each (still inputs) or one frame per position (moving inputs:
// position i mixes frame i of each). OUT receives one frame per position; the frame count
// of the (last) transition is printed on stdout.

#include <zefx/transition.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {


[[noreturn]] void Fail(const std::string &message) {
    std::fprintf(stderr, "zefx_frei0r_expect: %s\n", message.c_str());
    std::exit(1);
}

std::vector<uint8_t> ReadFile(const char *path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long ToLong(const char *text, const char *what) {
    char *end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (!*text || *end) Fail(std::string("bad ") + what + ": " + text);
    return value;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 7) Fail("usage: WIDTH HEIGHT FROM.rgba TO.rgba OUT.rgba [options] POSITION...");
    const int32_t width = static_cast<int32_t>(ToLong(argv[1], "width"));
    const int32_t height = static_cast<int32_t>(ToLong(argv[2], "height"));
    if (width <= 0 || height <= 0) Fail("bad size");
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    const std::vector<uint8_t> from = ReadFile(argv[3]), to = ReadFile(argv[4]);
    if (from.empty() || to.empty() || from.size() % (pixels * 4) || to.size() % (pixels * 4))
        Fail("inputs are not whole frames of that size");
    const size_t fromFrames = from.size() / (pixels * 4), toFrames = to.size() / (pixels * 4);

    zefx_options opts;
    zefx_options_init(&opts);
    std::vector<double> positions;
    for (int i = 6; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char * {
            if (i + 1 >= argc) Fail(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--effect") opts.effect = static_cast<int32_t>(ToLong(value(), "effect"));
        else if (arg == "--step") opts.step = static_cast<int32_t>(ToLong(value(), "step"));
        else if (arg == "--bar-width") opts.bar_width = static_cast<int32_t>(ToLong(value(), "bar width"));
        else if (arg == "--bar-color") opts.bar_color = static_cast<uint32_t>(std::strtoul(value(), nullptr, 16));
        else if (arg == "--passes") opts.passes = static_cast<int32_t>(ToLong(value(), "passes"));
        else positions.push_back(std::strtod(arg.c_str(), nullptr));
    }
    if (positions.empty()) Fail("no positions");

    std::ofstream out(argv[5], std::ios::binary);
    if (!out) Fail(std::string("cannot write ") + argv[5]);
    std::vector<uint32_t> a(pixels), b(pixels), frame(pixels);
    zefx_transition *t = nullptr;
    size_t madeFor = SIZE_MAX;
    for (size_t i = 0; i < positions.size(); ++i) {
        const size_t fi = std::min(i, fromFrames - 1), ti = std::min(i, toFrames - 1);
        const size_t inputs = std::max(fi, ti);
        if (!t || inputs != madeFor) {
            zefx_transition_free(t);
            zefx_pixels_from_rgba(from.data() + fi * pixels * 4, a.data(), pixels);
            zefx_pixels_from_rgba(to.data() + ti * pixels * 4, b.data(), pixels);
            const zefx_picture pa{width, height, width * 4, a.data()}, pb{width, height, width * 4, b.data()};
            int32_t error = 0;
            t = zefx_transition_new(&pa, &pb, &opts, &error);
            if (!t) Fail(std::string("transition refused: ") + zefx_result_message(error));
            madeFor = inputs;
        }
        zefx_picture po{width, height, width * 4, frame.data()};
        const int32_t result = zefx_transition_frame_at(t, positions[i], &po);
        if (result != EFX_SUCCESS) Fail(std::string("frame refused: ") + zefx_result_message(result));
        zefx_pixels_to_rgba_in_place(frame.data(), pixels);
        out.write(reinterpret_cast<const char *>(frame.data()), static_cast<std::streamsize>(pixels * 4));
    }
    std::printf("%d\n", static_cast<int>(zefx_transition_frame_count(t)));
    zefx_transition_free(t);
    out.close();
    if (!out) Fail(std::string("cannot write ") + argv[5]);
    return 0;
}
