// Checking the caller's pictures and moving pixels between them and the planes a transition
// runs on.
#pragma once

#include <zefx/transition.h>

#include <cstdint>

namespace zefx::api {

// The largest picture a plane surface can hold: 2^28 bytes of 32-bit pixels.
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// EFX_SUCCESS, ZEFX_ERR_NULL, ZEFX_ERR_PICTURE (no pixels, a stride below 4 * width or not
// a whole number of pixels) or ZEFX_ERR_SIZE (a side below 1, more pixels than a surface
// holds).
int32_t CheckPicture(const zefx_picture *picture);

// True when any pixel's alpha byte is not 0xFF.
bool HasTranslucency(const zefx_picture &picture);
// Into `plane` (width * height pixels, rows packed, every one overwritten): the colours in
// the low 24 bits, the top byte cleared as the drawing layer holds them.
void CopyColours(const zefx_picture &picture, uint32_t *plane);
// Into `plane` as CopyColours: each alpha byte A as the grey 0x00AAAAAA.
void CopyAlphas(const zefx_picture &picture, uint32_t *plane);
// As CopyAlphas of `to`, but FROM's alpha where TO's colour is `key` (0x00RRGGBB): a keyed
// pixel of TO shows FROM, so its alpha must too.
void CopyKeyedAlphas(const zefx_picture &to, const zefx_picture &from, uint32_t key, uint32_t *plane);

// Writes the colours of `colour` with the alpha of `alpha` (its low byte; null: 0xFF) into
// the picture's rows, never past its width.
void WriteFrame(const uint32_t *colour, const uint32_t *alpha, zefx_picture &out);

}  // namespace zefx::api
