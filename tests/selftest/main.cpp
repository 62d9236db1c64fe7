// zefx_selftest_native: the lines the web page prints in self-test mode, made through the
// native picture-level API, so the two builds can be compared byte for byte.
//
//   zefx_selftest_native CODES WxH          one line "CODE FRAMES CRC" per code, then "done"
//   zefx_selftest_native --bench CODE WxH   "bench CODE WxH FRAMES MS_PER_FRAME"
//
// FROM is 0x203060 everywhere; TO at (x, y) is (x*255/(W-1), y*255/(H-1), 128). CRC is the
// CRC-32 of the bytes R, G, B of every pixel of every frame in order, rows top-down.
#include <zefx/transition.h>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Size {
    int32_t width = 0, height = 0;
};

bool ParseSize(const char *text, Size &size) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < 2 || h < 2 || w > 8192 || h > 8192) return false;
    size = {w, h};
    return true;
}

bool ParseCodes(const char *text, std::vector<int32_t> &codes) {
    std::string list = text;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string item = list.substr(start, comma - start);
        char *end = nullptr;
        const long code = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || code < 0 || code > 65535) return false;
        codes.push_back(static_cast<int32_t>(code));
        start = comma + 1;
    }
    return !codes.empty();
}

struct Pictures {
    std::vector<uint32_t> from, to;
};

Pictures MakePictures(Size size) {
    const size_t count = static_cast<size_t>(size.width) * static_cast<size_t>(size.height);
    Pictures p{std::vector<uint32_t>(count, 0xFF203060u), std::vector<uint32_t>(count)};
    for (int32_t y = 0; y < size.height; y++)
        for (int32_t x = 0; x < size.width; x++) {
            const uint32_t r = static_cast<uint32_t>(x * 255 / (size.width - 1));
            const uint32_t g = static_cast<uint32_t>(y * 255 / (size.height - 1));
            p.to[static_cast<size_t>(y) * size.width + x] = 0xFF000000u | r << 16 | g << 8 | 128u;
        }
    return p;
}

zefx_transition *MakeTransition(int32_t code, Size size, Pictures &pictures) {
    zefx_options opts;
    zefx_options_init(&opts);
    opts.effect = code;
    const zefx_picture from{size.width, size.height, size.width * 4, pictures.from.data()};
    const zefx_picture to{size.width, size.height, size.width * 4, pictures.to.data()};
    int32_t error = EFX_SUCCESS;
    zefx_transition *t = zefx_transition_new(&from, &to, &opts, &error);
    if (t == nullptr) std::fprintf(stderr, "effect %d: %s\n", code, zefx_result_message(error));
    return t;
}

// One line for the code, or false with the reason on standard error.
bool PrintLine(int32_t code, Size size, Pictures &pictures) {
    zefx_transition *t = MakeTransition(code, size, pictures);
    if (t == nullptr) return false;
    const int32_t frames = zefx_transition_frame_count(t);
    std::vector<uint32_t> frame(pictures.from.size());
    std::vector<unsigned char> rgb(frame.size() * 3);
    zefx_picture out{size.width, size.height, size.width * 4, frame.data()};
    uLong crc = crc32(0L, Z_NULL, 0);
    for (int32_t k = 0; k < frames; k++) {
        const int32_t result = zefx_transition_frame(t, k, &out);
        if (result != EFX_SUCCESS) {
            std::fprintf(stderr, "effect %d frame %d: %s\n", code, k, zefx_result_message(result));
            zefx_transition_free(t);
            return false;
        }
        for (size_t i = 0; i < frame.size(); i++) {
            rgb[i * 3] = static_cast<unsigned char>(frame[i] >> 16);
            rgb[i * 3 + 1] = static_cast<unsigned char>(frame[i] >> 8);
            rgb[i * 3 + 2] = static_cast<unsigned char>(frame[i]);
        }
        crc = crc32(crc, rgb.data(), static_cast<uInt>(rgb.size()));
    }
    zefx_transition_free(t);
    std::printf("%d %d %08lx\n", code, frames, static_cast<unsigned long>(crc));
    return true;
}

// Making the transition and taking every frame in order, per frame.
bool PrintBench(int32_t code, Size size, Pictures &pictures) {
    const auto start = std::chrono::steady_clock::now();
    zefx_transition *t = MakeTransition(code, size, pictures);
    if (t == nullptr) return false;
    const int32_t frames = zefx_transition_frame_count(t);
    std::vector<uint32_t> frame(pictures.from.size());
    zefx_picture out{size.width, size.height, size.width * 4, frame.data()};
    for (int32_t k = 0; k < frames; k++) {
        if (zefx_transition_frame(t, k, &out) != EFX_SUCCESS) {
            zefx_transition_free(t);
            return false;
        }
    }
    zefx_transition_free(t);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("bench %d %dx%d %d %.3f\n", code, size.width, size.height, frames, ms / frames);
    return true;
}

int Usage() {
    std::fprintf(stderr, "usage: zefx_selftest_native CODES WxH\n       zefx_selftest_native --bench CODE WxH\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    const bool bench = argc == 4 && std::strcmp(argv[1], "--bench") == 0;
    if (argc != 3 && !bench) return Usage();
    std::vector<int32_t> codes;
    Size size;
    if (!ParseCodes(argv[argc - 2], codes) || !ParseSize(argv[argc - 1], size) || (bench && codes.size() != 1))
        return Usage();
    Pictures pictures = MakePictures(size);
    if (bench) return PrintBench(codes[0], size, pictures) ? 0 : 1;
    for (int32_t code : codes)
        if (!PrintLine(code, size, pictures)) return 1;
    std::printf("done\n");
    return 0;
}
