// RGB frames to the planes of 4:2:0 video: BT.601 coefficients, studio range (luma 16..235).
#pragma once

#include <cstddef>
#include <cstdint>

namespace zefx::cli {

// Bytes of the Y plane followed by the U and V planes of a width x height frame (each chroma
// plane has one sample per 2 x 2 block, an odd last row or column making a block of its own).
size_t Yuv420Size(int32_t width, int32_t height);

// The builds of the conversion's row loops: the baseline one runs everywhere, the AVX2 one
// (x86-64 only) where the processor has AVX2; kBest is the widest this processor runs.
enum class RowLoops { kBest, kBaseline, kAvx2 };
bool CanUseRowLoops(RowLoops loops);

// Writes the three planes of `pixels` (0x00RRGGBB, the top byte ignored, `width` to a row,
// rows top down) to `planes`, which holds Yuv420Size bytes. Each chroma sample is taken from
// the rounded mean of its block's four pixels; an odd last row or column pairs with itself.
// Every build of the loops writes the same bytes; one this processor cannot run is replaced
// by the baseline.
void ToYuv420(const uint32_t *pixels, int32_t width, int32_t height, uint8_t *planes,
              RowLoops loops = RowLoops::kBest);

}  // namespace zefx::cli
