// *.webp: an animation that loops, through libwebp's animation encoder; lossless unless a
// quality is given. Frames with transparency keep their alpha (losslessly in either case).
#include "tools/cli/atomic_file.h"
#include "tools/cli/error.h"
#include "tools/cli/sink.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cmath>

namespace zefx::cli {

namespace {

class WebpSink : public FrameSink {
public:
    WebpSink(const std::string &path, int quality, bool alpha) : file_(path), quality_(quality), alpha_(alpha) {}
    ~WebpSink() override {
        if (encoder_ != nullptr) WebPAnimEncoderDelete(encoder_);
    }
    void Begin(int32_t width, int32_t height) override {
        if (width > WEBP_MAX_DIMENSION || height > WEBP_MAX_DIMENSION)
            throw Error("a WebP animation is at most " + std::to_string(WEBP_MAX_DIMENSION) + " pixels a side");
        width_ = width;
        height_ = height;
        WebPAnimEncoderOptions options;
        if (!WebPAnimEncoderOptionsInit(&options)) throw Error("libwebp version mismatch");
        options.anim_params.loop_count = 0;  // forever
        options.allow_mixed = 0;
        encoder_ = WebPAnimEncoderNew(width, height, &options);
        if (encoder_ == nullptr) throw Error("cannot start the WebP encoder");
        if (!WebPConfigInit(&config_)) throw Error("libwebp version mismatch");
        if (quality_ < 0) {
            WebPConfigLosslessPreset(&config_, 1);  // fast: frames are many and alike
        } else {
            config_.lossless = 0;
            config_.quality = static_cast<float>(quality_);
            config_.method = 2;
        }
    }
    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        WebPPicture picture;
        if (!WebPPictureInit(&picture)) throw Error("libwebp version mismatch");
        picture.use_argb = 1;
        picture.width = width_;
        picture.height = height_;
        // The pixel words' bytes are B, G, R and alpha (or an unused byte), in memory order.
        const uint8_t *bytes = reinterpret_cast<const uint8_t *>(pixels);
        bool ok = (alpha_ ? WebPPictureImportBGRA(&picture, bytes, width_ * 4)
                          : WebPPictureImportBGRX(&picture, bytes, width_ * 4)) &&
                  WebPAnimEncoderAdd(encoder_, &picture, static_cast<int>(std::lround(timeMs_)), &config_);
        WebPPictureFree(&picture);
        if (!ok) throw Error(std::string("WebP encoding failed: ") + WebPAnimEncoderGetError(encoder_));
        timeMs_ += durationMs * static_cast<double>(repeats);
        frames_++;
    }
    void Finish() override {
        if (frames_ == 0) throw Error("the effect drew no frame");
        WebPData data;
        WebPDataInit(&data);
        bool ok = WebPAnimEncoderAdd(encoder_, nullptr, static_cast<int>(std::lround(timeMs_)), nullptr) &&
                  WebPAnimEncoderAssemble(encoder_, &data);
        if (!ok) throw Error(std::string("WebP encoding failed: ") + WebPAnimEncoderGetError(encoder_));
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
    AtomicFile file_;
    int quality_;
    bool alpha_;
    int32_t width_ = 0, height_ = 0;
    WebPAnimEncoder *encoder_ = nullptr;
    WebPConfig config_{};
    double timeMs_ = 0;
    int64_t frames_ = 0;
};

}  // namespace

std::unique_ptr<FrameSink> MakeWebpSink(const std::string &path, int quality, bool alpha) {
    return std::make_unique<WebpSink>(path, quality, alpha);
}

}  // namespace zefx::cli
