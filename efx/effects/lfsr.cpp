// The tap masks of the dissolve order generator.
#include "effects/lfsr.h"

namespace zefx::effects {

// Each mask holds the taps of a primitive polynomial, bit n - 1 always set so that the
// register keeps its width. Width 23 taps bits 22 and 17 (x^23 + x^18 + 1).
const uint32_t kLfsrTaps[33] = {
    0x1,       0x1,       0x3,        0x6,        0xC,        0x14,       0x30,     0x60,      0xB8,
    0x110,     0x240,     0x500,      0xCA0,      0x1B00,     0x3500,     0x6000,   0xB400,    0x12000,
    0x20400,   0x72000,   0x90000,    0x140000,   0x300000,   0x420000,   0xD80000, 0x1200000, 0x3880000,
    0x7200000, 0x9000000, 0x14000000, 0x32800000, 0x48000000, 0xA3000000,
};

}  // namespace zefx::effects
