// The LOGFONTA and metrics each stock font reports on the platform.
#include "probe_kit.h"
#include <cstring>

// Selects each stock font into one memory context and prints its logical description beside the
// metrics it produces. The same context then takes two created fonts, one of height 0 and one with
// a forced width.
int main() {
    const int ids[] = {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT, DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT};
    HDC dc = CreateCompatibleDC(nullptr);
    for (int id : ids) {
        HGDIOBJ f = GetStockObject(id);
        LOGFONTA lf{};
        GetObjectA(f, sizeof lf, &lf);
        HGDIOBJ old = SelectObject(dc, f);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        // Putting the old font back each time leaves the context ready for the next; stock fonts
        // need no deletion.
        SelectObject(dc, old);
        printf("%d: h=%ld w=%ld wt=%ld cs=%d q=%d pf=%d face='%s' | tm h=%ld asc=%ld ave=%ld wt=%ld pf=0x%x\n", id, lf.lfHeight,
               lf.lfWidth, lf.lfWeight, lf.lfCharSet, lf.lfQuality, lf.lfPitchAndFamily, lf.lfFaceName, tm.tmHeight,
               tm.tmAscent, tm.tmAveCharWidth, tm.tmWeight, tm.tmPitchAndFamily);
    }
    LOGFONTA lf{};
    // Height 0 asks the font mapper for its default height.
    lf.lfHeight = 0;
    strcpy(lf.lfFaceName, "Arial");
    HFONT z = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, z);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    printf("height 0: tm h=%ld asc=%ld intl=%ld\n", tm.tmHeight, tm.tmAscent, tm.tmInternalLeading);
    SelectObject(dc, old);
    DeleteObject(z);
    printf("CreateFontIndirectA(null)=%p\n", (void *)CreateFontIndirectA(nullptr));
    lf.lfHeight = -20;
    // A nonzero width sets the average character width, so four letters can be compared with 4 x
    // 20 = 80.
    lf.lfWidth = 20;
    z = CreateFontIndirectA(&lf);
    old = SelectObject(dc, z);
    GetTextMetricsA(dc, &tm);
    SIZE sz{};
    GetTextExtentPoint32A(dc, "xxxx", 4, &sz);
    printf("width 20: tm h=%ld ave=%ld ext xxxx=%ld\n", tm.tmHeight, tm.tmAveCharWidth, sz.cx);
    SelectObject(dc, old);
    DeleteObject(z);
    DeleteDC(dc);
    return 0;
}
