// The pattern fill: the solid and hatched patterns as the platform paints them, the pattern
// that paints nothing, the checks of its arguments, a brush that cannot be made, and the
// surface's mode, colour and brush put back. Pictures from tests/platform/probes/fill_patterns.cpp.
#include "support.h"

#include "gdi/faults.h"

#include <zefx/fills.h>

#include <climits>
#include <string>

namespace {

using namespace zefx::test;

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

struct HatchCase {
    uint32_t pattern;
    std::string picture;  // red lines on blue gaps in (1, 1)-(9, 7) of a 10 x 8 surface
};

const HatchCase kHatches[] = {
    {EFX_PATTERN_HORIZONTAL,
     Art({"..........", ".aaaaaaaa.", ".aaaaaaaa.", ".bbbbbbbb.", ".aaaaaaaa.", ".aaaaaaaa.", ".aaaaaaaa.",
          ".........."})},
    {EFX_PATTERN_VERTICAL,
     Art({"..........", ".aaabaaaa.", ".aaabaaaa.", ".aaabaaaa.", ".aaabaaaa.", ".aaabaaaa.", ".aaabaaaa.",
          ".........."})},
    // Pattern 4 takes hatch style 3: lines from the lower left to the upper right.
    {EFX_PATTERN_BDIAGONAL,
     Art({"..........", ".aaaaabaa.", ".aaaabaaa.", ".aaabaaaa.", ".aabaaaaa.", ".abaaaaaa.", ".baaaaaaa.",
          ".........."})},
    // Pattern 5 takes hatch style 2: from the upper left to the lower right (the line
    // comes first here, so it is 'a').
    {EFX_PATTERN_FDIAGONAL,
     Art({"..........", ".abbbbbbb.", ".babbbbbb.", ".bbabbbbb.", ".bbbabbbb.", ".bbbbabbb.", ".bbbbbabb.",
          ".........."})},
    {EFX_PATTERN_CROSS,
     Art({"..........", ".aaabaaaa.", ".aaabaaaa.", ".bbbbbbbb.", ".aaabaaaa.", ".aaabaaaa.", ".aaabaaaa.",
          ".........."})},
    {EFX_PATTERN_DIAGCROSS,
     Art({"..........", ".abbbbabb.", ".babbabbb.", ".bbaabbbb.", ".bbaabbbb.", ".babbabbb.", ".abbbbabb.",
          ".........."})},
};

TEST(PatternFill, HatchesPaintTheirGapsWhateverTheBackgroundMode) {
    for (int mode : {TRANSPARENT, OPAQUE})
        for (const auto &c : kHatches) {
            LeakGuard guard;
            Surface s(10, 8);
            SetBkMode(s.dc, mode);
            SetBkColor(s.dc, RGB(0, 255, 0));
            auto before = Snapshot(s.dc);
            RECT r{1, 1, 9, 7};
            EXPECT_EQ(Z_EfxPatternFillRect(s.dc, &r, c.pattern, kBlue, kRed), EFX_SUCCESS);
            EXPECT_EQ(s.ascii(), c.picture) << "pattern " << c.pattern;
            EXPECT_TRUE(s.px(1, 1) == 0xFF0000u || s.px(1, 1) == 0x0000FFu);  // lines red, gaps blue
            EXPECT_TRUE(Snapshot(s.dc) == before) << "pattern " << c.pattern;
        }
}

TEST(PatternFill, SolidIgnoresTheLineColour) {
    LeakGuard guard;
    Surface s(5, 4);
    auto before = Snapshot(s.dc);
    RECT r{1, 1, 4, 3};
    EXPECT_EQ(Z_EfxPatternFillRect(s.dc, &r, EFX_PATTERN_SOLID, kRed, kBlue), EFX_SUCCESS);
    EXPECT_EQ(s.ascii(), Art({".....", ".aaa.", ".aaa.", "....."}));
    EXPECT_EQ(s.px(1, 1), 0xFF0000u);
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(PatternFill, PatternOneSucceedsWithoutTouchingTheSurface) {
    LeakGuard guard;
    Surface s(5, 4);
    auto before = Snapshot(s.dc);
    RECT r{0, 0, 5, 4};
    for (COLORREF cr : {kRed, RGB(0, 0, 0), 0xFFFFFFFFu}) {
        zefx::gdi::faults::FailNthCreation(1);  // not even a brush is made
        EXPECT_EQ(Z_EfxPatternFillRect(s.dc, &r, EFX_PATTERN_NONE, cr, cr), EFX_SUCCESS);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(s.ascii(), Art({".....", ".....", ".....", "....."}));
    }
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(PatternFill, RefusesBadArguments) {
    LeakGuard guard;
    Surface s(5, 4);
    RECT r{0, 0, 5, 4};
    const HDC gone = zefx::test::DeletedSurface();
    struct BadCase {
        const char *name;
        HDC hdc;
        const RECT *rect;
        uint32_t pattern;
    };
    const BadCase cases[] = {
        {"pattern 8", s.dc, &r, 8},
        {"pattern -1", s.dc, &r, static_cast<uint32_t>(-1)},
        {"pattern 1000", s.dc, &r, 1000},
        {"null surface", nullptr, &r, 0},
        {"deleted surface", gone, &r, 0},
        {"null rectangle", s.dc, nullptr, 0},
    };
    auto before = Snapshot(s.dc);
    for (const auto &c : cases) {
        EXPECT_EQ(Z_EfxPatternFillRect(c.hdc, c.rect, c.pattern, kRed, kBlue), EFX_ERR_PARAMETER) << c.name;
        EXPECT_EQ(s.ascii(), Art({".....", ".....", ".....", "....."})) << c.name;
    }
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(PatternFill, PaintsFromTheTopEdgeDownByTheAbsoluteHeight) {
    struct RectCase {
        const char *name;
        RECT rect;
        std::string picture;
    };
    const RectCase cases[] = {
        {"equal top and bottom", {1, 2, 4, 2}, Art({"......", "......", "......", "......", "......", "......"})},
        // Bottom above top: the band below top is painted, not the given one
        // (fill_patterns.cpp, "solid, bottom above top").
        {"bottom above top", {1, 3, 4, 1}, Art({"......", "......", "......", ".aaa..", ".aaa..", "......"})},
        {"right left of left", {4, 1, 1, 3}, Art({"......", "......", "......", "......", "......", "......"})},
        {"past the surface", {-2, -3, 3, 2}, Art({"aaa...", "aaa...", "......", "......", "......", "......"})},
        // The whole 32-bit plane covers the surface, without a width that wraps.
        {"the whole plane", {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         Art({"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"})},
        {"bottom at the limit above top", {0, INT_MAX, 6, INT_MIN}, Art({"......", "......", "......", "......", "......", "......"})},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(6, 6);
        EXPECT_EQ(Z_EfxPatternFillRect(s.dc, &c.rect, EFX_PATTERN_SOLID, kRed, kBlue), EFX_SUCCESS) << c.name;
        EXPECT_EQ(s.ascii(), c.picture) << c.name;
    }
}

TEST(PatternFill, ABrushThatCannotBeMadeLeavesEverythingAsItWas) {
    for (uint32_t pattern : {0u, 2u, 7u}) {
        LeakGuard guard;
        Surface s(5, 4);
        SetBkMode(s.dc, TRANSPARENT);
        auto before = Snapshot(s.dc);
        RECT r{0, 0, 5, 4};
        zefx::gdi::faults::FailNthCreation(1);
        EXPECT_EQ(Z_EfxPatternFillRect(s.dc, &r, pattern, kRed, kBlue), EFX_ERR_RESOURCE);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(s.ascii(), Art({".....", ".....", ".....", "....."}));
        EXPECT_TRUE(Snapshot(s.dc) == before);
    }
}

}  // namespace
