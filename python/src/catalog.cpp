/*
 * Turns the library's effect table into Python objects. Both lookups fill a plain C struct, pass
 * the result code through Check, and copy the struct into an EffectRecord that no longer depends
 * on it. BindCatalog then exposes the record with read-only attributes and no constructor, so
 * Python gets instances from effects() and effect(code). Failures leave as LibraryError, which the
 * translator set up by BindErrors turns into zefx.Error.
 */
#include "catalog.h"

#include "errors.h"

#include <pybind11/stl.h>

#include <vector>

namespace py = pybind11;

namespace zefx::python {

namespace {

// A std::string cannot be built from a null pointer, so a missing text becomes "".
std::string Text(const char *text) { return text != nullptr ? text : ""; }

std::vector<EffectRecord> AllEffects() {
    int32_t count = zefx_effect_count();
    std::vector<EffectRecord> records;
    // A negative count reserves nothing and skips the loop, giving an empty list.
    records.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int32_t i = 0; i < count; i++) {
        zefx_effect_info info{};
        Check(zefx_effect_at(i, &info));
        records.emplace_back(info);
    }
    return records;
}

std::string Repr(const EffectRecord &e) {
    std::string repr = "Effect(code=" + std::to_string(e.code) + ", class_code=" + std::to_string(e.classCode);
    // Python's own repr quotes and escapes the strings, so a quote in a name cannot break the
    // output.
    repr += ", class_name=" + py::repr(py::str(e.className)).cast<std::string>();
    repr += ", family=" + py::repr(py::str(e.family)).cast<std::string>();
    repr += ", motion=" + py::repr(py::str(e.motion)).cast<std::string>();
    repr += std::string(", has_edge_bar=") + (e.hasEdgeBar ? "True" : "False");
    repr += ", routine=" + py::repr(py::str(e.routine)).cast<std::string>() + ")";
    return repr;
}

}  // namespace

EffectRecord::EffectRecord(const zefx_effect_info &info)
    : code(info.code), classCode(info.class_code), className(Text(info.class_name)),
      classMotion(Text(info.class_motion)), family(Text(info.family)), motion(Text(info.motion)),
      routine(Text(info.routine)), source(Text(info.source)), hasEdgeBar(info.has_edge_bar != 0),
      first(info.first), last(info.last), digits{info.digits[0], info.digits[1], info.digits[2], info.digits[3]} {}

EffectRecord FindEffect(int32_t code) {
    zefx_effect_info info{};
    // Throws before info is read, so a failed lookup yields no half-filled record.
    Check(zefx_effect_find(code, &info));
    return EffectRecord(info);
}

void BindCatalog(py::module_ &m) {
    // Read-only attributes: a record describes the library and is not edited.
    py::class_<EffectRecord> record(m, "Effect", "One effect code of the catalog (read-only).");
    record.attr("__module__") = "zefx";  // its public home, in reprs and help
    record
        .def_readonly("code", &EffectRecord::code, "the effect code")
        .def_readonly("class_code", &EffectRecord::classCode, "the class's first code: 2000, 3000, ...")
        .def_readonly("class_name", &EffectRecord::className, "the class in words")
        .def_readonly("class_motion", &EffectRecord::classMotion, "what the class does")
        .def_readonly("family", &EffectRecord::family, "the code range it belongs to")
        .def_readonly("motion", &EffectRecord::motion, "what this code does")
        .def_readonly("has_edge_bar", &EffectRecord::hasEdgeBar, "bar_width and bar_color draw a bar at the edge")
        .def_readonly("routine", &EffectRecord::routine, "the routine that draws it")
        .def_readonly("source", &EffectRecord::source, "the routine's source file")
        .def_property_readonly("range", [](const EffectRecord &e) { return py::make_tuple(e.first, e.last); },
                               "(first, last): the codes the routine serves")
        .def_property_readonly(
            "digits",
            [](const EffectRecord &e) -> py::object {
                // A negative first digit marks a code with no digits; the other three are then not
                // looked at.
                if (e.digits[0] < 0) return py::none();
                return py::make_tuple(e.digits[0], e.digits[1], e.digits[2], e.digits[3]);
            },
            "(d3, d2, d1, d0) the routine receives, or None for a code not decoded by digits")
        .def("__repr__", &Repr)
        .def("__eq__",
             [](const EffectRecord &a, const py::object &b) -> py::object {
                 // NotImplemented rather than False lets Python try the other operand's
                 // comparison; if that declines too, == falls back to identity and gives False.
                 if (!py::isinstance<EffectRecord>(b)) return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                 // The code alone decides equality, and __hash__ below uses the same code, so
                 // equal records match in sets and as dict keys.
                 return py::bool_(a.code == b.cast<const EffectRecord &>().code);
             })
        .def("__hash__", [](const EffectRecord &e) { return py::hash(py::int_(e.code)); });

    m.def("effects", &AllEffects, "Every effect code the library draws, in ascending order.");
    m.def("effect", &FindEffect, py::arg("code"),
          "The record of one code (0 is taken as 1000); zefx.Error for a code no routine draws.");
}

}  // namespace zefx::python
