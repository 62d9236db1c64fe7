// zefx play FROM TO --effect CODE ...: the transition in a window, at its own pace.
#include "tools/cli/commands.h"
#include "tools/cli/effect_options.h"
#include "tools/cli/error.h"
#include "tools/cli/fit.h"
#include "tools/cli/load.h"
#include "tools/cli/options.h"
#include "tools/cli/play_plan.h"
#include "tools/cli/play_player.h"

#include <zefx/efx.h>

#include <iostream>

namespace zefx::cli {

namespace {

// The window shows opaque frames: transparent parts of a picture are laid over black.
constexpr uint32_t kWindowBackground = 0x000000;

const char kHelp[] = R"(usage: zefx play FROM TO --effect CODE [options]
       zefx play FROM TO --tour [options]

Shows TO revealed over FROM through the effect CODE in a window, frame k at k x delay
from the start, then keeps the last frame on screen until you quit.

FROM, TO   an image file (PNG, JPEG, BMP, WebP) or a generated picture, as for zefx render:
           color:RRGGBB, gradient:STYLE:RRGGBB:RRGGBB

Keys: space pause/resume, right/left the next/previous effect code (in the catalog's
order), R restart, F full screen, Q or Esc quit. A resized window keeps the frame whole.

The effect:
  --effect CODE          effect code (see zefx list)
  --tour                 one member of every class in turn (CODE, if given, starts it)
  --step N               pixels per step (default 8)
  --passes N, --color-key RRGGBB, --bar-width N, --bar-color RRGGBB, --rop NAME|0xHEX
                         as for zefx render
Showing it:
  --delay MS             how long each frame shows (default 40)
  --loop                 start again after the end (with --tour: the whole tour)
  --hold MS              with --loop or --tour, how long the last frame stays before the
                         next effect starts (default 1000)
  --fullscreen           start in full screen
  --size WxH             size of the pictures (default TO's size; FROM's when TO is
                         generated; 640x360 when both are); the window fits the display
  --fit MODE             cover (default), contain or stretch, as for zefx render
  --max-pixels N         refuse pictures larger than N pixels (default 67108864)
For machines:
  --log FILE             one line a presented frame: "frame INDEX MS CODE" (MS since
                         the first frame), and lines for keys, effects and screenshots
  --screenshot-at MS:FILE[,MS:FILE...]
                         save what the window shows at MS as a PNG file
  --keys MS:KEY[,MS:KEY...]
                         press KEY (space, right, left, r, f, q, escape) at MS
  --quit-after MS        quit at MS
  -h, --help             this help

Without a display (neither DISPLAY nor WAYLAND_DISPLAY set), play says so and exits 1.
)";

const std::vector<OptionDef> kOptions = {
    {"effect", true},       {"tour", false},       {"step", true},       {"passes", true},
    {"color-key", true},    {"bar-width", true},   {"bar-color", true},  {"rop", true},
    {"delay", true},        {"loop", false},       {"hold", true},       {"fullscreen", false},
    {"size", true},         {"fit", true},         {"max-pixels", true}, {"log", true},
    {"screenshot-at", true}, {"keys", true},       {"quit-after", true}, {"help", false},
    {"h", false},
};

}  // namespace

int RunPlay(const Args &args) {
    ParsedOptions options("play", kOptions, args);
    if (options.has("help") || options.has("h")) {
        std::cout << kHelp;
        return kExitOk;
    }
    if (options.positionals().size() != 2)
        throw UsageError("play wants two pictures, FROM and TO (see zefx play --help)");
    PlaySettings settings;
    settings.tour = options.has("tour");
    if (!options.has("effect") && !settings.tour) throw UsageError("play wants --effect CODE or --tour (see zefx list)");

    EffectArguments &effect = settings.effect;
    ReadEffectOptions(options, effect);

    settings.codes = settings.tour ? TourCodes() : CatalogCodes();
    if (settings.codes.empty()) throw Error("the library's catalog lists no effects");
    if (options.has("effect")) {
        auto code = static_cast<int32_t>(options.integer("effect", 0, INT32_MIN, INT32_MAX));
        if (code == EFX_CODE_DEFAULT) code = EFX_CODE_PLAIN;  // 0 is taken as the plain copy
        settings.first = settings.tour ? TourPositionOf(settings.codes, code) : PositionOf(settings.codes, code);
    }

    settings.delayMs = static_cast<uint32_t>(options.integer("delay", 40, 1, 60000));
    settings.holdMs = static_cast<uint32_t>(options.integer("hold", 1000, 0, 3600000));
    settings.loop = options.has("loop");
    settings.fullscreen = options.has("fullscreen");
    settings.logPath = options.text("log").value_or("");
    if (std::optional<std::string> shots = options.text("screenshot-at")) settings.shots = ParseShots(*shots);
    if (std::optional<std::string> keys = options.text("keys")) settings.keys = ParseKeyScript(*keys);
    settings.quitAfterMs = options.integer("quit-after", -1, 0, INT64_MAX / 1000000);

    FitMode fit = ParseFitMode(options.text("fit").value_or("cover"));
    int64_t maxPixels = options.integer("max-pixels", kMaxPicturePixels, 1, kMaxPicturePixels);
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
    settings.from = FitPicture(Realize(from, width, height, kWindowBackground), width, height, fit);
    settings.to = FitPicture(Realize(to, width, height, kWindowBackground), width, height, fit);
    return RunPlayer(settings);
}

}  // namespace zefx::cli
