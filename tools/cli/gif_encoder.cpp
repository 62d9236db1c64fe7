#include "tools/cli/gif_encoder.h"

#include "tools/cli/error.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace zefx::cli {

namespace {

constexpr int64_t kMaxDelay = 65535;

int WriteToFile(GifFileType *gif, const GifByteType *data, int size) {
    auto *file = static_cast<AtomicFile *>(gif->UserData);
    return fwrite(data, 1, static_cast<size_t>(size), file->stream()) == static_cast<size_t>(size) ? size : 0;
}

struct MapDeleter {
    void operator()(ColorMapObject *map) const { GifFreeMapObject(map); }
};

// giflib's colour tables hold a power of two entries, at least 2.
std::unique_ptr<ColorMapObject, MapDeleter> MakeMap(const std::vector<uint32_t> &palette) {
    int size = 2;
    while (size < static_cast<int>(palette.size())) size *= 2;
    std::vector<GifColorType> colours(static_cast<size_t>(size), GifColorType{0, 0, 0});
    for (size_t i = 0; i < palette.size(); i++)
        colours[i] = GifColorType{static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                                  static_cast<GifByteType>(palette[i])};
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, colours.data()));
    if (!map) throw Error("out of memory");
    return map;
}

}  // namespace

GifEncoder::GifEncoder(AtomicFile &file, int32_t width, int32_t height) : file_(file), width_(width), height_(height) {
    if (width < 1 || height < 1 || width > 65535 || height > 65535)
        throw Error("a GIF is 1 to 65535 pixels a side, not " + std::to_string(width) + "x" + std::to_string(height));
    int error = 0;
    gif_ = EGifOpen(&file_, WriteToFile, &error);
    if (gif_ == nullptr) throw Error(std::string("cannot start the GIF encoder: ") + GifErrorString(error));
    // Transparency and delays need the 89a format.
    EGifSetGifVersion(gif_, true);
}

GifEncoder::~GifEncoder() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
}

void GifEncoder::Put(const PixelRect &rect, const IndexedImage &image, int64_t delay, bool clearAfter) {
    int64_t first = std::clamp<int64_t>(delay, 1, kMaxDelay);
    const bool holds = delay > first;
    PutOne(rect, image, static_cast<int>(first), clearAfter && !holds);
    if (!holds) return;
    // The holding images are transparent throughout; when the rectangle is to be cleared,
    // they cover it, so the last one clears it at the end of the whole delay.
    const PixelRect held = clearAfter ? rect : PixelRect{0, 0, 1, 1};
    IndexedImage hold;
    hold.palette = {0, 0};
    hold.indices.assign(static_cast<size_t>(held.width) * static_cast<size_t>(held.height), 0);
    hold.transparent = 0;
    for (int64_t left = delay - first; left > 0; left -= kMaxDelay)
        PutOne(held, hold, static_cast<int>(std::min(left, kMaxDelay)), clearAfter && left <= kMaxDelay);
}

void GifEncoder::PutOne(const PixelRect &rect, const IndexedImage &image, int delay, bool clearAfter) {
    auto map = MakeMap(image.palette);
    if (!screenWritten_) {
        Check(EGifPutScreenDesc(gif_, width_, height_, map->BitsPerPixel, 0, map.get()));
        // The application block that makes browsers loop the animation forever.
        static const GifByteType kLoop[] = {1, 0, 0};
        Check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        Check(EGifPutExtensionBlock(gif_, 11, "NETSCAPE2.0"));
        Check(EGifPutExtensionBlock(gif_, 3, kLoop));
        Check(EGifPutExtensionTrailer(gif_));
        screenWritten_ = true;
        map.reset();
    }
    GraphicsControlBlock control{};
    control.DisposalMode = clearAfter ? DISPOSE_BACKGROUND : DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = image.transparent >= 0 ? image.transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    Check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension));
    Check(EGifPutImageDesc(gif_, rect.x, rect.y, rect.width, rect.height, false, map.get()));
    const GifByteType *row = image.indices.data();
    for (int32_t y = 0; y < rect.height; y++, row += rect.width)
        Check(EGifPutLine(gif_, const_cast<GifByteType *>(row), rect.width));
}

void GifEncoder::Close() {
    int error = 0;
    int ok = EGifCloseFile(gif_, &error);
    gif_ = nullptr;
    if (ok != GIF_OK) throw Error("cannot write " + file_.path() + ": " + GifErrorString(error));
}

void GifEncoder::Check(int result) const {
    if (result != GIF_OK) throw Error("cannot write " + file_.path() + ": " + GifErrorString(gif_->Error));
}

}  // namespace zefx::cli
