// Checking the caller's pictures and moving pixels between them and the planes a transition
// runs on.
#pragma once

#include <zefx/transition.h>

#include <cstdint>
#include <vector>

namespace zefx::api {

// The largest picture a plane surface can hold: 2^28 bytes of 32-bit pixels.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// EFX_SUCCESS, ZEFX_ERR_NULL, ZEFX_ERR_PICTURE (no pixels, a stride below 4 * width or not
// a whole number of pixels) or ZEFX_ERR_SIZE (a side below 1, more pixels than a surface
// holds).
int32_t CheckPicture(const zefx_picture *picture);

// True when any pixel's alpha byte is not 0xFF.
bool HasTranslucency(const zefx_picture &picture);
// The colours in the low 24 bits, the top byte cleared as the drawing layer holds them, rows
// packed.
std::vector<uint32_t> ColourPlane(const zefx_picture &picture);
// Each alpha byte A as the grey 0x00AAAAAA, rows packed.
std::vector<uint32_t> AlphaPlane(const zefx_picture &picture);

// Writes the colours of `colour` with the alpha of `alpha` (its low byte; null: 0xFF) into
// the picture's rows, never past its width.
void WriteFrame(const uint32_t *colour, const uint32_t *alpha, zefx_picture &out);
// Writes packed 0xAARRGGBB pixels into the picture's rows.
void WritePacked(const uint32_t *pixels, zefx_picture &out);

}  // namespace zefx::api
