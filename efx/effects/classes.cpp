// The titles and motions of the effect classes, by their first codes.
#include "effects/members.h"

namespace zefx::effects {

// Holds the catalog text of the effect classes, one constant record each. The lines of the
// dispatch table keep pointers to these records, so several code ranges can share one, and a
// change of wording here shows for every range that points to it.
const ClassText kClassCopies = {1000, "basic copies", "the whole picture at once, or nothing at all"};
// Shared by four table lines: the strip and block wipes, the symmetric wipes and both digit ranges
// of the quarter wipes.
const ClassText kClassWipes = {
    2000, "strip and block wipes",
    "the new picture sweeps in strip by strip or block by block: straight, diagonal, interleaved, mirrored, and each "
    "quarter on its own"};
const ClassText kClassFrames = {3000, "frames",
                                "rings one step thick close in from the border or open out from the centre"};
const ClassText kClassRadial = {4000, "radial sweeps",
                                "hands pivoting on a point sweep the new picture in like a clock"};
const ClassText kClassPushes = {5000, "pushes",
                                "the new picture shoves the old one out of the area, whole, in halves or in quarters"};
// Shared by three table lines: the plain slides and the lower and upper digit ranges.
const ClassText kClassSlides = {6000, "slides", "the new picture slides in over the old one, which stays put"};
const ClassText kClassRolls = {
    7000, "rolls", "the new picture unrolls over the old one, a mirrored band ahead of the edge like a rolled sheet"};
const ClassText kClassStretches = {8000, "stretches",
                                   "the whole new picture unfolds from a thin strip that grows to fill the area"};
const ClassText kClassSqueezes = {9000, "squeezes and zooms",
                                  "scaled copies: the old picture squeezed away, or the new one zoomed out"};
const ClassText kClassStrips = {
    10000, "repeated strips", "the next strip of the new picture is smeared over the rest and retreats strip by strip"};
const ClassText kClassBlinds = {11000, "line blinds", "blinds a step thick open one pixel line at a time"};
const ClassText kClassDissolves = {12000, "dissolves", "blocks appear in a fixed scattered order"};
const ClassText kClassCheckers = {13000, "checkerboards", "every other square first, then the squares left out"};
const ClassText kClassSnakes = {14000, "snakes and spirals", "one block at a time along a snaking or spiralling path"};
// One record serves both shapes, numbered by the circles' first code. DecodeShapedCode tells them
// apart: 15005 is set-up 5 of a circle, 16005 the same set-up of an ellipse.
const ClassText kClassShaped = {
    15000, "circle and ellipse reveals",
    "the new picture shows through the moving edge of a circle (15000s) or an ellipse (16000s)"};

}  // namespace zefx::effects
