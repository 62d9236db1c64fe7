// *.webp: an animation that loops; lossless unless a quality is given. Frames with
// transparency keep their alpha (losslessly in either case).
//
// Each frame after the first is stored as the rectangle that changed since the frame before,
// encoded on its own from the frame's own pixels and laid over the canvas without blending,
// the frame before left in place (no disposal). So frames encode apart, several at once, and
// the decoded canvas is right without error building up: inside the rectangle it is this
// frame's encoding, outside it the encoding of the last frame that changed those pixels,
// whose values they still have. A frame equal to the one before only lengthens that one.
// Durations follow from the frames' start times rounded to milliseconds, so the whole keeps
// its length.
#include "tools/cli/atomic_file.h"
#include "tools/cli/changed_rect.h"
#include "tools/cli/error.h"
#include "tools/cli/sink.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace zefx::cli {

namespace {

struct WebpFrame : EncodedFrame {
    PixelRect rect;  // empty: the same as the frame before
    std::vector<uint8_t> bytes;  // a still WebP of the rectangle
};

std::string EncodeFailure(WebPEncodingError code) {
    switch (code) {
        case VP8_ENC_ERROR_OUT_OF_MEMORY:
        case VP8_ENC_ERROR_BITSTREAM_OUT_OF_MEMORY: return "out of memory";
        case VP8_ENC_ERROR_BAD_DIMENSION: return "bad picture size";
        case VP8_ENC_ERROR_PARTITION0_OVERFLOW:
        case VP8_ENC_ERROR_PARTITION_OVERFLOW: return "a frame's data is too large";
        case VP8_ENC_ERROR_BAD_WRITE: return "cannot write the frame";
        case VP8_ENC_ERROR_FILE_TOO_BIG: return "a frame is too large (4 GB)";
        case VP8_ENC_ERROR_USER_ABORT: return "stopped";
        default: return "error " + std::to_string(static_cast<int>(code));
    }
}

// A frame offset in an animation is stored halved: a rectangle starts on an even column and row.
PixelRect OnEvenOffsets(PixelRect rect) {
    rect.width += rect.x % 2;
    rect.height += rect.y % 2;
    rect.x -= rect.x % 2;
    rect.y -= rect.y % 2;
    return rect;
}

class Mux {
public:
    Mux() : mux_(WebPMuxNew()) {
        if (mux_ == nullptr) throw Error("cannot start the WebP muxer");
    }
    ~Mux() { WebPMuxDelete(mux_); }
    Mux(const Mux &) = delete;
    Mux &operator=(const Mux &) = delete;
    WebPMux *get() const { return mux_; }

private:
    WebPMux *mux_;
};

void CheckMux(WebPMuxError result, const char *what) {
    if (result != WEBP_MUX_OK)
        throw Error(std::string("WebP encoding failed: ") + what + " (mux error " + std::to_string(result) + ")");
}

class WebpSink : public FrameSink, private FrameStages {
public:
    WebpSink(const std::string &path, int quality, bool alpha) : file_(path), quality_(quality), alpha_(alpha) {}

    void Begin(int32_t width, int32_t height) override {
        if (width > WEBP_MAX_DIMENSION || height > WEBP_MAX_DIMENSION)
            throw Error("a WebP animation is at most " + std::to_string(WEBP_MAX_DIMENSION) + " pixels a side");
        width_ = width;
        height_ = height;
        if (!WebPConfigInit(&config_)) throw Error("libwebp version mismatch");
        if (quality_ < 0) {
            WebPConfigLosslessPreset(&config_, 1);  // fast: frames are many and alike
        } else {
            config_.lossless = 0;
            config_.quality = static_cast<float>(quality_);
            config_.method = 2;
        }
        mux_.emplace();
    }

    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        Write(Encode(pixels, previous_.empty() ? nullptr : previous_.data()), durationMs, repeats);
        previous_.assign(pixels, pixels + static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }

    FrameStages *stages() override { return this; }
    bool ReadsPreviousFrame() const override { return true; }

