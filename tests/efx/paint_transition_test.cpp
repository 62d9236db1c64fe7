// The paint transition: a pattern or gradient made off-screen and revealed through the
// effect blit, the style-to-pattern mapping, the cases that draw nothing, the fill's and
// the transition's results passed back, and the off-screen surface released on every path.
#include "support.h"

#include "gdi/faults.h"

#include <zefx/fills.h>
#include <zefx/kernel.h>

#include <string>
#include <vector>

namespace {

using zefx::test::LeakGuard;
using Reports = zefx::test::ReportLog;
using namespace zefx::test;

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

// The transition with a fixed step, no wait, one pass and no options.
int32_t Paint(HDC hdc, uint32_t style, const RECT *r, int32_t effect = 2000, int32_t bands = 4, int32_t step = 2) {
    return Z_EfxPaintTransition(hdc, style, kRed, kBlue, bands, r, effect, step, 0, 1, 0, FALSE, 0, 0, 0, SRCCOPY);
}

class PaintTransition : public ::testing::Test {
protected:
    Reports reports;
    void SetUp() override { Z_KrnSetStatusCallback(LogReport, &reports); }
    void TearDown() override { Z_KrnSetStatusCallback(nullptr, nullptr); }
};

// The picture a fill makes on its own at the rectangle's size, to compare with what the
// transition left at the rectangle's place.
std::string Window(const Surface &s, const RECT &r) {
    std::string out;
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++) out += std::to_string(s.px(x, y)) + ",";
        out += "\n";
    }
    return out;
}

TEST_F(PaintTransition, RevealsThePatternOrGradientOfEachStyle) {
    struct StyleCase {
        uint32_t style;
        uint32_t pattern;  // the pattern fill's number, or the gradient style itself
    };
    // Style 0 is solid; 1..6 are the hatches in order, skipping the pattern that paints
    // nothing; 1000 and above are gradient styles.
    const StyleCase cases[] = {{0, 0},       {1, 2},       {2, 3},       {3, 4},       {4, 5},
                               {5, 6},       {6, 7},       {1000, 1000}, {1013, 1013}, {2005, 2005},
                               {3000, 3000}, {5002, 5002}};
    const RECT r{3, 2, 14, 9};
    const RECT local{0, 0, 11, 7};
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface dst(17, 11), ref(11, 7);
        auto before = Snapshot(dst.dc);
        reports.percents.clear();
        EXPECT_EQ(Paint(dst.dc, c.style, &r), EFX_SUCCESS) << c.style;
        if (c.style < 1000)
            Z_EfxPatternFillRect(ref.dc, &local, c.pattern, kRed, kBlue);
        else
            Z_EfxGradientFillRect(ref.dc, &local, c.pattern, kRed, kBlue, 4);
        EXPECT_EQ(Window(dst, r), Window(ref, local)) << c.style;
        // Nothing outside the rectangle.
        int outside = 0;
        for (int y = 0; y < 11; y++)
            for (int x = 0; x < 17; x++)
                if ((x < r.left || x >= r.right || y < r.top || y >= r.bottom) && dst.px(x, y) != 0xFFFFFF) outside++;
        EXPECT_EQ(outside, 0) << c.style;
        // Code 2000 in strips of 2 over 11 columns: six steps.
        EXPECT_EQ(reports.percents, (std::vector<int32_t>{0, 16, 33, 50, 66, 83, 100})) << c.style;
        EXPECT_TRUE(Snapshot(dst.dc) == before);
    }
}

TEST_F(PaintTransition, AFillThatFailsEndsTheCallBeforeTheTransition) {
    const RECT r{1, 1, 9, 7};
    struct FailCase {
        const char *name;
        uint32_t style;
        int32_t bands;
    };
    // Style 7 would be pattern 8; a gradient needs 2 to 256 bands.
    const FailCase cases[] = {{"style 7", 7, 4},        {"style 999", 999, 4},    {"band count 1", 1000, 1},
                              {"band count 257", 1000, 257}, {"style 6000", 6000, 4}};
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface dst(10, 8);
        reports.percents.clear();
        EXPECT_EQ(Paint(dst.dc, c.style, &r, 2000, c.bands), EFX_ERR_PARAMETER) << c.name;
        EXPECT_TRUE(reports.percents.empty()) << c.name;
        EXPECT_EQ(dst.ascii(), Surface(10, 8).ascii()) << c.name;
    }
}

