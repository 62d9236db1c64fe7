// The snakes and spirals (14000 to 14007) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

const char *const kSnakeMotions[] = {
    "a snake along the rows from the top, back and forth",
    "a snake along the rows from the bottom, back and forth",
    "a snake along the columns from the left, up and down",
    "a snake along the columns from the right, up and down",
    "a spiral from the top-left corner inward, clockwise",
    "a spiral from the centre outward",
    "a spiral from the top-right corner inward, counter-clockwise",
    "a spiral from the centre outward, turning the other way",
};

}  // namespace zefx::effects
