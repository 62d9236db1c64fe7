// *.png: the last frame only, RGBA when the frames have transparency.
#include "tools/cli/atomic_file.h"
#include "tools/cli/encode_png.h"
#include "tools/cli/error.h"
#include "tools/cli/sink.h"

#include <vector>

namespace zefx::cli {

namespace {

class PngSink : public FrameSink {
public:
    PngSink(const std::string &path, bool alpha) : file_(path), alpha_(alpha) {}
    void Begin(int32_t width, int32_t height) override {
        width_ = width;
        height_ = height;
    }
    void Add(const uint32_t *pixels, double, int64_t) override {
        last_.assign(pixels, pixels + static_cast<size_t>(width_) * height_);
    }
    void Finish() override {
        if (last_.empty()) throw Error("the effect drew no frame");
        WritePng(file_.stream(), file_.path(), last_.data(), width_, height_, alpha_);
        file_.Commit();
    }

private:
    AtomicFile file_;  // opened at once, so an unwritable place fails before the render
    bool alpha_;
    int32_t width_ = 0, height_ = 0;
    std::vector<uint32_t> last_;
};

}  // namespace

std::unique_ptr<FrameSink> MakePngSink(const std::string &path, bool alpha) {
    return std::make_unique<PngSink>(path, alpha);
}

}  // namespace zefx::cli
