// Elliptic regions: the pixels each row takes for small, odd, even, thin, empty, inverted and
// off-surface boxes, and what happens to boxes too big to trace. The pictures were drawn on the
// platform by tests/platform/probes/region_ellipse_paint.cpp; the limits come from
// tests/platform/probes/region_ellipse_limits.cpp and tests/platform/probes/region_basics.cpp; the table in
// tests/platform/expected/ellipse_spans.txt from tests/platform/probes/region_ellipse_spans.cpp and
// tests/platform/probes/region_ellipse_large.cpp.
#include "support.h"

#include "gdi/engine/ellipse.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zefx::test::LeakGuard;
using zefx::test::Surface;

struct EllipseCase {
    RECT box;
    int surfaceW, surfaceH;
    std::vector<std::string> rows;
};

std::string Joined(const std::vector<std::string> &rows) {
    std::string out;
    for (const auto &r : rows) out += r + "\n";
    return out;
}

TEST(EllipticRgn, PaintsThePixelsThePlatformPaints) {
    LeakGuard guard;
    const EllipseCase cases[] = {
        {{1, 1, 8, 8}, 9, 9,
         {".........", "...##....", "..####...", ".######..", ".######..", "..####...", "...##....", ".........", "........."}},
        {{1, 1, 9, 9}, 10, 10,
         {"..........", "...###....", "..#####...", ".#######..", ".#######..", ".#######..", "..#####...", "...###....", "..........", ".........."}},
        {{0, 0, 11, 11}, 11, 11,
         {"...####....", "..######...", ".########..", "##########.", "##########.", "##########.", "##########.", ".########..", "..######...", "...####....", "..........."}},
        {{9, 9, 1, 1}, 10, 10,
         {"..........", "...###....", "..#####...", ".#######..", ".#######..", ".#######..", "..#####...", "...###....", "..........", ".........."}},
        {{0, 0, 12, 6}, 13, 7,
         {"..#######....", ".#########...", "###########..", ".#########...", "..#######....", ".............", "............."}},
        {{0, 0, 6, 12}, 7, 13,
         {"..#....", ".###...", "#####..", "#####..", "#####..", "#####..", "#####..", "#####..", "#####..", ".###...", "..#....", ".......", "......."}},
        {{1, 1, 5, 5}, 6, 6,
         {"......", "..#...", ".###..", "..#...", "......", "......"}},
        {{1, 1, 3, 7}, 4, 8,
         {"....", ".#..", ".#..", ".#..", ".#..", ".#..", "....", "...."}},
        {{1, 1, 9, 4}, 10, 4,
         {"..........", ".#######..", ".#######..", ".........."}},
        {{4, 4, 4, 8}, 6, 9,
         {"......", "......", "......", "......", "...#..", "...#..", "...#..", "......", "......"}},
        {{1, 1, 2, 6}, 4, 7,
         {"....", "....", "....", "....", "....", "....", "...."}},
        {{-3, -2, 5, 6}, 8, 8,
         {"####....", "####....", "####....", "###.....", "##......", "........", "........", "........"}},
        {{0, 0, 17, 10}, 17, 10,
         {"....########.....", "..############...", ".##############..", "################.", "################.", "################.", ".##############..", "..############...", "....########.....", "................."}},
    };
    for (const auto &c : cases) {
        Surface s(c.surfaceW, c.surfaceH);
        HRGN r = CreateEllipticRgn(c.box.left, c.box.top, c.box.right, c.box.bottom);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(FillRgn(s.dc, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
        EXPECT_EQ(s.ascii(), Joined(c.rows))
            << "box " << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
        DeleteObject(r);
    }
}

// Rows 0 and 10 of the 8 x 11 ellipse of box 0,0,9,12 are where a plain midpoint trace takes a
// pixel too many at each end (the platform's rows as printed by
// tests/platform/probes/region_ellipse_spans.cpp).
TEST(EllipticRgn, NineByTwelveMatchesThePlatform) {
    LeakGuard guard;
    Surface s(9, 12);
    HRGN r = CreateEllipticRgn(0, 0, 9, 12);
    ASSERT_NE(r, nullptr);
    FillRgn(s.dc, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(s.ascii(), zefx::test::Art({"...##....", ".######..", ".######..", "########.", "########.", "########.",
                                          "########.", "########.", ".######..", ".######..", "...##....", "........."}));
    DeleteObject(r);
}

TEST(EllipticRgn, BoxesAndTypes) {
    LeakGuard guard;
    struct {
        RECT in;
        int kind;
        RECT box;
    } cases[] = {
        {{0, 0, 7, 7}, COMPLEXREGION, {0, 0, 6, 6}},
        {{10, 10, 0, 0}, COMPLEXREGION, {0, 0, 9, 9}},
        {{0, 0, 1, 1}, NULLREGION, {0, 0, 0, 0}},      // one pixel less is nothing
        {{0, 0, 1, 5}, NULLREGION, {0, 0, 0, 0}},
        {{0, 0, 0, 5}, SIMPLEREGION, {-1, 0, 0, 4}},   // zero width comes out one pixel to the left
        {{0, 0, 0, 0}, SIMPLEREGION, {-1, -1, 0, 0}},
        {{0, 0, 2, 5}, SIMPLEREGION, {0, 0, 1, 4}},
        {{0, 0, 200, 3}, SIMPLEREGION, {0, 0, 199, 2}},  // two rows high: its whole box
        {{0, 0, 100000, 100000}, COMPLEXREGION, {0, 0, 99999, 99999}},
        {{0, 0, 1 << 24, 8}, COMPLEXREGION, {0, 0, (1 << 24) - 1, 7}},
        {{INT32_MIN, 0, INT32_MIN, 5}, NULLREGION, {0, 0, 0, 0}},  // its one column lies past the plane
    };
    for (const auto &c : cases) {
        HRGN r = CreateEllipticRgnIndirect(&c.in);
        ASSERT_NE(r, nullptr);
        RECT box{-7, -7, -7, -7};
        EXPECT_EQ(GetRgnBox(r, &box), c.kind) << c.in.left << "," << c.in.top << "," << c.in.right << "," << c.in.bottom;
        EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
        DeleteObject(r);
    }
}

TEST(EllipticRgn, TallBoxesAreTracedAndTooTallOnesRefused) {
    LeakGuard guard;
    // The platform traces up to 2^25 rows and returns null from 2^26.
    HRGN tall = CreateEllipticRgn(0, 0, 10, 1 << 25);
    ASSERT_NE(tall, nullptr);
    RECT box;
    EXPECT_EQ(GetRgnBox(tall, &box), COMPLEXREGION);
    EXPECT_EQ(box.bottom, (1 << 25) - 1);
    DeleteObject(tall);
    EXPECT_EQ(CreateEllipticRgn(0, 0, 10, 1 << 26), nullptr);
    EXPECT_EQ(CreateEllipticRgn(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30), nullptr);
    EXPECT_EQ(CreateEllipticRgn(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), nullptr);
    EXPECT_EQ(CreateEllipticRgnIndirect(nullptr), nullptr);  // a page fault on the platform
}

TEST(EllipseBands, MirrorAndMergeRows) {
    using zefx::gdi::EllipseBand;
    std::vector<EllipseBand> bands;
    // 7 x 6 pixels (the region of box 0,0,8,7): rows 1..4 share one span and merge.
    ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, 7, 6, bands));
    std::vector<std::array<int64_t, 4>> got;
    for (const auto &b : bands) got.push_back({b.top, b.bottom, b.left, b.right});
    std::vector<std::array<int64_t, 4>> want{{0, 1, 2, 5}, {1, 2, 1, 6}, {2, 4, 0, 7}, {4, 5, 1, 6}, {5, 6, 2, 5}};
    EXPECT_EQ(got, want);
    // A tall thin box is a handful of bands, however many rows it has.
    ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, 9, int64_t{1} << 24, bands));
    EXPECT_LE(bands.size(), 9u);
    EXPECT_EQ(bands.front().top, 0);
    EXPECT_EQ(bands.back().bottom, int64_t{1} << 24);
    EXPECT_FALSE(zefx::gdi::EllipseBands(0, 0, zefx::gdi::kEllipseMaxSide + 1, 4, bands));
    EXPECT_TRUE(bands.empty());
    const int64_t wide = zefx::gdi::kEllipseMaxShortSide + 1;
    EXPECT_FALSE(zefx::gdi::EllipseBands(0, 0, wide, wide, bands));
    EXPECT_TRUE(bands.empty());
    ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, 0, 5, bands));
    EXPECT_TRUE(bands.empty());
}

