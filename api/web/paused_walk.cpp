// The paused walk as a fiber, for WebAssembly without threads (Asyncify's stack switching):
// the consumer's Wait swaps into the walk, whose report at the target swaps back. The same
// hand-over as the threaded walk, with the swaps in place of the waits.
#include "api/paused_walk.h"

#include <zefx/efx.h>

#include <cstdint>
#include <new>

namespace zefx::api {

namespace {

// The walk's own C stack: a native thread has megabytes, and the routines assume it.
constexpr size_t kWalkerStackBytes = 2u << 20;
// The compiler keeps the stack pointer 16-byte aligned and realigns frames by masking it, so
// a stack on a merely 8-byte aligned block lets frames overlap.
constexpr size_t kStackAlign = 16;
// Room for the locals of every call on a stack while it is swapped out.
constexpr size_t kUnwoundBytes = 256u << 10;

}  // namespace

std::unique_ptr<PausedWalk> PausedWalk::Start(const PlaneInput &input, std::unique_ptr<PlaneSurfaces> surfaces,
                                              bool settlesEnd, int32_t *error) {
    *error = EFX_ERR_RESOURCE;
    std::unique_ptr<PausedWalk> walk;
    try {
        walk.reset(new PausedWalk(input, settlesEnd));
        walk->surfaces_ = SurfacesForRun(input, std::move(surfaces));
        if (walk->surfaces_ == nullptr) return nullptr;
        walk->walkerStack_.reset(new char[kWalkerStackBytes + kStackAlign]);
        walk->walkerUnwound_.reset(new char[kUnwoundBytes]);
        walk->consumerUnwound_.reset(new char[kUnwoundBytes]);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    PausedWalk *w = walk.get();
    const uintptr_t base = reinterpret_cast<uintptr_t>(w->walkerStack_.get());
    char *stack = w->walkerStack_.get() + (kStackAlign - base % kStackAlign) % kStackAlign;
    emscripten_fiber_init(&w->walker_, RunFiber, w, stack, kWalkerStackBytes, w->walkerUnwound_.get(), kUnwoundBytes);
    emscripten_fiber_init_from_current_context(&w->consumer_, w->consumerUnwound_.get(), kUnwoundBytes);
    *error = EFX_SUCCESS;
    return walk;
}

std::unique_ptr<PlaneSurfaces> PausedWalk::Stop() {
    // A walk that never ran holds nothing of the routine's; one that runs is answered with
    // the stop value so that it unwinds and releases what it made.
    if (started_ && !finished_) {
        stopping_ = true;
        Resume();
    }
    return std::move(surfaces_);
}

int32_t WINAPI PausedWalk::OnReport(int32_t nPercent, void *pUserData) {
    return static_cast<PausedWalk *>(pUserData)->Report(nPercent);
}

int32_t PausedWalk::Report(int32_t percent) {
    double progress;
    if (!Note(percent, &progress)) return kFrameNotKept;
    const int64_t index = reports_++;
    reportedProgress_ = progress;
    if (stopping_) return kRunStopped;
    // Reports before the one asked for go by without a hand-over.
    if (target_ > index) return 1;
    pausedAt_ = index;
    emscripten_fiber_swap(&walker_, &consumer_);
    pausedAt_ = -1;
    return stopping_ ? kRunStopped : 1;
}

void PausedWalk::RunFiber(void *walk) { static_cast<PausedWalk *>(walk)->Run(); }

void PausedWalk::Run() {
    result_ = RunPasses(*surfaces_, input_, &pass_);
    finished_ = true;
    // A fiber must not return; this one is never resumed.
    emscripten_fiber_swap(&walker_, &consumer_);
}

void PausedWalk::Resume() {
    // The status callback is per thread, and the consumer's thread is the walk's too: the
    // walk's callback holds only while the walk runs, so another walk or a counting run in
    // between keeps its own.
    CallbackScope scope(OnReport, this);
    started_ = true;
    emscripten_fiber_swap(&consumer_, &walker_);
}

void PausedWalk::Request(int64_t index) {
    if (index > target_) target_ = index;
}

int32_t PausedWalk::Wait() {
    if (pausedAt_ != target_ && !finished_) Resume();
    if (pausedAt_ == target_) {
        shown_ = target_;
        shownProgress_ = reportedProgress_;
        return EFX_SUCCESS;
    }
    return result_ != EFX_SUCCESS ? result_ : kRunEnded;
}

}  // namespace zefx::api
