// Large drawing calls split into bands of rows run on a small shared pool of workers. The
// caller always works on a band itself, so a call completes even when every worker is busy
// with another caller's bands.
#pragma once

#include <cstdint>

namespace zefx::gdi {

// Most threads one call may use, the caller included.
constexpr int32_t kMaxThreads = 64;

// The threads a large call uses: set by SetThreads, else the ZEFX_THREADS environment
// variable as read at first use, else 1.
int32_t Threads();
// n <= 1 gives one thread; n above kMaxThreads is capped. Overrides ZEFX_THREADS.
void SetThreads(int32_t n);

// Calls touching fewer pixels than this run on the calling thread alone: below it, waking
// workers costs more than the work. Tests lower it to split small surfaces.
int64_t BandMinimumPixels();
void SetBandMinimumPixels(int64_t pixels);

// How many bands a call of `pixels` pixels over `rows` rows is split into (1: no split):
// a few for each thread. A plain move of memory (a copy or a solid fill) runs so fast on one
// thread that it splits only from four times the band minimum.
int32_t BandCount(int64_t pixels, int64_t rows, bool plainMove = false);

// How many calls have been split into bands so far: lets tests see that a path was taken.
int64_t BandedCalls();

// A non-owning reference to a callable taking a band index.
class BandJob {
public:
    template <class Fn>
    explicit BandJob(Fn &fn) : target_(&fn), call_([](void *t, int32_t i) { (*static_cast<Fn *>(t))(i); }) {}
    void operator()(int32_t band) const { call_(target_, band); }

private:
    void *target_;
    void (*call_)(void *, int32_t);
};

// Runs job(0) .. job(count - 1), each exactly once, on the calling thread and up to
// Threads() - 1 workers, and returns when all are done. An exception thrown by a band is
// rethrown here once every band has finished.
void RunBandJob(int32_t count, const BandJob &job);

template <class Fn>
void RunBands(int32_t count, Fn &&fn) {
    RunBandJob(count, BandJob(fn));
}

}  // namespace zefx::gdi
