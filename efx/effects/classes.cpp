// The titles and motions of the effect classes, by their first codes.
#include "effects/members.h"

const EfxClassText kEfxClassCopies = {1000, "basic copies", "the whole picture at once, or nothing at all"};
const EfxClassText kEfxClassWipes = {
    2000, "strip and block wipes",
    "the new picture sweeps in strip by strip or block by block: straight, diagonal, interleaved, mirrored, and each "
    "quarter on its own"};
const EfxClassText kEfxClassFrames = {3000, "frames",
                                      "rings one step thick close in from the border or open out from the centre"};
const EfxClassText kEfxClassRadial = {4000, "radial sweeps",
                                      "hands pivoting on a point sweep the new picture in like a clock"};
const EfxClassText kEfxClassPushes = {
    5000, "pushes", "the new picture shoves the old one out of the area, whole, in halves or in quarters"};
const EfxClassText kEfxClassSlides = {6000, "slides", "the new picture slides in over the old one, which stays put"};
const EfxClassText kEfxClassRolls = {
    7000, "rolls", "the new picture unrolls over the old one, a mirrored band ahead of the edge like a rolled sheet"};
const EfxClassText kEfxClassStretches = {8000, "stretches",
                                         "the whole new picture unfolds from a thin strip that grows to fill the area"};
const EfxClassText kEfxClassSqueezes = {9000, "squeezes and zooms",
                                        "scaled copies: the old picture squeezed away, or the new one zoomed out"};
const EfxClassText kEfxClassStrips = {
    10000, "repeated strips", "the next strip of the new picture is smeared over the rest and retreats strip by strip"};
const EfxClassText kEfxClassBlinds = {11000, "line blinds", "blinds a step thick open one pixel line at a time"};
const EfxClassText kEfxClassDissolves = {12000, "dissolves", "blocks appear in a fixed scattered order"};
const EfxClassText kEfxClassCheckers = {13000, "checkerboards", "every other square first, then the squares left out"};
const EfxClassText kEfxClassSnakes = {14000, "snakes and spirals",
                                      "one block at a time along a snaking or spiralling path"};
const EfxClassText kEfxClassShaped = {
    15000, "circle and ellipse reveals",
    "the new picture shows through the moving edge of a circle (15000s) or an ellipse (16000s)"};
