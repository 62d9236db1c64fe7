// The order generator of the dissolves: a maximal-length linear-feedback shift register in
// Galois form that runs over the unit numbers 1 .. N - 1. The order looks scattered but is
// fixed by N alone, costs one shift and one XOR per value and needs no table of the order.
#pragma once

#include <cstdint>

// Tap masks by register width 0..32: with mask n the register visits every value from 1 to
// 2^n - 1 exactly once before it returns to 1 (widths 0 and 1 both hold 1).
extern const uint32_t kEfxLfsrTaps[33];

// The number of significant bits of v (0 for 0).
constexpr uint32_t EfxLfsrWidth(uint32_t v) {
    uint32_t n = 0;
    while (v != 0) {
        n++;
        v >>= 1;
    }
    return n;
}

// One step of the register: shift right, and fold the taps in when a one falls out.
constexpr uint32_t EfxLfsrNext(uint32_t v, uint32_t mask) { return (v & 1u) != 0 ? (v >> 1) ^ mask : v >> 1; }

// The largest count one run of the register covers: values up to 2^32 - 1.
constexpr uint64_t kEfxLfsrMaxUnits = uint64_t{1} << 32;

// Hands the unit numbers 1 .. nUnits - 1 to pfnUnit(uint32_t) in the register's order,
// skipping the values at or past nUnits; unit 0 never comes out. Runs only when nUnits > 1
// and nUnits <= kEfxLfsrMaxUnits. pfnUnit returns false to stop; then so does the walk.
template <class F>
bool EfxLfsrWalk(uint64_t nUnits, F &&pfnUnit) {
    if (nUnits <= 1 || nUnits > kEfxLfsrMaxUnits) return true;
    const uint32_t mask = kEfxLfsrTaps[EfxLfsrWidth(static_cast<uint32_t>(nUnits - 1))];
    uint32_t v = 1;
    do {
        if (v < nUnits && !pfnUnit(v)) return false;
        v = EfxLfsrNext(v, mask);
    } while (v != 1);
    return true;
}
