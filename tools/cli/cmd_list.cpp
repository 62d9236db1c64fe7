// zefx list [CLASS | CODE]: the classes with their ranges, a class's every code, or one
// code's record, all from the library's catalog.
#include "effects/dispatch.h"
#include "tools/cli/commands.h"
#include "tools/cli/error.h"
#include "tools/cli/families.h"
#include "tools/cli/options.h"

#include <zefx/transition.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace zefx::cli {

namespace {

const char kHelp[] = R"(usage: zefx list [CLASS | CODE]

Without an argument: every effect class with its code ranges.
With CLASS (a class's first code: 1000, 2000, ..., 14000, 15000): every code of the
class with its motion.
With any other CODE: that code's record: its class, family and motion, the routine that
draws it and its source file, the digits a parametric routine receives (or, for a
shaped reveal, its set-up), and whether it draws an edge bar. --code shows the record of a class's first code too.

  --all        every code of every class
  --code       take the argument as a code even when it starts a class
  -h, --help   this help
)";

std::string Span(int32_t first, int32_t last) {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

void PrintClass(const EffectClass &c, bool codes) {
    std::printf("%-6d %s\n", c.head, c.title.c_str());
    std::printf("       %s\n", c.motion.c_str());
    for (const EffectRange &r : c.ranges) {
        std::printf("       %-12s %-30s %zu code%s\n", Span(r.first, r.last).c_str(), r.name.c_str(), r.codes.size(),
                    r.codes.size() == 1 ? "" : "s");
        if (!codes) continue;
        for (int32_t code : r.codes) std::printf("         %5d  %s\n", code, DescribeCode(code).c_str());
        if (r.codes.size() < static_cast<size_t>(r.last - r.first + 1))
            std::printf("         other codes of %s are refused\n", Span(r.first, r.last).c_str());
    }
}

// The set-up in words of a code whose routine takes the code itself, as its line's describer
// tells it; empty when the describer has none.
std::string SetupOf(int32_t code) {
    const effects::DispatchEntry *entry = effects::FindEntry(code);
    if (entry == nullptr || entry->describe == nullptr) return {};
    return entry->describe(*entry, code).setup;
}

void PrintRecord(const zefx_effect_info &info) {
    std::printf("%d  %s\n", info.code, info.motion);
    std::printf("  class     %d %s: %s\n", info.class_code, info.class_name, info.class_motion);
    std::printf("  family    %s %s\n", Span(info.first, info.last).c_str(), info.family);
    std::printf("  routine   %s in %s\n", info.routine, info.source);
    if (info.digits[0] >= 0)
        std::printf("  digits    d3 %d, d2 %d, d1 %d, d0 %d\n", info.digits[0], info.digits[1], info.digits[2],
                    info.digits[3]);
    else if (const std::string setup = SetupOf(info.code); !setup.empty())
        std::printf("  set-up    %s\n", setup.c_str());
    else
        std::printf("  digits    none: the routine takes the code itself\n");
    std::printf("  edge bar  %s\n", info.has_edge_bar ? "yes: --bar-width and --bar-color draw it" : "no");
}

}  // namespace

int RunList(const Args &args) {
    ParsedOptions options("list", {{"all", false}, {"code", false}, {"help", false}, {"h", false}}, args);
    if (options.has("help") || options.has("h")) {
        std::cout << kHelp;
        return kExitOk;
    }
    if (options.positionals().size() > 1) throw UsageError("list takes at most one CLASS or CODE");
    std::vector<EffectClass> classes = EffectClasses();
    if (options.positionals().empty()) {
        if (options.has("code")) throw UsageError("list --code wants a CODE");
        for (const EffectClass &c : classes) PrintClass(c, options.has("all"));
        if (!options.has("all")) std::printf("\nzefx list CLASS tells what each code of a class does, zefx list CODE one code.\n");
        return kExitOk;
    }
    const std::string &name = options.positionals()[0];
    std::optional<int64_t> code = ParseInteger(name);
    if (!code || *code < INT32_MIN || *code > INT32_MAX)
        throw UsageError("list wants a class or effect code such as 2000, not '" + name + "'");
    if (!options.has("code")) {
        if (const EffectClass *found = FindClass(classes, static_cast<int32_t>(*code))) {
            PrintClass(*found, true);
            return kExitOk;
        }
    }
    zefx_effect_info info;
    if (zefx_effect_find(static_cast<int32_t>(*code), &info) != EFX_SUCCESS)
        throw Error("no effect has code " + name + " (see zefx list)");
    PrintRecord(info);
    return kExitOk;
}

}  // namespace zefx::cli
