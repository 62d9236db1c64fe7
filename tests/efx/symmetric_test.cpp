// The symmetric wipes, codes 2022 to 2042, seen from outside: at every report a status
// callback notes which destination pixels show the source. The expected maps were drawn on
// the platform by tests/platform/probes/wipes_on_platform.cpp.
#include "sweep_wipes.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <climits>
#include <vector>

namespace {

using namespace zefx::sweep;
using zefx::test::LeakGuard;

// Which report first found each pixel revealed ('+' after the last report; '.' the margin,
// never touched).
const ArrivalCase kArrivalCases[] = {
    // Strips [0, 2) and [8, 10), then [4, 6); pass 2 [2, 4) and [6, 8) in one step.
    {{2022, 10, 1, 2}, {0, 33, 66, 100},
     "............\n"
     ".1133223311.\n"
     "............\n"},
    {{2023, 11, 1, 2}, {0, 25, 50, 75, 100},
     ".............\n"
     ".22331133224.\n"
     ".............\n"},
    {{2026, 11, 1, 2}, {0, 33, 66, 100},
     ".............\n"
     ".11332223311.\n"
     ".............\n"},
    // Counted 2 steps, walked 3 (the centre strip is half a step): the reports stop at 100
    // and the last strip pair arrives after it.
    {{2027, 8, 1, 2}, {0, 50, 100},
     "..........\n"
     ".2++11++2.\n"
     "..........\n"},
    {{2030, 6, 4, 2}, {0, 33, 66, 100},
     "........\n"
     ".112222.\n"
     ".112222.\n"
     ".222211.\n"
     ".222211.\n"
     "........\n"},
    {{2032, 6, 4, 2}, {0, 33, 66, 100},
     "........\n"
     ".322112.\n"
     ".322112.\n"
     ".211223.\n"
     ".211223.\n"
     "........\n"},
    {{2034, 7, 4, 2}, {0, 25, 50, 75, 100},
     ".........\n"
     ".2233322.\n"
     ".2233322.\n"
     ".1122211.\n"
     ".1122211.\n"
     ".........\n"},
    {{2037, 6, 5, 2}, {0, 20, 40, 60, 80, 100},
     "........\n"
     ".112233.\n"
     ".112233.\n"
     ".223344.\n"
     ".112233.\n"
     ".112233.\n"
     "........\n"},
    // An odd width: the left half is 2 wide and wipes down, the right half 3 and wipes up.
    {{2038, 5, 4, 2}, {0, 50, 100},
     ".......\n"
     ".11222.\n"
     ".11222.\n"
     ".22111.\n"
     ".22111.\n"
     ".......\n"},
    // Three steps, those of the slowest arm (right of the centre strip: 3, 6, 9, 10); the
    // last copies only what the arms had already crossed.
    {{2040, 10, 5, 3}, {0, 33, 66, 100},
     "............\n"
     ".2221112222.\n"
     ".1111111111.\n"
     ".1111111111.\n"
     ".1111111111.\n"
     ".2221112222.\n"
     "............\n"},
    {{2041, 6, 8, 2}, {0, 33, 66, 100},
     "........\n"
     ".333333.\n"
     ".333333.\n"
     ".221122.\n"
     ".221122.\n"
     ".221122.\n"
     ".221122.\n"
     ".333333.\n"
     ".333333.\n"
     "........\n"},
    {{2042, 6, 8, 2}, {0, 33, 66, 100},
     "........\n"
     ".111111.\n"
     ".111111.\n"
     ".223322.\n"
     ".223322.\n"
     ".223322.\n"
     ".223322.\n"
     ".111111.\n"
     ".111111.\n"
     "........\n"},
    {{2039, 4, 5, 2}, {0, 50, 100},
     "......\n"
     ".1122.\n"
     ".1122.\n"
     ".2211.\n"
     ".2211.\n"
     ".2211.\n"
     "......\n"},
    {{2024, 1, 10, 2}, {0, 33, 66, 100},
     "...\n"
     ".1.\n"
     ".1.\n"
     ".3.\n"
     ".3.\n"
     ".2.\n"
     ".2.\n"
     ".3.\n"
     ".3.\n"
     ".1.\n"
     ".1.\n"
     "...\n"},
    {{2031, 6, 4, 2}, {0, 33, 66, 100},
     "........\n"
     ".222211.\n"
     ".222211.\n"
     ".112222.\n"
     ".112222.\n"
     "........\n"},
    {{2036, 6, 5, 2}, {0, 20, 40, 60, 80, 100},
     "........\n"
     ".332211.\n"
     ".332211.\n"
     ".443322.\n"
     ".332211.\n"
     ".332211.\n"
     "........\n"},
};

TEST(SymmetricWipes, EachStepRevealsItsMirroredParts) {
    ExpectArrivals(kArrivalCases);
}

}  // namespace
