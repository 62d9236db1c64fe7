// Frames chosen by time: an animation of a given length at a fixed rate, each output frame
// showing the transition's frame at its eased time. Output frame k of n shows at time
// k/(n-1) of the animation and takes the frame round(ease(t) * (count - 1)), so the first
// shows FROM and the last TO whatever the length.
#pragma once

#include "tools/cli/easing.h"
#include "tools/cli/frame_rate.h"

#include <cstdint>
#include <vector>

namespace zefx::cli {

// One run of equal output frames: the transition's frame `index`, shown `repeats` times of
// durationMs each.
struct ScheduledFrame {
    int64_t index = 0;
    int64_t repeats = 1;
    double durationMs = 0;
    bool operator==(const ScheduledFrame &) const = default;
};

struct ScheduleRequest {
    int64_t count = 0;        // frames of the transition (at least 1)
    double durationMs = 0;    // length of the animation
    FrameRate rate;           // output frame rate
    Easing easing;
    int64_t maxFrames = 0;    // 0: no limit; else at most this many distinct sampling times
};

// What --duration, --fps and --ease ask for: an animation durationMs long (0: as long as the
// transition's frames last at --delay each) at `rate`, its time mapped through `easing`.
struct TimedFrames {
    double durationMs = 0;
    FrameRate rate;
    Easing easing;
};

// The request for a transition of `count` frames: TimedFrames with maxFrames, the natural
// length being count frames of frameMs.
ScheduleRequest TimedRequest(const TimedFrames &timed, int64_t count, double frameMs, int64_t maxFrames);

// The output frames in order, equal neighbours merged. The animation has
// max(2, round(durationMs / frame length)) frames (one when count is 1); with maxFrames the
// time is sampled at that many evenly spaced instants, each held until the next, and the
// rate stays. Throws Error for a request that cannot be met (no frames, no rate, a length
// of more than 10^7 frames).
std::vector<ScheduledFrame> ScheduleFrames(const ScheduleRequest &request);

}  // namespace zefx::cli
