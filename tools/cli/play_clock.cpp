#include "tools/cli/play_clock.h"

#include <algorithm>

namespace zefx::cli {

void FrameClock::Start(Clock::time_point now) {
    start_ = now;
    // A pause lasts across a restart: the new effect waits for the resume too.
    if (paused_) pausedAt_ = now;
}

void FrameClock::Pause(Clock::time_point now) {
    if (paused_) return;
    paused_ = true;
    pausedAt_ = now;
}

void FrameClock::Resume(Clock::time_point now) {
    if (!paused_) return;
    paused_ = false;
    start_ += now - pausedAt_;
}

int32_t FrameClock::Next(int32_t shown, Clock::time_point now, int32_t count) const {
    int32_t next = std::max(shown + 1, 0);
    if (paused_ || now < start_ || delay_.count() <= 0) return std::min(next, count - 1);
    auto dueNow = (now - start_) / delay_;  // the latest frame whose time has come
    if (dueNow > next) next = static_cast<int32_t>(std::min<decltype(dueNow)>(dueNow, count - 1));
    return std::min(next, count - 1);
}

}  // namespace zefx::cli
