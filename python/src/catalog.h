// The effect catalog as Python records: zefx.Effect, zefx.effects() and zefx.effect(code).
#pragma once

#include <pybind11/pybind11.h>

#include <zefx/transition.h>

#include <array>
#include <cstdint>
#include <string>

namespace zefx::python {

// One effect code, its strings copied so a record stands on its own.
struct EffectRecord {
    int32_t code = 0, classCode = 0;
    std::string className, classMotion, family, motion, routine, source;
    bool hasEdgeBar = false;
    int32_t first = 0, last = 0;
    std::array<int32_t, 4> digits{};

    explicit EffectRecord(const zefx_effect_info &info);
};

// The record of `code`; LibraryError (ZEFX_ERR_UNKNOWN_EFFECT) when no routine draws it.
EffectRecord FindEffect(int32_t code);

void BindCatalog(pybind11::module_ &m);

}  // namespace zefx::python
