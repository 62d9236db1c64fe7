/*
 * Reads a surface's palette from what SelectPalette hands back when a throwaway palette displaces
 * it.
 */
#include "shapes/palette.h"

#include "core/scoped.h"

HPALETTE GetCurrentPalette(HDC hdc) {
    LOGPALETTE probe{};
    probe.palVersion = 0x300;
    // LOGPALETTE itself has room for one entry.
    probe.palNumEntries = 1;
    probe.palPalEntry[0] = {0, 0, 0, 0};
    const zefx::OwnedPalette temporary(CreatePalette(&probe));
    if (!temporary) return nullptr;
    // Selected back before the temporary palette is deleted.
    const zefx::SelectedPalette probing(hdc, temporary.get(), TRUE);
    return probing.previous();
}
