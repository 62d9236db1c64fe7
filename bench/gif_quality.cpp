// How close a GIF animation stays to the exact frames it was made from: each frame, at the
// time it starts, against what the GIF shows then (decoded as a browser shows it), as PSNR
// over R, G and B. Works for any GIF, so other encoders' output can be compared too.
//
//   zefx_gif_quality ANIMATION.gif FRAMES_FOLDER FRAME_MS [--each]
//
// FRAMES_FOLDER holds frame-00000.png, frame-00001.png, ... (as `zefx render -o DIR/` writes
// them), each shown for FRAME_MS. Prints one line: images, frames, duration, the bytes
// of the images' own palettes, PSNR min/mean;
// --each first prints every frame's PSNR.
#include "gif_frames.h"

#include "tools/cli/error.h"
#include "tools/cli/load.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

std::string FrameName(const std::string &folder, size_t index) {
    char name[32];
    std::snprintf(name, sizeof name, "/frame-%05zu.png", index);
    return folder + name;
}

}  // namespace

int main(int argc, char **argv) {
    const bool each = argc == 5 && std::string(argv[4]) == "--each";
    if (argc != 4 && !each) {
        std::fprintf(stderr, "usage: zefx_gif_quality ANIMATION.gif FRAMES_FOLDER FRAME_MS [--each]\n");
        return 2;
    }
    const std::string gifPath = argv[1], folder = argv[2];
    const double frameMs = std::atof(argv[3]);
    // The decoded screens with the time each starts showing, in hundredths.
    struct Screen {
        int64_t start;
        std::vector<uint32_t> pixels;
    };
    std::vector<Screen> screens;
    int64_t clock = 0, paletteBytes = 0;
    zefx::test::GifInfo info = zefx::test::DecodeGif(gifPath, [&](const zefx::test::GifShown &s) {
        // A zero delay shows as a tenth of a second in browsers; count it so.
        screens.push_back(Screen{clock, s.screen});
        if (s.desc.ColorMap != nullptr) paletteBytes += 3 * s.desc.ColorMap->ColorCount;
        clock += s.delay < 2 ? 10 : s.delay;
    });
    if (!info.error.empty() || screens.empty()) {
        std::fprintf(stderr, "cannot decode %s: %s\n", gifPath.c_str(), info.error.c_str());
        return 1;
    }
    double minimum = 1e9, sum = 0;
    size_t frames = 0, shown = 0;
    struct stat st;
    for (; stat(FrameName(folder, frames).c_str(), &st) == 0; frames++) {
        zefx::cli::Picture frame;
        try {
            frame = zefx::cli::LoadImageFile(FrameName(folder, frames), zefx::cli::kMaxPicturePixels);
        } catch (const zefx::cli::Error &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        if (frame.width != info.width || frame.height != info.height) {
            std::fprintf(stderr, "frame %zu is %dx%d, the GIF %dx%d\n", frames, frame.width, frame.height, info.width,
                         info.height);
            return 1;
        }
        int64_t start = std::llround(static_cast<double>(frames) * frameMs / 10.0);
        while (shown + 1 < screens.size() && screens[shown + 1].start <= start) shown++;
        double psnr = zefx::test::Psnr(frame.pixels.data(), screens[shown].pixels.data(), frame.pixels.size());
        if (each) std::printf("frame %zu image %zu psnr %.2f\n", frames, shown, psnr);
        minimum = std::min(minimum, psnr);
        sum += psnr;
    }
    if (frames == 0) {
        std::fprintf(stderr, "no %s\n", FrameName(folder, 0).c_str());
        return 1;
    }
    std::printf("images %zu frames %zu duration_ms %lld local_palette_bytes %lld psnr_min %.2f psnr_mean %.2f\n",
                screens.size(), frames, static_cast<long long>(clock) * 10, static_cast<long long>(paletteBytes),
                minimum, sum / static_cast<double>(frames));
    return 0;
}
