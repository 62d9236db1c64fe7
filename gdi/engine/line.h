// Cosmetic lines: the pixels the platform's one-pixel lines take, the dash patterns of
// cosmetic pens, and the painter that draws outlines with them. The caller holds the
// surface's lock.
#pragma once

#include "gdi/objects.h"
#include "gdi/engine/pen.h"
#include "gdi/engine/stroke.h"

#include <cstddef>
#include <cstdint>

namespace zefx::gdi {

// The on and off runs of a cosmetic pen's dashes, in pixels along the line (a diagonal step
// counts one pixel like a straight one). No runs: solid.
struct DashPattern {
    int count = 0;
    int32_t runs[6] = {};
    int32_t period = 0;
    // Whether the pixel at `pos` pixels into the pattern is drawn with the pen.
    bool on(int64_t pos) const;
};
DashPattern CosmeticDashes(UINT style);

// The pixels of the line from `a` towards `b`, `b` left out: one per step along the longer
// axis, the shorter axis rounded to the nearer pixel and exact halves to the smaller
// coordinate, whichever way the line runs.
class LinePixels {
public:
    LinePixels(StrokePoint a, StrokePoint b);
    int64_t count() const { return n_; }
    StrokePoint at(int64_t i) const;
    // The pixels [first, last) of the line that lie inside [x1, x2) x [y1, y2), found
    // arithmetically so that a line reaching far outside costs only its visible part.
    void visible(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t &first, int64_t &last) const;
    // Calls f(i, x, y) for the pixels first .. last-1 in order.
    template <class F>
    void walk(int64_t first, int64_t last, F &&f) const;

private:
    int64_t minorAt(int64_t i) const;
    int64_t x0_, y0_, dMajor_, dMinor_;  // dMajor_ >= 0 is the step count; dMinor_ signed
    int64_t majorStep_;                  // +1 or -1 along the major axis
    bool xMajor_;
    bool exact_;  // every pixel by the rule's own quotient: the reference paths
    int64_t n_;
};

// Draws the outline through `pts` with a cosmetic pen: each segment's pixels in order, its
// last point left out, the dash pattern running on from segment to segment. Pixels drawn twice
// by different segments are drawn twice, as the platform does (it shows under R2_XORPEN),
// except that a chain of one-pixel steps (a curve) takes each of its pixels once.
void StrokeCosmetic(Dc &dc, const PenUse &pen, const StrokePoint *pts, size_t n, bool closed);

template <class F>
void LinePixels::walk(int64_t first, int64_t last, F &&f) const {
    if (first >= last) return;
    if (exact_) {
        for (int64_t i = first; i < last; i++) {
            const StrokePoint p = at(i);
            f(i, p.x, p.y);
        }
        return;
    }
    // Incremental form of minorAt: minor = ceil(num / den) with num = 2 i dMinor - dMajor and
    // den = 2 dMajor, kept as minor * den - rest with 0 <= rest < den.
    const int64_t den = 2 * dMajor_;
    int64_t minor = minorAt(first);
    __int128 num = static_cast<__int128>(2 * first) * dMinor_ - dMajor_;
    int64_t rest = static_cast<int64_t>(static_cast<__int128>(minor) * den - num);
    const int64_t step = 2 * dMinor_;
    int64_t major = (xMajor_ ? x0_ : y0_) + majorStep_ * first;
    for (int64_t i = first; i < last; i++) {
        if (xMajor_)
            f(i, major, y0_ + minor);
        else
            f(i, x0_ + minor, major);
        major += majorStep_;
        rest -= step;
        if (rest < 0) {
            rest += den;
            minor++;
        } else if (rest >= den) {
            rest -= den;
            minor--;
        }
    }
}

}  // namespace zefx::gdi
