// The direct figure fill and the region fill it stands in for.
#include "gdi/engine/raster/figure_fill.h"

#include "gdi/engine/figure.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/region.h"

#include <algorithm>
#include <climits>

namespace zefx::gdi {

namespace {

// Where a solid copy may go straight to the pixels: the one rectangle the surface can show,
// or nothing when the surface, the mix mode or the clip asks for the general way.
struct DirectTarget {
    Bitmap *bmp = nullptr;
    RECT box{};
};

bool DirectFillable(const Dc &dc, DirectTarget &out) {
    Bitmap *bmp = dc.surface();
    if (!bmp || bmp->stock || bmp->mono() || Rop2ToRop3(dc.st.rop2) != 0xF0) return false;
    if (dc.st.clip && pixman_region32_n_rects(dc.st.clip->mut()) > 1) return false;
    RECT box{0, 0, bmp->width, bmp->height};
    if (dc.st.clip) {
        const RECT clip = dc.st.clip->extents();
        box = RECT{std::max(box.left, clip.left), std::max(box.top, clip.top), std::min(box.right, clip.right),
                   std::min(box.bottom, clip.bottom)};
    }
    out.bmp = bmp;
    out.box = box;
    return true;
}

// One run of a row, cut to the target; the word's top byte cleared, as colour stores have it.
inline void FillRun(const DirectTarget &t, int64_t y, int64_t left, int64_t right, uint32_t word) {
    left = std::max<int64_t>(left, t.box.left);
    right = std::min<int64_t>(right, t.box.right);
    if (left >= right) return;
    uint32_t *row = t.bmp->row32(static_cast<int32_t>(y));
    std::fill(row + left, row + right, word);
}

void FillBands(const DirectTarget &t, const CurveShape &shape, uint32_t word) {
    word &= 0x00FFFFFF;
    for (const CurveBand &b : shape.bands) {
        const int64_t top = std::max<int64_t>(b.top, t.box.top), bottom = std::min<int64_t>(b.bottom, t.box.bottom);
        if (b.left >= t.box.right || b.right <= t.box.left) continue;
        for (int64_t y = top; y < bottom; y++) FillRun(t, y, b.left, b.right, word);
    }
}

// Boxes that may overlap (a region's never do): each pixel is set, however often.
void FillBoxes(const DirectTarget &t, const pixman_box32_t *boxes, size_t count, uint32_t word) {
    word &= 0x00FFFFFF;
    for (size_t i = 0; i < count; i++) {
        const pixman_box32_t &b = boxes[i];
        const int64_t top = std::max<int64_t>(b.y1, t.box.top), bottom = std::min<int64_t>(b.y2, t.box.bottom);
        for (int64_t y = top; y < bottom; y++) FillRun(t, y, b.x1, b.x2, word);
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
    DirectTarget t;
    uint32_t word = 0;
    if (!DirectFillable(dc, t) || !SolidBrushWord(dc, word)) return FillFigureThroughRegion(dc, shape, nullptr, nullptr);
    FillBands(t, shape, word);
}

void FillFigureSolid(Dc &dc, const CurveShape &shape, uint32_t word) {
    if (shape.empty()) return;
    DirectTarget t;
    if (!DirectFillable(dc, t)) return FillFigureThroughRegion(dc, shape, nullptr, &word);
    FillBands(t, shape, word);
}

void FillFigureRegion(Dc &dc, const Rgn &rgn) {
    int count = 0;
    const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.mut(), &count);
    if (count == 0) return;
    DirectTarget t;
    uint32_t word = 0;
    if (!DirectFillable(dc, t) || !SolidBrushWord(dc, word)) return FillShape(dc, rgn);
    FillBoxes(t, boxes, static_cast<size_t>(count), word);
}

void FillFigureBoxesThroughRegion(Dc &dc, const std::vector<pixman_box32_t> &boxes) {
    if (boxes.empty()) return;
    Rgn rgn;
    RgnFromBands(boxes.data(), boxes.size(), rgn);
    FillShape(dc, rgn);
}

void FillFigureBoxes(Dc &dc, const std::vector<pixman_box32_t> &boxes) {
    if (boxes.empty()) return;
    DirectTarget t;
    uint32_t word = 0;
    if (!DirectFillable(dc, t) || !SolidBrushWord(dc, word)) return FillFigureBoxesThroughRegion(dc, boxes);
    FillBoxes(t, boxes.data(), boxes.size(), word);
}

}  // namespace zefx::gdi
