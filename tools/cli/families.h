// The library's effect catalog (zefx/transition.h) grouped as the command shows it: classes,
// each with the code ranges of its routines, and the sample of a range the gallery and the
// demo draw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zefx::cli {

struct EffectRange {
    int32_t first, last;         // the range the routine serves
    std::string name;            // its family: "slides, upper digits"
    bool parametric;             // its codes are digits of one routine
    std::vector<int32_t> codes;  // the codes of the range the routine draws, ascending
};

struct EffectClass {
    int32_t head;        // the class's first code, x000
    std::string title;   // "strip and block wipes"
    std::string motion;  // one sentence on what the class does
    std::vector<EffectRange> ranges;
};

// Every class of the catalog in code order.
std::vector<EffectClass> EffectClasses();
// The class whose head is `head`, or null.
const EffectClass *FindClass(const std::vector<EffectClass> &classes, int32_t head);
// The catalog's words for a code's motion; empty for a code the library does not draw.
std::string DescribeCode(int32_t code);
// The codes to show of a range: all it draws, or a sample of a parametric family (each
// mode on every quarter, then mixtures).
std::vector<int32_t> ShowcaseCodes(const EffectRange &range);

}  // namespace zefx::cli
