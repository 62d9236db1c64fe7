// Bitmap storage: the one place that decides sizes, strides and limits.
#pragma once

#include "gdi/objects.h"

#include <memory>

namespace zefx::gdi {

// A bitmap's bytes are refused above this, as the platform refuses huge bitmaps: nothing
// is ever allocated short, and no size computation can overflow below it.
constexpr uint64_t kMaxBitmapBytes = uint64_t{1} << 28;  // 8192 x 8192 at 32 bits

// Bytes per row of a device bitmap: one-bit rows padded to 16 bits, colour rows 4 bytes a pixel.
inline uint64_t DeviceRowBytes(int64_t width, int bitsPixel) {
    return bitsPixel == 1 ? static_cast<uint64_t>((width + 15) / 16) * 2 : static_cast<uint64_t>(width) * 4;
}

// A zeroed (black) bitmap of 1 or 32 bits a pixel, or null when the size is refused or
// memory runs out. `topDown` false stores rows bottom-up, as a DIB with positive height.
std::shared_ptr<Bitmap> MakeBitmap(int64_t width, int64_t height, int bitsPixel, bool dib, bool topDown);

// The shared 1x1 one-bit bitmap a fresh memory surface holds.
std::shared_ptr<Bitmap> DefaultBitmap();

}  // namespace zefx::gdi
