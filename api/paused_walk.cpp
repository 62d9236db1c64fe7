/*
 * Runs a plane on a worker thread that halts inside its status callback, so the consumer can read
 * one frame at a time. Request raises the target report, Wait blocks until the worker has paused
 * there or finished, and Stop makes the report answer kRunStopped and joins. One mutex and one
 * condition variable carry the hand-over both ways.
 */
#include "api/paused_walk.h"

#include <zefx/efx.h>

#include <new>
#include <system_error>

namespace zefx::api {

std::unique_ptr<PausedWalk> PausedWalk::Start(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> surfaces,
                                              bool settlesEnd, int32_t *error) {
    *error = EFX_ERR_RESOURCE;
    std::unique_ptr<PausedWalk> walk;
    try {
        walk.reset(new PausedWalk(input, settlesEnd));
        walk->surfaces_ = SurfacesForRun(input, std::move(surfaces));
        if (walk->surfaces_ == nullptr) return nullptr;
        // Comes last because the worker uses surfaces_ at once; if the thread cannot start,
        // worker_ stays unjoinable and the walk is destroyed without a join.
        walk->worker_ = std::thread([w = walk.get()] { w->Run(); });
    } catch (const std::bad_alloc &) {
        return nullptr;
    } catch (const std::system_error &) {
        return nullptr;
    }
    *error = EFX_SUCCESS;
    return walk;
}

std::unique_ptr<PlaneSurfaces> PausedWalk::Stop() {
    // False after an earlier Stop, so the destructor can call it again.
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }
    return std::move(surfaces_);
}

int32_t WINAPI PausedWalk::OnReport(int32_t nPercent, void *pUserData) {
    return static_cast<PausedWalk *>(pUserData)->Report(nPercent);
}

int32_t PausedWalk::Report(int32_t percent) {
    double progress;
    if (!Note(percent, &progress)) return kFrameNotKept;
    std::unique_lock<std::mutex> lock(mutex_);
    const int64_t index = reports_++;
    reportedProgress_ = progress;
    // Reports before the one asked for go by without a hand-over: skipping frames costs
    // only the drawing.
    changed_.wait(lock, [&] { return stopping_ || target_ >= index; });
    if (stopping_) return kRunStopped;
    // After Request(3), reports 0 to 2 return here and report 3 pauses.
    if (target_ > index) return 1;
    pausedAt_ = index;
    changed_.notify_all();
    changed_.wait(lock, [&] { return stopping_ || target_ > index; });
    pausedAt_ = -1;
    return stopping_ ? kRunStopped : 1;
}

void PausedWalk::Run() {
    int32_t result;
    {
        // The status callback is per thread, so it is set on the worker itself.
        CallbackScope scope(OnReport, this);
        result = RunPasses(*surfaces_, input_, &pass_);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ = true;
    result_ = result;
    changed_.notify_all();
}

void PausedWalk::Request(int64_t index) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (index > target_) target_ = index;
    }
    changed_.notify_all();
}

int32_t PausedWalk::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A Request must come first: pausedAt_ and target_ both start at -1, which would satisfy this
    // at once.
    changed_.wait(lock, [&] { return pausedAt_ == target_ || finished_; });
    if (pausedAt_ == target_) {
        shown_ = target_;
        shownProgress_ = reportedProgress_;
        return EFX_SUCCESS;
    }
    return result_ != EFX_SUCCESS ? result_ : kRunEnded;
}

}  // namespace zefx::api
