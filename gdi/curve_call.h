// The start every curved figure call shares.
#pragma once

#include "gdi/engine/curves.h"
#include "gdi/dclock.h"
#include "gdi/handles.h"

namespace zefx::gdi {

// Looks the surface up (FALSE, with the platform's error, for a bad one), puts the box in
// order, draws nothing for a box past the limits (as the platform does near them), and runs
// draw(surface, box, pen) with the surface locked and its pen made ready.
template <class Draw>
BOOL DrawCurveFigure(HDC hdc, int left, int top, int right, int bottom, Draw &&draw) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    const CurveBox box = NormalisedBox(left, top, right, bottom);
    if (box.tooLarge()) return TRUE;
    DcLock lock(*dc);
    draw(*dc, box, RealizePen(*dc));
    return TRUE;
}

}  // namespace zefx::gdi
