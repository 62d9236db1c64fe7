// The order generator of the dissolves: a maximal-length linear-feedback shift register in
// Galois form that runs over the unit numbers 1 .. N - 1. The order looks scattered but is
// fixed by N alone, costs one shift and one XOR per value and needs no table of the order.
#pragma once

#include <cstdint>

namespace zefx::effects {

// Tap masks by register width 0..32: with mask n the register visits every value from 1 to
// 2^n - 1 exactly once before it returns to 1 (widths 0 and 1 both hold 1).
extern const uint32_t kLfsrTaps[33];

// The number of significant bits of v (0 for 0).
constexpr uint32_t LfsrWidth(uint32_t v) {
    uint32_t n = 0;
    while (v != 0) {
        n++;
        v >>= 1;
    }
    return n;
}

// One step of the register: shift right, and fold the taps in when a one falls out.
constexpr uint32_t LfsrNext(uint32_t v, uint32_t mask) { return (v & 1u) != 0 ? (v >> 1) ^ mask : v >> 1; }

// The largest count one run of the register covers: values up to 2^32 - 1.
constexpr uint64_t kLfsrMaxUnits = uint64_t{1} << 32;

// Hands the unit numbers 1 .. units - 1 to unit(uint32_t) in the register's order,
// skipping the values at or past units; unit 0 never comes out. Runs only when units > 1
// and units <= kLfsrMaxUnits. unit returns false to stop; then so does the walk.
template <class F>
bool LfsrWalk(uint64_t units, F &&unit) {
    if (units <= 1 || units > kLfsrMaxUnits) return true;
    const uint32_t mask = kLfsrTaps[LfsrWidth(static_cast<uint32_t>(units - 1))];
    uint32_t v = 1;
    do {
        if (v < units && !unit(v)) return false;
        v = LfsrNext(v, mask);
    } while (v != 1);
    return true;
}

}  // namespace zefx::effects
