// Which pixels of each row an ellipse inscribed in a box covers. Shared by elliptic regions
// and anything that fills an ellipse, so both take exactly the same pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace zefx::gdi {

// Rows [top, bottom) all cover columns [left, right). Coordinates are 64-bit so that a box
// reaching the 32-bit limits is described without overflow.
struct EllipseBand {
    int64_t top, bottom;
    int64_t left, right;
};

// Appends a band below the last one, merged with it when it continues it with the same
// columns; empty bands are dropped.
void AppendBand(std::vector<EllipseBand> &out, EllipseBand band);

// Boxes taller or wider than kEllipseMaxSide are refused (the platform, too, stops making
// elliptic regions past 2^25 rows), and so are boxes whose shorter side exceeds
// kEllipseMaxShortSide: each of their up to 2 x that many distinct rows is a band.
constexpr int64_t kEllipseMaxSide = int64_t{1} << 25;
constexpr int64_t kEllipseMaxShortSide = int64_t{1} << 20;

// Rows [high, low] of the upper half whose outline pixel is `inset` columns in from the edge
// (`high` is the upper, smaller row number).
struct EllipseRun {
    int64_t low, high;
    int64_t inset;
};

// The outline walk of a width x height ellipse (both at least 1) over its upper half, from
// the middle row up: its rows as runs, the middle run first. The walk ends where the left and
// right outline meet, so the rows above the last run (the tips of tall, narrow ellipses) are
// the ones it never reached.
std::vector<EllipseRun> EllipseUpperRuns(int64_t width, int64_t height);
// The same walk in 128-bit arithmetic for every size: what the 64-bit walk taken for boxes
// of up to 2^16 pixels a side must match.
std::vector<EllipseRun> EllipseUpperRunsWide(int64_t width, int64_t height);
// The same walk as each row's inset ((height - 1) / 2 + 1 rows from the top; -1 for rows it
// never reached) and the highest row it reached, stepping without a branch on the error term
// (whose turns a full-frame ellipse's thousands of steps could not predict). Only for boxes of
// up to 2^16 pixels a side off the reference paths: false, and nothing written, otherwise.
bool EllipseUpperInsets(int64_t width, int64_t height, std::vector<int64_t> &insets, int64_t &reached);

// The bands, top to bottom, of the ellipse whose pixels lie in the `width` x `height` pixels
// from (left, top), as the platform's elliptic regions have them. Every row of the box takes
// pixels; an empty box gives no bands. Returns false (and no bands) for a box past the limits
// above.
bool EllipseBands(int64_t left, int64_t top, int64_t width, int64_t height, std::vector<EllipseBand> &out);

}  // namespace zefx::gdi
