/*
 * Carries a library result code out of C++ and into Python: Check throws it as LibraryError, and
 * the translator registered by BindErrors raises it as zefx.Error.
 */
#include "errors.h"

#include <zefx/transition.h>

namespace py = pybind11;

namespace zefx::python {

LibraryError::LibraryError(int32_t code) : std::runtime_error(zefx_result_message(code)), code_(code) {}

void Check(int32_t result) {
    if (result != EFX_SUCCESS) throw LibraryError(result);
}

void BindErrors(py::module_ &m) {
    // Created once and kept for the life of the process, like the module that holds it.
    static PyObject *errorClass = PyErr_NewExceptionWithDoc(
        "zefx.Error",
        "A result code of the library: `code` is the code (negative), the message its words.",
        PyExc_ValueError, nullptr);
    if (errorClass == nullptr) throw py::error_already_set();
    m.add_object("Error", py::handle(errorClass));
    // Exceptions other than LibraryError escape the lambda, and pybind11 then offers them to its
    // other translators.
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const LibraryError &e) {
            // An instance is built by hand because `code` has to be set on it before it is raised.
            py::object error = py::reinterpret_borrow<py::object>(errorClass)(e.what());
            error.attr("code") = e.code();
            PyErr_SetObject(errorClass, error.ptr());
        }
    });
    m.def("result_message", &zefx_result_message, py::arg("code"),
          "The library's words for a result code (EFX_SUCCESS is 1, failures are negative).");
}

}  // namespace zefx::python
