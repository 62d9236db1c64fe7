// Ternary raster operations on rows of pixel words. The operation index is its truth
// table: bit (P*4 + S*2 + D) holds the result for those input bits.
#include "gdi/engine/raster/raster.h"

#include "gdi/engine/reference_paths.h"

namespace zefx::gdi {

uint32_t Rop3Eval(uint8_t rop, uint32_t p, uint32_t s, uint32_t d) {
    uint32_t out = 0;
    for (int term = 0; term < 8; term++) {
        if (!((rop >> term) & 1)) continue;
        uint32_t m = (term & 4 ? p : ~p) & (term & 2 ? s : ~s) & (term & 1 ? d : ~d);
        out |= m;
    }
    return out;
}

bool RopNeedsPattern(uint8_t rop) { return ((rop >> 4) ^ rop) & 0x0F; }
bool RopNeedsSource(uint8_t rop) { return ((rop >> 2) ^ rop) & 0x33; }
bool RopNeedsDest(uint8_t rop) { return ((rop >> 1) ^ rop) & 0x55; }

uint8_t Rop2ToRop3(int rop2) {
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) rop2 = R2_COPYPEN;
    unsigned table = static_cast<unsigned>(rop2 - 1);  // bit (P*2 + D)
    uint8_t rop = 0;
    for (int term = 0; term < 8; term++) {
        int p = (term >> 2) & 1, d = term & 1;
        if ((table >> (p * 2 + d)) & 1) rop |= static_cast<uint8_t>(1u << term);
    }
    return rop;
}

void Rop3RowReference(uint8_t rop, uint32_t *d, const uint32_t *s, const uint32_t *p, int32_t n) {
    for (int32_t i = 0; i < n; i++) d[i] = Rop3Eval(rop, p ? p[i] : 0, s ? s[i] : 0, d[i]);
}

namespace {

// The general case: the truth table's set terms ORed together, written so the compiler can
// vectorise the loop.
void Rop3RowGeneric(uint8_t rop, uint32_t *d, const uint32_t *s, const uint32_t *p, int32_t n) {
    for (int32_t i = 0; i < n; i++) {
        uint32_t pv = p ? p[i] : 0, sv = s ? s[i] : 0, dv = d[i];
        uint32_t out = 0;
        for (int term = 0; term < 8; term++) {
            uint32_t sel = 0u - ((rop >> term) & 1u);
            out |= sel & (term & 4 ? pv : ~pv) & (term & 2 ? sv : ~sv) & (term & 1 ? dv : ~dv);
        }
        d[i] = out;
    }
}

}  // namespace

void Rop3Row(uint8_t rop, uint32_t *d, const uint32_t *s, const uint32_t *p, int32_t n) {
    if (ReferencePaths()) return Rop3RowReference(rop, d, s, p, n);
    if ((!s && RopNeedsSource(rop)) || (!p && RopNeedsPattern(rop))) {
        Rop3RowGeneric(rop, d, s, p, n);  // a missing input reads as 0
        return;
    }
    switch (rop) {
    case 0xCC:  // SRCCOPY
        for (int32_t i = 0; i < n; i++) d[i] = s[i];
        return;
    case 0xF0:  // PATCOPY
        for (int32_t i = 0; i < n; i++) d[i] = p[i];
        return;
    case 0x88:  // SRCAND
        for (int32_t i = 0; i < n; i++) d[i] &= s[i];
        return;
    case 0xEE:  // SRCPAINT
        for (int32_t i = 0; i < n; i++) d[i] |= s[i];
        return;
    case 0x66:  // SRCINVERT
        for (int32_t i = 0; i < n; i++) d[i] ^= s[i];
        return;
    case 0xCA:  // source where the pattern is 1, else destination
        for (int32_t i = 0; i < n; i++) d[i] = (s[i] & p[i]) | (d[i] & ~p[i]);
        return;
    case 0xB8:  // destination where the source is 1, else pattern
        for (int32_t i = 0; i < n; i++) d[i] = (d[i] & s[i]) | (p[i] & ~s[i]);
        return;
    case 0x00:  // BLACKNESS
        for (int32_t i = 0; i < n; i++) d[i] = 0;
        return;
    case 0xFF:  // WHITENESS
        for (int32_t i = 0; i < n; i++) d[i] = ~0u;
        return;
    case 0x55:  // DSTINVERT
        for (int32_t i = 0; i < n; i++) d[i] = ~d[i];
        return;
    case 0x22:  // destination and not source
        for (int32_t i = 0; i < n; i++) d[i] &= ~s[i];
        return;
    case 0x0A:  // destination and not pattern
        for (int32_t i = 0; i < n; i++) d[i] &= ~p[i];
        return;
    case 0xFA:  // destination or pattern
        for (int32_t i = 0; i < n; i++) d[i] |= p[i];
        return;
    case 0xAA:  // destination unchanged
        return;
    default:
        Rop3RowGeneric(rop, d, s, p, n);
    }
}

}  // namespace zefx::gdi
