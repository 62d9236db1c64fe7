#include "tools/cli/transition.h"

#include "tools/cli/colour.h"
#include "tools/cli/error.h"
#include "tools/cli/surface.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstring>
#include <exception>
#include <vector>

namespace zefx::cli {

namespace {

// Returned from the status callback to stop the transition after the watcher failed.
constexpr int32_t kStopped = 0x5A0F;

struct Watch {
    Watch(const FrameWatcher *frameWatcher, DibSurface *surface, uint32_t passCount)
        : watcher(frameWatcher), destination(surface), passes(passCount == 0 ? 1u : passCount) {}

    const FrameWatcher *watcher;
    DibSurface *destination;
    uint32_t pass = 0, passes;
    int64_t reports = 0;
    // The frame of the latest report that claimed the routine done (100 percent or more),
    // or of the report numbered captureAt: copying every report's frame would cost as much
    // as converting it, and only the last one is ever compared.
    int64_t captureAt = -1;
    int64_t keptReport = -1;
    std::vector<uint32_t> kept;
    std::exception_ptr failure;

    size_t PixelCount() const { return static_cast<size_t>(destination->width()) * destination->height(); }
    void Report(int32_t percent) {
        const uint32_t *pixels = destination->bits();
        if (percent >= 100 || reports == captureAt) {
            kept.assign(pixels, pixels + PixelCount());
            keptReport = reports;
        }
        reports++;
        if (watcher->onFrame) watcher->onFrame(pixels, destination->width(), destination->height());
    }
};

// The status callback: never lets an exception into the library, which has to unwind its
// own objects; a failure stops the transition instead and is rethrown after it returns.
int32_t WINAPI OnReport(int32_t nPercent, void *pUserData) {
    auto *watch = static_cast<Watch *>(pUserData);
    try {
        watch->Report(nPercent);
        if (watch->watcher->onProgress)
            watch->watcher->onProgress((watch->pass + nPercent / 100.0) / static_cast<double>(watch->passes));
        return 1;
    } catch (...) {
        watch->failure = std::current_exception();
        return kStopped;
    }
}

// Puts the thread's previous status callback back on every path.
class CallbackScope {
public:
    explicit CallbackScope(Watch *watch) {
        oldCallback_ = Z_KrnGetStatusCallback(&oldData_);
        Z_KrnSetStatusCallback(OnReport, watch);
    }
    ~CallbackScope() { Z_KrnSetStatusCallback(oldCallback_, oldData_); }
    CallbackScope(const CallbackScope &) = delete;
    CallbackScope &operator=(const CallbackScope &) = delete;

private:
    StatusCallback oldCallback_ = nullptr;
    void *oldData_ = nullptr;
};

std::string Describe(int32_t result) {
    if (result == EFX_ERR_PARAMETER) return "the effect refused its arguments (result -13)";
    if (result == EFX_ERR_RESOURCE) return "the effect could not make its scratch objects (result -1)";
    return "the effect failed with result " + std::to_string(result);
}

// Runs every pass of the transition on `destination`, reporting to `watch`.
void RunPasses(DibSurface &destination, DibSurface &source, const EffectArguments &args, Watch &watch) {
    CallbackScope scope(&watch);
    for (uint32_t pass = 1; pass <= watch.passes; pass++) {
        watch.pass = pass - 1;
        // No delay reaches the library: its wait is real time, while the frames' own
        // durations carry the pacing of the animation.
        int32_t result = Z_EfxEffectBlt(destination.dc(), 0, 0, destination.width(), destination.height(), source.dc(),
                                        0, 0, args.effect, args.step, 0, pass, watch.passes,
                                        args.colorKey ? TRUE : FALSE, ToColorRef(args.colorKeyRgb), args.barWidth,
                                        ToColorRef(args.barRgb), args.rop);
        if (watch.failure) std::rethrow_exception(watch.failure);
        if (result != EFX_SUCCESS) throw Error(Describe(result));
    }
}

// The frame of the last report when the run did not keep it (that report did not claim
// completion): the transition is deterministic, so a second run on fresh surfaces takes
// the same steps and keeps that report's frame.
std::vector<uint32_t> ReplayLastReport(const Picture &from, const Picture &to, const EffectArguments &args,
                                       int64_t reports) {
    DibSurface destination(from);
    DibSurface source(to);
    FrameWatcher silent;
    Watch replay(&silent, &destination, args.passes);
    replay.captureAt = reports - 1;
    RunPasses(destination, source, args, replay);
    if (replay.reports != reports) throw Error("internal: the transition reported differently when run again");
    return std::move(replay.kept);
}

}  // namespace

int64_t RunTransition(const Picture &from, const Picture &to, const EffectArguments &args,
                      const FrameWatcher &watcher) {
    if (from.width != to.width || from.height != to.height) throw Error("internal: pictures of different sizes");
    DibSurface destination(from);
    DibSurface source(to);
    Watch watch(&watcher, &destination, args.passes);
    RunPasses(destination, source, args, watch);
    // Some transitions draw once more after their last report (a final unclipped copy):
    // the animation must end on what the destination shows.
    bool changed = watch.reports == 0;
    if (!changed) {
        if (watch.keptReport != watch.reports - 1) watch.kept = ReplayLastReport(from, to, args, watch.reports);
        const uint32_t *end = destination.bits();
        const size_t count = watch.PixelCount();
        for (size_t i = 0; !changed && i < count; i++) changed = ((end[i] ^ watch.kept[i]) & 0xFFFFFFu) != 0;
    }
    if (changed) watch.Report(0);
    return watch.reports;
}

}  // namespace zefx::cli
