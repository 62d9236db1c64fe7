// Raw video, YUV4MPEG2 with 4:2:0 chroma (BT.601, studio range), that any video encoder
// reads: zefx render ... -o - | ffmpeg -i - out.mp4
#include "tools/cli/atomic_file.h"
#include "tools/cli/error.h"
#include "tools/cli/interrupt.h"
#include "tools/cli/sink.h"
#include "tools/cli/yuv420.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace zefx::cli {

namespace {

constexpr std::string_view kFrameHeader = "FRAME\n";

// A frame's header and planes in one buffer, which makes one write a frame: as it is this
// large, the stream hands it to the file without copying it into its own buffer.
struct Y4mFrame : EncodedFrame {
    std::vector<uint8_t> bytes;
};

class Y4mSink : public FrameSink, private FrameStages {
public:
    Y4mSink(const std::string &path, FrameRate rate) : rate_(rate) {
        if (path != "-") file_ = std::make_unique<AtomicFile>(path);
    }
    void Begin(int32_t width, int32_t height) override {
        width_ = width;
        height_ = height;
    }
    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        Write(Encode(pixels, nullptr), durationMs, repeats);
    }
    FrameStages *stages() override { return this; }
    // Converting a frame takes a fraction of the time writing it does.
    int UsefulWorkers() const override { return 1; }
    std::unique_ptr<EncodedFrame> Encode(const uint32_t *pixels, const uint32_t *) override {
        auto frame = std::make_unique<Y4mFrame>();
        {
            // A written frame's buffer is taken again, already sized, rather than a new one.
            std::lock_guard<std::mutex> lock(spareMutex_);
            if (!spare_.empty()) {
                frame->bytes = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        if (frame->bytes.empty()) {
            frame->bytes.resize(kFrameHeader.size() + Yuv420Size(width_, height_));
            std::memcpy(frame->bytes.data(), kFrameHeader.data(), kFrameHeader.size());
        }
        ToYuv420(pixels, width_, height_, frame->bytes.data() + kFrameHeader.size());
        return frame;
    }
    void Write(std::unique_ptr<EncodedFrame> encoded, double durationMs, int64_t repeats) override {
        std::vector<uint8_t> &bytes = static_cast<Y4mFrame &>(*encoded).bytes;
        if (!headerWritten_) {
            // Without a rate the first frame fixes it: every frame of a transition lasts the
            // same --delay.
            FrameRate rate = rate_.empty() ? Reduced(1000, std::max(1L, std::lround(durationMs))) : rate_;
            std::string header = "YUV4MPEG2 W" + std::to_string(width_) + " H" + std::to_string(height_) + " F" +
                                 std::to_string(rate.num) + ":" + std::to_string(rate.den) + " Ip A1:1 C420jpeg\n";
            Put(header.data(), header.size());
            headerWritten_ = true;
        }
        for (int64_t i = 0; i < repeats; i++) Put(bytes.data(), bytes.size());
        frames_ += repeats;
        std::lock_guard<std::mutex> lock(spareMutex_);
        if (spare_.size() < kSpareFrames) spare_.push_back(std::move(bytes));
    }
    void Finish() override {
        if (frames_ == 0) throw Error("the effect drew no frame");
        if (file_) {
            file_->Commit();
        } else if (fflush(stdout) != 0) {
            throw Error(std::string("cannot write to standard output: ") + std::strerror(errno));
        }
    }
    int64_t bytesWritten() const override { return bytes_; }

private:
    void Put(const void *data, size_t size) {
        if (file_) {
            file_->Write(data, size);
        } else {
            ThrowIfInterrupted();
            if (fwrite(data, 1, size, stdout) != size)
                throw Error(std::string("cannot write to standard output: ") + std::strerror(errno));
        }
        bytes_ += static_cast<int64_t>(size);
    }
    std::unique_ptr<AtomicFile> file_;  // null: standard output
    FrameRate rate_;
    int64_t bytes_ = 0;
    int32_t width_ = 0, height_ = 0;
    bool headerWritten_ = false;
    int64_t frames_ = 0;
    static constexpr size_t kSpareFrames = 1;
    std::mutex spareMutex_;
    std::vector<std::vector<uint8_t>> spare_;  // written frames' buffers, to be filled again
};

}  // namespace

std::unique_ptr<FrameSink> MakeY4mSink(const std::string &path, FrameRate rate) {
    return std::make_unique<Y4mSink>(path, rate);
}

}  // namespace zefx::cli
