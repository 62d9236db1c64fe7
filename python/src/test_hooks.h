// Private functions for the module's own tests (zefx._zefx._unpack_words): they reach the
// pixel conversion paths directly, so each fast path is compared with the portable one.
#pragma once

#include <pybind11/pybind11.h>

namespace zefx::python {

void BindTestHooks(pybind11::module_ &m);

}  // namespace zefx::python
