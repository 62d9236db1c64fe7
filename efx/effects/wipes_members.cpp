// The strip and block wipes (2000 to 2021) in words, in code order.
#include "effects/describe.h"
#include "effects/members.h"

namespace zefx::effects {

// Turns a wipe's code into its description: a text picked by position, plus a flag for the wipes
// that draw an edge bar. WipeMember measures the position from the first code of the dispatch
// entry, so the table must keep code order without gaps. The flag comes from a separate code
// limit, not from the wording, so the two have to be kept in step by hand.
const char *const kWipeMotions[] = {
    "wipe from the left edge to the right, the edge bar running ahead",
    "wipe from the right edge to the left, the edge bar running ahead",
    "wipe from the top edge down, the edge bar running ahead",
    "wipe from the bottom edge up, the edge bar running ahead",
    "staircase diagonal from the top-left corner",
    "staircase diagonal from the bottom-left corner",
    "staircase diagonal from the top-right corner",
    "staircase diagonal from the bottom-right corner",
    "columns from the left, every other block of each; then the blocks left out, again from the left",
    "rows from the top, every other block of each; then the blocks left out, again from the top",
    "columns from the left, every other block of each; then the blocks left out, from the right",
    "rows from the top, every other block of each; then the blocks left out, from the bottom",
    "every other column strip from the left, then the rest from the left",
    "every other column strip from the right, then the rest from the right",
    "every other row strip from the top, then the rest from the top",
    "every other row strip from the bottom, then the rest from the bottom",
    "every other column strip from the left, then the rest from the right",
    "every other column strip from the right, then the rest from the left",
    "every other row strip from the top, then the rest from the bottom",
    "every other row strip from the bottom, then the rest from the top",
    "columns from the left, each with its mirror column from the right, in alternating blocks",
    "rows from the top, each with its mirror row from the bottom, in alternating blocks",
};

namespace {

// Only the four plain wipes from an edge draw the edge bar (EdgeBarWipe in wipes.cpp).
constexpr int32_t kLastEdgeBarWipe = 2003;

}  // namespace

Member WipeMember(const DispatchEntry &entry, int32_t code) {
    // With a first code of 2000, code 2003 gives index 3, the wipe from the bottom edge.
    Member member = MemberFromTexts(kWipeMotions, code - entry.first);
    // Needs the member built above, since an empty motion keeps the flag off. The limit alone
    // would also let through codes below the range: 2003 passes it and 2004 does not, but so would
    // 1999.
    member.edgeBar = !member.motion.empty() && code <= kLastEdgeBarWipe;
    return member;
}

}  // namespace zefx::effects
