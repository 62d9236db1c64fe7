// The pie, chord and arc cases more than one probe draws: a start radial swept round an
// ellipse, and random boxes and radials. Each case prints its line, then its pictures in
// PrintMarks's form.
#pragma once

#include "probe_kit.h"

#include <cmath>

// Arcs of the w x h ellipse at (1, 1) whose start radial goes round in `steps` steps, the end
// radial a quarter turn on; and the whole ellipse for comparison.
inline void PrintArcSweep(int w, int h, int steps) {
    const double pi = 3.14159265358979;
    for (int k = 0; k < steps; k++) {
        double t = 2 * pi * k / steps, t2 = t + pi / 2;
        double cx = 1 + w / 2.0, cy = 1 + h / 2.0;
        int x1 = (int)lround(cx + 10000 * cos(t)), y1 = (int)lround(cy - 10000 * sin(t));
        int x2 = (int)lround(cx + 10000 * cos(t2)), y2 = (int)lround(cy - 10000 * sin(t2));
        printf("case %d %d %d %d %d %d %d %d %d\n", k, 1, 1, 1 + w, 1 + h, x1, y1, x2, y2);
        {
            Surface a(w + 3, h + 3);
            SelectObject(a.dc, GetStockObject(BLACK_PEN));
            Arc(a.dc, 1, 1, 1 + w, 1 + h, x1, y1, x2, y2);
            PrintMarks(a, "arc");
        }
        Surface a(w + 3, h + 3);
        SelectObject(a.dc, GetStockObject(BLACK_PEN));
        SelectObject(a.dc, GetStockObject(NULL_BRUSH));
        Ellipse(a.dc, 1, 1, 1 + w, 1 + h);
        PrintMarks(a, "ellipse");
    }
}

// n random boxes at (1, 1) with sides lo..hi and radial points radialLo..radialHi (now and
// then right on the middle column or row), each drawn as an arc, a pie and a chord with the
// black pen or none, and as the whole ellipse.
inline void PrintRandomPies(Lcg &rnd, int n, int lo, int hi, int radialLo, int radialHi) {
    HBRUSH gray = CreateSolidBrush(RGB(128, 128, 128));
    HGDIOBJ black = GetStockObject(BLACK_PEN), none = GetStockObject(NULL_PEN);
    for (int i = 0; i < n; i++) {
        int w = rnd(lo, hi), h = rnd(lo, hi);
        int L = 1, T = 1, R = L + w, B = T + h;
        int x1 = rnd(radialLo, radialHi), y1 = rnd(radialLo, radialHi), x2 = rnd(radialLo, radialHi), y2 = rnd(radialLo, radialHi);
        if (rnd(0, 3) == 0) x1 = L + w / 2 + rnd(-1, 1);
        if (rnd(0, 3) == 0) y2 = T + h / 2 + rnd(-1, 1);
        printf("case %d %d %d %d %d %d %d %d %d\n", i, L, T, R, B, x1, y1, x2, y2);
        enum Figure { kArc, kPie, kChord, kEllipse };
        struct Drawing {
            const char *name;
            Figure figure;
            HGDIOBJ pen, brush;
        } drawings[] = {
            {"arc", kArc, black, nullptr},
            {"pienull", kPie, none, GetStockObject(BLACK_BRUSH)},
            {"pie", kPie, black, gray},
            {"chord", kChord, black, gray},
            {"chordnull", kChord, none, GetStockObject(BLACK_BRUSH)},
            {"ellipse", kEllipse, black, GetStockObject(NULL_BRUSH)},
        };
        for (const Drawing &d : drawings) {
            Surface a(w + 3, h + 3);
            SelectObject(a.dc, d.pen);
            if (d.brush) SelectObject(a.dc, d.brush);
            if (d.figure == kArc) Arc(a.dc, L, T, R, B, x1, y1, x2, y2);
            if (d.figure == kPie) Pie(a.dc, L, T, R, B, x1, y1, x2, y2);
            if (d.figure == kChord) Chord(a.dc, L, T, R, B, x1, y1, x2, y2);
            if (d.figure == kEllipse) Ellipse(a.dc, L, T, R, B);
            PrintMarks(a, d.name);
        }
    }
    DeleteObject(gray);
}
