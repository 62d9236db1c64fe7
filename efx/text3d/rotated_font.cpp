/*
 * Rebuilds a font from its LOGFONTA description with a new angle, leaving the source untouched.
 */
#include "text3d/rotated_font.h"

namespace zefx::text {

HFONT CreateRotatedFont(HDC hdc, HFONT hFont, int32_t *pnAngle) {
    HGDIOBJ source = hFont != nullptr ? static_cast<HGDIOBJ>(hFont) : GetCurrentObject(hdc, OBJ_FONT);
    LOGFONTA lf{};
    if (source == nullptr || GetObjectA(source, sizeof lf, &lf) == 0) return nullptr;
    // Both angles must agree so letters turn with their baseline; 900 runs upward.
    lf.lfEscapement = *pnAngle;
    lf.lfOrientation = *pnAngle;
    HFONT rotated = CreateFontIndirectA(&lf);
    if (rotated == nullptr) return nullptr;
    LOGFONTA made{};
    // If this read fails, *pnAngle keeps the requested angle.
    if (GetObjectA(rotated, sizeof made, &made) != 0) *pnAngle = made.lfEscapement;
    return rotated;
}

}  // namespace zefx::text
