// A frame writer wrapped to count what it is given and to time it, for the summary line and
// -v; it also stops the run at a caught signal before each frame and before the output is
// made final.
#pragma once

#include "tools/cli/sink.h"

#include <atomic>
#include <chrono>

namespace zefx::cli {

class MeteredSink : public FrameSink, private FrameStages {
public:
    explicit MeteredSink(std::unique_ptr<FrameSink> inner) : inner_(std::move(inner)), innerStages_(inner_->stages()) {}
    void Begin(int32_t width, int32_t height) override;
    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override;
    void Finish() override;
    int64_t bytesWritten() const override { return inner_->bytesWritten(); }
    FrameStages *stages() override { return innerStages_ != nullptr ? this : nullptr; }

    int64_t frames() const { return frames_; }             // repeats counted
    double durationMs() const { return durationMs_; }      // the animation's length
    // Inside the writer, summed over the threads that encode frames side by side.
    double encodeSeconds() const;

private:
    bool ReadsPreviousFrame() const override { return innerStages_->ReadsPreviousFrame(); }
    int UsefulWorkers() const override { return innerStages_->UsefulWorkers(); }
    std::unique_ptr<EncodedFrame> Encode(const uint32_t *pixels, const uint32_t *previous) override;
    void Write(std::unique_ptr<EncodedFrame> frame, double durationMs, int64_t repeats) override;
    void Count(double durationMs, int64_t repeats);

    std::unique_ptr<FrameSink> inner_;
    FrameStages *innerStages_;
    int64_t frames_ = 0;
    double durationMs_ = 0;
    std::chrono::duration<double> encode_{0};  // on the thread that writes
    std::atomic<int64_t> encodeWorkersNs_{0};  // on the workers
};

}  // namespace zefx::cli
