// A run of a plane's transition that pauses between frames: Z_EfxEffectBlt blocks until the
// transition ends, so the run goes on a worker thread of its own whose status callback, at
// the report the consumer asked for, hands the destination over and waits until asked to go
// on or to stop. Stopping answers the waiting report with a stop value, so the routine
// unwinds and releases everything it made before the thread ends.
#pragma once

#include "api/plane_walk.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace zefx::api {

class PausedWalk {
public:
    // Makes the surfaces from `input` (whose pixels must outlive the walk) and starts the
    // worker, which waits at its first report until asked further. Null with *error set to
    // EFX_ERR_RESOURCE when the surfaces or the thread cannot be had.
    static std::unique_ptr<PausedWalk> Start(const PlaneInput &input, int32_t *error);
    // Stops the run where it stands and waits for the worker to end.
    ~PausedWalk();
    PausedWalk(const PausedWalk &) = delete;
    PausedWalk &operator=(const PausedWalk &) = delete;

    // Lets the run go on to report `index` (not before the current one) and waits until it
    // pauses there: EFX_SUCCESS, then destination() shows that report's frame until the
    // next call. The run's own failure code, or EFX_ERR_RESOURCE when it ended first.
    int32_t AdvanceTo(int64_t index) {
        Request(index);
        return Wait();
    }
    // The two halves of AdvanceTo, so that two walks can run towards their frames at once.
    void Request(int64_t index);
    int32_t Wait();
    // The report the consumer was last handed, or -1 before the first.
    int64_t position() const { return shown_; }
    const PlaneSurface &destination() const { return surfaces_.destination; }

private:
    explicit PausedWalk(const PlaneInput &input) : input_(input) {}
    static int32_t WINAPI OnReport(int32_t nPercent, void *pUserData);
    int32_t Report();
    void Run();

    const PlaneInput input_;
    PlaneSurfaces surfaces_;
    std::thread worker_;

    std::mutex mutex_;
    std::condition_variable changed_;
    int64_t reports_ = 0;   // reports made so far (worker only)
    int64_t target_ = -1;   // the report to pause at
    int64_t pausedAt_ = -1; // the report the worker waits in, or -1
    bool stopping_ = false;
    bool finished_ = false;
    int32_t result_ = 1;  // the run's result once finished
    int64_t shown_ = -1;  // consumer only
};

}  // namespace zefx::api
