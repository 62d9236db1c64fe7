/*
 * Turns the values a host sets into what a transition needs: its options and a position from 0 to
 * 1. Counts go through one scaling step, then rounding and a range check; the duration is scaled
 * but not rounded. DecodeOptions gathers the counts and the colour, while DecodePosition uses the
 * duration only when the host does not drive the progress. The functions keep no state, and bad
 * numbers become fallback values rather than errors.
 */
#include "plugins/frei0r/parameters.h"

extern "C" {
#include <frei0r.h>
}

#include <algorithm>
#include <cmath>
#include <limits>

namespace zefx::frei0r {
namespace {

constexpr double kScale = 100000;

// The rows stand in the order of ParameterIndex, since FindParameterInfo uses the index directly;
// a new parameter needs its row at the same place as its enumerator.
const ParameterInfo kParameters[kParameterCount] = {
    {"effect", F0R_PARAM_DOUBLE,
     "Effect code, as `zefx list` shows them (default 2000, a left-to-right wipe); a value in "
     "[0, 1) is read as value * 100000 (0.02 = 2000). An unknown code shows a cut at progress 0.5"},
    {"step", F0R_PARAM_DOUBLE,
     "Pixels (or units) the effect advances a frame, at least 1 (default 8); a value in [0, 1) "
     "is read as value * 100000"},
    {"bar_width", F0R_PARAM_DOUBLE,
     "Width of the bar drawn at the moving edge, 0 for none (default 0); a value in [0, 1) is "
     "read as value * 100000"},
    {"bar_color", F0R_PARAM_COLOR, "Colour of the edge bar"},
    {"passes", F0R_PARAM_DOUBLE,
     "Passes of the effect, 1 to 64 (0 is 1; default 1); a value in [0, 1) is read as "
     "value * 100000"},
    {"progress", F0R_PARAM_DOUBLE,
     "Position in the transition, 0 (first input) to 1 (second input). When the host never "
     "sets it, the position is time / duration"},
    {"duration", F0R_PARAM_DOUBLE,
     "Seconds the transition lasts when progress is not set (default 1); a value in [0, 1) is "
     "read as value * 100000 (0.00002 = 2 s)"},
};

// GStreamer's range is [0, 1]; a negative value cannot come from it and is taken as written.
double Unscale(double value) { return value >= 0 && value < 1 ? value * kScale : value; }

}  // namespace

const ParameterInfo *FindParameterInfo(int index) {
    if (index < 0 || index >= kParameterCount) return nullptr;
    return &kParameters[index];
}

int32_t DecodeCount(double value, int32_t invalid) {
    if (!std::isfinite(value)) return invalid;
    // Rounding takes up the floating-point error of a product such as 0.00008 * 100000; a cast
    // alone would cut a result just below 8 down to 7.
    const double raw = std::round(Unscale(value));
    // The range is checked before the cast because converting a double that does not fit an int32
    // is undefined in C++; 1e300 ends here.
    if (raw < std::numeric_limits<int32_t>::min() || raw > std::numeric_limits<int32_t>::max())
        return invalid;
    return static_cast<int32_t>(raw);
}

double DecodeDuration(double value) {
    if (!std::isfinite(value)) return 1;
    const double seconds = Unscale(value);
    return seconds > 0 ? seconds : 1;
}

uint32_t DecodeColor(const Color &color) {
    auto channel = [](float c) -> uint32_t {
        if (!(c > 0)) return 0;  // NaN and negatives
        if (c >= 1) return 255;
        // 0.5 gives 127.5, which rounds away from zero to 128 (0x80).
        return static_cast<uint32_t>(std::lround(c * 255.0f));
    };
    return (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

zefx_options DecodeOptions(const ParameterValues &values) {
    zefx_options opts;
    zefx_options_init(&opts);
    // A value that cannot be a count decodes to one the entry refuses (step 0, bar -1,
    // passes -1, an effect no routine draws), so every bad value takes the same fallback.
    opts.effect = DecodeCount(values.effect, -1);
    opts.step = DecodeCount(values.step, 0);
    opts.bar_width = DecodeCount(values.barWidth, -1);
    opts.bar_color = DecodeColor(values.barColor);
    opts.passes = DecodeCount(values.passes, -1);
    return opts;
}

double DecodePosition(const ParameterValues &values, bool progressFromHost, double time) {
    double t = progressFromHost ? values.progress : time / DecodeDuration(values.duration);
    if (!(t > 0)) return 0;  // NaN too
    return std::min(t, 1.0);
}

}  // namespace zefx::frei0r
