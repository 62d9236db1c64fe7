// The ellipse row rule. The outline is traced through the pixels of the box with an error-term
// walk that starts at the middle row(s) on the left and right edges and works out to the top and
// bottom: each step moves a row outward, a column inward, or both, as the error term says. A row
// covers everything from the outline pixel where the walk first enters it to its mirror image.
// The walk ends when the left and right outline meet; the rows it never reached (the tips of
// tall, narrow ellipses) take the middle column, or the middle two for an even width. (The
// platform leaves those rows unset, with whatever the memory held, yet counts them in the
// region's box; the middle column is what the outline converges on.)
//
// The error term is exact, with one quirk kept as the platform has it: the start-up correction
// for an even number of rows, a^2 (a being the width less one), is taken modulo 2^32 as a signed
// 32-bit number, which shifts the outline of boxes wider than 46342 pixels.
#include "gdi/engine/ellipse.h"

#include "gdi/engine/reference_paths.h"

#include <algorithm>

namespace zefx::gdi {

namespace {

using i128 = __int128;

// The tip the walk did not reach takes the middle column(s).
void AddTip(std::vector<EllipseRun> &runs, int64_t width) {
    const int64_t middleInset = (width - 1) / 2;
    if (runs.back().high > 0) {
        if (runs.back().inset == middleInset)
            runs.back().high = 0;
        else
            runs.push_back(EllipseRun{runs.back().high - 1, 0, middleInset});
    }
}

// The walk in integers of type T, wide enough for the error term of the box.
template <class T>
std::vector<EllipseRun> UpperRuns(int64_t width, int64_t height) {
    const int64_t a = width - 1, b = height - 1, oddRows = b & 1;
    const T a2 = T{a} * a, b2 = T{b} * b;
    const int32_t wrappedA2 = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(a));
    T stepX = 4 * (1 - a) * b2;  // what a column step inward adds to the error
    T stepY = 4 * (oddRows + 1) * a2;  // what a row step outward adds
    T err = stepX + stepY + oddRows * T{wrappedA2};
    const T growX = 8 * b2, growY = 8 * a2;
    int64_t inset = 0, row = b / 2;  // the upper of the middle rows
    std::vector<EllipseRun> runs;
    runs.reserve(static_cast<size_t>(std::min(a, b) / 2 + 2));  // a run a row or a column at most
    runs.push_back(EllipseRun{row, row, 0});
    while (true) {
        const T twice = 2 * err;
        if (twice <= stepY) {
            --row;
            stepY += growY;
            err += stepY;
        }
        if (twice >= stepX) {
            ++inset;
            stepX += growX;
            err += stepX;
        }
        if (2 * inset > a || row < 0) break;  // the two sides have crossed; the top is never passed
        if (row < runs.back().high) {
            if (runs.back().inset == inset)
                runs.back().high = row;
            else
                runs.push_back(EllipseRun{row, row, inset});
        }
    }
    return runs;
}

// Below this side the error term stays under 2^56 (it is about 8 a^2 b), so 64 bits hold it.
constexpr int64_t kNarrowWalkSide = int64_t{1} << 16;

}  // namespace

std::vector<EllipseRun> EllipseUpperRuns(int64_t width, int64_t height) {
    if (width <= kNarrowWalkSide && height <= kNarrowWalkSide && !ReferencePaths()) return UpperRuns<int64_t>(width, height);
    return UpperRuns<i128>(width, height);
}

std::vector<EllipseRun> EllipseUpperRunsWide(int64_t width, int64_t height) { return UpperRuns<i128>(width, height); }

bool EllipseUpperInsets(int64_t width, int64_t height, std::vector<int64_t> &insets, int64_t &reached) {
    if (width < 1 || height < 1 || width > kNarrowWalkSide || height > kNarrowWalkSide || ReferencePaths()) return false;
    // UpperRuns<int64_t>'s walk, step for step: a row takes the inset at which the walk first
    // enters it, the step that crosses the sides is not taken.
    const int64_t a = width - 1, b = height - 1, oddRows = b & 1;
    const int64_t a2 = a * a, b2 = b * b;
    const int32_t wrappedA2 = static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(a));
    int64_t stepX = 4 * (1 - a) * b2, stepY = 4 * (oddRows + 1) * a2;
    int64_t err = stepX + stepY + oddRows * int64_t{wrappedA2};
    const int64_t growX = 8 * b2, growY = 8 * a2;
    const int64_t rows = b / 2 + 1;
    insets.assign(static_cast<size_t>(rows) + 1, -1);  // the extra slot takes the steps that enter no row
    int64_t *inset = insets.data();
    int64_t column = 0, row = b / 2;
    inset[row] = 0;
    reached = row;
    while (true) {
        const int64_t twice = 2 * err;
        const bool up = twice <= stepY, in = twice >= stepX;
        row -= up;
        stepY += up ? growY : 0;
        err += up ? stepY : 0;
        column += in;
        stepX += in ? growX : 0;
        err += in ? stepX : 0;
        if (2 * column > a || row < 0) break;
        inset[up ? row : rows] = column;
        reached = up ? row : reached;
    }
    insets.resize(static_cast<size_t>(rows));
    return true;
}

void AppendBand(std::vector<EllipseBand> &out, EllipseBand band) {
    if (band.bottom <= band.top || band.right <= band.left) return;
    if (!out.empty() && out.back().bottom == band.top && out.back().left == band.left &&
        out.back().right == band.right)
        out.back().bottom = band.bottom;
    else
        out.push_back(band);
}

bool EllipseBands(int64_t left, int64_t top, int64_t width, int64_t height, std::vector<EllipseBand> &out) {
    out.clear();
    if (std::max(width, height) > kEllipseMaxSide || std::min(width, height) > kEllipseMaxShortSide) return false;
    if (width <= 0 || height <= 0) return true;
    std::vector<EllipseRun> runs = EllipseUpperRuns(width, height);
    AddTip(runs, width);
    const int64_t middle = (height - 1) / 2;  // the last row of the upper half
    out.reserve(2 * runs.size());
    auto span = [&](int64_t rowTop, int64_t rowBottom, int64_t inset) {
        return EllipseBand{top + rowTop, top + rowBottom, left + inset, left + width - inset};
    };
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) AppendBand(out, span(it->high, it->low + 1, it->inset));
    // The lower half mirrors the upper one; an odd height shares the middle row.
    for (const EllipseRun &run : runs) {
        int64_t low = (height % 2 && run.low == middle) ? run.low - 1 : run.low;
        AppendBand(out, span(height - 1 - low, height - run.high, run.inset));
    }
    return true;
}

}  // namespace zefx::gdi
