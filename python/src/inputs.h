// Arguments from Python: pictures (numpy arrays or PIL images), colours and raster
// operations, each checked with a message that names the argument.
#pragma once

#include <pybind11/pybind11.h>

#include <zefx/transition.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace zefx::python {

// A picture packed for the library, owning its pixels.
struct PackedPicture {
    int32_t width = 0, height = 0;
    bool hasAlphaChannel = false;  // the input had four channels
    std::vector<uint32_t> pixels;

    zefx_picture View();
};

// An H x W x 3 or H x W x 4 uint8 array (any strides) or a PIL image (converted to RGB, or
// RGBA when it has transparency). Throws ValueError naming `what` for anything else.
PackedPicture PackPicture(const pybind11::handle &picture, const char *what);

// A colour as 0xRRGGBB or an (r, g, b) sequence of 0..255; returns 0x00RRGGBB.
uint32_t ParseColour(const pybind11::handle &colour, const char *what);
// None, or a colour as ParseColour takes it.
std::optional<uint32_t> ParseOptionalColour(const pybind11::handle &colour, const char *what);

// A raster operation: a name the command knows (SRCCOPY, SRCINVERT, ..., any case) or a
// 32-bit code as an int.
uint32_t ParseRasterOperation(const pybind11::handle &rop);

// The options struct, everything checked but what the library checks itself.
zefx_options MakeOptions(int32_t effect, int32_t step, int32_t passes, int32_t barWidth,
                         const pybind11::handle &barColour, const pybind11::handle &colourKey,
                         const pybind11::handle &rop);

}  // namespace zefx::python
