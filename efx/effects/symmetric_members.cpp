// The symmetric wipes (2022 to 2042) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// Holds the wording of the symmetric wipes as plain strings, with no logic of its own. No code is
// stored beside a text, so position is the only link: the text for a code sits at that code minus
// 2022, and 2030 gives index 8, the first double staircase. A text added or dropped in the middle
// therefore shifts the meaning of those after it. The array takes its length from the list, so a
// list that is too short still compiles, and a lost comma joins two neighbouring strings into one
// and moves the later ones down a place.
const char *const kSymmetricWipeMotions[] = {
    "every other column strip from both sides to the centre, then the rest the same way",
    "every other column strip from the centre out to both sides, then the rest the same way",
    "every other row strip from the top and bottom to the middle, then the rest the same way",
    "every other row strip from the middle out to the top and bottom, then the rest the same way",
    "mirrored column strips from both sides to the centre, then the rest from the centre back out",
    "mirrored column strips from the centre out to both sides, then the rest from the sides back in",
    "mirrored row strips from the top and bottom to the middle, then the rest from the middle back out",
    "mirrored row strips from the middle out to the top and bottom, then the rest back in",
    "double staircase from the top-left and bottom-right corners to the middle diagonal",
    "double staircase from the bottom-left and top-right corners to the middle diagonal",
    "double staircase from the middle diagonal out to the top-left and bottom-right corners",
    "double staircase from the middle diagonal out to the bottom-left and top-right corners",
    "chevron rising from both bottom corners to the top centre",
    "chevron falling from both top corners to the bottom centre",
    "sideways chevron from both right corners to the left middle",
    "sideways chevron from both left corners to the right middle",
    "split: the left half wipes down while the right half wipes up",
    "split: the top half wipes right while the bottom half wipes left",
    "a plus sign widening from the centre until it fills the area",
    "a middle band opens from the centre column to both sides, then the parts above and below grow out of it",
    "the top and bottom bands close in from the edges, then the middle band closes in from both sides",
};

}  // namespace zefx::effects
