// A run of a plane's transition that pauses between frames. Z_EfxEffectBlt blocks until the
// transition ends, so the run goes on a worker thread of its own whose status callback, at
// the report the consumer asked for, hands the destination over and waits until asked to go
// on or to stop; the consumer copies the frame out meanwhile. Stopping answers the waiting
// report with a stop value, so the routine unwinds and releases everything it made before
// the thread ends. WebAssembly without threads runs the walk as a fiber instead
// (api/web/paused_walk.cpp): the report swaps back to the consumer rather than waiting.
#pragma once

#include "api/end_rule.h"
#include "api/plane_walk.h"

#include <cstdint>
#include <memory>
#if defined(__EMSCRIPTEN__)
#include <emscripten/fiber.h>
#else
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace zefx::api {

// Wait's answer when the run returned before the report asked for.
constexpr int32_t kRunEnded = 0x5A0E;

class PausedWalk {
public:
    // Starts the worker on `surfaces` of an earlier run of the same input, FROM loaded into
    // the destination again, or on new ones when null (the input's pixels must outlive the
    // walk); the worker waits at its first report. With settlesEnd the run also notes what
    // the end rule needs (not needed once the plane's end is known). Null with *error set to
    // EFX_ERR_RESOURCE when the surfaces or the thread cannot be had.
    static std::unique_ptr<PausedWalk> Start(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> surfaces,
                                             bool settlesEnd, int32_t *error);
    // Stops the run where it stands and waits for the worker to end.
    ~PausedWalk() { Stop(); }
    // Stops the run and hands its surfaces over for the next one.
    std::unique_ptr<PlaneSurfaces> Stop();
    PausedWalk(const PausedWalk &) = delete;
    PausedWalk &operator=(const PausedWalk &) = delete;

    // Lets the run go on to report `index`, after the one it waits at.
    void Request(int64_t index);
    // Waits until the run pauses at the report asked for: EFX_SUCCESS, and frame() shows
    // that report's destination until the next Request; kRunEnded when the run returned
    // first (surfaces().destination then holds the end, and TakeNotes() what the end rule needs);
    // or the run's own failure code. Request and Wait are apart so that two walks can draw
    // towards their frames at once.
    int32_t Wait();
    // The report the run waits at, or -1 before the first Wait.
    int64_t position() const { return shown_; }
    // How far the run had come at the report it waits at, from 0 to 1 over every pass: the
    // routine's own percent within its pass.
    double progress() const { return shownProgress_; }
    // The destination's pixels (0x00RRGGBB in the low bits), while the run waits.
    const uint32_t *frame() const { return surfaces_->destination.bits(); }
    const PlaneSurfaces &surfaces() const { return *surfaces_; }
    // What the run noted for the end rule, once Wait answered kRunEnded.
    ClaimedFrame TakeNotes() { return std::move(notes_); }

private:
    PausedWalk(const PlaneInput &input, bool settlesEnd) : input_(input), settlesEnd_(settlesEnd) {}
    static int32_t WINAPI OnReport(int32_t nPercent, void *pUserData);
    int32_t Report(int32_t percent);
    // What every report notes on the worker before any hand-over (the end rule's frame);
    // false when the frame could not be kept. *progress gets the report's progress.
    bool Note(int32_t percent, double *progress);
    void Run();

    const PlaneInput input_;
    const bool settlesEnd_;
    std::unique_ptr<PlaneSurfaces> surfaces_;
    // The worker's alone until the run has ended.
    ClaimedFrame notes_;
    uint32_t pass_ = 1;
#if defined(__EMSCRIPTEN__)
    static void RunFiber(void *walk);
    // Runs the walk until it pauses at the target or ends, with its status callback.
    void Resume();
    emscripten_fiber_t consumer_{}, walker_{};
    std::unique_ptr<char[]> walkerStack_, walkerUnwound_, consumerUnwound_;
    bool started_ = false;
#else
    std::thread worker_;

    std::mutex mutex_;
    std::condition_variable changed_;
#endif
    int64_t reports_ = 0;    // reports made so far (worker only)
    int64_t target_ = -1;    // the report to pause at
    int64_t pausedAt_ = -1;  // the report the worker waits in, or -1
    bool stopping_ = false;
    bool finished_ = false;
    int32_t result_ = 1;  // the run's result once finished
    double reportedProgress_ = 0;  // of the latest report
    int64_t shown_ = -1;  // consumer only
    double shownProgress_ = 0;  // consumer only
};

}  // namespace zefx::api
