// The direct figure fill and the region fill it stands in for.
#include "gdi/engine/raster/figure_fill.h"

#include "gdi/engine/figure.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/span_writer.h"
#include "gdi/engine/region.h"

#include <algorithm>
#include <climits>

namespace zefx::gdi {

namespace {

void FillBands(SpanWriter &w, const CurveShape &shape) {
    const RECT &box = w.area().extents;
    for (const CurveBand &b : shape.bands) {
        const int64_t top = std::max<int64_t>(b.top, box.top), bottom = std::min<int64_t>(b.bottom, box.bottom);
        if (b.left >= box.right || b.right <= box.left) continue;
        for (int64_t y = top; y < bottom; y++) w.cutRun(y, b.left, b.right);
    }
}

// Boxes that may overlap (a region's never do): each pixel is set, however often.
void FillBoxes(SpanWriter &w, const pixman_box32_t *boxes, size_t count) {
    const RECT &box = w.area().extents;
    for (size_t i = 0; i < count; i++) {
        const pixman_box32_t &b = boxes[i];
        const int64_t top = std::max<int64_t>(b.y1, box.top), bottom = std::min<int64_t>(b.y2, box.bottom);
        for (int64_t y = top; y < bottom; y++) w.cutRun(y, b.x1, b.x2);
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
