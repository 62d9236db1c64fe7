// A palette for painting a bitmap record on a surface. True-colour surfaces need none;
// palette devices get the record's own colours when they fit, else a colour cube.
#include <zefx/kernel.h>

#include "kernel/display.h"
#include "kernel/record.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr uint32_t kMaxEntries = 256;
// Room left for the colours the system keeps in every palette.
constexpr uint32_t kStaticColours = 20;
constexpr uint32_t kOwnColours = kMaxEntries - kStaticColours;

// The record's distinct colours, up to `limit`; returns how many, or limit + 1 when there
// are more.
uint32_t DistinctColours(const KernelBitmap *pBitmap, uint32_t *colours, uint32_t limit) {
    // Open addressing over a small table: the picture is read once.
    constexpr uint32_t kSlots = 1024;
    uint32_t table[kSlots];
    bool used[kSlots] = {};
    uint32_t n = 0;
    for (int32_t y = 0; y < pBitmap->nHeight; ++y) {
        const uint32_t *row = Z_KrnBitmapRow(pBitmap, y);
        for (int32_t x = 0; x < pBitmap->nWidth; ++x) {
            uint32_t c = row[x] & 0xFFFFFFu;
            uint32_t slot = (c * 2654435761u) >> 22;
            while (used[slot] && table[slot] != c) slot = (slot + 1) & (kSlots - 1);
            if (used[slot]) continue;
            if (n == limit) return limit + 1;
            used[slot] = true;
            table[slot] = c;
            colours[n++] = c;
        }
    }
    return n;
}

}  // namespace

namespace zefx::kernel {

HPALETTE BuildBitmapPalette(const KernelBitmap *pBitmap) {
    if (!RecordUsable(pBitmap)) return nullptr;
    alignas(LOGPALETTE) unsigned char storage[sizeof(LOGPALETTE) + kMaxEntries * sizeof(PALETTEENTRY)];
    std::memset(storage, 0, sizeof storage);
    auto *pLog = reinterpret_cast<LOGPALETTE *>(storage);
    pLog->palVersion = 0x300;
    // The entries run on past the record's one declared entry.
    auto *entries = reinterpret_cast<PALETTEENTRY *>(storage + offsetof(LOGPALETTE, palPalEntry));
    uint32_t colours[kOwnColours];
    uint32_t n = DistinctColours(pBitmap, colours, kOwnColours);
    if (n <= kOwnColours) {
        for (uint32_t i = 0; i < n; ++i) {
            entries[i] = PALETTEENTRY{static_cast<BYTE>(colours[i] >> 16), static_cast<BYTE>(colours[i] >> 8),
                                                static_cast<BYTE>(colours[i]), 0};
        }
    } else {
        // Six levels per channel, then the grays between them.
        n = 0;
        for (uint32_t r = 0; r < 6; ++r)
            for (uint32_t g = 0; g < 6; ++g)
                for (uint32_t b = 0; b < 6; ++b)
                    entries[n++] = PALETTEENTRY{static_cast<BYTE>(r * 51), static_cast<BYTE>(g * 51),
                                                          static_cast<BYTE>(b * 51), 0};
        for (uint32_t i = 1; n < kOwnColours; ++i) {
            BYTE v = static_cast<BYTE>(i * 255 / (kOwnColours - 216 + 1));
            entries[n++] = PALETTEENTRY{v, v, v, 0};
        }
    }
    pLog->palNumEntries = static_cast<WORD>(n);
    return CreatePalette(pLog);  // null when it cannot be made: painting goes on without
}

}  // namespace zefx::kernel

extern "C" HPALETTE Z_DisCreateBitmapPalette(HDC hdc, const KernelBitmap *pBitmap) {
    if (hdc == nullptr || !zefx::kernel::RecordUsable(pBitmap)) return nullptr;
    if ((GetDeviceCaps(hdc, RASTERCAPS) & RC_PALETTE) == 0) return nullptr;
    return zefx::kernel::BuildBitmapPalette(pBitmap);
}
