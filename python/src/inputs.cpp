/*
 * Converts loosely typed Python arguments into the plain structs and integers the library takes.
 * Pictures go through numpy: a PIL image is first made an RGB or RGBA array, the array's type and
 * shape are checked, and its bytes are packed into words owned by a PackedPicture, whose View
 * lends them out. Colours and raster operations are range-checked before narrowing, and
 * MakeOptions gathers them with the plain numbers.
 */
#include "inputs.h"

#include "pixels.h"

#include "tools/cli/rop.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <limits>
#include <string>

namespace py = pybind11;

namespace zefx::python {

namespace {

// Stands in for the pixels of an empty picture, so the library judges its size rather than
// a null pointer.
uint32_t emptyPixel = 0;

// Recognises the image by its attributes, so PIL need not be imported or installed.
bool IsPilImage(const py::handle &object) {
    return py::hasattr(object, "convert") && py::hasattr(object, "getbands") && py::hasattr(object, "mode");
}

// PIL images as RGB or RGBA arrays; other modes (L, P, CMYK, I;16, ...) through convert.
py::object PilToArray(const py::handle &image) {
    py::tuple bands = image.attr("getbands")();
    bool alpha = false;
    for (py::handle band : bands) alpha = alpha || py::str(band).cast<std::string>() == "A";
    // Transparency can also sit in the info dictionary with no A band, as in a palette image; such
    // an image, even in mode RGB, must go through convert to gain its alpha.
    alpha = alpha || image.attr("info").attr("__contains__")("transparency").cast<bool>();
    std::string mode = image.attr("mode").cast<std::string>();
    std::string want = alpha ? "RGBA" : "RGB";
    py::object converted = mode == want ? py::reinterpret_borrow<py::object>(image) : image.attr("convert")(want);
    return py::module_::import("numpy").attr("asarray")(converted);
}

std::string Describe(const py::array &array) {
    std::string shape;
    for (py::ssize_t i = 0; i < array.ndim(); i++) shape += (i ? ", " : "") + std::to_string(array.shape(i));
    // Matches Python's one-element tuple: length 5 prints as (5,).
    if (array.ndim() == 1) shape += ",";
    return py::str(array.dtype()).cast<std::string>() + " array of shape (" + shape + ")";
}

}  // namespace

// The view borrows this object's storage, so the picture must outlive it and keep its pixels
// vector unresized.
zefx_picture PackedPicture::View() {
    uint32_t *data = pixels.empty() ? &emptyPixel : pixels.data();
    // Multiplied in 64 bits, so the clamp sees the true product.
    return zefx_picture{width, height, static_cast<int32_t>(std::min<int64_t>(int64_t{width} * 4, INT32_MAX)), data};
}

PackedPicture PackPicture(const py::handle &picture, const char *what) {
    py::object object = IsPilImage(picture) ? PilToArray(picture) : py::module_::import("numpy").attr("asarray")(picture);
    py::array array = object.cast<py::array>();
    // Kind 'u' with one byte is uint8 alone; bool, int8 and float arrays are refused, not
    // rescaled.
    bool bytes = array.dtype().kind() == 'u' && array.dtype().itemsize() == 1;
    if (!bytes || array.ndim() != 3 || (array.shape(2) != 3 && array.shape(2) != 4))
        throw py::value_error(std::string(what) + " must be an H x W x 3 (RGB) or H x W x 4 (RGBA) uint8 array or a "
                              "PIL image, not a " + Describe(array));
    // This is 536870911, so that width * 4 is at most 2147483644 and fits the int32_t stride.
    constexpr py::ssize_t kLargest = std::numeric_limits<int32_t>::max() / 4;
    if (array.shape(0) > kLargest || array.shape(1) > kLargest)
        throw py::value_error(std::string(what) + " is too large: " + Describe(array));
    PackedPicture packed;
    packed.height = static_cast<int32_t>(array.shape(0));
    packed.width = static_cast<int32_t>(array.shape(1));
    packed.hasAlphaChannel = array.shape(2) == 4;
    ByteImageView view{static_cast<const uint8_t *>(array.data()), array.shape(0), array.shape(1), array.shape(2),
                       array.strides(0), array.strides(1), array.strides(2)};
    {
        // Packing touches only raw bytes, so other Python threads may run; `array` keeps the
        // buffer alive meanwhile.
        py::gil_scoped_release released;
        packed.pixels.resize(static_cast<size_t>(view.width) * static_cast<size_t>(view.height));
        PackArgb(view, packed.pixels.data());
    }
    return packed;
}

uint32_t ParseColour(const py::handle &colour, const char *what) {
    std::string problem = std::string(what) + " must be 0xRRGGBB or (r, g, b) with each part 0..255";
    // bool is a subclass of int in Python, so True would otherwise pass as colour 1.
    if (py::isinstance<py::bool_>(colour)) throw py::value_error(problem);
    if (py::isinstance<py::int_>(colour)) {
        long long value = colour.cast<long long>();
        if (value < 0 || value > 0xFFFFFF) throw py::value_error(problem + ", not " + std::to_string(value));
        return static_cast<uint32_t>(value);
    }
    // A three-letter string is also a sequence of length 3; excluding it here leads to the final
    // error, which shows the value.
    if (py::isinstance<py::sequence>(colour) && !py::isinstance<py::str>(colour) && py::len(colour) == 3) {
        uint32_t packed = 0;
        for (py::handle part : colour) {
            if (!py::isinstance<py::int_>(part) || py::isinstance<py::bool_>(part)) throw py::value_error(problem);
            long long value = part.cast<long long>();
            if (value < 0 || value > 255) throw py::value_error(problem);
            // (255, 128, 0) grows as 0xFF, 0xFF80, 0xFF8000.
            packed = packed << 8 | static_cast<uint32_t>(value);
        }
        return packed;
    }
    throw py::value_error(problem + ", not " + py::repr(colour).cast<std::string>());
}

std::optional<uint32_t> ParseOptionalColour(const py::handle &colour, const char *what) {
    if (colour.is_none()) return std::nullopt;
    return ParseColour(colour, what);
}

uint32_t ParseRasterOperation(const py::handle &rop) {
    if (py::isinstance<py::str>(rop)) {
        std::string name = rop.cast<std::string>();
        if (std::optional<DWORD> value = zefx::cli::ParseRop(name)) return *value;
        throw py::value_error("unknown raster operation '" + name + "' (names: " + zefx::cli::RopNames() +
                              ", or a 32-bit code)");
    }
    if (py::isinstance<py::int_>(rop) && !py::isinstance<py::bool_>(rop)) {
        // Python ints have no width: compare as a Python int so a huge value cannot wrap.
        py::int_ value = py::reinterpret_borrow<py::int_>(rop);
        if (value < py::int_(0) || value > py::int_(0xFFFFFFFFll))
            throw py::value_error("a raster operation code is 0..0xFFFFFFFF, not " + py::str(rop).cast<std::string>());
        // The bounds above make this narrowing exact.
        return value.cast<uint32_t>();
    }
    throw py::value_error("rop must be a raster operation name (" + zefx::cli::RopNames() + ") or an int, not " +
                          py::repr(rop).cast<std::string>());
}

zefx_options MakeOptions(int32_t effect, int32_t step, int32_t passes, int32_t barWidth, const py::handle &barColour,
                         const py::handle &colourKey, const py::handle &rop) {
    zefx_options options;
    // Must come first, so that any field not assigned below keeps the library's default.
    zefx_options_init(&options);
    options.effect = effect;
    options.step = step;
    options.passes = passes;
    options.bar_width = barWidth;
    options.bar_color = ParseColour(barColour, "bar_color");
    std::optional<uint32_t> key = ParseOptionalColour(colourKey, "color_key");
    // The flag tells a black key (0x000000, on) from no key (None, off), since both store 0.
    options.color_key_on = key.has_value();
    options.color_key = key.value_or(0);
    options.rop = ParseRasterOperation(rop);
    return options;
}

}  // namespace zefx::python
