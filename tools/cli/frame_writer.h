// Hands frames to a sink on a thread of its own, so the next frame is being drawn while the
// sink converts and writes the previous one. Frames reach the sink in order, one at a time;
// what the sink throws comes back from the next call on the writer.
#pragma once

#include "tools/cli/sink.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zefx::cli {

class FrameWriter {
public:
    // Draws frames into the two buffers given (of one frame each; their contents are
    // overwritten), so a caller with picture-sized scratch can hand it on.
    FrameWriter(FrameSink &sink, std::vector<uint32_t> first, std::vector<uint32_t> second);
    // Stops the thread after the frame in hand, dropping nothing already written.
    ~FrameWriter();
    FrameWriter(const FrameWriter &) = delete;
    FrameWriter &operator=(const FrameWriter &) = delete;

    // The buffer to draw the next frame into (the sink is not reading it).
    uint32_t *Buffer() { return buffers_[next_].data(); }
    // Queues that buffer for the sink; waits while the sink still has the previous frame.
    void Submit(double durationMs, int64_t repeats);
    // Waits until the sink has every frame.
    void Flush();

private:
    void Run();
    void RethrowFailure();

    FrameSink &sink_;
    std::vector<uint32_t> buffers_[2];
    int next_ = 0;  // the buffer the caller fills

    std::mutex mutex_;
    std::condition_variable changed_;
    bool pending_ = false;  // a frame waits for or is in the sink
    int pendingBuffer_ = 0;
    double durationMs_ = 0;
    int64_t repeats_ = 0;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace zefx::cli
