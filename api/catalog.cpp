// The effect catalog of the picture-level API: one record for every code a routine draws,
// built once from the dispatch table and the words beside each routine.
#include "effects/dispatch.h"

#include <zefx/transition.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Catalog {
    std::vector<zefx_effect_info> records;  // ascending codes
    std::vector<std::string> motions;       // records[i].motion points into motions[i]
};

Catalog Build() {
    using namespace zefx::effects;
    Catalog catalog;
    for (const DispatchEntry &e : DispatchTable()) {
        if (!e.claimed() || e.describe == nullptr) continue;
        for (int32_t code = e.first; code <= e.last; code++) {
            Member member = e.describe(e, code);
            if (member.motion.empty()) continue;  // the routine refuses it
            zefx_effect_info info{};
            info.code = code;
            info.class_code = e.effectClass->code;
            info.class_name = e.effectClass->title;
            info.class_motion = e.effectClass->motion;
            info.family = e.family;
            info.has_edge_bar = member.edgeBar ? 1 : 0;
            info.routine = e.routineName;
            info.source = e.source;
            info.first = e.first;
            info.last = e.last;
            if (e.digits != nullptr) {
                const Digits d = DecodeDigits(code - e.first, e.digitBias);
                info.digits[0] = d.d3, info.digits[1] = d.d2, info.digits[2] = d.d1, info.digits[3] = d.d0;
            } else {
                std::fill(std::begin(info.digits), std::end(info.digits), -1);
            }
            catalog.records.push_back(info);
            catalog.motions.push_back(std::move(member.motion));
        }
    }
    // Only now that the strings have stopped moving may the records point at them.
    for (size_t i = 0; i < catalog.records.size(); i++) catalog.records[i].motion = catalog.motions[i].c_str();
    return catalog;
}

// Built on first use; the initialisation of a local static is thread-safe.
const Catalog &TheCatalog() {
    static const Catalog catalog = Build();
    return catalog;
}

}  // namespace

extern "C" {

ZEFX_EXPORT int32_t zefx_effect_count(void) { return static_cast<int32_t>(TheCatalog().records.size()); }

ZEFX_EXPORT int32_t zefx_effect_at(int32_t index, zefx_effect_info *info) {
    if (info == nullptr) return ZEFX_ERR_NULL;
    const std::vector<zefx_effect_info> &records = TheCatalog().records;
    if (index < 0 || static_cast<size_t>(index) >= records.size()) return ZEFX_ERR_FRAME_RANGE;
    *info = records[static_cast<size_t>(index)];
    return EFX_SUCCESS;
}

ZEFX_EXPORT int32_t zefx_effect_find(int32_t code, zefx_effect_info *info) {
    if (info == nullptr) return ZEFX_ERR_NULL;
    if (code == EFX_CODE_DEFAULT) code = EFX_CODE_PLAIN;
    const std::vector<zefx_effect_info> &records = TheCatalog().records;
    auto it = std::lower_bound(records.begin(), records.end(), code,
                               [](const zefx_effect_info &r, int32_t c) { return r.code < c; });
    if (it == records.end() || it->code != code) return ZEFX_ERR_UNKNOWN_EFFECT;
    *info = *it;
    return EFX_SUCCESS;
}

}  // extern "C"
