// Easing: how the time of an animation maps to the progress of its transition, as CSS
// timing functions do it (linear, ease-in, ease-out, ease-in-out, cubic-bezier).
#pragma once

#include <optional>
#include <string>

namespace zefx::cli {

// A CSS cubic Bezier timing curve from (0,0) to (1,1) through the control points (x1,y1)
// and (x2,y2); x1 and x2 lie in [0, 1], so time only moves forward, while y1 and y2 may
// leave [0, 1] to overshoot.
struct Easing {
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;  // linear
};

// "linear", "in", "out", "in-out" (also "ease-in", "ease-out", "ease-in-out" and "ease", as
// in CSS) or "cubic-bezier(x1,y1,x2,y2)"; nothing for other text.
std::optional<Easing> ParseEasing(const std::string &text);

// The progress at time t (both in [0, 1]), clamped to [0, 1]: a transition has no frames
// before its first or after its last, so an overshooting curve holds at the ends.
double Ease(const Easing &easing, double t);

}  // namespace zefx::cli
