#include "tools/cli/render.h"

#include "tools/cli/effect_transition.h"
#include "tools/cli/error.h"
#include "tools/cli/frame_writer.h"
#include "tools/cli/timeline.h"

#include <zefx/transition.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

namespace zefx::cli {

int64_t CountFrames(const Picture &from, const Picture &to, const EffectArguments &args) {
    std::vector<uint32_t> fromPixels, toPixels;
    TransitionPtr transition = MakeTransition(from, to, args, fromPixels, toPixels, "the transition cannot be made");
    return FrameCount(transition.get(), "the transition cannot be made");
}

int64_t RenderInto(FrameSink &sink, const Picture &from, const Picture &to, const EffectArguments &args,
                   const Pacing &pacing, const std::function<void(double)> &onProgress, RenderTimes *times) {
    return RenderInto(sink, Picture(from), Picture(to), args, pacing, onProgress, times);
}

int64_t RenderInto(FrameSink &sink, Picture &&from, Picture &&to, const EffectArguments &args, const Pacing &pacing,
                   const std::function<void(double)> &onProgress, RenderTimes *times) {
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    struct Timer {
        Clock::duration &total;
        Clock::time_point start = Clock::now();
        ~Timer() { total += Clock::now() - start; }
    };
    const int32_t width = from.width, height = from.height;
    // The transition keeps its own copies: the pictures' pixels go once it is made, before
    // the count draws, and the frame writer makes its buffers when the frames come.
    TransitionPtr transition = [&] {
        Timer timer{spent};
        const std::vector<uint32_t> fromPixels = TransitionPixels(std::move(from));
        const std::vector<uint32_t> toPixels = TransitionPixels(std::move(to));
        return MakeTransition(width, height, fromPixels, toPixels, args, "the transition cannot be made");
    }();
    struct Report {
        RenderTimes *times;
        const Clock::duration &spent;
        ~Report() {
            if (times) times->transitionSeconds = std::chrono::duration<double>(spent).count();
        }
    } report{times, spent};
    // Only a schedule or a frame plan needs the count before the frames; without one the
    // frames come in order until the end, and the walk that serves them finds it.
    const bool needsTotal = pacing.timed || Timeline::NeedsTotal(pacing.maxFrames, pacing.fps);
    const int32_t count = needsTotal ? [&] {
        Timer timer{spent};
        return FrameCount(transition.get(), "the transition cannot be made");
    }() : -1;
    Timeline timeline(count, pacing.delayMs, pacing.maxFrames, pacing.fps);
    FrameWriter writer(sink, static_cast<size_t>(width) * static_cast<size_t>(height));
    // False only for a frame past the end, which frames 0 and 1 never are.
    auto submit = [&](int64_t k, double durationMs, int64_t repeats) {
        zefx_picture out{width, height, width * 4, writer.Buffer()};
        int32_t result = [&] {
            Timer timer{spent};
            return zefx_transition_frame(transition.get(), static_cast<int32_t>(k), &out);
        }();
        if (result == ZEFX_ERR_FRAME_RANGE && k >= 2) return false;
        if (result != EFX_SUCCESS) throw Error("frame " + std::to_string(k) + " failed: " + DescribeResult(result));
        writer.Submit(durationMs, repeats);
        return true;
    };
    if (pacing.timed) {
        // In the schedule's order; an easing that turns back asks for earlier frames.
        const std::vector<ScheduledFrame> frames = ScheduleFrames(
            TimedRequest(*pacing.timed, count, std::max(pacing.delayMs, kMinFrameMs), pacing.maxFrames));
        for (size_t i = 0; i < frames.size(); i++) {
            submit(frames[i].index, frames[i].durationMs, frames[i].repeats);
            if (onProgress) onProgress((i + 1) / static_cast<double>(frames.size()));
        }
        writer.Flush();
        return static_cast<int64_t>(frames.size());
    }
    int64_t added = 0;
    if (!needsTotal) {
        // Every frame, each one as long; the bar follows the effect's own percent.
        for (int32_t k = 0; k < INT32_MAX; k++) {
            const FramePlan plan = timeline.Plan(k);
            if (!submit(k, plan.durationMs, plan.repeats)) break;
            added++;
            if (onProgress) onProgress(zefx_transition_progress(transition.get()));
        }
        if (onProgress) onProgress(1.0);
        writer.Flush();
        return added;
    }
    for (int32_t k = 0; k < count; k++) {
        // A dropped frame is never asked for: the walk skips it at the cost of its drawing.
        FramePlan plan = timeline.Plan(k);
        if (plan.repeats > 0) {
            submit(k, plan.durationMs, plan.repeats);
            added++;
        }
        if (onProgress) onProgress((k + 1) / static_cast<double>(count));
    }
    writer.Flush();
    return added;
}

}  // namespace zefx::cli
