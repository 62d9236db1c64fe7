// What the probes that run the effect library on the platform share: a source whose pixels
// say where they come from, the tests' filled effect record, and a report printer.
#pragma once

#include "probe_kit.h"

#include "effect_record.h"
#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

using zefx::test::EffectRecord;

// Every pixel RGB(x, y, 0x10): a copied pixel tells which source pixel it was (px() reads
// it back as x << 16 | y << 8 | 0x10).
inline void PaintCoordinates(Surface &s) {
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) SetPixel(s.dc, x, y, RGB(x, y, 0x10));
    GdiFlush();
}

// For every pixel of the w x h area at the origin, which source pixel it shows: " =" its own,
// " sx,sy" another, " ." the old picture; one line a row.
inline void PrintSourceOrigins(const Surface &dst, int w, int h) {
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            unsigned v = dst.px(x, y);
            if ((v & 0xFF) != 0x10) printf(" .");
            else if (int(v >> 16) == x && int(v >> 8 & 0xFF) == y) printf(" =");
            else printf(" %u,%u", v >> 16, v >> 8 & 0xFF);
        }
        printf("\n");
    }
}

// A status callback that prints, at every report, its number, the percent and then
// PrintSourceOrigins's picture of the w x h area.
struct OriginWatch {
    const Surface *dst;
    int w, h, reports = 0;
    static int32_t WINAPI Print(int32_t nPercent, void *p) {
        auto *watch = static_cast<OriginWatch *>(p);
        printf("report %d: %d\n", watch->reports++, nPercent);
        PrintSourceOrigins(*watch->dst, watch->w, watch->h);
        return 1;
    }
};
