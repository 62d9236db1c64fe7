// A looping GIF written through giflib: images placed over the ones before them, each with
// its palette, transparent index and delay; an image may have its rectangle cleared to
// transparent once its delay is over (restore to background), before the next one.
#pragma once

#include "tools/cli/atomic_file.h"
#include "tools/cli/changed_rect.h"
#include "tools/cli/quantize.h"

#include <gif_lib.h>

#include <cstdint>

namespace zefx::cli {

class GifEncoder {
public:
    // Throws Error when giflib cannot start.
    GifEncoder(AtomicFile &file, int32_t width, int32_t height);
    // Abandons the stream unless Close succeeded (the file itself is never committed here).
    ~GifEncoder();
    GifEncoder(const GifEncoder &) = delete;
    GifEncoder &operator=(const GifEncoder &) = delete;

    // `image` covers `rect` of the screen and shows for `delay` hundredths of a second
    // (at least 1), after which `rect` is cleared when clearAfter. The first image's palette
    // becomes the screen's, so it has none of its own; delays past GIF's 65535 go on in
    // images that change nothing.
    void Put(const PixelRect &rect, const IndexedImage &image, int64_t delay, bool clearAfter = false);
    // Ends the stream; throws Error when it cannot be written.
    void Close();

private:
    void PutOne(const PixelRect &rect, const IndexedImage &image, int delay, bool clearAfter);
    void Check(int result) const;

    AtomicFile &file_;
    GifFileType *gif_ = nullptr;
    int32_t width_, height_;
    bool screenWritten_ = false;
};

}  // namespace zefx::cli
