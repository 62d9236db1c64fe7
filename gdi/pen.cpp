// Pens: creation with the platform's normalisation, what GetObjectA reports, and the selected
// pen made ready for one drawing call on one surface.
#include "gdi/engine/pen.h"

#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace zefx::gdi;

namespace {

// The platform keeps the seven plain styles; anything else (user styles, alternate, end-cap,
// join or geometric bits, out-of-range numbers) becomes a solid pen.
UINT NormalStyle(int style) {
    UINT s = static_cast<UINT>(style);
    return s <= PS_INSIDEFRAME ? s : PS_SOLID;
}

HPEN MakePen(int style, int64_t width, COLORREF color) {
    auto pen = std::make_shared<Pen>();
    pen->style = NormalStyle(style);
    if (pen->style == PS_NULL) {
        // A null pen forgets its width and colour.
        pen->width = 1;
        pen->color = 0;
    } else {
        pen->width = static_cast<int32_t>(std::min<int64_t>(std::llabs(width), INT32_MAX));
        pen->color = color;
    }
    return Register<HPEN>(std::move(pen));
}

}  // namespace

namespace zefx::gdi {

int PenGetObject(const Pen &pen, int size, void *out) {
    if (!out) return sizeof(LOGPEN);
    if (size < static_cast<int>(sizeof(LOGPEN))) return 0;
    LOGPEN lp{};
    lp.lopnStyle = pen.style;
    bool null = (pen.style & PS_STYLE_MASK) == PS_NULL;
    lp.lopnWidth.x = null ? 1 : pen.width;
    lp.lopnWidth.y = 0;
    lp.lopnColor = null ? 0 : pen.color;
    std::memcpy(out, &lp, sizeof lp);
    return sizeof(LOGPEN);
}

PenUse RealizePen(const Dc &dc) {
    PenUse use;
    const Pen *pen = dc.st.pen.get();
    if (!pen) return use;
    UINT style = pen->style & PS_STYLE_MASK;
    if (style == PS_NULL) return use;
    use.insideFrame = style == PS_INSIDEFRAME;
    use.style = style == PS_INSIDEFRAME || style > PS_DASHDOTDOT ? PS_SOLID : style;
    // Width 1 draws exactly the pixels and dashes of width 0.
    use.kind = pen->width <= 1 ? PenUse::Kind::Cosmetic : PenUse::Kind::Wide;
    use.width = std::max<int32_t>(pen->width, 1);
    if (DcDepth(dc) == 1) {
        // On a one-bit surface a pen is not matched to the nearer of black and white: the
        // background colour draws as its own bit and every other colour as the other bit.
        uint32_t bkBit = DcPixel(dc, dc.st.bkColor);
        bool asBk = DcRgb(dc, pen->color) == DcRgb(dc, dc.st.bkColor);
        use.word = asBk ? bkBit : ~bkBit;
        use.bkWord = bkBit;
    } else {
        use.word = DcPixel(dc, pen->color);
        use.bkWord = DcPixel(dc, dc.st.bkColor);
    }
    use.opaqueGaps = dc.st.bkMode == OPAQUE;
    use.rop = Rop2ToRop3(dc.st.rop2);
    return use;
}

}  // namespace zefx::gdi

extern "C" {

HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) { return MakePen(iStyle, cWidth, color); }

HPEN WINAPI CreatePenIndirect(const LOGPEN *plpen) {
    if (!plpen) {
        SetError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return MakePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

}  // extern "C"
