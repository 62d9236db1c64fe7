// One transition into a frame writer: the frames the output keeps, with their durations.
#pragma once

#include "tools/cli/picture.h"
#include "tools/cli/schedule.h"
#include "tools/cli/sink.h"

#include <zefx/gdi.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace zefx::cli {

// The arguments of the transition that the command passes on.
struct EffectArguments {
    int32_t effect = 2000;
    int32_t step = 8;
    uint32_t passes = 1;
    bool colorKey = false;
    uint32_t colorKeyRgb = 0;  // 0x00RRGGBB
    int32_t barWidth = 0;
    uint32_t barRgb = 0;
    DWORD rop = SRCCOPY;
};

struct Pacing {
    uint32_t delayMs = 40;  // how long each frame shows
    int64_t maxFrames = 0;  // 0: every frame
    double fps = 0;         // 0: no resampling
    std::optional<TimedFrames> timed;  // frames chosen by time (--duration, --ease) instead
};

// The number of frames of the transition from `from` to `to` (same size). Throws Error when
// the library refuses the arguments or cannot make its objects.
int64_t CountFrames(const Picture &from, const Picture &to, const EffectArguments &args);

// Where a render's time went, for -v: the library's work (making the transition and its
// frames), apart from the sink's, which runs beside it on the writer's thread.
struct RenderTimes {
    double transitionSeconds = 0;
};

// Adds the frames of the transition from `from` to `to` to the sink (already begun) and
// returns how many it added (repeats counted once). Throws Error as CountFrames does, and
// rethrows whatever the sink threw. onProgress gets 0..1; times, when given, gets the
// transition's share of the time.
int64_t RenderInto(FrameSink &sink, const Picture &from, const Picture &to, const EffectArguments &args,
                   const Pacing &pacing, const std::function<void(double)> &onProgress,
                   RenderTimes *times = nullptr);
// The same, taking the pictures: their pixels become the transition's input and are freed
// once it has made its copies, so the render holds none of its own beside them.
int64_t RenderInto(FrameSink &sink, Picture &&from, Picture &&to, const EffectArguments &args, const Pacing &pacing,
                   const std::function<void(double)> &onProgress, RenderTimes *times = nullptr);

}  // namespace zefx::cli
