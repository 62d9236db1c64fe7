#include "tools/cli/frame_writer.h"

namespace zefx::cli {

FrameWriter::FrameWriter(FrameSink &sink, std::vector<uint32_t> first, std::vector<uint32_t> second)
    : sink_(sink), buffers_{std::move(first), std::move(second)} {
    thread_ = std::thread([this] { Run(); });
}

FrameWriter::~FrameWriter() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return !pending_; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FrameWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return pending_ || stopping_; });
        if (!pending_) return;
        lock.unlock();
        std::exception_ptr failure;
        try {
            sink_.Add(buffers_[pendingBuffer_].data(), durationMs_, repeats_);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
        pending_ = false;
        changed_.notify_all();
    }
}

void FrameWriter::RethrowFailure() {
    if (failure_) std::rethrow_exception(failure_);
}

void FrameWriter::Submit(double durationMs, int64_t repeats) {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return !pending_; });
        // A failed sink takes no more frames.
        RethrowFailure();
        pending_ = true;
        pendingBuffer_ = next_;
        durationMs_ = durationMs;
        repeats_ = repeats;
    }
    changed_.notify_all();
    next_ ^= 1;
}

void FrameWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return !pending_; });
    RethrowFailure();
}

}  // namespace zefx::cli
