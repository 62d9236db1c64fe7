#include "tools/cli/metered_sink.h"

#include "tools/cli/interrupt.h"

namespace zefx::cli {

namespace {

// Adds the time of one call to `total`, also when the call throws.
class Stopwatch {
public:
    explicit Stopwatch(std::chrono::duration<double> &total) : total_(total), start_(Clock::now()) {}
    ~Stopwatch() { total_ += Clock::now() - start_; }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> &total_;
    Clock::time_point start_;
};

}  // namespace

void MeteredSink::Begin(int32_t width, int32_t height) {
    Stopwatch watch(encode_);
    inner_->Begin(width, height);
}

void MeteredSink::Add(const uint32_t *pixels, double durationMs, int64_t repeats) {
    ThrowIfInterrupted();
    Stopwatch watch(encode_);
    inner_->Add(pixels, durationMs, repeats);
    frames_ += repeats;
    durationMs_ += durationMs * static_cast<double>(repeats);
}

void MeteredSink::Finish() {
    ThrowIfInterrupted();
    Stopwatch watch(encode_);
    inner_->Finish();
}

}  // namespace zefx::cli
