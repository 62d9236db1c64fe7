#include "tools/cli/effect_options.h"

#include "tools/cli/error.h"
#include "tools/cli/rop.h"

#include <climits>
#include <optional>

namespace zefx::cli {

void ReadEffectOptions(const ParsedOptions &options, EffectArguments &effect) {
    effect.step = static_cast<int32_t>(options.integer("step", 8, 1, INT32_MAX));
    effect.passes = static_cast<uint32_t>(options.integer("passes", 1, 1, 64));
    effect.colorKey = options.has("color-key");
    effect.colorKeyRgb = options.colour("color-key", 0);
    effect.barWidth = static_cast<int32_t>(options.integer("bar-width", 0, 0, INT32_MAX));
    effect.barRgb = options.colour("bar-color", 0xFFFFFF);
    if (std::optional<std::string> rop = options.text("rop")) {
        std::optional<DWORD> value = ParseRop(*rop);
        if (!value) throw UsageError("--rop wants a raster operation name or 0xHEX, not '" + *rop + "'");
        effect.rop = *value;
    }
}

}  // namespace zefx::cli