// Past 46342 pixels wide the platform's start-up correction for an even number of rows wraps
// at 32 bits, and the outline jumps: the top rows of 46341 and 46342 x 4 pixel ellipses
// (boxes 0,0,46342,5 and 0,0,46343,5 in tests/platform/probes/region_ellipse_large.cpp) start 7724 and
// 4252 pixels in. Odd row counts have no such correction and do not jump.
TEST(EllipseBands, WideBoxesKeepThePlatformsThirtyTwoBitCorrection) {
    struct {
        int64_t width, height, topInset;
    } cases[] = {{46341, 4, 7724}, {46342, 4, 4252}, {46341, 6, 10064}, {46342, 6, 8517}, {46341, 3, 6787}, {46342, 3, 6787}};
    std::vector<zefx::gdi::EllipseBand> bands;
    for (const auto &c : cases) {
        ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, c.width, c.height, bands));
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands.front().top, 0);
        EXPECT_EQ(bands.front().left, c.topInset) << c.width << " x " << c.height;
        EXPECT_EQ(bands.front().right, c.width - c.topInset) << c.width << " x " << c.height;
    }
}

// A tall, narrow ellipse whose outline meets in the middle before the top row: the platform
// counts the rows above in the region's box (box 0,0,3,23 reports 0,0,2,22) but leaves them
// unset; we give them the middle columns the outline meets at.
TEST(EllipseBands, TipsOfNarrowEllipsesTakeTheMiddleColumns) {
    std::vector<zefx::gdi::EllipseBand> bands;
    ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, 2, 22, bands));
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].top, 0);
    EXPECT_EQ(bands[0].bottom, 22);
    ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, 5, 60, bands));
    EXPECT_EQ(bands.front().top, 0);
    EXPECT_EQ(bands.front().left, 2);
    EXPECT_EQ(bands.front().right, 3);
    EXPECT_EQ(bands.back().bottom, 60);
}

