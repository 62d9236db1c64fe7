// The vocabulary the outline tables are written in: a coordinate is a small integer sum of
// named measures of the shape's box (its edges, its size and their halves, quarters and
// eighths), so a table row reads like the drawing it makes: {L + w4, b - h4}.
#pragma once

#include "shapes/geometry.h"

#include <cstdint>

namespace zefx::shapes {

enum Measure : uint8_t {
    kLeft,    // L
    kTop,     // T
    kRight,   // R
    kBottom,  // B
    kWidth,   // W = R - L
    kHeight,  // H = |B - T|
    kLastX,   // r = R - 1, the last column inside the box
    kLastY,   // b = B - 1, the last row inside the box
    kHalfW,   // w2 = W / 2
    kQuarterW,
    kEighthW,
    kHalfH,
    kQuarterH,
    kEighthH,
    kFracW,  // a fraction of W particular to the shape (its row says which)
    kFracH,  // a fraction of H particular to the shape
    kUnit,   // the constant 1
    kMeasures,
};

// A coordinate: the sum of each measure times its coefficient.
struct Lin {
    int8_t k[kMeasures]{};
};

constexpr Lin Of(Measure m) {
    Lin l;
    l.k[m] = 1;
    return l;
}
constexpr Lin operator+(Lin a, Lin b) {
    for (int i = 0; i < kMeasures; i++) a.k[i] = static_cast<int8_t>(a.k[i] + b.k[i]);
    return a;
}
constexpr Lin operator*(int n, Lin a) {
    for (int i = 0; i < kMeasures; i++) a.k[i] = static_cast<int8_t>(n * a.k[i]);
    return a;
}
constexpr Lin operator-(Lin a, Lin b) { return a + (-1) * b; }
constexpr Lin operator-(Lin a, int n) { return a - n * Of(kUnit); }

struct LinPoint {
    Lin x, y;
};

// The integer fraction num / den of a length, truncated toward zero.
struct Fraction {
    int32_t num = 0, den = 1;
};

// The values of the measures for one box.
struct Measures {
    int64_t v[kMeasures];

    Measures(const Box &box, Fraction fw = {}, Fraction fh = {}) {
        int64_t w = box.Width(), h = box.Height();
        int64_t values[kMeasures] = {
            box.left,      box.top,        box.right,            box.bottom,           w,     h,     //
            box.right - 1, box.bottom - 1, w / 2,                w / 4,                w / 8, h / 2, //
            h / 4,         h / 8,          w * fw.num / fw.den,  h * fh.num / fh.den,  1,
        };
        for (int i = 0; i < kMeasures; i++) v[i] = values[i];
    }
    int64_t operator()(const Lin &l) const {
        int64_t sum = 0;
        for (int i = 0; i < kMeasures; i++) sum += l.k[i] * v[i];
        return sum;
    }
    POINT operator()(const LinPoint &p) const { return {Clamp32((*this)(p.x)), Clamp32((*this)(p.y))}; }
};

// The names the tables use.
namespace terms {
inline constexpr Lin L = Of(kLeft), T = Of(kTop), R = Of(kRight), B = Of(kBottom);
inline constexpr Lin W = Of(kWidth), H = Of(kHeight), r = Of(kLastX), b = Of(kLastY);
inline constexpr Lin w2 = Of(kHalfW), w4 = Of(kQuarterW), w8 = Of(kEighthW);
inline constexpr Lin h2 = Of(kHalfH), h4 = Of(kQuarterH), h8 = Of(kEighthH);
inline constexpr Lin fw = Of(kFracW), fh = Of(kFracH);
}  // namespace terms

}  // namespace zefx::shapes
