// Pens made ready for drawing on one surface.
#pragma once

#include "gdi/objects.h"

#include <cstdint>

namespace zefx::gdi {

struct PenUse {
    enum class Kind { Null, Cosmetic, Wide };
    Kind kind = Kind::Null;
    UINT style = PS_SOLID;     // the dash style: the low four bits of the pen's style
    int32_t width = 1;         // device pixels; 1 for a cosmetic pen
    bool insideFrame = false;  // PS_INSIDEFRAME: a figure keeps the pen inside its box
    uint32_t word = 0;         // the pen's colour as a pixel word of the surface's depth
    uint32_t bkWord = 0;       // the background colour, for the gaps of dashes in OPAQUE mode
    bool opaqueGaps = false;   // OPAQUE mode: gaps take bkWord; TRANSPARENT: gaps are left
    uint8_t rop = 0xF0;        // the surface's mix mode as a ternary operation
};

// The surface's selected pen for one drawing call (the caller holds the surface's lock).
PenUse RealizePen(const Dc &dc);

// GetObjectA of a pen: a LOGPEN.
int PenGetObject(const Pen &pen, int size, void *out);

}  // namespace zefx::gdi
