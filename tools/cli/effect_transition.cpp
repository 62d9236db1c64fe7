#include "tools/cli/effect_transition.h"

#include "tools/cli/error.h"

namespace zefx::cli {

std::string DescribeResult(int32_t result) {
    return std::string(zefx_result_message(result)) + " (result " + std::to_string(result) + ")";
}

std::vector<uint32_t> TransitionPixels(const Picture &picture) {
    if (picture.hasAlpha) return picture.pixels;
    std::vector<uint32_t> pixels(picture.pixels.size());
    for (size_t i = 0; i < pixels.size(); i++) pixels[i] = picture.pixels[i] | 0xFF000000u;
    return pixels;
}

std::vector<uint32_t> TransitionPixels(Picture &&picture) {
    std::vector<uint32_t> pixels = std::move(picture.pixels);
    if (!picture.hasAlpha)
        for (uint32_t &pixel : pixels) pixel |= 0xFF000000u;
    return pixels;
}

int32_t FrameCount(const zefx_transition *transition, const std::string &failure) {
    const int32_t count = zefx_transition_frame_count(transition);
    if (count < 0) throw Error(failure + ": " + DescribeResult(count));
    return count;
}

TransitionPtr MakeTransition(const Picture &from, const Picture &to, const EffectArguments &args,
                             std::vector<uint32_t> &fromPixels, std::vector<uint32_t> &toPixels,
                             const std::string &failure) {
    fromPixels = TransitionPixels(from);
    toPixels = TransitionPixels(to);
    return MakeTransition(from.width, from.height, fromPixels, toPixels, args, failure);
}

TransitionPtr MakeTransition(int32_t width, int32_t height, const std::vector<uint32_t> &fromPixels,
                             const std::vector<uint32_t> &toPixels, const EffectArguments &args,
                             const std::string &failure) {
    // The library only reads the pictures.
    zefx_picture f{width, height, width * 4, const_cast<uint32_t *>(fromPixels.data())};
    zefx_picture t{width, height, width * 4, const_cast<uint32_t *>(toPixels.data())};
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
    TransitionPtr transition(zefx_transition_new(&f, &t, &options, &error));
    if (transition == nullptr) throw Error(failure + ": " + DescribeResult(error));
    return transition;
}

}  // namespace zefx::cli
