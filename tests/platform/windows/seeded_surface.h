// A test surface filled with a varied picture made from a seed, and a hash of its pixels:
// what the comparison program and the probes that run whole effects print, so the platform's
// printout and the native one can be compared line by line.
#pragma once

#include "testkit.h"

#include <cstdint>

struct SeededSurface : zefx::test::Surface {
    SeededSurface(int width, int height, uint32_t seed) : zefx::test::Surface(width, height) {
        for (int i = 0; i < w * h; i++) bits[i] = ((static_cast<uint32_t>(i) + seed) * 2654435761u >> 8) & 0xFFFFFF;
        GdiFlush();
    }
    uint32_t hash() const {
        GdiFlush();
        uint32_t v = 2166136261u;
        for (int i = 0; i < w * h; i++) v = (v ^ (bits[i] & 0xFFFFFF)) * 16777619u;
        return v;
    }
};
