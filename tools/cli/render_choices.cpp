#include "tools/cli/render_choices.h"

#include "tools/cli/error.h"
#include "tools/cli/timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zefx::cli {

namespace {

const char *KindName(OutputKind kind) {
    switch (kind) {
    case OutputKind::kStandardOutput:
    case OutputKind::kY4m: return "raw video";
    case OutputKind::kWebp: return "WebP";
    case OutputKind::kGif: return "GIF";
    case OutputKind::kPng: return "a PNG picture";
    case OutputKind::kFolder: return "PNG frames";
    }
    return "this output";
}

// Ten hours.
constexpr double kMaxDurationSeconds = 36000;

}  // namespace

RenderChoices ReadRenderChoices(const ParsedOptions &options, OutputKind kind) {
    RenderChoices c;
    c.pacing.delayMs = static_cast<uint32_t>(options.integer("delay", 40, 0, 60000));
    c.pacing.maxFrames = options.integer("max-frames", 0, 1, INT32_MAX);
    c.rate = RateOfFrameMs(std::max(c.pacing.delayMs, kMinFrameMs));
    if (std::optional<std::string> fps = options.text("fps")) {
        std::optional<FrameRate> rate = ParseFrameRate(*fps, 1000);
        if (!rate) throw UsageError("--fps wants frames a second up to 1000 (25, 29.97, 30000/1001), not '" + *fps + "'");
        c.rate = *rate;
        c.fpsGiven = true;
        c.pacing.fps = rate->perSecond();
    }
    std::optional<double> durationMs;
    if (std::optional<std::string> text = options.text("duration")) {
        char *end = nullptr;
        double seconds = std::strtod(text->c_str(), &end);
        if (text->empty() || end != text->c_str() + text->size() || !std::isfinite(seconds) || seconds <= 0 ||
            seconds > kMaxDurationSeconds)
            throw UsageError("--duration wants seconds, more than 0 and at most 36000, not '" + *text + "'");
        durationMs = seconds * 1000;
    }
    std::optional<Easing> easing;
    if (std::optional<std::string> text = options.text("ease")) {
        easing = ParseEasing(*text);
        if (!easing)
            throw UsageError("--ease wants linear, in, out, in-out or cubic-bezier(X1,Y1,X2,Y2) with X1 and X2 in "
                             "0..1, not '" + *text + "'");
    }
    if (durationMs || easing) c.pacing.timed = TimedFrames{durationMs.value_or(0), c.rate, easing.value_or(Easing{})};

    const bool webp = kind == OutputKind::kWebp;
    const bool lossless = options.has("lossless");
    if (options.has("quality") && !webp)
        throw UsageError(std::string("--quality is for WebP; ") + KindName(kind) + " has no quality setting");
    if (lossless && !webp) throw UsageError(std::string("--lossless is for WebP; ") + KindName(kind) + " is lossless");
    if (lossless && options.has("quality")) throw UsageError("--quality and --lossless exclude each other");
    c.output.quality = lossless ? -1 : static_cast<int>(options.integer("quality", kDefaultWebpQuality, 0, 100));
    c.output.overwrite = options.has("overwrite") || options.has("y");
    if (options.has("background")) c.background = options.colour("background", 0x000000);

    // Raw video has one rate; kept frames of uneven length are repeated to it.
    const bool rawVideo = kind == OutputKind::kY4m || kind == OutputKind::kStandardOutput;
    if (rawVideo) {
        c.output.rate = c.rate;
        if (c.pacing.maxFrames > 0 && !c.fpsGiven) c.pacing.fps = c.rate.perSecond();
    }
    return c;
}

}  // namespace zefx::cli
