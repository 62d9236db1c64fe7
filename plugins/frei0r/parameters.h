// The plugin's parameters: their frei0r descriptions, the values a host sets, and how those
// values become the options of one transition and a position in it.
//
// GStreamer offers every frei0r double as a property limited to [0, 1], so the parameters
// that count something (effect, step, bar_width, passes, duration) read a value in [0, 1) as
// that value times 100000 and any other value as itself: effect=2000 and effect=0.02 are the
// same code, step=8 and step=0.00008 the same step. The defaults are reported in the scaled
// form, so GStreamer (which sets every parameter to the default it read) keeps them.
#pragma once

#include <zefx/transition.h>

#include <cstdint>

namespace zefx::frei0r {

enum ParameterIndex : int {
    kEffect = 0,
    kStep,
    kBarWidth,
    kBarColor,
    kPasses,
    kProgress,
    kDuration,
    kParameterCount
};

struct ParameterInfo {
    const char *name;
    int type;  // F0R_PARAM_*
    const char *explanation;
};

// The description of parameter `index`, or null outside 0..kParameterCount-1.
const ParameterInfo *FindParameterInfo(int index);

struct Color {
    float r = 0, g = 0, b = 0;
};

// What the host has set, as it set it.
struct ParameterValues {
    double effect = 0.02;  // 2000, in the scaled form
    double step = 0.00008;
    double barWidth = 0;
    Color barColor;
    double passes = 0.00001;
    double progress = 0;
    double duration = 0.00001;  // one second
};

// A counting parameter's value: in [0, 1) it is scaled by 100000, otherwise taken as it
// is, then rounded. Values that are not finite or do not fit an int32 give `invalid`, which
// the effect entry refuses like any other bad argument.
int32_t DecodeCount(double value, int32_t invalid);

// Seconds, by the same scaling; not finite or not above 0 gives one second.
double DecodeDuration(double value);

// 0x00RRGGBB from components in 0..1 (clamped; NaN is 0).
uint32_t DecodeColor(const Color &color);

// The options of the transition the values ask for.
zefx_options DecodeOptions(const ParameterValues &values);

// The position 0..1: the host's progress when it drives it, else time / duration.
double DecodePosition(const ParameterValues &values, bool progressFromHost, double time);

}  // namespace zefx::frei0r
