// The ternary raster operations: the truth-table rule, the named codes, and every fast path
// against the generic one.
#include "gdi/engine/raster/raster.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using namespace zefx::gdi;

// Treats raster operations as truth tables over pattern, source and destination bits, and holds
// the row loops to that definition. Named codes and pen mix modes reduce to a one-byte index,
// predicates tell which inputs an index depends on, and Rop3Row must give the same words as
// Rop3RowReference, which is itself compared with the table. Rows are combined in place, so the
// destination array is both input and result.
TEST(Rop3, NamedCodesDoWhatTheirNamesSay) {
    // The bits of these bytes run through all eight input combinations, so each result's bytes
    // equal the operation's index: SRCAND gives 0xCC & 0xAA = 0x88.
    const uint32_t p = 0xF0F0F0F0, s = 0xCCCCCCCC, d = 0xAAAAAAAA;
    struct Case {
        DWORD code;
        uint32_t expected;
    };
    for (Case c : {Case{SRCCOPY, s}, Case{PATCOPY, p}, Case{WHITENESS, ~0u}, Case{BLACKNESS, 0},
                   Case{SRCAND, s & d}, Case{SRCPAINT, s | d}, Case{SRCINVERT, s ^ d}, Case{DSTINVERT, ~d},
                   Case{0x220326, d & ~s}, Case{0xCA0749, (s & p) | (d & ~p)}, Case{0xB8074A, (d & s) | (p & ~s)},
                   Case{0xA0329, d & ~p}, Case{0xFA0089, d | p}, Case{NOTSRCCOPY, ~s}, Case{PATINVERT, p ^ d}}) {
        EXPECT_EQ(Rop3Eval(Rop3Index(c.code), p, s, d), c.expected) << std::hex << c.code;
    }
}

TEST(Rop3, WhichInputsAnOperationReads) {
    EXPECT_TRUE(RopNeedsSource(0xCC));
    EXPECT_FALSE(RopNeedsSource(0xF0));
    EXPECT_FALSE(RopNeedsSource(0x55));
    EXPECT_TRUE(RopNeedsPattern(0xCA));
    EXPECT_FALSE(RopNeedsPattern(0x88));
    EXPECT_FALSE(RopNeedsDest(0xCC));
    EXPECT_TRUE(RopNeedsDest(0x88));
    for (int rop : {0x00, 0xFF}) {
        EXPECT_FALSE(RopNeedsSource(static_cast<uint8_t>(rop)));
        EXPECT_FALSE(RopNeedsPattern(static_cast<uint8_t>(rop)));
        EXPECT_FALSE(RopNeedsDest(static_cast<uint8_t>(rop)));
    }
}

TEST(Rop3, BinaryMixModesMapToTheirTernaryCodes) {
    struct Case {
        int rop2;
        uint8_t rop3;
    };
    // Mix modes run from 1 to 16; 0 and 99 lie outside and fall back to R2_COPYPEN's 0xF0.
    for (Case c : {Case{R2_BLACK, 0x00}, Case{R2_COPYPEN, 0xF0}, Case{R2_XORPEN, 0x5A}, Case{R2_NOT, 0x55},
                   Case{R2_NOP, 0xAA}, Case{R2_WHITE, 0xFF}, Case{R2_MASKPEN, 0xA0}, Case{R2_MERGEPEN, 0xFA},
                   Case{R2_NOTCOPYPEN, 0x0F}, Case{0, 0xF0}, Case{99, 0xF0}}) {
        EXPECT_EQ(Rop2ToRop3(c.rop2), c.rop3) << c.rop2;
    }
}

TEST(Rop3, EveryCodeOnARowMatchesTheReference) {
    std::mt19937 rng(7);
    const int n = 67;  // not a multiple of any vector width
    std::vector<uint32_t> p(n), s(n), d(n);
    for (int i = 0; i < n; i++) p[i] = rng(), s[i] = rng(), d[i] = rng();
    for (int rop = 0; rop < 256; rop++) {
        // Each call overwrites its destination, so both need their own copy of the same starting
        // row.
        auto fast = d, ref = d;
        Rop3Row(static_cast<uint8_t>(rop), fast.data(), s.data(), p.data(), n);
        Rop3RowReference(static_cast<uint8_t>(rop), ref.data(), s.data(), p.data(), n);
        ASSERT_EQ(fast, ref) << "rop " << rop;
        for (int i = 0; i < n; i++) {
            // Every bit follows the truth table: bit (P*4 + S*2 + D) of the index.
            for (int bit : {0, 13, 31}) {
                // Pattern 1, source 0, destination 1 make term 5, and bit 5 of 0xF0 is 1.
                int term = (((p[i] >> bit) & 1) << 2) | (((s[i] >> bit) & 1) << 1) | ((d[i] >> bit) & 1);
                ASSERT_EQ((ref[i] >> bit) & 1, (static_cast<uint32_t>(rop) >> term) & 1u);
            }
        }
    }
}

TEST(Rop3, MissingInputsReadAsZero) {
    uint32_t d[2] = {0x12, 0x34};
    Rop3Row(0xCC, d, nullptr, nullptr, 2);  // a source operation given no source
    EXPECT_EQ(d[0], 0u);
    EXPECT_EQ(d[1], 0u);
}

}  // namespace
