// Every input in fuzz/corpus runs through its fuzz target's harness: the inputs that once
// found a fault, and the small seeds, as ordinary tests. A harness reports a wrong result,
// a leaked object or a surface left changed; a crash or a sanitizer report shows by itself.
//
// The harness sources are compiled into this file so that the test needs nothing from the
// build but the include paths every test has.
#include "fuzz/fuzz_world.cpp"
#include "fuzz/effect_fuzz.cpp"
#include "fuzz/fills_fuzz.cpp"
#include "fuzz/text3d_fuzz.cpp"
#include "fuzz/shapes_fuzz.cpp"
#include "fuzz/paint_fuzz.cpp"
#include "fuzz/gdi_fuzz.cpp"
#include "fuzz/image_fuzz.cpp"
#if defined(ZEFX_TOOL_PATH)  // the WebP reader is the zefx command's
#include "fuzz/webp_fuzz.cpp"
#endif

#include "support.h"

#include <zefx/gdi_figures.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace zefx::fuzz {
namespace {

namespace fs = std::filesystem;

fs::path CorpusRoot() { return fs::path(ZEFX_SOURCE_DIR) / "fuzz" / "corpus"; }

struct Target {
    const char *name;  // the folder of its inputs under fuzz/corpus
    std::string (*run)(const uint8_t *, size_t);
};
constexpr Target kTargets[] = {
    {"effect", RunEffectFuzz}, {"fills", RunFillsFuzz}, {"text3d", RunText3dFuzz}, {"shapes", RunShapesFuzz},
    {"paint", RunPaintFuzz},   {"gdi", RunGdiFuzz},     {"image", RunImageFuzz},
#if defined(ZEFX_TOOL_PATH)
    {"webp", RunWebpFuzz},
#endif
};

class FuzzReplay : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, EveryCorpusInputRunsClean) {
    const Target &target = GetParam();
    const fs::path dir = CorpusRoot() / target.name;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "no inputs in " << dir;
    for (const fs::path &file : files) {
        std::ifstream f(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        EXPECT_EQ(target.run(bytes.data(), bytes.size()), "") << file.filename();
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zefx::fuzz

namespace zefx::fuzz {
namespace {

// A shadow far below a small star squeezes the shape's box out to minus 2^27 rows: only
// the few rows that land on the surface are drawn, not a silhouette of all of them.
TEST(FuzzFindings, AFarShadowOfASqueezedShapeDrawsOnlyWhatLands) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface s(48, 48);
    const RECT r{32, 27, 47, 42};
    EXPECT_EQ(Z_EfxDraw3dShape(s.dc, EFX_SHAPE_STAR_4, &r, RGB(9, 9, 9), nullptr, nullptr, EFX_BACK_OPAQUE,
                               RGB(200, 0, 0), EFX_FILL_SOLID, RGB(0, 0, 200), EFX_BORDER_DASHDOT, 0, 0, 0, 0, 0, 0, 0,
                               0, 0, -6, 1 << 27, RGB(0, 200, 0), nullptr),
              EFX_SUCCESS);
    for (int y = 0; y < 48; y++) {
        for (int x = 0; x < 48; x++) {
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (!inside) {
                ASSERT_EQ(s.px(x, y), 0xFFFFFFu) << x << "," << y;
            }
        }
    }
}

// A picture rectangle over the whole 32-bit plane makes a tile 2^32 pixels on each side;
// telling whether it is small must not multiply the sides first.
TEST(FuzzFindings, APictureRectangleOverThePlaneTilesWithoutOverflow) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface s(48, 48), picture(40, 40, RGB(10, 20, 30));
    const RECT r{8, -10, 42, 21};
    const RECT plane{-2147483646, -2147483645, 2147483646, 2147483646};
    EXPECT_EQ(Z_EfxDraw3dShape(s.dc, EFX_SHAPE_TRAPEZOID_TOP, &r, RGB(9, 9, 9), picture.dc, &plane,
                               EFX_BACK_PICTURE, RGB(200, 0, 0), EFX_FILL_HATCH_VERTICAL, RGB(0, 0, 200),
                               EFX_BORDER_NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0, -6, -6, RGB(0, 200, 0), nullptr),
              EFX_SUCCESS);
}

// A rounded rectangle four billion rows tall on a small surface: its outline is not traced
// through a table of every row (which would take gigabytes); the call still succeeds.
TEST(FuzzFindings, AFigureBillionsOfRowsTallIsNotTracedRowByRow) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface s(16, 16);
    EXPECT_TRUE(RoundRect(s.dc, 2, -2000000000, 12, 2000000000, 4, 4));
}

// A shaped reveal stepping 2^31 - 4 pixels at a time walks its centred ellipse out to some
// 2^32, and scaling that walk by the other side must not overflow.
TEST(FuzzFindings, AHugeStepOfAShapedRevealScalesItsWalkWithoutOverflow) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface dst(54, 54), src(54, 54, RGB(0, 0, 0));
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 54, 54, src.dc, 0, 0, 16011, 2147483644, 0, 1, 0, FALSE, 0, 0, 0, SRCCOPY),
              EFX_SUCCESS);
}

}  // namespace
}  // namespace zefx::fuzz
