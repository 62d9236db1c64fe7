// Drawing and measuring single lines of text: TextOutA, ExtTextOutA, GetTextExtentPoint32A.
#include "gdi/dclock.h"
#include "gdi/font.h"
#include "gdi/handles.h"
#include "gdi/engine/raster/raster.h"
#include "gdi/engine/text_layout.h"
#include "gdi/engine/text_render.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace zefx::gdi;

namespace {

// Where the cell's top-left corner lies from the reference point, by the text alignment.
void AlignCell(UINT align, int64_t width, const TEXTMETRICA &tm, TextPlacement &place) {
    switch (align & TA_CENTER) {
    case TA_CENTER: place.cellU = -(width / 2); break;
    case TA_RIGHT: place.cellU = -width; break;
    default: place.cellU = 0; break;
    }
    switch (align & TA_BASELINE) {
    case TA_BASELINE: place.cellV = -tm.tmAscent; break;
    case TA_BOTTOM: place.cellV = -tm.tmHeight; break;
    default: place.cellV = 0; break;
    }
}

// The current position after drawing from it: it moves along the baseline by the text's
// advance, forward for left-aligned text and back for right-aligned text.
void MoveCurrentPosition(Dc &dc, UINT align, int64_t width, int32_t escapement) {
    int64_t step = 0;
    if ((align & TA_CENTER) == TA_LEFT) step = width;
    else if ((align & TA_CENTER) == TA_RIGHT) step = -width;
    if (!step) return;
    double dx = static_cast<double>(step), dy = 0;
    if (escapement % 3600 != 0) {
        const double a = escapement * (3.14159265358979323846 / 1800.0);
        double c = std::cos(a), s = std::sin(a);
        if (escapement % 900 == 0) c = std::round(c), s = std::round(s);
        dx = std::trunc(step * c);
        dy = -std::trunc(step * s);
    }
    auto clamp = [](double v) { return static_cast<LONG>(std::clamp(v, double(INT32_MIN), double(INT32_MAX))); };
    dc.st.currentPos.x = clamp(dc.st.currentPos.x + dx);
    dc.st.currentPos.y = clamp(dc.st.currentPos.y + dy);
}

}  // namespace

extern "C" {

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT *lprect, LPCSTR lpString, UINT c,
                        const INT *lpDx) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    // A count the platform would read as negative, or characters that are not there, fail.
    if (c > static_cast<UINT>(INT_MAX) || (!lpString && c > 0)) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto selected = SelectedFont(*dc);
    const Font &font = *selected;
    const FontFace *face = FaceOf(font);
    if (!face) return FALSE;
    DcLock lock(*dc);

    RECT clip{};
    const bool clipped = (options & ETO_CLIPPED) && lprect;
    if (lprect) clip = *lprect;
    if ((options & ETO_OPAQUE) && lprect) {
        // The rectangle takes the background colour whatever the background mode.
        Area area(*dc, *lprect);
        if (!area.empty()) {
            Pattern p;
            p.kind = Pattern::Kind::Solid;
            p.solid = DcPixel(*dc, dc->st.bkColor);
            FillArea(*dc, area, p, 0xF0);
        }
    }
    if (c == 0) return TRUE;

    TextRun run = LayoutRun(*face, reinterpret_cast<const unsigned char *>(lpString), c, lpDx);
    const UINT align = dc->st.textAlign;
    const bool fromCurrent = align & TA_UPDATECP;
    TextPlacement place;
    place.refX = fromCurrent ? dc->st.currentPos.x : x;
    place.refY = fromCurrent ? dc->st.currentPos.y : y;
    place.escapement = font.lf.lfEscapement;
    AlignCell(align, run.width, face->metrics(), place);
    TextPaint paint;
    paint.opaqueCell = dc->st.bkMode == OPAQUE;
    paint.clip = clipped ? &clip : nullptr;
    DrawTextRun(*dc, font, *face, run, place, paint);
    if (fromCurrent) MoveCurrentPosition(*dc, align, run.width, font.lf.lfEscapement);
    return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    if (c < 0) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return FALSE;
    if (c < 0 || !psizl || (!lpString && c > 0)) {
        SetError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto font = SelectedFont(*dc);  // keeps the face alive while it is used
    const FontFace *face = FaceOf(*font);
    if (!face) return FALSE;
    // The extent of the unturned text, whatever the font's escapement; nothing has no height.
    int64_t width = 0;
    const auto *s = reinterpret_cast<const unsigned char *>(lpString);
    for (int i = 0; i < c; i++) width += face->advance(s[i]);
    psizl->cx = static_cast<LONG>(std::min<int64_t>(width, INT32_MAX));
    psizl->cy = c > 0 ? face->metrics().tmHeight : 0;
    return TRUE;
}

}  // extern "C"
