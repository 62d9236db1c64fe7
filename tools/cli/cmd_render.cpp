// zefx render FROM TO --effect CODE ... -o OUT
#include "tools/cli/commands.h"
#include "tools/cli/default_size.h"
#include "tools/cli/effect_options.h"
#include "tools/cli/error.h"
#include "tools/cli/fit.h"
#include "tools/cli/flatten.h"
#include "tools/cli/frame_memory.h"
#include "tools/cli/frame_rate.h"
#include "tools/cli/interrupt.h"
#include "tools/cli/load.h"
#include "tools/cli/metered_sink.h"
#include "tools/cli/options.h"
#include "tools/cli/output_target.h"
#include "tools/cli/progress_bar.h"
#include "tools/cli/render.h"
#include "tools/cli/render_choices.h"
#include "tools/cli/render_summary.h"
#include "tools/cli/rop.h"
#include "tools/cli/timeline.h"

#include <zefx/efx.h>
#include <zefx/transition.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <utility>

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
           a name ending in / or without an extension) numbered PNG frames; a name
           ending in .webp, .gif, .png or .y4m is always a file.
           Transparency in FROM or TO is kept by WebP, PNG and PNG frames (RGBA) and
           GIF (alpha below 128 transparent); raw video lays it over black, and
           --background RRGGBB lays it over that colour for every output.

The effect (the arguments of Z_EfxEffectBlt):
  --effect CODE          effect code (see zefx list); 0 is taken as 1000, the plain copy
  --step N               pixels per step (default 8)
  --passes N             multi-pass: run passes 1..N of the ordered-dither stipple, in
                         order
  --color-key RRGGBB     TO's pixels of this colour stay transparent
  --bar-width N          width of the edge bar, for the effects that draw one (default 0)
  --bar-color RRGGBB     colour of the edge bar (default FFFFFF)
  --rop NAME|0xHEX       how TO is combined with FROM first (default SRCCOPY; names:
                         %ROPS%)
Frames and time:
  --delay MS             how long each step shows (default 40; below 20 shows 20)
  --max-frames N         keep N evenly spaced frames of a long transition; each lasts
                         until the next (raw video repeats it to keep the rate)
  --fps RATE             frames a second: 25, 29.97 or 30000/1001 (29.97, 23.976 and
                         59.94 are taken as the NTSC rates 30000/1001, ...); raw video is
                         written at exactly this rate (default 1000/--delay)
  --duration SECONDS     make the animation this long: frames evenly spaced in time over
                         the transition at --fps (default 1000/--delay)
  --ease CURVE           how time maps to the transition's progress: linear (default),
                         in, out, in-out or cubic-bezier(X1,Y1,X2,Y2) as in CSS
Output:
  --quality Q            WebP: lossy at quality 0..100 (default: lossy at 75, as cwebp)
  --lossless             WebP: lossless (exact pixels; larger files)
  --background RRGGBB    lay pictures with transparency over this colour before the
                         transition (without it, WebP, GIF and PNG keep the transparency
                         and raw video, which has no alpha, shows black)
  -y, --overwrite        replace an existing output file (once the new one is complete),
                         or the frames in a folder (its frame-NNNNN.png files are removed
                         first; its other files stay); an input is never overwritten, not
                         even with -y
Pictures:
  --size WxH             size of the animation (default TO's size, FROM's when TO is
                         generated, 640x360 when both are; shrunk to fit within
                         1920x1080, keeping the aspect, never enlarged)
  --fit MODE             how a picture of another size is fitted: cover (default),
                         contain or stretch, scaled with StretchBlt in HALFTONE mode
  --max-pixels N         refuse pictures larger than N pixels (default 67108864)
  -o, --output OUT       where to write
  -q, --quiet            no progress bar and no summary line
  -v, --verbose          also print how long loading, the transition and encoding took
  --threads N            threads for the drawing calls and for encoding frames side by
                         side (default: the ZEFX_THREADS environment variable, else every
                         core; 1 draws and encodes on one thread each)
  -h, --help             this help
  --                     end of the options: what follows are FROM and TO, even when
                         they start with -

After a render a summary line goes to stderr (frames, size, length, bytes, time).
Raw video is not written to a terminal. The output appears only when complete: a failed
run, Ctrl-C (SIGINT) or SIGTERM removes the unfinished file, the frames this run wrote
and a folder it made, and zefx then ends by that signal (shell status 130 or 143).
)";

// The raster operation names, wrapped under the option's description column.
std::string WrappedRopNames() {
    const std::string names = RopNames(), indent(25, ' ');
    std::string out;
    size_t column = indent.size();  // the names start on a line of their own
    for (size_t start = 0; start < names.size();) {
        size_t end = names.find(' ', start);
        std::string word = names.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? names.size() : end + 1;
        if (column + word.size() > 88) {
            out += "\n" + indent;
            column = indent.size();
        } else if (!out.empty()) {
            out += ' ';
            column++;
        }
        out += word;
        column += word.size();
    }
    return out;
}

