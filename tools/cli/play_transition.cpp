#include "tools/cli/play_transition.h"

#include "tools/cli/effect_transition.h"
#include "tools/cli/error.h"

#include <string>
#include <vector>

namespace zefx::cli {

PlayTransition::PlayTransition(const Picture &from, const Picture &to, const EffectArguments &args) {
    std::vector<uint32_t> fromPixels, toPixels;
    const std::string failure = "effect " + std::to_string(args.effect) + " cannot be played";
    transition_ = MakeTransition(from, to, args, fromPixels, toPixels, failure);
    // The player paces its frames by the count, so it counts before the first frame shows.
    count_ = FrameCount(transition_.get(), failure);
}

void PlayTransition::Frame(int32_t k, Picture &frame) {
    zefx_picture out{frame.width, frame.height, frame.width * 4, frame.pixels.data()};
    int32_t result = zefx_transition_frame(transition_.get(), k, &out);
    if (result != EFX_SUCCESS) throw Error("frame " + std::to_string(k) + " failed: " + DescribeResult(result));
}

}  // namespace zefx::cli
