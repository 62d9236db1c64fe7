// zefx.render: a transition written to a file through the command's own frame writers.
#pragma once

#include <pybind11/pybind11.h>

namespace zefx::python {

void BindRender(pybind11::module_ &m);

}  // namespace zefx::python
