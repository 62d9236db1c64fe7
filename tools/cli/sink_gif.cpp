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
// Frames with transparency: a pixel of alpha below 128 is transparent, the rest opaque.
// Pixels left transparent stay so through the transparent index; pixels that turn from
// opaque to transparent are cleared by the image before (its rectangle grows to hold them
// and is restored to background after its delay), and the next image redraws what stays.
//
// The palettes and dithering of images that clear nothing, which do not change what the
// screen shows next, run on workers, several images at once, and the images are written in
// order: the file is the same byte for byte as when each is quantized in turn. An image
// that clears waits for those before it and is quantized in place, since how it clears
// depends on its palette.
//
// Four frames are held: what the screen shows (what the next image is compared with), the
// image waiting to be written until the one after it is known (whether it must clear), the
// next one to store (its delay can still grow) and a short one waiting to be merged.
#include "tools/cli/atomic_file.h"
#include "tools/cli/changed_rect.h"
#include "tools/cli/error.h"
#include "tools/cli/frame_writer.h"
#include "tools/cli/gif_encoder.h"
#include "tools/cli/quantize.h"
#include "tools/cli/sink.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace zefx::cli {

namespace {

constexpr size_t kFramesPerQuantizeWorker = 10;

// The shortest delay browsers show as it is, in hundredths.
constexpr int64_t kMinDelay = 2;

class GifSink : public FrameSink {
public:
    GifSink(const std::string &path, bool alpha, int workers)
        : file_(path), alpha_(alpha), compared_(alpha ? kColourAndAlphaBits : kColourBits), workers_(workers) {}

    void Begin(int32_t width, int32_t height) override {
        encoder_.emplace(file_, width, height);
        width_ = width;
        height_ = height;
        count_ = static_cast<size_t>(width) * static_cast<size_t>(height);
        // libimagequant holds about ten frames' worth of its own for a whole-frame image.
        if (workers_ <= 0) workers_ = EncoderWorkers(count_ * sizeof(uint32_t) * kFramesPerQuantizeWorker);
        if (alpha_) screen_.assign(count_, 0);  // a GIF starts clear
    }

