// One effect between the player's two pictures, through the picture-level API: its frame
// count and its frames, asked in order so that a run is one walk.
#pragma once

#include "tools/cli/effect_transition.h"
#include "tools/cli/picture.h"
#include "tools/cli/render.h"

#include <zefx/transition.h>

namespace zefx::cli {

class PlayTransition {
public:
    // Throws Error with the library's reason when it refuses the arguments.
    PlayTransition(const Picture &from, const Picture &to, const EffectArguments &args);
    int32_t count() const { return count_; }
    // Writes frame k into `frame` (0xAARRGGBB, the pictures' size); throws Error on failure.
    void Frame(int32_t k, Picture &frame);

private:
    TransitionPtr transition_;
    int32_t count_ = 0;
};

}  // namespace zefx::cli
