#include "tools/cli/families.h"

#include <zefx/transition.h>

namespace zefx::cli {

std::vector<EffectClass> EffectClasses() {
    std::vector<EffectClass> classes;
    const int32_t count = zefx_effect_count();
    for (int32_t i = 0; i < count; i++) {
        zefx_effect_info info;
        if (zefx_effect_at(i, &info) != EFX_SUCCESS) break;
        if (classes.empty() || classes.back().head != info.class_code)
            classes.push_back(EffectClass{info.class_code, info.class_name, info.class_motion, {}});
        std::vector<EffectRange> &ranges = classes.back().ranges;
        if (ranges.empty() || ranges.back().first != info.first)
            ranges.push_back(EffectRange{info.first, info.last, info.family, info.digits[0] >= 0, {}});
        ranges.back().codes.push_back(info.code);
    }
    return classes;
}

const EffectClass *FindClass(const std::vector<EffectClass> &classes, int32_t head) {
    for (const EffectClass &c : classes)
        if (c.head == head) return &c;
    return nullptr;
}

std::string DescribeCode(int32_t code) {
    zefx_effect_info info;
    return zefx_effect_find(code, &info) == EFX_SUCCESS ? info.motion : "";
}

std::vector<int32_t> ShowcaseCodes(const EffectRange &range) {
    if (!range.parametric) return range.codes;
    // A family of 256: every quarter alike in each of the four modes, then mixtures.
    std::vector<int32_t> codes;
    for (int32_t k : {0, 85, 170, 255, 27, 228, 108, 147})
        if (range.first + k <= range.last) codes.push_back(range.first + k);
    return codes;
}

}  // namespace zefx::cli
