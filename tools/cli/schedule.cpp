#include "tools/cli/schedule.h"

#include "tools/cli/error.h"

#include <cmath>

namespace zefx::cli {

namespace {

// Ten hours at 300 frames a second: past that the length is surely a mistake.
constexpr double kMaxOutputFrames = 1e7;

}  // namespace

ScheduleRequest TimedRequest(const TimedFrames &timed, int64_t count, double frameMs, int64_t maxFrames) {
    double length = timed.durationMs > 0 ? timed.durationMs : static_cast<double>(count) * frameMs;
    return ScheduleRequest{count, length, timed.rate, timed.easing, maxFrames};
}

std::vector<ScheduledFrame> ScheduleFrames(const ScheduleRequest &r) {
    if (r.count < 1) throw Error("the transition has no frames");
    if (r.rate.empty()) throw Error("a frame rate is needed");
    if (!(r.durationMs > 0)) throw Error("the duration must be more than 0");
    const double frameMs = r.rate.frameMs();
    double wanted = std::round(r.durationMs / frameMs);
    if (!(wanted <= kMaxOutputFrames))
        throw Error("the duration at this frame rate would make more than 10,000,000 frames");
    const int64_t outputs = r.count == 1 ? 1 : std::max<int64_t>(2, static_cast<int64_t>(wanted));
    const int64_t samples = r.maxFrames > 0 ? std::min(r.maxFrames, outputs) : outputs;
    std::vector<ScheduledFrame> frames;
    for (int64_t k = 0; k < outputs; k++) {
        double t = outputs == 1 ? 1.0 : static_cast<double>(k) / static_cast<double>(outputs - 1);
        if (samples < outputs) {
            // Hold each sampling instant until the next one: the latest instant at or before t.
            double step = samples == 1 ? 1.0 : std::floor(t * static_cast<double>(samples - 1) + 1e-9);
            t = samples == 1 ? 1.0 : step / static_cast<double>(samples - 1);
        }
        int64_t index = static_cast<int64_t>(std::llround(Ease(r.easing, t) * static_cast<double>(r.count - 1)));
        if (!frames.empty() && frames.back().index == index) {
            frames.back().repeats++;
        } else {
            frames.push_back(ScheduledFrame{index, 1, frameMs});
        }
    }
    return frames;
}

}  // namespace zefx::cli
