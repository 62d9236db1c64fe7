#include "tools/cli/play_transition.h"

#include "tools/cli/error.h"

#include <string>
#include <vector>

namespace zefx::cli {

namespace {

std::string Describe(int32_t result) {
    return std::string(zefx_result_message(result)) + " (result " + std::to_string(result) + ")";
}

// The command's pictures are opaque: their top byte is not alpha.
std::vector<uint32_t> OpaquePixels(const Picture &picture) {
    std::vector<uint32_t> pixels(picture.pixels.size());
    for (size_t i = 0; i < pixels.size(); i++) pixels[i] = picture.pixels[i] | 0xFF000000u;
    return pixels;
}

}  // namespace

PlayTransition::PlayTransition(const Picture &from, const Picture &to, const EffectArguments &args) {
    std::vector<uint32_t> fromPixels = OpaquePixels(from), toPixels = OpaquePixels(to);
    zefx_picture f{from.width, from.height, from.width * 4, fromPixels.data()};
    zefx_picture t{to.width, to.height, to.width * 4, toPixels.data()};
    zefx_options options;
    zefx_options_init(&options);
    options.effect = args.effect;
    options.step = args.step;
    options.passes = static_cast<int32_t>(args.passes);
    options.bar_width = args.barWidth;
    options.bar_color = args.barRgb;
    options.color_key_on = args.colorKey ? 1 : 0;
    options.color_key = args.colorKeyRgb;
    options.rop = args.rop;
    int32_t error = EFX_SUCCESS;
    transition_.reset(zefx_transition_new(&f, &t, &options, &error));
    if (!transition_)
        throw Error("effect " + std::to_string(args.effect) + " cannot be played: " + Describe(error));
    count_ = zefx_transition_frame_count(transition_.get());
}

void PlayTransition::Frame(int32_t k, Picture &frame) {
    zefx_picture out{frame.width, frame.height, frame.width * 4, frame.pixels.data()};
    int32_t result = zefx_transition_frame(transition_.get(), k, &out);
    if (result != EFX_SUCCESS) throw Error("frame " + std::to_string(k) + " failed: " + Describe(result));
}

}  // namespace zefx::cli
