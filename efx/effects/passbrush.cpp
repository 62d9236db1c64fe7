// The multi-pass stipple: pass p of N takes the cells whose ordered-dither threshold falls
// in [64p / N, 64(p + 1) / N), so every pass is spread evenly over the area.
#include "effects/context.h"

#include "core/scoped.h"

namespace zefx::effects {

// The standard 8 x 8 Bayer index matrix, grown from rows (0 2) (3 1) by the doubling rule
// (4M, 4M + 2 / 4M + 3, 4M + 1).
const uint32_t kPassThresholds[64] = {
    0,  32, 8,  40, 2,  34, 10, 42,  //
    48, 16, 56, 24, 50, 18, 58, 26,  //
    12, 44, 4,  36, 14, 46, 6,  38,  //
    60, 28, 52, 20, 62, 30, 54, 22,  //
    3,  35, 11, 43, 1,  33, 9,  41,  //
    51, 19, 59, 27, 49, 17, 57, 25,  //
    15, 47, 7,  39, 13, 45, 5,  37,  //
    63, 31, 55, 23, 61, 29, 53, 21,  //
};

void PassPatternBytes(uint32_t passIndex, uint32_t lastIndex, uint8_t bytes[16]) {
    // In 64 bits, so that no pass number wraps into another pass's slice: with any count
    // of passes each cell still belongs to exactly one of them.
    uint64_t passes = uint64_t{lastIndex} + 1;
    uint64_t lo = uint64_t{passIndex} * 64 / passes;
    uint64_t hi = (uint64_t{passIndex} + 1) * 64 / passes;
    for (int r = 0; r < 8; r++) {
        uint32_t bits = 0;
        for (int c = 0; c < 8; c++) {
            uint64_t t = kPassThresholds[r * 8 + c];
            bits = (bits << 1) | (lo <= t && t < hi ? 1u : 0u);
        }
        bytes[2 * r] = static_cast<uint8_t>(bits);
        bytes[2 * r + 1] = 0;
    }
}

HBRUSH CreatePassBrush(uint32_t passIndex, uint32_t lastIndex) {
    uint8_t bytes[16];
    PassPatternBytes(passIndex, lastIndex, bytes);
    const OwnedBitmap pattern(CreateBitmap(8, 8, 1, 1, bytes));
    if (!pattern) return nullptr;
    // The brush keeps its own copy of the pattern. It is handed out bare, not as an
    // OwnedBrush: the shapes and the platform probes take it as the platform's HBRUSH.
    return CreatePatternBrush(pattern.get());
}

}  // namespace zefx::effects