std::string Help() {
    std::string text = kHelp;
    text.replace(text.find("%ROPS%"), 6, WrappedRopNames());
    return text;
}

const std::vector<OptionDef> kOptions = {
    {"effect", true},     {"step", true},       {"delay", true},    {"passes", true},     {"color-key", true},
    {"bar-width", true},  {"bar-color", true},  {"rop", true},      {"size", true},       {"fit", true},
    {"max-frames", true}, {"fps", true},        {"quality", true},  {"max-pixels", true}, {"output", true},
    {"o", true},          {"quiet", false},     {"q", false},       {"help", false},      {"h", false},
    {"lossless", false},  {"duration", true},   {"ease", true},     {"background", true}, {"overwrite", false},
    {"y", false},         {"verbose", false},   {"v", false},     {"threads", true},
};

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int RunRender(const Args &args) {
    const Clock::time_point started = Clock::now();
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
    const OutputKind kind = TellOutputKind(*out);

    EffectArguments effect;
    effect.effect = static_cast<int32_t>(options.integer("effect", 0, INT32_MIN, INT32_MAX));
    ReadEffectOptions(options, effect);
    RenderChoices choices = ReadRenderChoices(options, kind);
    Pacing &pacing = choices.pacing;
    OutputSettings &output = choices.output;
    FitMode fit = ParseFitMode(options.text("fit").value_or("cover"));
    int64_t maxPixels = options.integer("max-pixels", kMaxPicturePixels, 1, kMaxPicturePixels);
    const bool quiet = options.has("quiet") || options.has("q");
    const bool verbose = options.has("verbose") || options.has("v");
    if (options.has("threads")) zefx_set_threads(static_cast<int32_t>(options.integer("threads", 1, 1, 64)));

    zefx_effect_info known;
    if (zefx_effect_find(effect.effect, &known) != EFX_SUCCESS)
        throw UsageError("unknown effect code " + std::to_string(effect.effect) + " (see zefx list)");

    CheckOutputTarget(*out, kind, options.positionals(), output.overwrite);
    ReturnFrameBuffersWhenFreed();
    const Clock::time_point loading = Clock::now();
    PictureSource from = OpenPicture(options.positionals()[0], maxPixels);
    PictureSource to = OpenPicture(options.positionals()[1], maxPixels);
    int32_t width = 640, height = 360;
    if (auto size = options.size("size", kMaxPictureSide)) {
        std::tie(width, height) = *size;
    } else {
        if (to.file) {
            width = to.file->width;
            height = to.file->height;
        } else if (from.file) {
            width = from.file->width;
            height = from.file->height;
        }
        std::tie(width, height) = FitWithin(width, height, kDefaultMaxWidth, kDefaultMaxHeight);
    }
    if (int64_t{width} * height > maxPixels)
        throw Error("the size " + std::to_string(width) + "x" + std::to_string(height) + " is larger than the limit of " +
                    std::to_string(maxPixels) + " pixels (--max-pixels)");
    // Transparency is kept where the output can hold it, unless --background asks for a
    // colour under it; raw video has no alpha, so there it is laid over black.
    std::optional<uint32_t> background = choices.background;
    if (!background && !KeepsTransparency(*out)) background = 0x000000;
    Picture fromPicture = FitPicture(Realize(from, width, height, background), width, height, fit);
    Picture toPicture = FitPicture(Realize(to, width, height, background), width, height, fit);
    // The decoded files are not needed past here: at 3840x2160 they are 66 MB of the peak.
    from.file.reset();
    to.file.reset();
    output.alpha = fromPicture.hasAlpha || toPicture.hasAlpha;
    const double loadSeconds = SecondsSince(loading);

    const Clock::time_point rendering = Clock::now();
    MeteredSink sink(MakeSink(*out, output));
    sink.Begin(width, height);
    ProgressBar bar("rendering " + std::to_string(effect.effect), !quiet && ProgressBar::StderrIsTerminal());
    RenderTimes times;
    RenderInto(
        sink, std::move(fromPicture), std::move(toPicture), effect, pacing,
        [&](double done) {
            ThrowIfInterrupted();
            bar.Update(done);
        },
        &times);
    sink.Finish();
    const double renderSeconds = SecondsSince(rendering);

    if (!quiet || verbose) {
        RenderReport report;
        report.output = *out;
        report.kind = kind;
        report.frames = sink.frames();
        report.width = width;
        report.height = height;
        report.durationMs = sink.durationMs();
        report.bytes = sink.bytesWritten();
        report.seconds = SecondsSince(started);
        if (!quiet) std::fprintf(stderr, "%s\n", SummaryLine(report).c_str());
        if (verbose)
            std::fprintf(stderr, "%s\n",
                         TimingLine(loadSeconds, times.transitionSeconds, sink.encodeSeconds(), renderSeconds).c_str());
    }
    return kExitOk;
}

}  // namespace zefx::cli