    void Add(const uint32_t *pixels, double durationMs, int64_t repeats) override {
        if (!encoder_) throw Error("internal: a GIF frame before the GIF was begun");
        if (!(durationMs >= 0 && durationMs <= 1e9) || repeats < 1)
            throw Error("internal: a GIF frame of " + std::to_string(durationMs) + " ms shown " +
                        std::to_string(repeats) + " times");
        pixels = TwoLevelAlpha(pixels);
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
        if (!hasNext_ && !hasPending_ && !written_) throw Error("the effect drew no frame");
        StoreNext();
        if (hasPending_) WritePending(nullptr);
        PutQueued(0);
        encoder_->Close();
        file_.Commit();
    }

private:
    // With alpha, the frame in the writer's two levels: transparent pixels 0, opaque ones
    // with a 0xFF top byte; without, the frame as it is (its top byte is not compared).
    const uint32_t *TwoLevelAlpha(const uint32_t *pixels) {
        if (!alpha_) return pixels;
        levelled_.resize(count_);
        for (size_t i = 0; i < count_; i++) levelled_[i] = pixels[i] >= 0x80000000u ? pixels[i] | 0xFF000000u : 0;
        return levelled_.data();
    }
    bool Same(const std::vector<uint32_t> &frame, const uint32_t *pixels) const {
        for (size_t i = 0; i < count_; i++)
            if (((frame[i] ^ pixels[i]) & compared_) != 0) return false;
        return true;
    }
    // The box of the pixels opaque in `frame` and transparent in `following`.
    PixelRect TurnedClear(const std::vector<uint32_t> &frame, const std::vector<uint32_t> &following) const {
        int32_t left = width_, top = height_, right = -1, bottom = -1;
        for (int32_t y = 0; y < height_; y++) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width_);
            for (int32_t x = 0; x < width_; x++) {
                if (frame[row + x] == 0 || following[row + x] != 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return PixelRect{};
        return PixelRect{left, top, right - left + 1, bottom - top + 1};
    }
    void Hold(std::vector<uint32_t> &into, const uint32_t *pixels) { into.assign(pixels, pixels + count_); }
    void Schedule(int64_t end) {
        hasNext_ = true;
        nextDelay_ = end - scheduled_;
        scheduled_ = end;
    }
    // Stores the next frame: the one waiting is written, now that its successor is known,
    // and the next one waits in its place.
    void StoreNext() {
        if (!hasNext_) return;
        if (hasPending_) WritePending(&next_);
        std::swap(pending_, next_);
        pendingDelay_ = nextDelay_;
        hasPending_ = true;
        hasNext_ = false;
    }
    // Writes the waiting frame as the change from the screen; `following` is the frame
    // stored after it, or null for the last.
    //
    // The pixels to clear are cleared with the image's own rectangle when that clears little
    // more; when it would clear over twice as much (a whole first frame, say, which the next
    // image would redraw whole, and so on), an image that changes nothing covers just them
    // for the last kMinDelay of the frame's delay, if the delay has room for both.
    void WritePending(const std::vector<uint32_t> *following) {
        PixelRect rect{0, 0, width_, height_};
        if (written_) rect = ChangedRect(screen_.data(), pending_.data(), width_, height_, compared_);
        const PixelRect cleared = alpha_ && following != nullptr ? TurnedClear(pending_, *following) : PixelRect{};
        // Nothing changed (a short frame in between was merged away): the pixels to clear, or
        // one pixel, carry the delay.
        if (rect.empty()) rect = cleared.empty() ? PixelRect{0, 0, 1, 1} : cleared;
        if (cleared.empty() && workers_ > 1) {
            QueuePending(rect);
            std::swap(screen_, pending_);
            written_ = true;
            return;
        }
        PutQueued(0);
        const PixelRect both = Union(rect, cleared);
        const bool roomForTwo = pendingDelay_ >= 2 * kMinDelay;
        bool apart = !cleared.empty() && roomForTwo && Area(both) > 2 * Area(cleared);
        const PixelRect changed = rect;
        if (!apart) rect = both;
        IndexedImage image = QuantizePending(rect);
        // Decoders such as ffmpeg's and Pillow's clear a disposed image to its transparent
        // colour only when it has one (browsers always clear to transparent); a full palette
        // has no room for one, so an image of its own does the clearing if it can.
        if (!apart && !cleared.empty() && image.transparent < 0) {
            if (image.palette.size() < 256) {
                image.transparent = static_cast<int>(image.palette.size());
                image.palette.push_back(0);
            } else if (roomForTwo) {
                apart = true;
                rect = changed;
                image = QuantizePending(rect);
            }
        }
        if (apart) {
            encoder_->Put(rect, image, pendingDelay_ - kMinDelay);
            IndexedImage nothing;
            nothing.palette = {0, 0};
            nothing.indices.assign(static_cast<size_t>(cleared.width) * static_cast<size_t>(cleared.height), 0);
            nothing.transparent = 0;
            encoder_->Put(cleared, nothing, kMinDelay, true);
        } else {
            encoder_->Put(rect, image, pendingDelay_, !cleared.empty());
        }
        std::swap(screen_, pending_);
        const PixelRect wiped = apart ? cleared : cleared.empty() ? PixelRect{} : rect;
        for (int32_t y = wiped.y; y < wiped.y + wiped.height; y++)
            std::fill_n(screen_.begin() + static_cast<ptrdiff_t>(y) * width_ + wiped.x, wiped.width, 0u);
        written_ = true;
    }
    static int64_t Area(const PixelRect &r) { return int64_t{r.width} * r.height; }
    // The waiting frame's `rect` quantized on a worker, from copies of the pixels it reads;
    // the oldest images are written once as many are under way as there are workers.
    void QueuePending(const PixelRect &rect) {
        PutQueued(static_cast<size_t>(workers_) - 1);
        auto copy = [&](const std::vector<uint32_t> &frame) {
            std::vector<uint32_t> out(static_cast<size_t>(rect.width) * static_cast<size_t>(rect.height));
            for (int32_t y = 0; y < rect.height; y++) {
                auto row = frame.begin() + static_cast<ptrdiff_t>(rect.y + y) * width_ + rect.x;
                std::copy(row, row + rect.width, out.begin() + static_cast<ptrdiff_t>(y) * rect.width);
            }
            return out;
        };
        std::vector<uint32_t> pixels = copy(pending_), previous;
        if (written_ || alpha_) previous = copy(screen_);
        const int32_t width = rect.width, height = rect.height;
        const uint32_t compared = compared_;
        queued_.push_back(QueuedImage{
            rect, pendingDelay_,
            std::async(std::launch::async, [pixels = std::move(pixels), previous = std::move(previous), width, height,
                                            compared] {
                return Quantize(pixels.data(), previous.empty() ? nullptr : previous.data(), width, width, height,
                                compared);
            })});
    }
    // Writes the images under way, oldest first, until `keep` are left.
    void PutQueued(size_t keep) {
        while (queued_.size() > keep) {
            QueuedImage &queued = queued_.front();
            const IndexedImage image = queued.image.get();
            encoder_->Put(queued.rect, image, queued.delay);
            queued_.pop_front();
        }
    }
    // The waiting frame's `rect`, the pixels equal to the screen left as they are.
    IndexedImage QuantizePending(const PixelRect &rect) const {
        const ptrdiff_t offset = static_cast<ptrdiff_t>(rect.y) * width_ + rect.x;
        const uint32_t *previous = written_ || alpha_ ? screen_.data() + offset : nullptr;
        return Quantize(pending_.data() + offset, previous, width_, rect.width, rect.height, compared_);
    }

    AtomicFile file_;
    bool alpha_;
    uint32_t compared_;  // the bits that tell pixels apart
    std::optional<GifEncoder> encoder_;
    int32_t width_ = 0, height_ = 0;
    size_t count_ = 0;
    double clockMs_ = 0;     // the end of the frames added so far
    int64_t scheduled_ = 0;  // the end, in hundredths, of the frames stored or next
    std::vector<uint32_t> screen_, pending_, next_, short_;
    std::vector<uint32_t> levelled_;  // the frame in hand, in two levels of alpha
    bool written_ = false, hasPending_ = false, hasNext_ = false, hasShort_ = false;
    int64_t pendingDelay_ = 0, nextDelay_ = 0;
    int workers_;  // images quantized at once; 1: each in turn, in place
    struct QueuedImage {
        PixelRect rect;
        int64_t delay;
        std::future<IndexedImage> image;
    };
    std::deque<QueuedImage> queued_;  // destroyed first: each waits for its worker
};

}  // namespace

std::unique_ptr<FrameSink> MakeGifSink(const std::string &path, bool alpha, int workers) {
    return std::make_unique<GifSink>(path, alpha, workers);
}

}  // namespace zefx::cli
