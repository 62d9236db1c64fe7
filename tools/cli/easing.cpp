#include "tools/cli/easing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace zefx::cli {

namespace {

struct Named {
    const char *name;
    Easing easing;
};

// The CSS keywords' control points.
const Named kNamed[] = {
    {"linear", {0, 0, 1, 1}},        {"in", {0.42, 0, 1, 1}},       {"ease-in", {0.42, 0, 1, 1}},
    {"out", {0, 0, 0.58, 1}},        {"ease-out", {0, 0, 0.58, 1}}, {"in-out", {0.42, 0, 0.58, 1}},
    {"ease-in-out", {0.42, 0, 0.58, 1}}, {"ease", {0.25, 0.1, 0.25, 1}},
};

std::optional<double> ParseNumber(const std::string &text) {
    size_t start = text.find_first_not_of(' '), end = text.find_last_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    std::string trimmed = text.substr(start, end - start + 1);
    char *stop = nullptr;
    double value = std::strtod(trimmed.c_str(), &stop);
    if (stop != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// One coordinate of the curve at parameter s: 3(1-s)^2 s p1 + 3(1-s) s^2 p2 + s^3.
double Bezier(double p1, double p2, double s) {
    double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

double BezierSlope(double p1, double p2, double s) {
    double u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

std::optional<Easing> ParseEasing(const std::string &text) {
    for (const Named &n : kNamed)
        if (text == n.name) return n.easing;
    const std::string head = "cubic-bezier(";
    if (text.rfind(head, 0) != 0 || text.back() != ')') return std::nullopt;
    std::string inside = text.substr(head.size(), text.size() - head.size() - 1);
    std::vector<double> values;
    size_t from = 0;
    while (true) {
        size_t comma = inside.find(',', from);
        std::optional<double> v = ParseNumber(inside.substr(from, comma == std::string::npos ? std::string::npos
                                                                                             : comma - from));
        if (!v) return std::nullopt;
        values.push_back(*v);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    if (values.size() != 4) return std::nullopt;
    Easing e{values[0], values[1], values[2], values[3]};
    if (e.x1 < 0 || e.x1 > 1 || e.x2 < 0 || e.x2 > 1) return std::nullopt;
    return e;
}

double Ease(const Easing &e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // x(s) rises from 0 to 1 (x1 and x2 in [0, 1]): find s with x(s) = t by Newton steps,
    // falling back to bisection where the slope is flat.
    double s = t;
    for (int i = 0; i < 8; i++) {
        double error = Bezier(e.x1, e.x2, s) - t;
        if (std::fabs(error) < 1e-12) break;
        double slope = BezierSlope(e.x1, e.x2, s);
        if (std::fabs(slope) < 1e-6) {
            s = -1;
            break;
        }
        s = std::clamp(s - error / slope, 0.0, 1.0);
    }
    if (s < 0 || std::fabs(Bezier(e.x1, e.x2, s) - t) > 1e-9) {
        double lo = 0, hi = 1;
        for (int i = 0; i < 60; i++) {
            s = (lo + hi) / 2;
            (Bezier(e.x1, e.x2, s) < t ? lo : hi) = s;
        }
        s = (lo + hi) / 2;
    }
    return std::clamp(Bezier(e.y1, e.y2, s), 0.0, 1.0);
}

}  // namespace zefx::cli
