// Rectangle: the box [left, right) x [top, bottom) in either corner order. The pen draws the
// outline on the box's outermost pixels, starting at the top-right corner and running
// anticlockwise on the screen (which is where a dash pattern starts); the brush fills what
// the outline leaves inside. Without a pen the fill takes the box less its last column and
// row. A wide pen is centred on the outline, or with PS_INSIDEFRAME moved in so that it
// stays inside the box.
#include "gdi/dclock.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/scan_draw.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace zefx::gdi;

extern "C" {

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    if (l == r || t == b) return TRUE;  // an empty box draws nothing, not even its pen

    DcLock lock(*dc);
    const PenUse pen = RealizePen(*dc);
    if (pen.kind == PenUse::Kind::Null) {
        FillAndOutline(*dc, Rgn(ClampedRect(l, t, r - 1, b - 1)), pen, {});
        return TRUE;
    }
    // The outline's corners: the pen's pixels are centred on them; an even width puts its
    // extra pixel above and left of the centre line.
    int64_t xl = l, xr = r - 1, yt = t, yb = b - 1;
    if (pen.kind == PenUse::Kind::Wide && pen.insideFrame) {
        const int64_t before = pen.width / 2, after = (pen.width - 1) / 2;
        // A box narrower than the pen turns the outline over rather than leaving it.
        xl = l + before;
        xr = r - 1 - after;
        yt = t + before;
        yb = b - 1 - after;
    }
    const std::vector<std::vector<StrokePoint>> outline{{{xr, yt}, {xl, yt}, {xl, yb}, {xr, yb}}};
    FillAndOutline(*dc, Rgn(ClampedRect(l + 1, t + 1, r - 1, b - 1)), pen, outline);
    return TRUE;
}

}  // extern "C"
