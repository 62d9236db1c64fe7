// A frame writer wrapped to count what it is given and to time it, for the summary line and
// -v; it also stops the run at a caught signal before each frame and before the output is
// made final.
#pragma once

#include "tools/cli/sink.h"

#include <chrono>

namespace zefx::cli {

class MeteredSink : public FrameSink {
public:
    explicit MeteredSink(std::unique_ptr<FrameSink> inner) : inner_(std::move(inner)) {}
    void Begin(int32_t width, int32_t height) override;
    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override;
    void Finish() override;
    int64_t bytesWritten() const override { return inner_->bytesWritten(); }

    int64_t frames() const { return frames_; }             // repeats counted
    double durationMs() const { return durationMs_; }      // the animation's length
    double encodeSeconds() const { return encode_.count(); }  // inside the writer

private:
    std::unique_ptr<FrameSink> inner_;
    int64_t frames_ = 0;
    double durationMs_ = 0;
    std::chrono::duration<double> encode_{0};
};

}  // namespace zefx::cli
