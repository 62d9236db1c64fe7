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
    Count(durationMs, repeats);
}

void MeteredSink::Count(double durationMs, int64_t repeats) {
    frames_ += repeats;
    durationMs_ += durationMs * static_cast<double>(repeats);
}

std::unique_ptr<EncodedFrame> MeteredSink::Encode(const uint32_t *pixels, const uint32_t *previous) {
    const auto start = std::chrono::steady_clock::now();
    struct Add {
        std::atomic<int64_t> &total;
        std::chrono::steady_clock::time_point start;
        ~Add() {
            total += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        }
    } add{encodeWorkersNs_, start};
    return innerStages_->Encode(pixels, previous);
}

void MeteredSink::Write(std::unique_ptr<EncodedFrame> frame, double durationMs, int64_t repeats) {
    ThrowIfInterrupted();
    Stopwatch watch(encode_);
    innerStages_->Write(std::move(frame), durationMs, repeats);
    Count(durationMs, repeats);
}

double MeteredSink::encodeSeconds() const { return encode_.count() + static_cast<double>(encodeWorkersNs_) * 1e-9; }

void MeteredSink::Finish() {
    ThrowIfInterrupted();
    Stopwatch watch(encode_);
    inner_->Finish();
}

}  // namespace zefx::cli
