// Hands frames to a sink on threads of its own, so the next frames are being drawn while the
// sink converts and writes the ones before. A sink that encodes frames apart (sink.h,
// FrameStages) has several encoded at once by workers and written in order by one more
// thread; any other sink gets its frames one at a time, in order, on one thread. Memory stays
// bounded: a few frame buffers are recycled, and the caller waits for one while the workers
// are behind. What the sink throws comes back from the next call on the writer.
#pragma once

#include "tools/cli/sink.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zefx::cli {

// How many frames may be encoded at once when each encode holds `bytesPerWorker`: the thread
// setting (zefx_threads, the one the drawing calls use), fewer for large frames so what the
// workers hold stays within about 128 MB beside the pictures and the transition.
int EncoderWorkers(size_t bytesPerWorker);

class FrameWriter {
public:
    // Draws frames of `framePixels` pixels into buffers it makes when first needed, as many
    // as the workers need. workers <= 0: EncoderWorkers for about three frames a worker (the
    // frame, the encoder's planes and what it makes).
    FrameWriter(FrameSink &sink, size_t framePixels, int workers = 0);
    // As above, starting with the two buffers given (of one frame each; their contents are
    // overwritten), so a caller with frame-sized scratch can hand it on.
    FrameWriter(FrameSink &sink, std::vector<uint32_t> first, std::vector<uint32_t> second, int workers = 0);
    // Stops the threads after the frames in hand, writing nothing more; no thread is left.
    ~FrameWriter();
    FrameWriter(const FrameWriter &) = delete;
    FrameWriter &operator=(const FrameWriter &) = delete;

    // The buffer to draw the next frame into (no worker is reading it); waits while every
    // buffer is in use. Throws what the sink threw.
    uint32_t *Buffer();
    // Queues that buffer for the sink.
    void Submit(double durationMs, int64_t repeats);
    // Waits until the sink has every frame.
    void Flush();

    int workers() const { return static_cast<int>(workers_.size()); }
    size_t buffers() const { return slots_.size(); }

private:
    struct Job {
        int64_t index;
        int slot, previousSlot;  // previousSlot -1: none
        double durationMs;
        int64_t repeats;
    };
    struct Encoded {
        std::unique_ptr<EncodedFrame> frame;
        double durationMs;
        int64_t repeats;
    };

    void RunWorker();
    void RunWriter();
    void Release(int slot);  // with mutex_ held
    void Fail(int64_t index, std::exception_ptr failure);  // with mutex_ held
    void RethrowFailure();   // with mutex_ held
    void Stop();

    FrameSink &sink_;
    FrameStages *stages_;  // null: every frame goes through Add on the one worker
    bool readsPrevious_;
    size_t framePixels_;
    std::vector<std::vector<uint32_t>> slots_;  // an empty one is made when first needed
    std::vector<int> uses_;    // a slot is free at 0
    int current_ = -1;         // the slot handed out by Buffer, not yet submitted
    int lastSlot_ = -1;        // the slot of the frame submitted last
    size_t maxInFlight_;       // frames submitted and not yet written

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::map<int64_t, Encoded> encoded_;  // waiting for the writer, by frame index
    int64_t submitted_ = 0, written_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    int64_t failedIndex_ = -1;
    std::vector<std::thread> workers_;
    std::thread writer_;
};

}  // namespace zefx::cli
