// Rows and outline chains of curved figures. The ellipse's outline is traced with an exact
// error-term walk from the middle row(s) out to the top, a row outward, a column inward or
// both at each step; a row takes everything from where the walk first enters it to its
// mirror image. The figures share one routine so an ellipse, the corners of a rounded
// rectangle and the arcs of pies all take the same pixels.
#include "gdi/engine/curves.h"

#include "gdi/engine/ellipse.h"
#include "gdi/engine/figure.h"
#include "gdi/engine/raster/figure_fill.h"
#include "gdi/engine/region.h"

#include <algorithm>
#include <cstdlib>

namespace zefx::gdi {

namespace {

using i128 = __int128;

// One row's span; left >= right when the row takes nothing.
struct Span {
    int64_t left, right;
    bool empty() const { return right <= left; }
};

// The shape's rows one by one, from `top`.
struct RowTable {
    int64_t top = 0;
    std::vector<Span> rows;
};

// A figure taller than this is not traced row by row: its table would take gigabytes.
constexpr int64_t kMaxTracedRows = int64_t{1} << 25;

RowTable Rows(const CurveShape &shape) {
    RowTable t;
    if (shape.empty()) return t;
    if (shape.bands.back().bottom - shape.bands.front().top > kMaxTracedRows) return t;
    t.top = shape.bands.front().top;
    t.rows.assign(static_cast<size_t>(shape.bands.back().bottom - t.top), Span{0, 0});
    for (const CurveBand &b : shape.bands)
        for (int64_t y = b.top; y < b.bottom; y++) t.rows[static_cast<size_t>(y - t.top)] = Span{b.left, b.right};
    return t;
}

// The part of row `s` whose four neighbours all lie in the shape, given the rows above and
// below (an empty span where there is no row).
Span Inner(Span s, Span up, Span down) {
    if (up.empty() || down.empty()) return Span{0, 0};
    Span in{std::max({s.left + 1, up.left, down.left}), std::min({s.right - 1, up.right, down.right})};
    return in.empty() ? Span{0, 0} : in;
}

// Calls `visit(top, bottom, row, inner)` for runs of rows that share their span and inner part.
template <class Visit>
void ForEachRowRun(const CurveShape &shape, Visit visit) {
    const auto &bands = shape.bands;
    for (size_t i = 0; i < bands.size(); i++) {
        const CurveBand &b = bands[i];
        Span s{b.left, b.right};
        Span above = (i > 0 && bands[i - 1].bottom == b.top) ? Span{bands[i - 1].left, bands[i - 1].right} : Span{0, 0};
        Span below = (i + 1 < bands.size() && bands[i + 1].top == b.bottom) ? Span{bands[i + 1].left, bands[i + 1].right}
                                                                            : Span{0, 0};
        if (b.bottom - b.top == 1) {
            visit(b.top, b.bottom, s, Inner(s, above, below));
            continue;
        }
        visit(b.top, b.top + 1, s, Inner(s, above, s));
        if (b.bottom - b.top > 2) visit(b.top + 1, b.bottom - 1, s, Inner(s, s, s));
        visit(b.bottom - 1, b.bottom, s, Inner(s, s, below));
    }
}

bool Touching(StrokePoint a, StrokePoint b) { return std::llabs(a.x - b.x) <= 1 && std::llabs(a.y - b.y) <= 1; }

// Where a row's edge sticks out past both of its neighbours (the ends of a flat ellipse),
// the chain has to come back the way it went out: the pixels it retraces are repeated, so
// that every step is to a neighbouring pixel and a pen never cuts across the corner.
void StepBackAtSpikes(std::vector<StrokePoint> &chain) {
    const size_t n = chain.size();
    std::vector<StrokePoint> out;
    out.reserve(n + 16);
    for (size_t i = 0; i < n; i++) {
        out.push_back(chain[i]);
        const StrokePoint next = chain[(i + 1) % n];
        if (Touching(chain[i], next)) continue;
        // The chain is closed: stepping back may run on past its start.
        for (size_t k = 1; k < n && k <= 64; k++) {
            const StrokePoint back = chain[(i + n - k) % n];
            out.push_back(back);
            if (Touching(back, next)) break;
        }
    }
    chain.swap(out);
}

}  // namespace

bool EllipseInsets(int64_t width, int64_t height, EllipseTips tips, std::vector<int64_t> &insets) {
    insets.clear();
    if (width <= 0 || height <= 0) return true;
    if (std::max(width, height) > kCurveMaxSide) return false;
    // The walk elliptic regions take, row by row; rows it never reached stay -1.
    const int64_t a = width - 1;
    int64_t reached = (height - 1) / 2 + 1;
    if (!EllipseUpperInsets(width, height, insets, reached)) {
        insets.assign(static_cast<size_t>((height - 1) / 2 + 1), -1);
        for (const EllipseRun &run : EllipseUpperRuns(width, height)) {
            for (int64_t r = run.high; r <= run.low; r++) insets[static_cast<size_t>(r)] = run.inset;
            reached = std::min(reached, run.high);
        }
    }
    if (tips == EllipseTips::Middle)
        for (int64_t r = 0; r < reached; r++) insets[static_cast<size_t>(r)] = a / 2;
    return true;
}

bool EllipseShape(int64_t left, int64_t top, int64_t width, int64_t height, CurveShape &out) {
    return RoundRectShape(left, top, width, height, width, height, EllipseTips::Empty, out);
}

bool RoundRectShape(int64_t left, int64_t top, int64_t width, int64_t height, int64_t cornerW,
                    int64_t cornerH, EllipseTips tips, CurveShape &out) {
    out.bands.clear();
    if (width <= 0 || height <= 0) return true;
    std::vector<int64_t> insets;
    if (!EllipseInsets(cornerW, cornerH, tips, insets)) return false;
    const int64_t upper = static_cast<int64_t>(insets.size());
    out.bands.reserve(static_cast<size_t>(std::min(height, 2 * upper + 1)));
    auto row = [&](int64_t y, int64_t inset) {
        if (inset >= 0) AppendBand(out.bands, CurveBand{top + y, top + y + 1, left + inset, left + width - inset});
    };
    const int64_t topRows = std::min(upper, height);
    for (int64_t y = 0; y < topRows; y++) row(y, insets[static_cast<size_t>(y)]);
    if (height - upper > upper) AppendBand(out.bands, CurveBand{top + upper, top + height - upper, left, left + width});
    for (int64_t y = std::max(upper, height - upper); y < height; y++) row(y, insets[static_cast<size_t>(height - 1 - y)]);
    return true;
}

CurveShape RectShape(int64_t left, int64_t top, int64_t width, int64_t height) {
    CurveShape s;
    if (width > 0 && height > 0) s.bands.push_back(CurveBand{top, top + height, left, left + width});
    return s;
}

void ShapeToRgn(const CurveShape &shape, Rgn &out) { RgnFromBands(shape.bands, out); }

void BoxesWithinShape(const std::vector<pixman_box32_t> &boxes, const CurveShape &shape,
                      std::vector<pixman_box32_t> &out) {
    out.clear();
    const auto &bands = shape.bands;
    size_t at = 0;  // the shape's band for the row: both go down the rows together
    for (size_t first = 0; first < boxes.size();) {
        size_t end = first + 1;  // the boxes of one band share its rows
        while (end < boxes.size() && boxes[end].y1 == boxes[first].y1) end++;
        for (int64_t y = boxes[first].y1; y < boxes[first].y2; y++) {
            while (at < bands.size() && bands[at].bottom <= y) at++;
            if (at == bands.size()) return;
            if (bands[at].top > y) {
                y = std::min<int64_t>(bands[at].top, boxes[first].y2) - 1;  // rows the shape skips
                continue;
            }
            for (size_t i = first; i < end; i++) {
                const int64_t l = std::max<int64_t>(boxes[i].x1, bands[at].left);
                const int64_t r = std::min<int64_t>(boxes[i].x2, bands[at].right);
                if (l < r)
                    out.push_back(pixman_box32_t{static_cast<int32_t>(l), static_cast<int32_t>(y), static_cast<int32_t>(r),
                                                 static_cast<int32_t>(y + 1)});
            }
        }
        first = end;
    }
}

CurveShape ShapeEdge(const CurveShape &shape) {
    CurveShape edge;
    edge.bands.reserve(2 * shape.bands.size() + 4);  // a curve's row: its two ends
    ForEachRowRun(shape, [&](int64_t t, int64_t b, Span s, Span in) {
        if (in.empty()) {
            edge.bands.push_back(CurveBand{t, b, s.left, s.right});
            return;
        }
        if (in.left > s.left) edge.bands.push_back(CurveBand{t, b, s.left, in.left});
        if (in.right < s.right) edge.bands.push_back(CurveBand{t, b, in.right, s.right});
    });
    return edge;
}

void ShapeEdgeChain(const CurveShape &shape, int64_t startY, std::vector<StrokePoint> &chain, bool &closed) {
    chain.clear();
    closed = false;
    const RowTable t = Rows(shape);
    const size_t n = t.rows.size();
    if (n == 0) return;
    // Each middle row's edge, split into the part the chain passes going down the right side
    // and the part it passes coming up the left side.
    std::vector<Span> right(n), leftSide(n);
    bool thin = true;
    for (size_t i = 0; i < n; i++) {
        const Span s = t.rows[i];
        if (s.right - s.left > 1) thin = false;
        if (i == 0 || i + 1 == n) continue;
        const Span in = Inner(s, t.rows[i - 1], t.rows[i + 1]);
        if (in.empty()) {
            const int64_t mid = s.left + (s.right - s.left) / 2;
            leftSide[i] = Span{s.left, mid};
            right[i] = Span{mid, s.right};
        } else {
            leftSide[i] = Span{s.left, in.left};
            right[i] = Span{in.right, s.right};
        }
    }
    auto y = [&](size_t i) { return t.top + static_cast<int64_t>(i); };
    auto run = [&](Span s, int64_t row) {
        if (s.empty()) return;
        const int64_t from = chain.empty() ? s.left : chain.back().x;
        if (std::llabs(from - s.left) <= std::llabs(from - (s.right - 1)))
            for (int64_t x = s.left; x < s.right; x++) chain.push_back(StrokePoint{x, row});
        else
            for (int64_t x = s.right - 1; x >= s.left; x--) chain.push_back(StrokePoint{x, row});
    };
    for (int64_t x = t.rows[0].left; x < t.rows[0].right; x++) chain.push_back(StrokePoint{x, t.top});
    for (size_t i = 1; i + 1 < n; i++) run(right[i], y(i));
    if (n > 1)
        for (int64_t x = t.rows[n - 1].right - 1; x >= t.rows[n - 1].left; x--) chain.push_back(StrokePoint{x, y(n - 1)});
    for (size_t i = n - 1; i-- > 1;) run(leftSide[i], y(i));
    closed = !(n == 1 || thin);
    if (closed) {
        // The platform's figures start on the right, where the curve meets the straight side
        // (an ellipse: at its middle row), and go anticlockwise: their dash patterns begin there.
        StepBackAtSpikes(chain);
        std::reverse(chain.begin(), chain.end());
        const size_t row = static_cast<size_t>(std::clamp<int64_t>(startY - t.top, 0, static_cast<int64_t>(n) - 1));
        const StrokePoint start{t.rows[row].right - 1, y(row)};
        auto it = std::find_if(chain.begin(), chain.end(),
                               [&](const StrokePoint &p) { return p.x == start.x && p.y == start.y; });
        if (it != chain.end()) std::rotate(chain.begin(), it, chain.end());
    }
    if (!closed) {
        // One step on past the end, so the last pixel is drawn too.
        const StrokePoint last = chain.back();
        chain.push_back(n == 1 ? StrokePoint{last.x + 1, last.y} : StrokePoint{last.x, last.y + 1});
    }
}

CurveBox NormalisedBox(int x1, int y1, int x2, int y2) {
    return CurveBox{std::min<int64_t>(x1, x2), std::min<int64_t>(y1, y2), std::max<int64_t>(x1, x2),
                    std::max<int64_t>(y1, y2)};
}

CurveBox PenBox(const CurveBox &box, const PenUse &pen) {
    if (pen.kind != PenUse::Kind::Wide || !pen.insideFrame) return box;
    // An even width puts its extra pixel on the left and top, so the box gives up one more
    // pixel there. The pen's centre runs from the first column left to the last one right;
    // a pen wider than the box crosses those over, and then runs between them the other way
    // round, so the figure grows out of its box rather than vanishing.
    const int64_t lead = pen.width / 2, trail = (int64_t{pen.width} - 1) / 2;
    auto side = [](int64_t from, int64_t to, int64_t &lo, int64_t &hi) {
        lo = std::min(from, to - 1);
        hi = std::max(from, to - 1) + 1;
    };
    CurveBox in;
    side(box.left + lead, box.right - trail, in.left, in.right);
    side(box.top + lead, box.bottom - trail, in.top, in.bottom);
    return in;
}

bool PenCrossesBox(const CurveBox &box, const PenUse &pen) {
    return pen.kind == PenUse::Kind::Wide && pen.insideFrame && (box.width() < pen.width || box.height() < pen.width);
}

bool PenFollowsChain(const PenUse &pen) {
    if (pen.kind == PenUse::Kind::Null) return false;
    return pen.kind == PenUse::Kind::Wide || (pen.style != PS_SOLID && pen.style != PS_INSIDEFRAME);
}

void PaintFigure(Dc &dc, const PenUse &pen, const CurveShape &whole, const std::vector<StrokePoint> &chain, bool closed) {
    FillFigure(dc, whole);
    if (pen.kind == PenUse::Kind::Cosmetic && !PenFollowsChain(pen)) {
        // A solid one-pixel pen takes exactly the edge pixels, each once (which matters to
        // mix modes such as XOR where a chain would double back on itself at a spike).
        FillFigureSolid(dc, ShapeEdge(whole), pen.word);
        return;
    }
    if (pen.kind == PenUse::Kind::Null || chain.empty()) return;
    // An open chain carries one point past its end for pens that leave each segment's last
    // point out; a wide pen covers every point it is given, so it stops at the real end.
    const size_t n = (!closed && pen.kind == PenUse::Kind::Wide && chain.size() > 1) ? chain.size() - 1 : chain.size();
    StrokeOutline(dc, pen, chain.data(), n, closed);
}

}  // namespace zefx::gdi