// Where the recorded platform answers live.
std::string TestDataPath(const std::string &name) {
    return std::string(ZEFX_SOURCE_DIR) + "/tests/platform/expected/" + name;
}

using Bands = std::vector<std::array<int64_t, 4>>;

void AddExpected(Bands &bands, std::array<int64_t, 4> band) {
    if (!bands.empty() && bands.back()[1] == band[0] && bands.back()[2] == band[2] && bands.back()[3] == band[3])
        bands.back()[1] = band[1];
    else
        bands.push_back(band);
}

// One line of tests/platform/expected/ellipse_spans.txt as the bands it describes: the upper half's rows
// ("inset", "insetxrows", or "-" for a row the platform leaves unset, which we fill with the
// middle column or two), then their mirror image below.
Bands ExpectedBands(int64_t width, int64_t height, std::istringstream &cells) {
    struct Rows {
        int64_t top, count, inset;
    };
    std::vector<Rows> upper;
    int64_t row = 0;
    for (std::string cell; cells >> cell;) {
        size_t times = cell.find('x');
        int64_t count = times == std::string::npos ? 1 : std::stoll(cell.substr(times + 1));
        upper.push_back({row, count, cell[0] == '-' ? (width - 1) / 2 : std::stoll(cell.substr(0, times))});
        row += count;
    }
    EXPECT_EQ(row, (height + 1) / 2) << width << " x " << height;
    Bands bands;
    for (const Rows &r : upper) AddExpected(bands, {r.top, r.top + r.count, r.inset, width - r.inset});
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) {
        int64_t bottom = height - it->top, top = std::max(height - it->top - it->count, height / 2 + height % 2);
        if (top < bottom) AddExpected(bands, {top, bottom, it->inset, width - it->inset});
    }
    return bands;
}

// Every box up to 39 x 39 pixels, larger ones up to 299 pixels (odd and even, flat and tall),
// and boxes up to 2^25 pixels wide, against the platform's own regions.
TEST(EllipseBands, MatchTheRecordedPlatformRegions) {
    std::ifstream table(TestDataPath("ellipse_spans.txt"));
    ASSERT_TRUE(table.is_open()) << TestDataPath("ellipse_spans.txt");
    int boxes = 0, small = 0;
    std::vector<zefx::gdi::EllipseBand> got;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        int64_t width, height;
        cells >> width >> height;
        Bands want = ExpectedBands(width, height, cells);
        ASSERT_TRUE(zefx::gdi::EllipseBands(0, 0, width, height, got));
        Bands have;
        for (const auto &b : got) have.push_back({b.top, b.bottom, b.left, b.right});
        EXPECT_EQ(have, want) << width << " x " << height;
        ++boxes;
        if (width < 40 && height < 40) ++small;
    }
    EXPECT_EQ(small, 39 * 39);
    EXPECT_GT(boxes, small + 300);
}

}  // namespace
