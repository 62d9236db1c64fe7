// The repeated strips (10000 to 10003) in words, in code order.
#include "effects/members.h"

namespace zefx::effects {

const char *const kRepeatedStripsMotions[] = {
    "rows: the finished part grows up from the bottom, the next row smeared over the rest",
    "rows: the finished part grows down from the top, the next row smeared over the rest",
    "columns: the finished part grows left from the right edge, the next column smeared over the rest",
    "columns: the finished part grows right from the left edge, the next column smeared over the rest",
};

}  // namespace zefx::effects
