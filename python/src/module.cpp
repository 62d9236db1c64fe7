// The zefx extension module: transitions between pictures as numpy frames, the effect
// catalog, and rendering to files. Built on the picture-level API (zefx/transition.h).
#include "catalog.h"
#include "errors.h"
#include "render.h"
#include "test_hooks.h"
#include "transition.h"

#include <pybind11/pybind11.h>

PYBIND11_MODULE(_zefx, m) {
    m.doc() = "zefx transitions between pictures: frames as numpy arrays, the effect catalog, rendering";
    m.attr("__version__") = ZEFX_VERSION;
    zefx::python::BindErrors(m);
    zefx::python::BindCatalog(m);
    zefx::python::BindTransition(m);
    zefx::python::BindRender(m);
    zefx::python::BindTestHooks(m);
}
