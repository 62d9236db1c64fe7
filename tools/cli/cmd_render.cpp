// zefx render FROM TO --effect CODE ... -o OUT
#include "tools/cli/commands.h"
#include "tools/cli/error.h"
#include "tools/cli/fit.h"
#include "tools/cli/load.h"
#include "tools/cli/options.h"
#include "tools/cli/progress_bar.h"
#include "tools/cli/render.h"
#include "tools/cli/rop.h"

#include <zefx/efx.h>
#include <zefx/transition.h>

#include <cstdio>
#include <iostream>

namespace zefx::cli {

namespace {

const char kHelp[] = R"(usage: zefx render FROM TO --effect CODE [options] -o OUT

Reveals TO over FROM through the effect CODE and writes every reported step as a frame
(report 0, the first frame, shows FROM; the last shows TO).

FROM, TO   an image file (PNG, JPEG, BMP, WebP) or a generated picture:
           color:RRGGBB, gradient:STYLE:RRGGBB:RRGGBB (STYLE horizontal, vertical,
           diagonal or radial)
OUT        by its name: .webp or .gif an animation, .png the last frame, .y4m or - raw
           video (zefx render ... -o - | ffmpeg -i - out.mp4), a folder (an existing one,
           a name ending in / or without an extension) numbered PNG frames.
           Transparency in FROM or TO is kept by WebP, PNG and PNG frames (RGBA) and
           GIF (alpha below 128 transparent); raw video lays it over black.

The effect (the arguments of Z_EfxEffectBlt):
  --effect CODE          effect code (see zefx list); 0 is taken as 1000, the plain copy
  --step N               pixels per step (default 8)
  --passes N             multi-pass: run passes 1..N of the ordered-dither stipple, in order
  --color-key RRGGBB     TO's pixels of this colour stay transparent
  --bar-width N          width of the edge bar, for the effects that draw one (default 0)
  --bar-color RRGGBB     colour of the edge bar (default FFFFFF)
  --rop NAME|0xHEX       how TO is combined with FROM first (default SRCCOPY; names:
                         %ROPS%)
Frames:
  --delay MS             how long each step shows (default 40; below 20 shows 20)
  --max-frames N         keep N evenly spaced frames of a long transition
  --fps N                resample to N frames a second
  --quality Q            WebP: lossy at quality 0..100 (default lossless)
Pictures:
  --size WxH             size of the animation (default TO's size; FROM's when TO is
                         generated; 640x360 when both are)
  --fit MODE             how a picture of another size is fitted: cover (default),
                         contain or stretch, scaled with StretchBlt in HALFTONE mode
  --max-pixels N         refuse pictures larger than N pixels (default 67108864)
  -o, --output OUT       where to write
  -q, --quiet            no progress bar
  -h, --help             this help
)";

std::string Help() {
    std::string text = kHelp;
    text.replace(text.find("%ROPS%"), 6, RopNames());
    return text;
}

const std::vector<OptionDef> kOptions = {
    {"effect", true},     {"step", true},      {"delay", true},     {"passes", true},   {"color-key", true},
    {"bar-width", true},  {"bar-color", true}, {"rop", true},       {"size", true},     {"fit", true},
    {"max-frames", true}, {"fps", true},       {"quality", true},   {"max-pixels", true}, {"output", true},
    {"o", true},          {"quiet", false},    {"q", false},        {"help", false},    {"h", false},
};

}  // namespace

int RunRender(const Args &args) {
    ParsedOptions options("render", kOptions, args);
    if (options.has("help") || options.has("h")) {
        std::cout << Help();
        return kExitOk;
    }
    if (options.positionals().size() != 2)
        throw UsageError("render wants two pictures, FROM and TO (see zefx render --help)");
    if (!options.has("effect")) throw UsageError("render wants --effect CODE (see zefx list)");
    std::optional<std::string> out = options.text("output");
    if (!out) out = options.text("o");
    if (!out) throw UsageError("render wants -o OUT");

    EffectArguments effect;
    effect.effect = static_cast<int32_t>(options.integer("effect", 0, INT32_MIN, INT32_MAX));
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
    Pacing pacing;
    pacing.delayMs = static_cast<uint32_t>(options.integer("delay", 40, 0, 60000));
    pacing.maxFrames = options.integer("max-frames", 0, 1, INT32_MAX);
    pacing.fps = static_cast<double>(options.integer("fps", 0, 1, 1000));
    OutputSettings output;
    output.quality = static_cast<int>(options.integer("quality", -1, 0, 100));
    output.fps = pacing.fps;
    FitMode fit = ParseFitMode(options.text("fit").value_or("cover"));
    int64_t maxPixels = options.integer("max-pixels", kMaxPicturePixels, 1, kMaxPicturePixels);

    zefx_effect_info known;
    if (zefx_effect_find(effect.effect, &known) != EFX_SUCCESS)
        throw UsageError("unknown effect code " + std::to_string(effect.effect) + " (see zefx list)");

    PictureSource from = OpenPicture(options.positionals()[0], maxPixels);
    PictureSource to = OpenPicture(options.positionals()[1], maxPixels);
    int32_t width = 640, height = 360;
    if (auto size = options.size("size", kMaxPictureSide)) {
        std::tie(width, height) = *size;
    } else if (to.file) {
        width = to.file->width;
        height = to.file->height;
    } else if (from.file) {
        width = from.file->width;
        height = from.file->height;
    }
    if (int64_t{width} * height > maxPixels)
        throw Error("the size " + std::to_string(width) + "x" + std::to_string(height) + " is larger than the limit of " +
                    std::to_string(maxPixels) + " pixels (--max-pixels)");
    // Raw video has no alpha: there, transparency is laid over black.
    const std::optional<uint32_t> background = KeepsTransparency(*out) ? std::nullopt : std::optional<uint32_t>(0);
    Picture fromPicture = FitPicture(Realize(from, width, height, background), width, height, fit);
    Picture toPicture = FitPicture(Realize(to, width, height, background), width, height, fit);
    output.alpha = fromPicture.hasAlpha || toPicture.hasAlpha;

    std::unique_ptr<FrameSink> sink = MakeSink(*out, output);
    sink->Begin(width, height);
    bool quiet = options.has("quiet") || options.has("q");
    ProgressBar bar("rendering " + std::to_string(effect.effect), !quiet && ProgressBar::StderrIsTerminal());
    RenderInto(*sink, fromPicture, toPicture, effect, pacing, [&](double done) { bar.Update(done); });
    sink->Finish();
    return kExitOk;
}

}  // namespace zefx::cli
