#include "shapes/palette.h"

HPALETTE GetCurrentPalette(HDC hdc) {
    LOGPALETTE probe{};
    probe.palVersion = 0x300;
    probe.palNumEntries = 1;
    probe.palPalEntry[0] = {0, 0, 0, 0};
    HPALETTE temporary = CreatePalette(&probe);
    if (temporary == nullptr) return nullptr;
    HPALETTE current = SelectPalette(hdc, temporary, TRUE);
    if (current != nullptr) SelectPalette(hdc, current, TRUE);
    DeleteObject(temporary);
    return current;
}
