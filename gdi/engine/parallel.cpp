// The worker pool behind banded drawing: workers start when a call first needs them, wait
// for bands between calls and are joined when the process exits.
#include "gdi/engine/parallel.h"

#include "gdi/engine/reference_paths.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace zefx::gdi {
namespace {

// 0 until the first use reads ZEFX_THREADS or a caller sets it.
std::atomic<int32_t> gThreads{0};
std::once_flag gThreadsFromEnvironment;
// Measured (bench/parallel_bench.cpp): below about a quarter of a million pixels (a million
// for plain copies and solid fills) one thread finishes before the workers are under way.
std::atomic<int64_t> gBandMinimum{256 * 1024};
std::atomic<int64_t> gBandedCalls{0};

int32_t Capped(int64_t n) { return static_cast<int32_t>(std::clamp<int64_t>(n, 1, kMaxThreads)); }

void ReadEnvironment() {
    std::call_once(gThreadsFromEnvironment, [] {
        int32_t n = 1;
        if (const char *text = std::getenv("ZEFX_THREADS")) {
            char *end = nullptr;
            long long v = std::strtoll(text, &end, 10);
            if (end != text && *end == '\0') n = Capped(v);  // anything else is ignored
        }
        int32_t unset = 0;
        gThreads.compare_exchange_strong(unset, n);
    });
}

// One call's bands, shared by the caller and the workers that help it. Held by shared
// pointer so that a worker that picks it up late finds it alive (and every band taken).
struct Batch {
    Batch(const BandJob &j, int32_t n, int32_t helpers) : job(j), count(n), maxHelpers(helpers) {}
    const BandJob job;
    const int32_t count;
    const int32_t maxHelpers;
    std::atomic<int32_t> next{0};
    std::atomic<int32_t> helpers{0};
    std::atomic<int32_t> finished{0};
    std::mutex mutex;
    std::condition_variable allDone;
    bool done = false;
    std::exception_ptr error;

    // Takes bands until none is left.
    void work() {
        for (int32_t band; (band = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            try {
                job(band);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                if (!error) error = std::current_exception();
            }
            if (finished.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
                std::lock_guard<std::mutex> lock(mutex);
                done = true;
                allDone.notify_all();
            }
        }
    }
    bool exhausted() const { return next.load(std::memory_order_relaxed) >= count; }
};

class Pool {
public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread &t : workers_) t.join();
    }

    void run(int32_t count, const BandJob &job, int32_t helpers) {
        std::shared_ptr<Batch> batch;
        try {
            batch = std::make_shared<Batch>(job, count, helpers);
        } catch (const std::bad_alloc &) {
            for (int32_t band = 0; band < count; band++) job(band);  // no memory to share the work
            return;
        }
        bool queued = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!stopping_) {
                // Workers are started as the thread setting first asks for them; a thread
                // that cannot be had (or queued) leaves the bands to those there are, down
                // to the caller alone.
                try {
                    while (static_cast<int32_t>(workers_.size()) < helpers)
                        workers_.emplace_back([this] { serve(); });
                } catch (const std::exception &) {
                }
                try {
                    queue_.push_back(batch);
                    queued = true;
                } catch (const std::bad_alloc &) {
                }
            }
        }
        if (queued) {
            if (helpers == 1)
                wake_.notify_one();
            else
                wake_.notify_all();
        }
        batch->work();
        {
            std::unique_lock<std::mutex> lock(batch->mutex);
            batch->allDone.wait(lock, [&] { return batch->done; });
        }
        if (queued) forget(batch.get());
        if (batch->error) std::rethrow_exception(batch->error);
    }

private:
    void serve() {
        for (;;) {
            std::shared_ptr<Batch> batch;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                batch = queue_.front();
                // A batch with all its helpers, or no band left, is no one else's business.
                if (batch->exhausted() || batch->helpers.fetch_add(1) >= batch->maxHelpers) {
                    queue_.pop_front();
                    continue;
                }
            }
            batch->work();
            forget(batch.get());
        }
    }

    void forget(const Batch *batch) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = std::find_if(queue_.begin(), queue_.end(), [&](const auto &b) { return b.get() == batch; });
        if (it != queue_.end()) queue_.erase(it);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Batch>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

// Destroyed (its workers joined) with the other statics at exit; calls made after that, from
// other statics' destructors, run on their own thread.
std::atomic<bool> gPoolGone{false};
struct PoolHolder {
    Pool pool;
    ~PoolHolder() { gPoolGone.store(true); }
};

}  // namespace

int32_t Threads() {
    ReadEnvironment();
    return gThreads.load(std::memory_order_relaxed);
}

void SetThreads(int32_t n) {
    ReadEnvironment();  // first, so that a later first use does not put the variable's value back
    gThreads.store(Capped(n), std::memory_order_relaxed);
}

int64_t BandMinimumPixels() { return gBandMinimum.load(std::memory_order_relaxed); }
void SetBandMinimumPixels(int64_t pixels) { gBandMinimum.store(std::max<int64_t>(pixels, 0), std::memory_order_relaxed); }

int32_t BandCount(int64_t pixels, int64_t rows, bool plainMove) {
    if (ReferencePaths()) return 1;  // the reference paths draw every call on one thread
    const int64_t minimum = BandMinimumPixels();
    if (pixels < (plainMove ? minimum * 4 : minimum) || rows < 2) return 1;
    const int32_t threads = Threads();
    if (threads <= 1) return 1;
    // Several bands a thread: a worker that starts late (on a busy machine the scheduler may
    // hold it back for milliseconds) then delays the call by one small band, while the others
    // and the caller take the rest. Bands stay large enough to pay for being handed out.
    constexpr int64_t kBandsPerThread = 4, kLeastBandPixels = 16 * 1024;
    const int64_t bands = std::min({int64_t{threads} * kBandsPerThread, rows, pixels / kLeastBandPixels});
    return static_cast<int32_t>(std::max<int64_t>(bands, std::min<int64_t>(threads, rows)));
}

int64_t BandedCalls() { return gBandedCalls.load(std::memory_order_relaxed); }

void RunBandJob(int32_t count, const BandJob &job) {
    if (count <= 0) return;
    if (count > 1) gBandedCalls.fetch_add(1, std::memory_order_relaxed);
    const int32_t helpers = ReferencePaths() ? 0 : std::min(count, Threads()) - 1;
    if (helpers <= 0 || gPoolGone.load()) {
        // On this thread alone the bands keep the pool's promise too: every one runs, and
        // the first failure is rethrown at the end.
        std::exception_ptr error;
        for (int32_t band = 0; band < count; band++) {
            try {
                job(band);
            } catch (...) {
                if (!error) error = std::current_exception();
            }
        }
        if (error) std::rethrow_exception(error);
        return;
    }
    static PoolHolder holder;
    holder.pool.run(count, job, helpers);
}

}  // namespace zefx::gdi
