// The ring of an ellipse's edge pixels in the order of their angles round its middle, from
// which pies, chords and arcs cut their arcs.
//
// The edge pixels form a ring of four quarters, each walked from one axis to the next as the
// quarter of an ellipse is traced, and each pixel stands at its offset from the middle in
// whole pixels (a side of even length has two middle pixels, both at offset 0).
#pragma once

#include "gdi/engine/curves.h"

#include <cstdint>
#include <vector>

namespace zefx::gdi {

// An angle anticlockwise on the screen, as the quarter turn it lies in (0 from straight right
// to straight up, 1 to straight left, 2 to straight down, 3 back to straight right; 4 is the
// full turn) and a direction within that quarter: `s` along the quarter's first axis and `t`
// along its second, s > 0 and t >= 0.
struct Turn {
    int quarter;
    int64_t s, t;
};

// <0, 0 or >0 as `a` comes before, with or after `b` (any directions of 64-bit parts).
// Inline: a cut compares every ring pixel it passes with its radials.
inline int CompareTurns(const Turn &a, const Turn &b) {
    if (a.quarter != b.quarter) return a.quarter < b.quarter ? -1 : 1;
    const __int128 cross = static_cast<__int128>(a.s) * b.t - static_cast<__int128>(a.t) * b.s;  // > 0: b lies further round
    return cross > 0 ? -1 : (cross < 0 ? 1 : 0);
}
// The angle of a screen direction (not zero), in [0, 2 pi).
Turn TurnOf(int64_t x, int64_t y);

struct CutRing {
    std::vector<StrokePoint> pixels;
    std::vector<Turn> at;  // each pixel's angle
};

// The ring of the edge pixels of `shape` (an ellipse, or the rectangle a thin one is drawn
// as, in `box`), anticlockwise from straight right round to straight right again. A pixel on
// an axis of a side of odd length belongs to both quarters that meet there, so it comes
// twice; where several pixels lie along an axis (the tips of a flat ellipse), a quarter walks
// inwards along its first axis and outwards along its second, as a walk round the edge
// passes them. Reads each row's edge once; on the reference paths, and for any shape whose
// rows do not climb round in order, it takes MakeCutRingBySorting's way.
void MakeCutRing(const CurveBox &box, const CurveShape &shape, CutRing &ring);
// The same ring by sorting every edge pixel by its angle: the general way.
void MakeCutRingBySorting(const CurveBox &box, const CurveShape &shape, CutRing &ring);
// The same ring read row by row in each quarter's walking order: false (the ring left
// unfinished) for a shape whose rows do not climb round in order, or one too tall for its
// table (a side of more than 65,536 pixels).
bool MakeCutRingFromRows(const CurveBox &box, const CurveShape &shape, CutRing &ring);

// Lets go of what a thread's rings grew for a huge figure.
void TrimCutRingStorage();

}  // namespace zefx::gdi
