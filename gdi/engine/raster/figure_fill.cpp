// The direct figure fill and the region fill it stands in for. Where the caller asked for
// threads, a large figure's rows are cut into bands stored by the worker pool: each row is
// still stored by the same code, with the same runs, as on one thread.
#include "gdi/engine/raster/figure_fill.h"

#include "gdi/engine/figure.h"
#include "gdi/engine/parallel.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/span_writer.h"
#include "gdi/engine/region.h"

#include <algorithm>
#include <climits>

namespace zefx::gdi {

namespace {

// Rows [top, bottom) of the figure's rows [figureTop, figureBottom) cut to the surface, as
// bands on the pool when it pays (`pixels`: about how many the figure stores), else on this
// thread: fillRows(top, bottom) for each band.
template <class FillRows>
void InRowBands(const SpanWriter &w, int64_t figureTop, int64_t figureBottom, int64_t pixels, FillRows &&fillRows) {
    const RECT &box = w.area().extents;
    const int64_t top = std::max<int64_t>(figureTop, box.top), bottom = std::min<int64_t>(figureBottom, box.bottom);
    if (top >= bottom) return;
    const int64_t rows = bottom - top;
    const int32_t n = BandCount(pixels, rows, /*plainMove=*/true);
    if (n <= 1) return fillRows(top, bottom);
    RunBands(n, [&](int32_t band) { fillRows(top + rows * band / n, top + rows * (band + 1) / n); });
}

// The shape's bands from the first reaching row `top` (bands run down the rows, their
// bottoms never rising).
const CurveBand *FirstBandReaching(const CurveShape &shape, int64_t top) {
    return std::partition_point(shape.bands.data(), shape.bands.data() + shape.bands.size(),
                                [&](const CurveBand &b) { return b.bottom <= top; });
}

void FillBandRows(const SpanWriter &w, const CurveShape &shape, int64_t top, int64_t bottom) {
    const RECT &box = w.area().extents;
    const CurveBand *end = shape.bands.data() + shape.bands.size();
    for (const CurveBand *b = FirstBandReaching(shape, top); b != end && b->top < bottom; b++) {
        if (b->left >= box.right || b->right <= box.left) continue;
        const int64_t from = std::max(b->top, top), to = std::min(b->bottom, bottom);
        for (int64_t y = from; y < to; y++) w.cutLongRun(y, b->left, b->right);
    }
}

bool RowsDescend(const CurveShape &shape) {
    return std::is_sorted(shape.bands.begin(), shape.bands.end(), [](const CurveBand &later, const CurveBand &earlier) {
        return later.top < earlier.top || later.bottom < earlier.bottom;
    });
}

void FillBands(SpanWriter &w, const CurveShape &shape) {
    const RECT &box = w.area().extents;
    if (Threads() > 1 && RowsDescend(shape)) {
        int64_t pixels = 0;
        for (const CurveBand &b : shape.bands) {
            const int64_t rows = std::min<int64_t>(b.bottom, box.bottom) - std::max<int64_t>(b.top, box.top);
            const int64_t cols = std::min<int64_t>(b.right, box.right) - std::max<int64_t>(b.left, box.left);
            if (rows > 0 && cols > 0) pixels += rows * cols;
        }
        InRowBands(w, shape.bands.front().top, shape.bands.back().bottom, pixels,
                   [&](int64_t top, int64_t bottom) { FillBandRows(w, shape, top, bottom); });
        return;
    }
    for (const CurveBand &b : shape.bands) {
        const int64_t top = std::max<int64_t>(b.top, box.top), bottom = std::min<int64_t>(b.bottom, box.bottom);
        if (b.left >= box.right || b.right <= box.left) continue;
        for (int64_t y = top; y < bottom; y++) w.cutLongRun(y, b.left, b.right);
    }
}

void FillBoxRows(const SpanWriter &w, const pixman_box32_t *boxes, size_t count, int64_t top, int64_t bottom) {
    const pixman_box32_t *end = boxes + count;
    const pixman_box32_t *b = std::partition_point(boxes, end, [&](const pixman_box32_t &x) { return x.y2 <= top; });
    for (; b != end && b->y1 < bottom; b++) {
        const int64_t from = std::max<int64_t>(b->y1, top), to = std::min<int64_t>(b->y2, bottom);
        for (int64_t y = from; y < to; y++) w.cutLongRun(y, b->x1, b->x2);
    }
}

// Boxes that may overlap (a region's never do): each pixel is set, however often.
void FillBoxes(SpanWriter &w, const pixman_box32_t *boxes, size_t count) {
    const RECT &box = w.area().extents;
    // Bands of boxes (a region's, the edge walker's) run down the rows, their bottoms never
    // rising: then a band of rows finds its boxes by search.
    auto descending = [&] {
        return std::is_sorted(boxes, boxes + count, [](const pixman_box32_t &later, const pixman_box32_t &earlier) {
            return later.y1 < earlier.y1 || later.y2 < earlier.y2;
        });
    };
    if (Threads() > 1 && count > 0 && descending()) {
        int64_t pixels = 0;
        for (size_t i = 0; i < count; i++) {
            const pixman_box32_t &b = boxes[i];
            const int64_t rows = std::min<int64_t>(b.y2, box.bottom) - std::max<int64_t>(b.y1, box.top);
            const int64_t cols = std::min<int64_t>(b.x2, box.right) - std::max<int64_t>(b.x1, box.left);
            if (rows > 0 && cols > 0) pixels += rows * cols;
        }
        InRowBands(w, boxes[0].y1, boxes[count - 1].y2, pixels,
                   [&](int64_t top, int64_t bottom) { FillBoxRows(w, boxes, count, top, bottom); });
        return;
    }
    for (size_t i = 0; i < count; i++) {
        const pixman_box32_t &b = boxes[i];
        const int64_t top = std::max<int64_t>(b.y1, box.top), bottom = std::min<int64_t>(b.y2, box.bottom);
        for (int64_t y = top; y < bottom; y++) w.cutLongRun(y, b.x1, b.x2);
    }
}

// The brush's word when it is a solid colour, else false.
bool SolidBrushWord(const Dc &dc, uint32_t &word) {
    const Brush *brush = dc.st.brush.get();
    if (!brush || brush->style != BS_SOLID) return false;
    word = DcPixel(dc, brush->color);
    return true;
}

}  // namespace

void FillFigureThroughRegion(Dc &dc, const CurveShape &shape, const Brush *brush, const uint32_t *word) {
    if (shape.empty()) return;
    Rgn rgn;
    ShapeToRgn(shape, rgn);
    if (word)
        FillShapeSolid(dc, rgn, *word);
    else
        FillShape(dc, rgn, brush);
}

void FillFigure(Dc &dc, const CurveShape &shape) {
    if (shape.empty()) return;
    uint32_t word = 0;
    if (SolidBrushWord(dc, word) &&
        WithOneWordWriter(dc, word, Rop2ToRop3(dc.st.rop2), [&](SpanWriter &w) { FillBands(w, shape); }))
        return;
    FillFigureThroughRegion(dc, shape, nullptr, nullptr);
}

void FillFigureSolid(Dc &dc, const CurveShape &shape, uint32_t word) {
    if (shape.empty()) return;
    if (WithOneWordWriter(dc, word, Rop2ToRop3(dc.st.rop2), [&](SpanWriter &w) { FillBands(w, shape); })) return;
    FillFigureThroughRegion(dc, shape, nullptr, &word);
}

void FillFigureRegion(Dc &dc, const Rgn &rgn) {
    int count = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.mut(), &count);
    if (count == 0) return;
    uint32_t word = 0;
    if (SolidBrushWord(dc, word) &&
        WithOneWordWriter(dc, word, Rop2ToRop3(dc.st.rop2),
                          [&](SpanWriter &w) { FillBoxes(w, boxes, static_cast<size_t>(count)); }))
        return;
    FillShape(dc, rgn);
}

void FillFigureBoxesThroughRegion(Dc &dc, const std::vector<pixman_box32_t> &boxes) {
    if (boxes.empty()) return;
    Rgn rgn;
    RgnFromBands(boxes.data(), boxes.size(), rgn);
    FillShape(dc, rgn);
}

void FillFigureBoxes(Dc &dc, const std::vector<pixman_box32_t> &boxes) {
    if (boxes.empty()) return;
    uint32_t word = 0;
    if (SolidBrushWord(dc, word) &&
        WithOneWordWriter(dc, word, Rop2ToRop3(dc.st.rop2),
                          [&](SpanWriter &w) { FillBoxes(w, boxes.data(), boxes.size()); }))
        return;
    FillFigureBoxesThroughRegion(dc, boxes);
}

}  // namespace zefx::gdi