    std::unique_ptr<EncodedFrame> Encode(const uint32_t *pixels, const uint32_t *previous) override {
        auto frame = std::make_unique<WebpFrame>();
        frame->rect = previous == nullptr ? PixelRect{0, 0, width_, height_}
                                          : ChangedRect(previous, pixels, width_, height_,
                                                        alpha_ ? kColourAndAlphaBits : kColourBits);
        if (frame->rect.empty()) return frame;
        frame->rect = OnEvenOffsets(frame->rect);
        const PixelRect &r = frame->rect;
        WebPPicture picture;
        if (!WebPPictureInit(&picture)) throw Error("libwebp version mismatch");
        // Lossy frames go straight to the encoder's YUV planes, without an ARGB copy between.
        picture.use_argb = quality_ < 0;
        picture.width = r.width;
        picture.height = r.height;
        WebPMemoryWriter writer;
        WebPMemoryWriterInit(&writer);
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &writer;
        // The pixel words' bytes are B, G, R and alpha (or an unused byte), in memory order.
        const int stride = width_ * 4;
        const uint8_t *bytes =
            reinterpret_cast<const uint8_t *>(pixels + static_cast<ptrdiff_t>(r.y) * width_ + r.x);
        const bool imported = alpha_ ? WebPPictureImportBGRA(&picture, bytes, stride)
                                     : WebPPictureImportBGRX(&picture, bytes, stride);
        const bool encoded = imported && WebPEncode(&config_, &picture);
        const WebPEncodingError error = imported ? picture.error_code : VP8_ENC_ERROR_OUT_OF_MEMORY;
        WebPPictureFree(&picture);
        if (encoded) frame->bytes.assign(writer.mem, writer.mem + writer.size);
        WebPMemoryWriterClear(&writer);
        if (!encoded) throw Error("WebP encoding failed: " + EncodeFailure(error));
        return frame;
    }

    void Write(std::unique_ptr<EncodedFrame> encoded, double durationMs, int64_t repeats) override {
        if (!mux_) throw Error("internal: a WebP frame before the animation was begun");
        auto &frame = static_cast<WebpFrame &>(*encoded);
        if (!frame.rect.empty() || !held_) {
            PushHeld();
            held_.reset(static_cast<WebpFrame *>(encoded.release()));
            heldStartMs_ = std::lround(timeMs_);
        }
        timeMs_ += durationMs * static_cast<double>(repeats);
        frames_++;
    }

    void Finish() override {
        if (frames_ == 0) throw Error("the effect drew no frame");
        WebPData data;
        WebPDataInit(&data);
        if (pushed_ == 0) {
            // One picture: a still image, as an animation of one frame would show.
            data.bytes = held_->bytes.data();
            data.size = held_->bytes.size();
            file_.Write(data.bytes, data.size);
            file_.Commit();
            return;
        }
        PushHeld();
        WebPMuxAnimParams params;
        params.bgcolor = 0xFFFFFFFF;  // white, opaque: what players show before the first frame
        params.loop_count = 0;        // forever
        CheckMux(WebPMuxSetAnimationParams(mux_->get(), &params), "animation settings");
        CheckMux(WebPMuxSetCanvasSize(mux_->get(), width_, height_), "canvas size");
        CheckMux(WebPMuxAssemble(mux_->get(), &data), "assembling the animation");
        try {
            file_.Write(data.bytes, data.size);
        } catch (...) {
            WebPDataClear(&data);
            throw;
        }
        WebPDataClear(&data);
        file_.Commit();
    }

private:
    // The frame held back until the next one that changes something tells its duration.
    void PushHeld() {
        if (!held_) return;
        const long duration = std::lround(timeMs_) - heldStartMs_;
        if (duration < 0 || duration > (1L << 24) - 1)
            throw Error("a WebP frame lasts at most " + std::to_string((1L << 24) - 1) + " ms, not " +
                        std::to_string(duration));
        WebPMuxFrameInfo info;
        std::memset(&info, 0, sizeof info);
        info.bitstream.bytes = held_->bytes.data();
        info.bitstream.size = held_->bytes.size();
        info.x_offset = held_->rect.x;
        info.y_offset = held_->rect.y;
        info.duration = static_cast<int>(duration);
        info.id = WEBP_CHUNK_ANMF;
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = WEBP_MUX_NO_BLEND;
        CheckMux(WebPMuxPushFrame(mux_->get(), &info, 1), "adding a frame");
        held_.reset();
        pushed_++;
    }

    AtomicFile file_;
    int quality_;
    bool alpha_;
    int32_t width_ = 0, height_ = 0;
    WebPConfig config_{};
    std::optional<Mux> mux_;
    std::unique_ptr<WebpFrame> held_;
    long heldStartMs_ = 0;
    double timeMs_ = 0;
    int64_t frames_ = 0, pushed_ = 0;
    std::vector<uint32_t> previous_;  // the frame Add was given last
};

}  // namespace

std::unique_ptr<FrameSink> MakeWebpSink(const std::string &path, int quality, bool alpha) {
    return std::make_unique<WebpSink>(path, quality, alpha);
}

}  // namespace zefx::cli
