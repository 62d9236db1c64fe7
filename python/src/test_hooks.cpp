/*
 * Gives Python one function that treats a 1-D array of words as a picture one row high, sends it
 * through the portable or the default unpacker, and returns the bytes as a count x channels array.
 */
#include "test_hooks.h"

#include "pixels.h"

#include <pybind11/numpy.h>

namespace py = pybind11;

namespace zefx::python {

void BindTestHooks(py::module_ &m) {
    m.def(
        "_unpack_words",
        [](const py::array_t<uint32_t, py::array::c_style | py::array::forcecast> &words, int channels,
           bool portable) {
            // Other integer types are converted on the way in, so only shape and channels need
            // checking.
            if (words.ndim() != 1 || (channels != 3 && channels != 4))
                throw py::value_error("a 1-D array of words and 3 or 4 channels");
            py::ssize_t count = words.shape(0);
            py::array_t<uint8_t> out({count, static_cast<py::ssize_t>(channels)});
            if (portable)
                UnpackArgbPortable(words.data(), count, 1, channels, out.mutable_data());
            else
                UnpackArgb(words.data(), count, 1, channels, out.mutable_data());
            return out;
        },
        py::arg("words"), py::arg("channels"), py::arg("portable"));
}

}  // namespace zefx::python
