// Raw video, YUV4MPEG2 with 4:2:0 chroma (BT.601, studio range), that any video encoder
// reads: zefx render ... -o - | ffmpeg -i - out.mp4
#include "tools/cli/atomic_file.h"
#include "tools/cli/error.h"
#include "tools/cli/sink.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace zefx::cli {

namespace {

uint8_t Luma(int r, int g, int b) { return static_cast<uint8_t>(((66 * r + 129 * g + 25 * b + 128) >> 8) + 16); }
uint8_t ChromaB(int r, int g, int b) { return static_cast<uint8_t>(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128); }
uint8_t ChromaR(int r, int g, int b) { return static_cast<uint8_t>(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128); }

class Y4mSink : public FrameSink {
public:
    Y4mSink(const std::string &path, double fps) : fps_(fps) {
        if (path != "-") file_ = std::make_unique<AtomicFile>(path);
    }
    void Begin(int32_t width, int32_t height) override {
        width_ = width;
        height_ = height;
    }
    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        if (!headerWritten_) {
            // The rate is fixed by the first frame when no --fps was given: every frame of a
            // transition lasts the same --delay.
            long num = fps_ > 0 ? std::lround(fps_ * 1000) : 1000;
            long den = fps_ > 0 ? 1000 : std::max(1L, std::lround(durationMs));
            std::string header = "YUV4MPEG2 W" + std::to_string(width_) + " H" + std::to_string(height_) + " F" +
                                 std::to_string(num) + ":" + std::to_string(den) + " Ip A1:1 C420jpeg\n";
            Put(header.data(), header.size());
            headerWritten_ = true;
        }
        Convert(pixels);
        for (int64_t i = 0; i < repeats; i++) {
            Put("FRAME\n", 6);
            Put(planes_.data(), planes_.size());
        }
        frames_ += repeats;
    }
    void Finish() override {
        if (frames_ == 0) throw Error("the effect drew no frame");
        if (file_) {
            file_->Commit();
        } else if (fflush(stdout) != 0) {
            throw Error(std::string("cannot write to standard output: ") + std::strerror(errno));
        }
    }

private:
    void Put(const void *data, size_t size) {
        if (file_) {
            file_->Write(data, size);
        } else if (fwrite(data, 1, size, stdout) != size) {
            throw Error(std::string("cannot write to standard output: ") + std::strerror(errno));
        }
    }
    // The luma of every pixel, then the chroma of each 2 x 2 block (an odd last row or column
    // pairs with itself), in separate row loops the compiler turns into vector code.
    void Convert(const uint32_t *px) {
        const int32_t cw = (width_ + 1) / 2, ch = (height_ + 1) / 2;
        const size_t lumaSize = static_cast<size_t>(width_) * height_, chromaSize = static_cast<size_t>(cw) * ch;
        planes_.resize(lumaSize + 2 * chromaSize);
        uint8_t *luma = planes_.data(), *u = luma + lumaSize, *v = u + chromaSize;
        for (size_t i = 0; i < lumaSize; i++) {
            const uint32_t q = px[i];
            const int r = (q >> 16) & 0xFF, g = (q >> 8) & 0xFF, b = q & 0xFF;
            luma[i] = Luma(r, g, b);
        }
        const int32_t pairs = width_ / 2;
        for (int32_t row = 0; row < ch; row++) {
            const int32_t y0 = row * 2, y1 = std::min(y0 + 1, height_ - 1);
            const uint32_t *top = px + static_cast<size_t>(y0) * width_, *bottom = px + static_cast<size_t>(y1) * width_;
            uint8_t *uRow = u + static_cast<size_t>(row) * cw, *vRow = v + static_cast<size_t>(row) * cw;
            auto block = [&](int32_t col, int32_t x0, int32_t x1) {
                const uint32_t a = top[x0], b = top[x1], c = bottom[x0], d = bottom[x1];
                const int r = (((a >> 16) & 0xFF) + ((b >> 16) & 0xFF) + ((c >> 16) & 0xFF) + ((d >> 16) & 0xFF) + 2) >> 2;
                const int g = (((a >> 8) & 0xFF) + ((b >> 8) & 0xFF) + ((c >> 8) & 0xFF) + ((d >> 8) & 0xFF) + 2) >> 2;
                const int bl = ((a & 0xFF) + (b & 0xFF) + (c & 0xFF) + (d & 0xFF) + 2) >> 2;
                uRow[col] = ChromaB(r, g, bl);
                vRow[col] = ChromaR(r, g, bl);
            };
            for (int32_t col = 0; col < pairs; col++) block(col, 2 * col, 2 * col + 1);
            if (cw > pairs) block(pairs, width_ - 1, width_ - 1);
        }
    }
    std::unique_ptr<AtomicFile> file_;  // null: standard output
    double fps_;
    int32_t width_ = 0, height_ = 0;
    bool headerWritten_ = false;
    int64_t frames_ = 0;
    std::vector<uint8_t> planes_;
};

}  // namespace

std::unique_ptr<FrameSink> MakeY4mSink(const std::string &path, double fps) {
    return std::make_unique<Y4mSink>(path, fps);
}

}  // namespace zefx::cli
