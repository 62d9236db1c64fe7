// The dissolves (12000 to 12009) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Describes the motion of each dissolve as text, tied to its code by position alone: entry 6
// belongs to 12006, which Dissolve runs as BandDissolve(c, true, true), bands taken from the far
// edge. Swapping two strings mislabels both codes without a compile error.
const char *const kDissolveMotions[] = {
    "scattered blocks, each row filling from right to left",
    "scattered blocks, each row filling from left to right",
    "scattered blocks, each column filling upward",
    "scattered blocks, each column filling downward",
    "scattered whole rows and columns, one block thick",
    "scattered blocks over the whole area",
    "scattered blocks in vertical bands, from the right edge leftward",
    "scattered blocks in vertical bands, from the left edge rightward",
    "scattered blocks in horizontal bands, from the bottom edge upward",
    "scattered blocks in horizontal bands, from the top edge downward",
};

}  // namespace zefx::effects
