#include "tools/cli/frame_writer.h"

#include <zefx/transition.h>

#include <algorithm>

namespace zefx::cli {

namespace {

// What the workers may hold beside the transition, which at 3840x2160 already takes about
// 100 MB: large frames get fewer workers rather than more memory. At 1920x1080 this allows
// four WebP workers, which keep a render within what ffmpeg holds for the same job.
constexpr size_t kWorkerBudgetBytes = size_t{100} << 20;
constexpr size_t kFramesPerEncodeWorker = 3;

}  // namespace

int EncoderWorkers(size_t bytesPerWorker) {
    const int threads = std::max(1, static_cast<int>(zefx_threads()));
    const size_t byMemory = std::max<size_t>(1, kWorkerBudgetBytes / std::max<size_t>(1, bytesPerWorker));
    return static_cast<int>(std::min<size_t>(static_cast<size_t>(threads), byMemory));
}

FrameWriter::FrameWriter(FrameSink &sink, size_t framePixels, int workers)
    : sink_(sink), stages_(sink.stages()), readsPrevious_(stages_ != nullptr && stages_->ReadsPreviousFrame()),
      framePixels_(framePixels) {
    const size_t frameBytes = framePixels * sizeof(uint32_t);
    const int count = stages_ == nullptr ? 1
                      : workers > 0   ? workers
                                      : std::min(EncoderWorkers(frameBytes * kFramesPerEncodeWorker), stages_->UsefulWorkers());
    // One buffer the caller draws into, one each worker encodes, one kept for the next
    // frame's encode when it reads the frame before. A sink wanting a single encoder says
    // its encode is a fraction of its write: the caller draws while the writer writes, so
    // that buffer alone serves both.
    const bool encodeIsBrief = stages_ != nullptr && stages_->UsefulWorkers() == 1 && !readsPrevious_;
    const size_t maxSlots =
        encodeIsBrief ? 1 : std::max<size_t>(2, static_cast<size_t>(count) + 1 + (readsPrevious_ ? 1 : 0));
    slots_.resize(maxSlots);
    uses_.assign(maxSlots, 0);
    // Encoded frames waiting for the writer are bounded too: one beyond the buffers.
    maxInFlight_ = maxSlots + 1;
    workers_.reserve(static_cast<size_t>(count));
    try {
        for (int i = 0; i < count; i++) workers_.emplace_back([this] { RunWorker(); });
        if (stages_ != nullptr) writer_ = std::thread([this] { RunWriter(); });
    } catch (...) {
        Stop();
        throw;
    }
}

FrameWriter::FrameWriter(FrameSink &sink, std::vector<uint32_t> first, std::vector<uint32_t> second, int workers)
    : FrameWriter(sink, first.size(), workers) {
    // Set before any frame is asked for, so no worker reads the slots yet.
    std::lock_guard<std::mutex> lock(mutex_);
    slots_[0] = std::move(first);
    if (slots_.size() > 1) slots_[1] = std::move(second);
}

FrameWriter::~FrameWriter() { Stop(); }

void FrameWriter::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread &worker : workers_)
        if (worker.joinable()) worker.join();
    if (writer_.joinable()) writer_.join();
}

void FrameWriter::Release(int slot) {
    if (slot >= 0 && --uses_[static_cast<size_t>(slot)] == 0) changed_.notify_all();
}

void FrameWriter::Fail(int64_t index, std::exception_ptr failure) {
    // The earliest frame's failure is the one reported, whichever worker saw its own first.
    if (!failure_ || index < failedIndex_) {
        failure_ = failure;
        failedIndex_ = index;
    }
    changed_.notify_all();
}

void FrameWriter::RethrowFailure() {
    if (failure_) std::rethrow_exception(failure_);
}

void FrameWriter::RunWorker() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !jobs_.empty() || stopping_ || failure_; });
        if (stopping_ || failure_) return;
        const Job job = jobs_.front();
        jobs_.pop_front();
        const uint32_t *pixels = slots_[static_cast<size_t>(job.slot)].data();
        const uint32_t *previous = job.previousSlot >= 0 ? slots_[static_cast<size_t>(job.previousSlot)].data() : nullptr;
        lock.unlock();
        std::exception_ptr failure;
        std::unique_ptr<EncodedFrame> frame;
        try {
            if (stages_ != nullptr) {
                frame = stages_->Encode(pixels, previous);
            } else {
                sink_.Add(pixels, job.durationMs, job.repeats);
            }
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        Release(job.slot);
        Release(job.previousSlot);
        if (failure) {
            Fail(job.index, failure);
        } else if (stages_ != nullptr) {
            encoded_.emplace(job.index, Encoded{std::move(frame), job.durationMs, job.repeats});
        } else {
            written_++;
        }
        changed_.notify_all();
    }
}

void FrameWriter::RunWriter() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return encoded_.count(written_) != 0 || stopping_ || failure_; });
        if (stopping_ || failure_) return;
        auto next = encoded_.find(written_);
        Encoded encoded = std::move(next->second);
        encoded_.erase(next);
        lock.unlock();
        std::exception_ptr failure;
        try {
            stages_->Write(std::move(encoded.frame), encoded.durationMs, encoded.repeats);
        } catch (...) {
            failure = std::current_exception();
        }
        encoded.frame.reset();  // its memory goes back before the caller is told
        lock.lock();
        if (failure) {
            Fail(written_, failure);
        } else {
            written_++;
        }
        changed_.notify_all();
    }
}

uint32_t *FrameWriter::Buffer() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (current_ < 0) {
        auto freeSlot = [&] {
            for (size_t i = 0; i < slots_.size(); i++)
                if (uses_[i] == 0) return static_cast<int>(i);
            return -1;
        };
        changed_.wait(lock, [&] {
            return failure_ || (static_cast<size_t>(submitted_ - written_) < maxInFlight_ && freeSlot() >= 0);
        });
        RethrowFailure();
        current_ = freeSlot();
        std::vector<uint32_t> &slot = slots_[static_cast<size_t>(current_)];
        if (slot.empty()) slot.resize(framePixels_);
        uses_[static_cast<size_t>(current_)] = 1;
    }
    return slots_[static_cast<size_t>(current_)].data();
}

void FrameWriter::Submit(double durationMs, int64_t repeats) {
    Buffer();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        RethrowFailure();
        jobs_.push_back(Job{submitted_, current_, readsPrevious_ ? lastSlot_ : -1, durationMs, repeats});
        // The caller's use becomes the encode's; the next frame's encode reads it too.
        if (readsPrevious_) uses_[static_cast<size_t>(current_)]++;
        lastSlot_ = current_;
        current_ = -1;
        submitted_++;
    }
    changed_.notify_all();
}

void FrameWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return failure_ || written_ == submitted_; });
    RethrowFailure();
}

}  // namespace zefx::cli
