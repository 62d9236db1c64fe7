// Brush objects: the ones callers make and the stock ones.
#pragma once

#include "gdi/objects.h"

#include <memory>

namespace zefx::gdi {

std::shared_ptr<Brush> MakeSolidBrush(COLORREF color);
// One row of a hatch style's 8x8 bitmap: bit 7 is the leftmost pixel, 1 where the line runs.
uint8_t HatchRow(int hatch, int32_t y);
// Fills a LOGBRUSH the way GetObject reports the brush; returns the bytes written.
int BrushGetObject(const Brush &brush, int size, void *out);

}  // namespace zefx::gdi
