// The render options that shape the frames and the output file rather than the effect:
// timing (--delay, --max-frames, --fps, --duration, --ease) and the writer's settings
// (--quality, --lossless, --background, --overwrite), read and checked against the kind of
// output they would go to.
#pragma once

#include "tools/cli/easing.h"
#include "tools/cli/options.h"
#include "tools/cli/output_target.h"
#include "tools/cli/render.h"
#include "tools/cli/schedule.h"
#include "tools/cli/sink.h"

#include <optional>

namespace zefx::cli {

// WebP's quality when none is given, as cwebp's.
constexpr int kDefaultWebpQuality = 75;

struct RenderChoices {
    Pacing pacing;                      // with pacing.timed for --duration or --ease
    OutputSettings output;
    FrameRate rate;                     // --fps, or 1000/--delay
    bool fpsGiven = false;
    std::optional<uint32_t> background;  // --background: a colour under transparent parts
};

// Throws UsageError for a malformed value and for an option the output kind has no use for
// (--quality or --lossless on anything but WebP).
RenderChoices ReadRenderChoices(const ParsedOptions &options, OutputKind kind);

}  // namespace zefx::cli
