#include "gdi/engine/bands.h"

#include <algorithm>

namespace zefx::gdi {

int64_t BoxPixels(const pixman_box32_t *boxes, int count) {
    int64_t sum = 0;
    for (int i = 0; i < count; i++) sum += int64_t{boxes[i].x2 - boxes[i].x1} * (boxes[i].y2 - boxes[i].y1);
    return sum;
}

std::vector<int32_t> BalancedCuts(const pixman_box32_t *boxes, int count, int32_t n) {
    std::vector<int32_t> cuts;
    if (count == 0 || n < 1) return cuts;
    const int32_t top = boxes[0].y1, bottom = boxes[count - 1].y2;
    const int64_t total = BoxPixels(boxes, count);
    cuts.push_back(top);
    int64_t above = 0;  // pixels in the bands of boxes before band i
    int i = 0;
    for (int32_t k = 1; k < n; k++) {
        const int64_t target = total * k / n;
        // Skip whole bands of boxes that end at or before the target.
        int32_t cut = bottom;
        while (i < count) {
            int j = i;
            int64_t rowPixels = 0;
            for (; j < count && boxes[j].y1 == boxes[i].y1; j++) rowPixels += boxes[j].x2 - boxes[j].x1;
            const int64_t rows = boxes[i].y2 - boxes[i].y1;
            if (above + rowPixels * rows >= target) {
                // The cut falls in this band of boxes: after enough of its rows.
                const int64_t need = target - above;
                cut = static_cast<int32_t>(boxes[i].y1 + (rowPixels ? (need + rowPixels - 1) / rowPixels : 0));
                break;
            }
            above += rowPixels * rows;
            i = j;
        }
        cuts.push_back(std::clamp(cut, cuts.back(), bottom));
    }
    cuts.push_back(bottom);
    return cuts;
}

void BoxesInRows(const pixman_box32_t *boxes, int count, int32_t top, int32_t bottom,
                 std::vector<pixman_box32_t> &out) {
    for (int i = 0; i < count; i++) {
        const pixman_box32_t &b = boxes[i];
        if (b.y2 <= top) continue;
        if (b.y1 >= bottom) break;  // bands of boxes come in rising rows
        out.push_back(pixman_box32_t{b.x1, std::max(b.y1, top), b.x2, std::min(b.y2, bottom)});
    }
}

}  // namespace zefx::gdi
