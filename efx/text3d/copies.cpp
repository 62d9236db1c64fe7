/*
 * Turns the visible area into a range of offsets once, then goes through the plan's copies in
 * order, so later copies paint over earlier ones and unseen ones cost no text drawing.
 */
#include "text3d/copies.h"

#include "text3d/extrusion.h"

#include <optional>

namespace zefx::text {

namespace {

// The offsets at which the text's pixels still meet the visible part of the surface.
OffsetWindow ShowingOffsets(const CopyScene &scene) {
    const Box ink = scene.ink.intersect(scene.work);
    // Low above high on both axes, so Shows rejects every offset.
    if (ink.empty() || scene.visible.empty()) return {1, 0, 1, 0};
    // Right and bottom edges are exclusive, hence the 1s: ink 10 to 30 and visible 0 to 100 give
    // dx from -29 to 89, and at -29 just the ink's last column shows, at 0.
    return {scene.visible.left - ink.right + 1, scene.visible.right - ink.left - 1,
            scene.visible.top - ink.bottom + 1, scene.visible.bottom - ink.top - 1};
}

bool Shows(const OffsetWindow &w, int64_t dx, int64_t dy) {
    return dx >= w.xLo && dx <= w.xHi && dy >= w.yLo && dy <= w.yHi;
}

}  // namespace

int64_t InkMargin(HDC hdc) {
    TEXTMETRICA tm{};
    if (!GetTextMetricsA(hdc, &tm)) return 64;
    return int64_t{tm.tmHeight} + tm.tmMaxCharWidth + tm.tmOverhang + 1;
}

void DrawStyleCopies(HDC hdc, const StylePlan &plan, const CopyScene &scene, COLORREF crShade1, COLORREF crShade2,
                     const TextPen &pen) {
    const OffsetWindow window = ShowingOffsets(scene);
    // Empty at first, so the first copy sets its colour whatever the surface had.
    std::optional<COLORREF> current;
    for (int i = 0; i < plan.count; i++) {
        const StyleCopy &copy = plan.copies[i];
        const COLORREF colour = copy.shade == Shade::kFirst ? crShade1 : crShade2;
        if (current != colour) {
            SetTextColor(hdc, colour);
            current = colour;
        }
        if (copy.extrusion) {
            WalkExtrusion(copy.dx, copy.dy, window,
                          [&](int64_t dx, int64_t dy) { pen.Draw(hdc, scene.work.moved(dx, dy)); });
        } else if (Shows(window, copy.dx, copy.dy)) {
            pen.Draw(hdc, scene.work.moved(copy.dx, copy.dy));
        }
    }
}

}  // namespace zefx::text
