// The line blinds (11000 to 11006) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// TextsMember picks a text by the code's offset in its range, so position is the mapping: 11004 is
// offset 4, the staircase from the top edge. The array's length bounds which codes get a text.
const char *const kBlindsMotions[] = {
    "horizontal blinds open line by line, all at once",
    "vertical blinds open line by line, all at once",
    "vertical blinds open in a staircase from the left edge",
    "vertical blinds open in a staircase from the right edge",
    "horizontal blinds open in a staircase from the top edge",
    "horizontal blinds open in a staircase from the bottom edge",
    "horizontal and vertical blinds open line by line together, a grid closing",
};

}  // namespace zefx::effects