TEST_F(PaintTransition, EmptyRectanglesDrawNothingAndMissingSurfacesAreRefused) {
    const RECT empties[] = {{4, 1, 4, 6}, {1, 5, 8, 5}, {8, 1, 2, 6}, {1, 6, 8, 2}};
    for (const RECT &r : empties) {
        LeakGuard guard;
        Surface dst(10, 8);
        reports.percents.clear();
        // Even a style the fills refuse: the rectangle is found empty first.
        for (uint32_t style : {0u, 1000u, 7u})
            EXPECT_EQ(Paint(dst.dc, style, &r, 2000, 1), EFX_SUCCESS) << style;
        EXPECT_TRUE(reports.percents.empty());
        EXPECT_EQ(dst.ascii(), Surface(10, 8).ascii());
    }
    Surface dst(4, 4);
    RECT r{0, 0, 4, 4};
    EXPECT_EQ(Paint(nullptr, 0, &r), EFX_ERR_PARAMETER);
    EXPECT_EQ(Paint(dst.dc, 0, nullptr), EFX_ERR_PARAMETER);
    const HDC gone = zefx::test::DeletedSurface();
    EXPECT_EQ(Paint(gone, 0, &r), EFX_ERR_PARAMETER);
    EXPECT_TRUE(reports.percents.empty());
}

TEST_F(PaintTransition, AStoppedTransitionReturnsTheCallbacksValue) {
    LeakGuard guard;
    Surface dst(10, 4);
    RECT r{0, 0, 10, 4};
    reports.stopAt = 40;
    reports.stopWith = 7;
    // Five strips of 2: the third report (40 %) stops, with two strips shown.
    EXPECT_EQ(Paint(dst.dc, 0, &r), 7);
    EXPECT_EQ(reports.percents, (std::vector<int32_t>{0, 20, 40}));
    EXPECT_EQ(dst.ascii(), "aaaa......\naaaa......\naaaa......\naaaa......\n");
    // A stop at the first report draws nothing.
    Surface other(10, 4);
    reports.percents.clear();
    reports.stopAt = 0;
    reports.stopWith = 0;
    EXPECT_EQ(Paint(other.dc, 0, &r), 0);
    EXPECT_EQ(other.ascii(), Surface(10, 4).ascii());
}

TEST_F(PaintTransition, TheTransitionsOwnResultsPassBack) {
    LeakGuard guard;
    Surface dst(6, 4);
    RECT r{0, 0, 6, 4};
    EXPECT_EQ(Paint(dst.dc, 0, &r, 2000, 4, 0), EFX_ERR_PARAMETER);  // step 0
    EXPECT_EQ(Z_EfxPaintTransition(dst.dc, 0, kRed, kBlue, 4, &r, 1000, 1, 0, 3, 2, FALSE, 0, 0, 0, SRCCOPY),
              EFX_ERR_PARAMETER);  // pass 3 of 2
    EXPECT_EQ(dst.ascii(), Surface(6, 4).ascii());
    // Passes 0 is one pass: the whole picture.
    EXPECT_EQ(Z_EfxPaintTransition(dst.dc, 0, kRed, kBlue, 4, &r, 1000, 1, 0, 1, 0, FALSE, 0, 0, 0, SRCCOPY),
              EFX_SUCCESS);
    EXPECT_EQ(dst.ascii(), "aaaaaa\naaaaaa\naaaaaa\naaaaaa\n");
}

TEST_F(PaintTransition, AnOffScreenSurfaceThatCannotBeMadeIsAResourceFailure) {
    namespace faults = zefx::gdi::faults;
    RECT r{0, 0, 6, 4};
    // The surface, its bitmap, then the fill's brush.
    for (uint32_t n : {1u, 2u, 3u}) {
        LeakGuard guard;
        Surface dst(6, 4);
        auto before = Snapshot(dst.dc);
        reports.percents.clear();
        faults::FailNthCreation(n);
        int32_t result = Paint(dst.dc, 0, &r);
        faults::FailNthCreation(0);
        EXPECT_EQ(result, EFX_ERR_RESOURCE) << n;
        EXPECT_TRUE(reports.percents.empty());
        EXPECT_EQ(dst.ascii(), Surface(6, 4).ascii());
        EXPECT_TRUE(Snapshot(dst.dc) == before);
    }
    // A rectangle too wide for any bitmap.
    LeakGuard guard;
    Surface dst(6, 4);
    RECT huge{INT32_MIN, 0, INT32_MAX, 4};
    EXPECT_EQ(Paint(dst.dc, 0, &huge), EFX_ERR_RESOURCE);
}

}  // namespace
