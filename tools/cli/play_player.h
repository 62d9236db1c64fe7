// The player's window: shows the frames of a list of effects between two pictures, paced
// by the frame clock, and answers the keys. Built with SDL2; without it, says so.
#pragma once

#include "tools/cli/picture.h"
#include "tools/cli/play_plan.h"
#include "tools/cli/render.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::cli {

struct PlaySettings {
    Picture from, to;               // of one size
    EffectArguments effect;         // all but the code, which comes from `codes`
    std::vector<int32_t> codes;     // what right and left step through (and --tour plays)
    size_t first = 0;               // the place in `codes` to start at
    uint32_t delayMs = 40;          // each frame's time on screen
    uint32_t holdMs = 1000;         // the last frame's time before the next effect (--loop, --tour)
    bool fullscreen = false;
    bool loop = false;              // start again after the last effect
    bool tour = false;              // go on to the next code after each effect
    std::string logPath;            // one line a presented frame; empty: none
    std::vector<ScheduledShot> shots;
    std::vector<ScriptedKey> keys;
    int64_t quitAfterMs = -1;       // -1: until the user quits
};

// Throws Error when there is no display (nothing set in DISPLAY or WAYLAND_DISPLAY, SDL
// cannot start, or this build has no SDL2); returns the exit status otherwise.
int RunPlayer(const PlaySettings &settings);

}  // namespace zefx::cli
