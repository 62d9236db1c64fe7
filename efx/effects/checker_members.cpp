// The checkerboards (13000 to 13007) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

// The order must match kBoards in checker.cpp, because the same offset from the range's first code
// picks the board there and the text here: 13005 is offset 5, rows from the bottom up and then
// back down.
const char *const kCheckerboardMotions[] = {
    "checkerboard by rows top to bottom, then the other squares top to bottom",
    "checkerboard by rows bottom to top, then the other squares bottom to top",
    "checkerboard by columns left to right, then the other squares left to right",
    "checkerboard by columns right to left, then the other squares right to left",
    "checkerboard by rows top to bottom, then the other squares bottom to top",
    "checkerboard by rows bottom to top, then the other squares top to bottom",
    "checkerboard by columns left to right, then the other squares right to left",
    "checkerboard by columns right to left, then the other squares left to right",
};

}  // namespace zefx::effects
