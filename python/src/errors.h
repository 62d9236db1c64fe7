// Failures reported to Python. A result code of the library becomes zefx.Error (a ValueError)
// carrying the code and the library's own words for it.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <stdexcept>

namespace zefx::python {

class LibraryError : public std::runtime_error {
public:
    explicit LibraryError(int32_t code);
    int32_t code() const { return code_; }

private:
    int32_t code_;
};

// Throws LibraryError unless result is EFX_SUCCESS.
void Check(int32_t result);

// Defines zefx.Error and translates LibraryError into it.
void BindErrors(pybind11::module_ &m);

}  // namespace zefx::python
