// DrawTextA: text laid out in a rectangle, line by line, or only measured (DT_CALCRECT).
#include "gdi/dclock.h"
#include "gdi/font.h"
#include "gdi/handles.h"
#include "gdi/engine/text_layout.h"
#include "gdi/engine/text_render.h"

#include <algorithm>
#include <climits>
#include <cstring>

using namespace zefx::gdi;

namespace {

LONG Clamp32(int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

extern "C" {

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    auto dc = LookupOrFail<Dc>(hdc);
    if (!dc) return 0;
    if (!lpchText || !lprc) {
        SetError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A negative length, like the platform's -1, means the text runs to its NUL.
    const size_t n = cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
    const auto *s = reinterpret_cast<const unsigned char *>(lpchText);

    const auto selected = SelectedFont(*dc);
    const Font &font = *selected;
    const FontFace *face = FaceOf(font);
    if (!face) return 0;
    DcLock lock(*dc);
    const TEXTMETRICA &tm = face->metrics();
    const int64_t lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
    const RECT box = *lprc;
    const int64_t boxWidth = int64_t{box.right} - box.left, boxHeight = int64_t{box.bottom} - box.top;

    if (n == 0) {
        // Nothing to lay out: the measured rectangle is empty, the height still a line's.
        if (format & DT_CALCRECT) {
            lprc->right = lprc->left;
            lprc->bottom = lprc->top;
        }
        return static_cast<int>(lineHeight);
    }

    LineRules rules;
    rules.singleLine = format & DT_SINGLELINE;
    rules.wordBreak = format & DT_WORDBREAK;
    rules.expandTabs = format & DT_EXPANDTABS;
    rules.width = std::max<int64_t>(0, boxWidth);
    rules.tabStop = std::max<int64_t>(1, int64_t{8} * tm.tmAveCharWidth);
    const std::vector<LineSpan> lines = BreakLines(*face, s, n, rules);

    // Vertical placement: a single line may be centred or put at the bottom; the result is
    // then the distance from the rectangle's top to the bottom of the text.
    int64_t top = box.top;
    int64_t height = static_cast<int64_t>(lines.size()) * lineHeight;
    if (rules.singleLine && (format & DT_BOTTOM)) {
        top = box.bottom - lineHeight;
        height = boxHeight;
    } else if (rules.singleLine && (format & DT_VCENTER)) {
        top = box.top + (boxHeight - lineHeight) / 2;
        height = (boxHeight - lineHeight) / 2 + lineHeight;
    }

    if (format & DT_CALCRECT) {
        int64_t widest = 0;
        for (const LineSpan &line : lines) widest = std::max(widest, LayoutLine(*face, s, line, rules).width);
        lprc->right = Clamp32(int64_t{box.left} + widest);
        lprc->bottom = Clamp32(int64_t{box.top} + height);
        return static_cast<int>(std::clamp<int64_t>(height, INT_MIN, INT_MAX));
    }

    TextPaint paint;
    paint.opaqueCell = dc->st.bkMode == OPAQUE;
    paint.clip = (format & DT_NOCLIP) ? nullptr : &box;
    int64_t y = top;
    for (const LineSpan &line : lines) {
        TextRun run = LayoutLine(*face, s, line, rules);
        TextPlacement place;
        if (format & DT_CENTER)
            place.refX = box.left + (boxWidth - run.width) / 2;
        else if (format & DT_RIGHT)
            place.refX = box.right - run.width;
        else
            place.refX = box.left;
        place.refY = y;
        place.escapement = font.lf.lfEscapement;
        DrawTextRun(*dc, font, *face, run, place, paint);
        y += lineHeight;
    }
    return static_cast<int>(std::clamp<int64_t>(height, INT_MIN, INT_MAX));
}

}  // extern "C"
