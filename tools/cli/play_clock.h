// The player's frame clock: frame k of an effect is due k x delay after the effect's start,
// every deadline measured from that one start, so no lateness of one frame carries into
// the next. A pause holds the clock; resuming moves the start on by the time paused.
#pragma once

#include <chrono>
#include <cstdint>

namespace zefx::cli {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameClock(std::chrono::microseconds delay) : delay_(delay) {}

    // Frame 0 is due at `now`.
    void Start(Clock::time_point now);
    Clock::time_point Due(int32_t frame) const { return start_ + delay_ * frame; }
    void Pause(Clock::time_point now);
    void Resume(Clock::time_point now);
    bool paused() const { return paused_; }
    // The time paused so far, for other deadlines (the hold after an effect) to move on too.
    Clock::duration PausedFor(Clock::time_point now) const { return paused_ ? now - pausedAt_ : Clock::duration{}; }

    // The frame to show after `shown` (-1: none yet) of `count`: the next one, or, when the
    // player has fallen more than a frame behind, the one due now, so the effect keeps its
    // length (the frames in between are skipped, never shown out of order).
    int32_t Next(int32_t shown, Clock::time_point now, int32_t count) const;

private:
    std::chrono::microseconds delay_;
    Clock::time_point start_{};
    Clock::time_point pausedAt_{};
    bool paused_ = false;
};

}  // namespace zefx::cli
