// A run of a plane's transition that pauses between frames. Z_EfxEffectBlt blocks until the
// transition ends, so the run goes on a worker thread of its own; at the report the
// consumer asked for, its status callback copies the destination into a hand-over buffer,
// and then draws on towards the next report, where it waits until the consumer has taken
// that frame. So frames asked in order are drawn while the consumer uses the previous one.
// Stopping answers the waiting report with a stop value, so the routine unwinds and releases
// everything it made before the thread ends.
#pragma once

#include "api/plane_walk.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zefx::api {

class PausedWalk {
public:
    // Makes the surfaces from `input` (whose pixels must outlive the walk) and starts the
    // worker. Null with *error set to EFX_ERR_RESOURCE when the surfaces, the buffers or the
    // thread cannot be had.
    static std::unique_ptr<PausedWalk> Start(const PlaneInput &input, int32_t *error);
    // Stops the run where it stands and waits for the worker to end.
    ~PausedWalk();
    PausedWalk(const PausedWalk &) = delete;
    PausedWalk &operator=(const PausedWalk &) = delete;

    // Asks for the frame of report `index`, after the one last taken (report 0, shown
    // before any drawing, is never served from here).
    void Request(int64_t index);
    // Waits for the frame asked for: EFX_SUCCESS, and frame() shows it until the next
    // Request; the run's own failure code, or EFX_ERR_RESOURCE when it ended first.
    // Request and Wait are apart so that two walks can draw towards their frames at once.
    int32_t Wait();
    // The report whose frame was last taken, or 0 before the first.
    int64_t position() const { return shownIndex_; }
    // The taken frame: the destination's pixels (0x00RRGGBB in the low bits).
    const uint32_t *frame() const { return shown_.data(); }

private:
    explicit PausedWalk(const PlaneInput &input) : input_(input) {}
    static int32_t WINAPI OnReport(int32_t nPercent, void *pUserData);
    int32_t Report();
    void Run();

    const PlaneInput input_;
    PlaneSurfaces surfaces_;  // drawn by the worker only
    std::thread worker_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<uint32_t> ready_;  // the worker's latest copy, while readyFull_ holds
    int64_t reports_ = 0;          // reports made so far (worker only)
    int64_t target_ = 0;           // the report the consumer waits for
    int64_t copied_ = 0;           // the report last copied into ready_
    int64_t readyIndex_ = 0;
    bool readyFull_ = false;
    bool stopping_ = false;
    bool finished_ = false;
    int32_t result_ = 1;  // the run's result once finished

    // The consumer's side.
    std::vector<uint32_t> shown_;
    int64_t shownIndex_ = 0;
};

}  // namespace zefx::api
