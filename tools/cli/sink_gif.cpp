// *.gif: a looping animation. The first frame is stored whole; every later one only as the
// rectangle that changed, with the pixels in it that did not change left transparent, so
// still areas neither cost bytes nor shimmer with a new dither. Each stored rectangle gets a
// palette fitted to its changed pixels (see quantize.h).
//
// Delays are in hundredths of a second and accumulate: a frame shows from the rounded time
// it starts to the rounded time it ends, so the whole lasts its exact length to within
// 10 ms. A frame that would show for less than 2 hundredths (browsers slow those down to a
// tenth of a second) is merged into the next: the next picture shows from the short one's
// start. A short last frame takes its time from the frame before it. A frame equal to the
// one before it only lengthens that one.
//
// Three frames are held: the last one stored (what the next one is compared with), the next
// one to store (its delay can still grow) and a short one waiting to be merged.
#include "tools/cli/atomic_file.h"
#include "tools/cli/changed_rect.h"
#include "tools/cli/error.h"
#include "tools/cli/gif_encoder.h"
#include "tools/cli/quantize.h"
#include "tools/cli/sink.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace zefx::cli {

namespace {

// The shortest delay browsers show as it is, in hundredths.
constexpr int64_t kMinDelay = 2;

class GifSink : public FrameSink {
public:
    explicit GifSink(const std::string &path) : file_(path) {}

    void Begin(int32_t width, int32_t height) override {
        encoder_.emplace(file_, width, height);
        width_ = width;
        height_ = height;
        count_ = static_cast<size_t>(width) * static_cast<size_t>(height);
    }

    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        if (!encoder_) throw Error("internal: a GIF frame before the GIF was begun");
        if (!(durationMs >= 0 && durationMs <= 1e9) || repeats < 1)
            throw Error("internal: a GIF frame of " + std::to_string(durationMs) + " ms shown " +
                        std::to_string(repeats) + " times");
        clockMs_ += durationMs * static_cast<double>(repeats);
        const int64_t end = std::llround(clockMs_ / 10.0);
        const std::vector<uint32_t> *latest = hasShort_ ? &short_ : hasNext_ ? &next_ : nullptr;
        if (latest != nullptr && Same(*latest, pixels)) {
            if (!hasShort_) {
                nextDelay_ += end - scheduled_;
                scheduled_ = end;
            } else if (end - scheduled_ >= kMinDelay) {
                StoreNext();
                std::swap(next_, short_);
                hasShort_ = false;
                Schedule(end);
            }
            return;
        }
        if (end - scheduled_ < kMinDelay) {
            Hold(short_, pixels);
            hasShort_ = true;
            return;
        }
        StoreNext();
        Hold(next_, pixels);
        hasShort_ = false;
        Schedule(end);
    }

    void Finish() override {
        if (!encoder_) throw Error("internal: the GIF was not begun");
        if (hasShort_) {
            const int64_t left = std::llround(clockMs_ / 10.0) - scheduled_;
            if (hasNext_ && nextDelay_ + left >= 2 * kMinDelay) {
                nextDelay_ -= kMinDelay - left;
                StoreNext();
                std::swap(next_, short_);
                nextDelay_ = kMinDelay;
            } else {
                // Too short to share: the last picture takes the whole of the time.
                int64_t delay = (hasNext_ ? nextDelay_ : 0) + left;
                std::swap(next_, short_);
                nextDelay_ = std::max(delay, kMinDelay);
            }
            hasNext_ = true;
            hasShort_ = false;
        }
        if (!hasNext_ && !hasStored_) throw Error("the effect drew no frame");
        StoreNext();
        encoder_->Close();
        file_.Commit();
    }

private:
    bool Same(const std::vector<uint32_t> &frame, const uint32_t *pixels) const {
        for (size_t i = 0; i < count_; i++)
            if (((frame[i] ^ pixels[i]) & 0xFFFFFFu) != 0) return false;
        return true;
    }
    void Hold(std::vector<uint32_t> &into, const uint32_t *pixels) { into.assign(pixels, pixels + count_); }
    void Schedule(int64_t end) {
        hasNext_ = true;
        nextDelay_ = end - scheduled_;
        scheduled_ = end;
    }
    // Writes the next frame as the change from the last one stored.
    void StoreNext() {
        if (!hasNext_) return;
        PixelRect rect{0, 0, width_, height_};
        const uint32_t *previous = nullptr;
        if (hasStored_) {
            rect = ChangedRect(stored_.data(), next_.data(), width_, height_);
            // Nothing changed (a short frame in between was merged away): one pixel carries the delay.
            if (rect.empty()) rect = PixelRect{0, 0, 1, 1};
            previous = stored_.data() + static_cast<ptrdiff_t>(rect.y) * width_ + rect.x;
        }
        const uint32_t *origin = next_.data() + static_cast<ptrdiff_t>(rect.y) * width_ + rect.x;
        encoder_->Put(rect, Quantize(origin, previous, width_, rect.width, rect.height), nextDelay_);
        std::swap(stored_, next_);
        hasStored_ = true;
        hasNext_ = false;
    }

    AtomicFile file_;
    std::optional<GifEncoder> encoder_;
    int32_t width_ = 0, height_ = 0;
    size_t count_ = 0;
    double clockMs_ = 0;     // the end of the frames added so far
    int64_t scheduled_ = 0;  // the end, in hundredths, of the frames stored or next
    std::vector<uint32_t> stored_, next_, short_;
    bool hasStored_ = false, hasNext_ = false, hasShort_ = false;
    int64_t nextDelay_ = 0;
};

}  // namespace

std::unique_ptr<FrameSink> MakeGifSink(const std::string &path) { return std::make_unique<GifSink>(path); }

}  // namespace zefx::cli
