// The transition's own options, shared by every command that runs one: --step, --passes,
// --color-key, --bar-width, --bar-color and --rop (the effect code is each command's own).
#pragma once

#include "tools/cli/options.h"
#include "tools/cli/render.h"

namespace zefx::cli {

// Reads those options into `effect`, leaving its code alone; throws UsageError for a value
// out of range or a raster operation it does not know.
void ReadEffectOptions(const ParsedOptions &options, EffectArguments &effect);

}  // namespace zefx::cli
