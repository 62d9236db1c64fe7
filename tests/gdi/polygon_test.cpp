// Polygons and the regions made from them. The pixels were drawn on the platform:
// hand-picked and random polygons by tests/platform/probes/polygon_pixels.cpp (where Polygon with the
// null pen took exactly the region's pixels in every case), the figures' polygons at 100 x 60
// by tests/platform/probes/polygon_shape_points.cpp, results and far-reaching points by
// tests/platform/probes/polygon_limits.cpp and tests/platform/probes/polygon_modes.cpp, and fills meeting
// outlines by tests/platform/probes/polygon_overlap.cpp.
#include "support.h"

#include "gdi/engine/scan.h"

#include <climits>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;
using Rings = std::vector<std::vector<POINT>>;

// Each row ends in a newline, the last one included, because the result is compared for equality
// with a surface's ascii() text. An empty list gives an empty string.
std::string Joined(const std::vector<std::string> &rows) {
    std::string out;
    for (const auto &r : rows) out += r + "\n";
    return out;
}

// Lays rings out the way CreatePolyPolygonRgn and PolyPolygon take them: the points of all rings
// run on in one array, and counts says how many belong to each in turn. The two squares of
// rings-overlap become 8 points with counts {4, 4}. It appends without clearing, so the callers
// hand in empty vectors, and a point's ring can be told from the counts alone.
void Flatten(const Rings &rings, std::vector<POINT> &pts, std::vector<INT> &counts) {
    for (const auto &ring : rings) {
        pts.insert(pts.end(), ring.begin(), ring.end());
        counts.push_back(static_cast<INT>(ring.size()));
    }
}

// One polygon, or a set of rings drawn in a single call, with the picture expected of it. Both a
// region and a drawing call are checked against the same picture, so an entry must hold for
// either.
struct ShapeCase {
    const char *name;
    // The fill mode is given to CreatePolyPolygonRgn directly, but reaches PolyPolygon through the
    // device context with SetPolyFillMode.
    int mode;
    // The edge from the last point back to the first is implied, so the first point is not
    // repeated. A ring may cross itself, repeat a point or have fewer than three points.
    Rings rings;
    // The tests also size their surface from this picture: the first row's length is the width and
    // the number of rows is the height. The list must therefore not be empty, and its rows must be
    // equally long.
    std::vector<std::string> art;  // the surface from (0, 0); '#' inside
};

// Several shapes stand here under both modes. In rings-hole-same the two squares run the same way,
// so the inner one is wound 1 + 1 = 2 times: WINDING fills it, while ALTERNATE, which goes by odd
// and even, leaves a hole. In rings-hole-rev the inner square runs the other way and is wound 1 -
// 1 = 0 times, so it stays a hole under WINDING too.
const std::vector<ShapeCase> &ShapeCases() {
    // The pictures follow one rule: row y is cut at the height y itself, and pixel x is inside
    // when left <= x < right. In row 1 of tri-up the edges stand at 2.4 and 3.6, so x = 3 alone is
    // taken; in row 0 both stand at 3 and nothing is. The row of the lowest point is left out too,
    // which is why the square from 2 to 6 fills rows 2 to 5.
    static const std::vector<ShapeCase> cases = {
    {"tri-cw", ALTERNATE, {{{1, 1}, {8, 1}, {1, 8}}},
     {"..........", ".#######..", ".######...", ".#####....", ".####.....", ".###......", ".##.......",
      ".#........", "..........", ".........."}},
    {"tri-ccw", ALTERNATE, {{{1, 1}, {1, 8}, {8, 1}}},
     {"..........", ".#######..", ".######...", ".#####....", ".####.....", ".###......", ".##.......",
      ".#........", "..........", ".........."}},
    {"tri-down", ALTERNATE, {{{0, 0}, {6, 0}, {3, 5}}},
     {"######..", ".#####..", "..###...", "..###...", "...#....", "........", "........"}},
    {"tri-up", ALTERNATE, {{{3, 0}, {6, 5}, {0, 5}}},
     {"........", "...#....", "..###...", "..###...", ".#####..", "........", "........"}},
    {"tri-thin", ALTERNATE, {{{0, 0}, {10, 1}, {0, 2}}},
     {"............", "##########..", "............", "............"}},
    {"tri-steep", ALTERNATE, {{{0, 0}, {1, 10}, {2, 0}}},
     {"##..", ".#..", ".#..", ".#..", ".#..", ".#..", ".#..", ".#..", ".#..", ".#..", "....", "...."}},
    {"tri-1", ALTERNATE, {{{0, 0}, {1, 0}, {0, 1}}},
     {"#..", "...", "..."}},
    {"tri-2", ALTERNATE, {{{0, 0}, {2, 0}, {0, 2}}},
     {"##..", "#...", "....", "...."}},
    {"square", ALTERNATE, {{{2, 2}, {6, 2}, {6, 6}, {2, 6}}},
     {"........", "........", "..####..", "..####..", "..####..", "..####..", "........", "........"}},
    {"para", ALTERNATE, {{{0, 0}, {7, 0}, {10, 6}, {3, 6}}},
     {"#######.....", ".#######....", ".#######....", "..#######...", "..#######...", "...#######..",
      "............", "............"}},
    {"trap", ALTERNATE, {{{3, 0}, {9, 0}, {12, 7}, {0, 7}}},
     {"...######.....", "...#######....", "...#######....", "..#########...", "..#########...",
      ".###########..", ".###########..", "..............", ".............."}},
    {"arrow", WINDING, {{{0, 4}, {8, 4}, {8, 0}, {14, 7}, {8, 14}, {8, 10}, {0, 10}}},
     {"................", "........#.......", "........##......", "........###.....", "############....",
      "#############...", "##############..", "##############..", "##############..", "#############...",
      "........####....", "........###.....", "........##......", "........#.......", "................",
      "................"}},
    {"plus", WINDING, {{{4, 0}, {8, 0}, {8, 4}, {12, 4}, {12, 8}, {8, 8}, {8, 12}, {4, 12}, {4, 8}, {0, 8}, {0, 4}, {4, 4}}},
     {"....####......", "....####......", "....####......", "....####......", "############..",
      "############..", "############..", "############..", "....####......", "....####......",
      "....####......", "....####......", "..............", ".............."}},
    {"bowtie", ALTERNATE, {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
     {"............", "#........#..", "##......##..", "###....###..", "####..####..", "##########..",
      "####..####..", "###....###..", "##......##..", "#........#..", "............", "............"}},
    {"bowtie", WINDING, {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
     {"............", "#........#..", "##......##..", "###....###..", "####..####..", "##########..",
      "####..####..", "###....###..", "##......##..", "#........#..", "............", "............"}},
    {"star5", ALTERNATE, {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}},
     {"......................", "..........#...........", "..........#...........",
      "..........#...........", ".........###..........", ".........###..........",
      ".........###..........", "########.....#######..", "..######.....######...",
      "...#####.....#####....", "....###.......##......", "......#.......#.......",
      "......................", "......##....###.......", "......####.####.......",
      "......####.####.......", ".....###....####......", ".....##.......##......",
      ".....#.........#......", "......................", "......................"}},
    {"star5", WINDING, {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}},
     {"......................", "..........#...........", "..........#...........",
      "..........#...........", ".........###..........", ".........###..........",
      ".........###..........", "####################..", "..#################...",
      "...###############....", "....############......", "......#########.......",
      ".......#######........", "......#########.......", "......#########.......",
      "......####.####.......", ".....###....####......", ".....##.......##......",
      ".....#.........#......", "......................", "......................"}},
    {"double-loop", ALTERNATE, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 0}}},
     {"..########..", "..########..", "##......##..", "##......##..", "##......##..", "##......##..",
      "##......##..", "##......##..", "##########..", "##########..", "............", "............"}},
    {"double-loop", WINDING, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 2}, {8, 2}, {8, 8}, {2, 8}, {2, 0}}},
     {"..########..", "..########..", "##########..", "##########..", "##########..", "##########..",
      "##########..", "##########..", "##########..", "##########..", "............", "............"}},
    {"spiral", ALTERNATE, {{{0, 0}, {14, 0}, {14, 14}, {2, 14}, {2, 4}, {10, 4}, {10, 10}, {6, 10}, {6, 8}, {8, 8}, {8, 6}, {4, 6}, {4, 12}, {12, 12}, {12, 2}, {0, 2}}},
     {"##############..", "##############..", "............##..", "............##..", "..########..##..",
      "..########..##..", "..##....##..##..", "..##....##..##..", "..##..####..##..", "..##..####..##..",
      "..##........##..", "..##........##..", "..############..", "..############..", "................",
      "................"}},
    {"rings-overlap", ALTERNATE, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}},
     {"##########.......", "##########.......", "##########.......", "##########.......",
      "##########.......", "#####.....#####..", "#####.....#####..", "#####.....#####..",
      "#####.....#####..", "#####.....#####..", ".....##########..", ".....##########..",
      ".....##########..", ".....##########..", ".....##########..", ".................",
      "................."}},
    {"rings-overlap", WINDING, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 5}, {15, 5}, {15, 15}, {5, 15}}},
     {"##########.......", "##########.......", "##########.......", "##########.......",
      "##########.......", "###############..", "###############..", "###############..",
      "###############..", "###############..", ".....##########..", ".....##########..",
      ".....##########..", ".....##########..", ".....##########..", ".................",
      "................."}},
    {"rings-hole-same", ALTERNATE, {{{0, 0}, {12, 0}, {12, 12}, {0, 12}}, {{3, 3}, {9, 3}, {9, 9}, {3, 9}}},
     {"############..", "############..", "############..", "###......###..", "###......###..",
      "###......###..", "###......###..", "###......###..", "###......###..", "############..",
      "############..", "############..", "..............", ".............."}},
    {"rings-hole-same", WINDING, {{{0, 0}, {12, 0}, {12, 12}, {0, 12}}, {{3, 3}, {9, 3}, {9, 9}, {3, 9}}},
     {"############..", "############..", "############..", "############..", "############..",
      "############..", "############..", "############..", "############..", "############..",
      "############..", "############..", "..............", ".............."}},
    {"rings-hole-rev", WINDING, {{{0, 0}, {12, 0}, {12, 12}, {0, 12}}, {{3, 3}, {3, 9}, {9, 9}, {9, 3}}},
     {"############..", "############..", "############..", "###......###..", "###......###..",
      "###......###..", "###......###..", "###......###..", "###......###..", "############..",
      "############..", "############..", "..............", ".............."}},
    {"rings-with-2", ALTERNATE, {{{0, 0}, {6, 0}, {0, 6}}, {{8, 8}, {12, 12}}},
     {"######........", "#####.........", "####..........", "###...........", "##............",
      "#.............", "..............", "..............", "..............", "..............",
      "..............", "..............", "..............", ".............."}},
    {"repeat", ALTERNATE, {{{1, 1}, {1, 1}, {8, 1}, {8, 1}, {1, 8}}},
     {"..........", ".#######..", ".######...", ".#####....", ".####.....", ".###......", ".##.......",
      ".#........", "..........", ".........."}},
    {"line-d", ALTERNATE, {{{0, 0}, {4, 4}, {8, 8}}},
     {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
    {"two", WINDING, {{{0, 0}, {8, 8}}},
     {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
    {"one", ALTERNATE, {{{3, 3}}},
     {".....", ".....", ".....", ".....", "....."}},
    };
    return cases;
}

// Makes a region from each shape and paints it, so the pixels seen are the region's own. No pen or
// fill mode of the device context has a part in this: FillRgn uses just the region and the brush
// it is given.
TEST(PolygonRgn, TakesThePixelsThePlatformTakes) {
    // Declared first so that it is destroyed last, after the surfaces made further down have gone
    // out of scope.
    LeakGuard guard;
    for (const ShapeCase &c : ShapeCases()) {
        // bowtie, star5 and others appear twice under one name, so the trace needs the mode to
        // tell which entry failed.
        SCOPED_TRACE(std::string(c.name) + (c.mode == WINDING ? " winding" : " alternate"));
        std::vector<POINT> pts;
        std::vector<INT> counts;
        Flatten(c.rings, pts, counts);
        const int w = static_cast<int>(c.art[0].size()), h = static_cast<int>(c.art.size());
        HRGN rgn = CreatePolyPolygonRgn(pts.data(), counts.data(), static_cast<int>(counts.size()), c.mode);
        // An assertion rather than an expectation: without a region there is nothing to paint, and
        // the rest of the test is given up.
        ASSERT_NE(rgn, nullptr);
        Surface s(w, h);
        // The brush is a stock object, which needs no deleting; the region made above does.
        FillRgn(s.dc, rgn, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(s.ascii(), Joined(c.art));
        // FillRgn does not take the region over, so it is still this test's to delete on each
        // pass.
        DeleteObject(rgn);
    }
}

// Draws the same shapes with PolyPolygon, and single rings with Polygon as well. With the null pen
// there is no outline, so the fill must give exactly the picture that the region test gets from
// FillRgn.
TEST(Polygon, NullPenFillsTheRegionsPixels) {
    LeakGuard guard;
    for (const ShapeCase &c : ShapeCases()) {
        SCOPED_TRACE(std::string(c.name) + (c.mode == WINDING ? " winding" : " alternate"));
        std::vector<POINT> pts;
        std::vector<INT> counts;
        Flatten(c.rings, pts, counts);
        bool drawable = true;
        // A single ring below two points rules the whole entry out, since the call is refused as a
        // whole. Of the shapes listed, this skips the entry called one; rings-with-2 stays in,
        // because its second ring has two points.
        for (INT k : counts) drawable = drawable && k >= 2;
        if (!drawable) continue;  // PolyPolygon refuses a polygon of one point
        Surface s(static_cast<int>(c.art[0].size()), static_cast<int>(c.art.size()));
        SelectObject(s.dc, GetStockObject(NULL_PEN));
        SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        // Unlike CreatePolyPolygonRgn, the drawing calls have no mode argument and read it from
        // the device context, so it must be set before them.
        SetPolyFillMode(s.dc, c.mode);
        // Taken after the pen, brush and mode are set and just before the call, so a difference
        // later can come from PolyPolygon alone.
        const auto before = Snapshot(s.dc);
        EXPECT_TRUE(PolyPolygon(s.dc, pts.data(), counts.data(), static_cast<int>(counts.size())));
        EXPECT_EQ(s.ascii(), Joined(c.art));
        // Drawing must leave the device context as the caller set it up; anything changed for the
        // fill has to be put back.
        EXPECT_TRUE(Snapshot(s.dc) == before);
        if (counts.size() == 1) {
            // The surface already shows the right picture from PolyPolygon. Without wiping it to
            // white, a Polygon call that drew nothing would pass the comparison below.
            s.fill(RGB(255, 255, 255));
            EXPECT_TRUE(Polygon(s.dc, pts.data(), counts[0]));
            EXPECT_EQ(s.ascii(), Joined(c.art));
        }
    }
}

// Random polygons of three to eight points (some crossing themselves) in a box of 12 or 30
// pixels, with the boxes of the region the platform made from each.
struct RandomCase {
    // Passed straight to PolygonRegion, with no device context in between.
    int mode;
    // One ring in the engine's own point type instead of POINT, because this test calls the engine
    // directly. Points may be negative.
    std::vector<zefx::gdi::StrokePoint> pts;
    // Boxes are parted by spaces, and right and bottom are exclusive: "0,4,1,5" is the single
    // pixel (0, 4). They run from top to bottom and, within a band of rows, from left to right.
    const char *boxes;  // "left,top,right,bottom ..."
};

// Compares regions and not pictures, so parts left of or above zero count too, which a surface
// starting at (0, 0) could not show. The steps are to parse the expected boxes, build a region
// from them, build the other from the points, and ask whether the two are equal.
TEST(PolygonRegion, MatchesThePlatformOnRandomPolygons) {
    // To check an entry by hand, take the triangle (10,2) (8,4) (6,1). In row 2 the left edge
    // stands at 6.67 and the right one at 10, which gives x from 7 up to 10; in row 3 they stand
    // at 7.33 and 9, which gives x = 8. Rows 1 and 4 hold one point each and no pixels. That is
    // "7,2,10,3 8,3,9,4".
    const RandomCase cases[] = {
    {WINDING, {{10, 10}, {-1, 7}, {1, 0}, {-1, 10}, {8, 10}},
     "0,4,1,5 -1,7,0,8 0,8,3,9 0,9,7,10"},
    {ALTERNATE, {{-1, 3}, {9, 5}, {8, 5}, {1, 7}, {1, 4}},
     "1,4,4,5 1,5,8,6 1,6,5,7"},
    {WINDING, {{3, 0}, {10, -1}, {5, 5}, {9, 4}},
     "3,0,10,1 5,1,9,2 6,2,8,3 7,3,8,4 6,4,9,5"},
    {WINDING, {{1, 3}, {9, 0}, {-1, 6}},
     "7,1,8,2 4,2,6,3 1,3,4,4 1,4,3,5 0,5,1,6"},
    {WINDING, {{9, 2}, {10, 5}, {-2, 7}, {5, 10}, {10, 9}, {2, 8}, {8, 0}, {7, 7}},
     "7,2,8,3 6,3,8,4 9,3,10,4 5,4,8,5 9,4,10,5 5,5,8,6 8,5,10,6 -2,7,3,8 1,8,2,9 3,9,10,10"},
    {ALTERNATE, {{7, 3}, {3, 1}, {2, 10}},
     "3,2,5,3 3,3,7,5 3,5,6,6 3,6,5,8 3,8,4,9"},
    {ALTERNATE, {{5, 4}, {0, 10}, {8, 1}, {8, 0}},
     "7,2,8,3 6,3,7,4 5,4,6,5"},
    {WINDING, {{2, 7}, {8, 10}, {3, 7}, {6, 4}, {8, 9}, {8, 5}, {8, 5}, {9, 6}},
     "5,5,7,6 4,6,7,7 8,6,9,7 2,7,3,8 4,8,5,9 6,9,7,10"},
    {ALTERNATE, {{5, 7}, {4, 2}, {2, 9}},
     "4,3,5,6 3,6,5,8 3,8,4,9"},
    {ALTERNATE, {{8, 3}, {-2, 1}, {0, 10}, {3, 0}, {9, 2}, {4, -2}, {2, -2}},
     "2,-2,4,-1 4,-1,6,0 5,0,7,1 3,1,8,2 -1,2,7,3 -1,3,3,4 -1,4,2,6 0,6,2,7 0,7,1,10"},
    {ALTERNATE, {{0, 9}, {5, 10}, {3, 3}, {3, 5}, {0, 0}},
     "0,1,1,2 0,2,2,4 0,4,4,7 0,7,5,10"},
    {ALTERNATE, {{7, 3}, {6, 2}, {5, -1}, {2, 10}, {0, 6}},
     "5,0,6,3 4,3,7,4 4,4,5,5 3,5,4,6 0,6,4,7 1,7,3,9 2,9,3,10"},
    {WINDING, {{0, 10}, {4, 0}, {5, 1}, {8, 2}, {8, 1}, {7, 8}, {1, 8}},
     "4,1,5,2 4,2,8,3 3,3,8,5 2,5,8,8"},
    {WINDING, {{-1, 4}, {1, 3}, {0, -2}},
     "0,-1,1,4"},
    {ALTERNATE, {{-2, -1}, {4, 7}, {0, 8}, {8, 0}, {9, -1}, {1, 3}},
     "7,0,8,1 5,1,7,2 3,2,6,3 1,3,5,4 2,4,4,5 2,6,4,7 1,7,4,8"},
    {ALTERNATE, {{8, 4}, {1, 8}, {-2, 5}, {5, 5}},
     "-2,5,7,6 -1,6,5,7 0,7,3,8"},
    {WINDING, {{-2, 6}, {0, -2}, {10, 3}, {0, 6}, {-1, 10}, {8, -1}, {-2, 4}},
     "0,-1,2,0 0,0,4,1 6,0,8,1 0,1,4,2 6,1,7,2 -1,2,2,3 6,2,8,3 -1,3,0,4 5,3,10,4 -2,4,-1,5 4,4,7,5 -2,5,-1,6 0,6,3,7 0,7,2,8 0,8,1,9"},
    {ALTERNATE, {{3, 3}, {2, -2}, {3, 4}, {2, 0}, {5, -2}, {10, 7}},
     "4,-1,6,0 2,0,7,1 3,1,7,2 3,2,8,4 5,4,9,5 7,5,9,6 9,6,10,7"},
    {WINDING, {{10, 2}, {8, 4}, {6, 1}},
     "7,2,10,3 8,3,9,4"},
    {WINDING, {{2, 7}, {-1, 0}, {6, 5}, {7, 0}, {7, 5}, {9, 3}, {0, 10}},
     "0,1,1,2 0,2,2,3 1,3,4,4 1,4,5,5 2,5,7,6 2,6,6,7 2,7,4,8 2,8,3,9 1,9,2,10"},
    {WINDING, {{0, 5}, {6, 8}, {2, 3}, {-2, 8}, {-1, 6}, {2, 1}, {8, 5}, {-1, -2}},
     "0,-1,1,0 0,0,2,1 0,1,2,2 2,1,3,2 0,2,2,3 4,2,5,3 0,3,1,4 5,3,6,4 0,4,1,5 2,4,3,5 1,5,4,6 -1,6,0,7 2,6,5,7 4,7,6,8"},
    {WINDING, {{-1, -1}, {-1, 5}, {9, -1}, {5, 4}, {-1, -2}},
     "-1,-1,0,0 -1,0,1,1 8,0,9,1 -1,1,2,2 6,1,8,2 -1,2,3,3 4,2,7,3 -1,3,3,4 4,3,6,4 -1,4,1,5"},
    {WINDING, {{3, 1}, {3, 2}, {3, 7}, {-2, 8}, {1, 1}, {7, 0}, {6, 0}},
     "6,0,7,1 1,1,3,4 0,4,3,6 -1,6,3,8"},
    {WINDING, {{4, -2}, {4, 2}, {10, -2}, {0, -2}, {1, 6}, {10, 5}, {5, 8}},
     "0,-2,4,-1 4,-2,10,-1 1,-1,9,0 1,0,7,1 1,1,6,2 1,2,5,6 5,6,9,7 5,7,7,8"},
    {ALTERNATE, {{22, 1}, {20, 8}, {8, 16}, {7, 5}, {7, 10}, {9, 26}, {4, 19}},
     "21,2,22,3 20,3,22,4 19,4,22,5 18,5,21,6 7,6,8,7 17,6,21,7 7,7,8,8 16,7,21,8 7,8,8,9 15,8,20,9 7,9,8,10 14,9,19,10 7,10,8,11 13,10,17,11 12,11,16,12 11,12,14,13 10,13,13,14 9,14,11,15 8,15,10,16 7,16,8,17 6,17,8,18 5,18,8,19 4,19,9,20 5,20,9,21 6,21,9,22 7,22,9,24 8,24,9,25"},
    {WINDING, {{6, 21}, {12, 10}, {20, 24}, {2, 2}, {22, 9}, {10, 8}},
     "3,3,5,4 4,4,8,5 5,5,11,6 6,6,14,7 7,7,17,8 7,8,10,9 10,8,20,9 8,9,10,10 9,10,10,11 12,11,13,12 9,12,11,14 11,12,14,14 9,14,10,15 12,14,15,15 8,15,10,16 13,15,15,16 8,16,9,17 14,16,16,17 8,17,9,18 15,17,16,18 7,18,8,19 16,18,17,19 7,19,8,20 16,19,18,20 17,20,18,21 18,21,19,22"},
    {WINDING, {{19, 19}, {15, 8}, {12, 7}},
     "13,8,15,9 14,9,16,11 15,11,17,13 16,13,17,14 17,14,18,16 18,17,19,18"},
    {ALTERNATE, {{9, 5}, {24, 7}, {0, 2}, {13, 1}, {12, 17}, {4, 10}, {-2, 1}, {10, 22}},
     "0,2,13,3 5,3,13,4 10,4,13,5 13,5,15,6 1,6,2,7 10,6,13,7 17,6,20,7 10,7,13,8 2,8,3,9 10,8,13,9 3,9,4,10 10,9,13,10 10,10,13,11 4,11,6,12 10,11,13,12 5,12,7,13 10,12,13,13 5,13,8,14 10,13,13,14 6,14,9,15 10,14,13,15 6,15,13,16 7,16,10,17 11,16,13,17 8,17,10,19 9,19,10,21"},
    {WINDING, {{14, 14}, {5, -2}, {22, 16}, {20, 0}, {-2, 13}, {1, 13}, {8, 8}, {13, 17}},
     "7,1,8,2 19,1,21,2 8,2,9,3 17,2,21,3 8,3,10,4 15,3,21,4 9,4,11,5 14,4,21,5 9,5,12,6 12,5,21,6 13,6,21,7 9,7,11,8 14,7,21,8 7,8,8,9 8,8,11,9 15,8,21,9 5,9,7,10 9,9,12,10 16,9,22,10 4,10,6,11 10,10,12,11 17,10,22,11 2,11,4,12 10,11,13,12 18,11,22,12 0,12,3,13 11,12,13,13 19,12,22,13 11,13,14,14 20,13,22,14 12,14,14,15 21,14,22,15 12,15,14,16 13,16,14,17"},
    {WINDING, {{3, 16}, {12, 26}, {14, 2}},
     "13,4,14,5 12,5,14,6 11,6,14,8 10,8,14,9 9,9,14,10 8,10,14,11 7,11,14,13 6,13,14,14 5,14,13,15 4,15,13,16 3,16,13,17 4,17,13,18 5,18,13,19 6,19,13,20 7,20,13,21 8,21,13,22 9,22,13,23 10,23,13,24 11,24,13,25 12,25,13,26"},
    {ALTERNATE, {{17, 19}, {6, 17}, {-2, -1}, {11, 3}, {-1, -1}, {27, 18}, {13, 15}},
     "-1,0,1,1 -1,1,2,2 0,2,4,3 0,3,5,4 1,4,7,5 1,5,8,6 2,6,10,7 2,7,11,8 2,8,13,9 3,9,14,10 3,10,16,11 4,11,17,12 4,12,19,13 5,13,20,14 5,14,22,15 6,15,23,16 6,16,14,17 18,16,25,17 6,17,15,18 23,17,26,18 12,18,16,19"},
    {ALTERNATE, {{-2, 10}, {21, 6}, {28, 17}, {3, 2}, {21, 5}},
     "5,3,9,4 7,4,15,5 8,5,21,6 10,6,17,7 16,7,22,8 8,8,10,9 13,8,23,9 3,9,4,10 15,9,23,10 17,10,24,11 18,11,25,12 20,12,25,13 22,13,26,14 23,14,27,15 25,15,27,16 27,16,28,17"},
    {ALTERNATE, {{13, 5}, {28, 2}, {5, 5}, {16, 26}, {16, -1}, {4, -1}, {10, 5}, {25, 1}},
     "4,-1,16,0 5,0,16,1 6,1,16,2 7,2,16,3 8,3,16,4 18,3,19,4 21,3,23,4 9,4,13,5 14,4,18,5 5,5,16,6 6,6,16,7 7,7,16,9 8,9,16,11 9,11,16,13 10,13,16,15 11,15,16,17 12,17,16,19 13,19,16,21 14,21,16,23 15,23,16,25"},
    {ALTERNATE, {{-1, 25}, {19, 10}, {3, 18}, {-1, 16}, {5, 13}, {13, 22}, {-2, 2}},
     "-1,4,0,5 -1,5,1,7 -1,7,2,8 -1,8,3,9 -1,9,4,11 -1,11,5,12 17,11,18,12 -1,12,6,13 15,12,17,13 -1,13,7,14 13,13,15,14 -1,14,3,15 6,14,7,15 11,14,14,15 -1,15,1,16 7,15,8,16 9,15,13,16 7,16,8,17 9,16,11,17 -1,17,1,18 5,17,9,18 -1,18,9,19 -1,19,7,20 -1,20,6,21 -1,21,5,22 -1,22,3,23 -1,23,2,24 -1,24,1,25"},
    {ALTERNATE, {{0, -1}, {0, 14}, {19, 0}, {16, 23}},
     "0,0,1,1 0,1,2,2 18,1,19,2 0,2,2,3 17,2,19,3 0,3,3,4 15,3,19,4 0,4,4,5 14,4,19,5 0,5,4,6 13,5,19,6 0,6,5,7 11,6,19,7 0,7,6,8 10,7,19,8 0,8,6,9 9,8,18,9 0,9,18,10 0,10,6,11 8,10,18,11 0,11,5,12 8,11,18,12 0,12,3,13 9,12,18,13 0,13,2,14 10,13,18,14 10,14,18,15 11,15,18,16 12,16,17,18 13,18,17,19 14,19,17,21 15,21,17,22 16,22,17,23"},
    {ALTERNATE, {{22, 7}, {-1, -1}, {22, -1}, {8, 24}, {0, 21}},
     "-1,-1,22,0 2,0,22,1 5,1,21,2 8,2,21,3 11,3,20,4 14,4,20,5 17,5,19,6 19,6,20,7 18,7,22,8 17,8,21,9 17,9,19,10 16,10,18,11 13,13,15,14 11,14,14,15 10,15,14,16 8,16,13,17 7,17,12,18 5,18,12,19 4,19,11,20 2,20,11,21 0,21,10,22 3,22,10,23 6,23,9,24"},
    };
    for (const RandomCase &c : cases) {
        std::ostringstream name;
        // These cases have no names, so a failure is traced by the list of points itself.
        for (const auto &p : c.pts) name << "(" << p.x << "," << p.y << ")";
        SCOPED_TRACE(name.str() + (c.mode == WINDING ? " winding" : " alternate"));
        std::vector<pixman_box32_t> boxes;
        std::istringstream in(c.boxes);
        std::string box;
        // Reading a string from the stream splits at spaces, so each pass sees one whole box with
        // its commas.
        while (in >> box) {
            pixman_box32_t b{};
            // All four numbers must be read. A mistyped box stops the test here instead of turning
            // up as a puzzling difference between regions.
            ASSERT_EQ(std::sscanf(box.c_str(), "%d,%d,%d,%d", &b.x1, &b.y1, &b.x2, &b.y2), 4);
            boxes.push_back(b);
        }
        zefx::gdi::Rgn expected, got;
        // The init function below writes over the structure without freeing what it held, so the
        // region the object starts with has to be finished first.
        pixman_region32_fini(expected.get());
        // pixman puts the boxes into its standard banded form while building the region, so both
        // sides can be compared in that form.
        pixman_region32_init_rects(expected.get(), boxes.data(), static_cast<int>(boxes.size()));
        // got is compared only if the call reports success.
        ASSERT_TRUE(zefx::gdi::PolygonRegion({c.pts}, c.mode, got));
        // Equality in pixman compares the boxes one by one. The result must therefore be banded
        // the standard way as well as cover the same pixels: two touching bands with the same
        // spans, left unmerged, would count as different.
        EXPECT_TRUE(pixman_region32_equal(expected.get(), got.get()));
    }
}

// The figures' polygons at 100 x 60: "name mode M: y:x1-x2,... y:..." as the platform filled
// them with the null pen (x2 exclusive).
const char *const kFigureRows = R"(parallelogram mode 2: 0:0-74, 1:1-75, 2:1-75, 3:2-76, 4:2-76, 5:3-77, 6:3-77, 7:3-77, 8:4-78, 9:4-78, 10:5-79, 11:5-79, 12:6-80, 13:6-80, 14:6-80, 15:7-81, 16:7-81, 17:8-82, 18:8-82, 19:9-83, 20:9-83, 21:9-83, 22:10-84, 23:10-84, 24:11-85, 25:11-85, 26:12-86, 27:12-86, 28:12-86, 29:13-87, 30:13-87, 31:14-88, 32:14-88, 33:14-88, 34:15-89, 35:15-89, 36:16-90, 37:16-90, 38:17-91, 39:17-91, 40:17-91, 41:18-92, 42:18-92, 43:19-93, 44:19-93, 45:20-94, 46:20-94, 47:20-94, 48:21-95, 49:21-95, 50:22-96, 51:22-96, 52:23-97, 53:23-97, 54:23-97, 55:24-98, 56:24-98, 57:25-99, 58:25-99, 59:
triangle-left mode 2: 0: 1:73-74, 2:71-74, 3:69-74, 4:68-74, 5:66-74, 6:64-74, 7:63-74, 8:61-74, 9:59-74, 10:58-74, 11:56-74, 12:54-74, 13:53-74, 14:51-74, 15:49-74, 16:48-74, 17:46-74, 18:44-74, 19:43-74, 20:41-74, 21:39-74, 22:38-74, 23:36-74, 24:34-74, 25:33-74, 26:31-74, 27:29-74, 28:28-74, 29:26-74, 30:24-74, 31:26-74, 32:28-74, 33:30-74, 34:31-74, 35:33-74, 36:35-74, 37:37-74, 38:38-74, 39:40-74, 40:42-74, 41:43-74, 42:45-74, 43:47-74, 44:49-74, 45:50-74, 46:52-74, 47:54-74, 48:56-74, 49:57-74, 50:59-74, 51:61-74, 52:62-74, 53:64-74, 54:66-74, 55:68-74, 56:69-74, 57:71-74, 58:73-74, 59:
octagon mode 2: 0:38-61, 1:37-62, 2:36-63, 3:35-64, 4:34-65, 5:33-66, 6:32-67, 7:31-68, 8:30-69, 9:29-70, 10:28-71, 11:27-72, 12:26-73, 13:25-74, 14:24-75, 15:23-76, 16:22-77, 17:21-78, 18:20-79, 19:20-79, 20:20-79, 21:20-79, 22:20-79, 23:20-79, 24:20-79, 25:20-79, 26:20-79, 27:20-79, 28:20-79, 29:20-79, 30:20-79, 31:20-79, 32:20-79, 33:20-79, 34:20-79, 35:20-79, 36:20-79, 37:20-79, 38:20-79, 39:20-79, 40:20-79, 41:20-79, 42:21-78, 43:22-77, 44:23-76, 45:24-75, 46:25-74, 47:26-73, 48:27-72, 49:28-71, 50:29-70, 51:30-69, 52:31-68, 53:32-67, 54:33-66, 55:34-65, 56:35-64, 57:36-63, 58:37-62, 59:
star4 mode 2: 0: 1:50-51, 2:50-51, 3:50-51, 4:50-51, 5:49-51, 6:49-52, 7:49-52, 8:49-52, 9:49-52, 10:48-52, 11:48-53, 12:48-53, 13:48-53, 14:48-53, 15:47-53, 16:47-54, 17:47-54, 18:47-54, 19:47-54, 20:46-54, 21:46-55, 22:46-55, 23:46-55, 24:46-55, 25:45-55, 26:40-60, 27:35-65, 28:30-70, 29:25-75, 30:20-80, 31:25-75, 32:30-70, 33:35-65, 34:40-60, 35:45-55, 36:46-55, 37:46-55, 38:46-55, 39:46-55, 40:46-54, 41:47-54, 42:47-54, 43:47-54, 44:47-54, 45:47-53, 46:48-53, 47:48-53, 48:48-53, 49:48-53, 50:48-52, 51:49-52, 52:49-52, 53:49-52, 54:49-52, 55:49-51, 56:50-51, 57:50-51, 58:50-51, 59:50-51,
plus mode 2: 0:37-62, 1:37-62, 2:37-62, 3:37-62, 4:37-62, 5:37-62, 6:37-62, 7:37-62, 8:37-62, 9:37-62, 10:37-62, 11:37-62, 12:37-62, 13:37-62, 14:37-62, 15:37-62, 16:37-62, 17:37-62, 18:37-62, 19:37-62, 20:37-62, 21:37-62, 22:0-99, 23:0-99, 24:0-99, 25:0-99, 26:0-99, 27:0-99, 28:0-99, 29:0-99, 30:0-99, 31:0-99, 32:0-99, 33:0-99, 34:0-99, 35:0-99, 36:0-99, 37:37-62, 38:37-62, 39:37-62, 40:37-62, 41:37-62, 42:37-62, 43:37-62, 44:37-62, 45:37-62, 46:37-62, 47:37-62, 48:37-62, 49:37-62, 50:37-62, 51:37-62, 52:37-62, 53:37-62, 54:37-62, 55:37-62, 56:37-62, 57:37-62, 58:37-62, 59:
star5 mode 2: 0: 1:50-51, 2:49-52, 3:49-52, 4:48-53, 5:48-53, 6:47-54, 7:47-54, 8:46-55, 9:46-55, 10:45-56, 11:45-56, 12:44-57, 13:44-57, 14:43-58, 15:43-58, 16:42-59, 17:42-59, 18:41-60, 19:41-60, 20:40-61, 21:39-61, 22:0-99, 23:3-97, 24:5-95, 25:7-93, 26:9-91, 27:11-89, 28:13-87, 29:16-84, 30:18-82, 31:20-80, 32:22-78, 33:24-76, 34:26-74, 35:29-71, 36:31-69, 37:31-69, 38:31-70, 39:30-70, 40:29-71, 41:29-71, 42:28-72, 43:28-72, 44:27-73, 45:27-73, 46:26-48,52-74, 47:26-45,55-74, 48:25-43,57-75, 49:25-41,59-75, 50:24-39,61-76, 51:24-37,63-76, 52:23-35,65-77, 53:23-32,68-77, 54:22-30,70-78, 55:22-28,72-78, 56:21-26,74-79, 57:21-24,76-79, 58:20-22,78-80, 59:
star5 mode 1: 0: 1:50-51, 2:49-52, 3:49-52, 4:48-53, 5:48-53, 6:47-54, 7:47-54, 8:46-55, 9:46-55, 10:45-56, 11:45-56, 12:44-57, 13:44-57, 14:43-58, 15:43-58, 16:42-59, 17:42-59, 18:41-60, 19:41-60, 20:40-61, 21:39-61, 22:0-39,62-99, 23:3-38,62-97, 24:5-38,63-95, 25:7-37,63-93, 26:9-37,64-91, 27:11-36,64-89, 28:13-36,65-87, 29:16-35,65-84, 30:18-35,66-82, 31:20-34,66-80, 32:22-34,67-78, 33:24-33,67-76, 34:26-33,68-74, 35:29-32,68-71, 36:31-32, 37:31-33,67-69, 38:31-35,65-70, 39:30-37,63-70, 40:29-39,61-71, 41:29-42,58-71, 42:28-44,56-72, 43:28-46,54-72, 44:27-48,52-73, 45:27-73, 46:26-48,52-74, 47:26-45,55-74, 48:25-43,57-75, 49:25-41,59-75, 50:24-39,61-76, 51:24-37,63-76, 52:23-35,65-77, 53:23-32,68-77, 54:22-30,70-78, 55:22-28,72-78, 56:21-26,74-79, 57:21-24,76-79, 58:20-22,78-80, 59:)";

// Reads the text above line by line, paints its spans into a picture, then draws the polygon of
// that name with Polygon and compares. star5 comes twice in the text, once for each mode, but
// needs one entry in the table of shapes.
TEST(Polygon, FillsTheFiguresPolygonsAsThePlatform) {
    // Each shape has a single ring, which is why Polygon can draw it. The lowest point of star4
    // lies at y = 60, just below the surface, so row 59 still has a pixel; the other shapes end at
    // 59, and that row is empty for them.
    const std::vector<std::pair<std::string, Rings>> shapes = {
        {"parallelogram", {{{0, 0}, {74, 0}, {99, 59}, {25, 59}}}},
        {"triangle-left", {{{24, 30}, {74, 59}, {74, 0}}}},
        {"octagon", {{{38, 0}, {61, 0}, {79, 18}, {79, 41}, {61, 59}, {38, 59}, {20, 41}, {20, 18}}}},
        {"star4", {{{80, 30}, {55, 35}, {50, 60}, {45, 35}, {20, 30}, {45, 25}, {50, 0}, {55, 25}}}},
        {"plus", {{{37, 0}, {37, 22}, {0, 22}, {0, 37}, {37, 37}, {37, 59}, {62, 59}, {62, 37}, {99, 37}, {99, 22},
                   {62, 22}, {62, 0}}}},
        {"star5", {{{50, 0}, {80, 59}, {0, 22}, {99, 22}, {19, 59}}}},
    };
    std::istringstream lines(kFigureRows);
    std::string line;
    int checked = 0;
    while (std::getline(lines, line)) {
        // The head of a line, such as "star5 mode 2:", takes four reads: the name, the word mode,
        // the number, which stops at the colon, and then the colon by itself. After that each word
        // left on the line is one row.
        std::istringstream in(line);
        std::string name, word, row;
        // Read as a plain number and handed to SetPolyFillMode as it is: 1 is ALTERNATE and 2 is
        // WINDING.
        int mode = 0;
        in >> name >> word >> mode >> word;
        // The whole line would swamp the message. 24 characters are enough for the longest head,
        // "parallelogram mode 2:".
        SCOPED_TRACE(line.substr(0, 24));
        // Must stay the size of the surface below, 100 x 60. The spans are written into it by
        // index with no range check, so the rows and columns in the text have to lie inside it.
        std::vector<std::string> art(60, std::string(100, '.'));
        while (in >> row) {
            const int y = std::stoi(row.substr(0, row.find(':')));
            // A row with no spans, such as "59:", leaves an empty string here: taking a substring
            // that starts exactly at the end is allowed. The loop below then has nothing to read
            // and the row stays blank.
            std::istringstream spans(row.substr(row.find(':') + 1));
            std::string span;
            // The commas part the spans, and the one that ends a row adds no further span. For
            // "46:26-48,52-74," y is 46, and the spans fill x from 26 to 47 and from 52 to 73.
            // std::stoi stops at the hyphen, so it reads the left end from the whole span.
            while (std::getline(spans, span, ','))
                if (!span.empty())
                    for (int x = std::stoi(span); x < std::stoi(span.substr(span.find('-') + 1)); x++) art[y][x] = '#';
        }
        const Rings *rings = nullptr;
        for (const auto &s : shapes)
            if (s.first == name) rings = &s.second;
        // A name in the text with no match in the table fails here, before the pointer is
        // followed.
        ASSERT_NE(rings, nullptr) << name;
        Surface s(100, 60);
        SelectObject(s.dc, GetStockObject(NULL_PEN));
        SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        SetPolyFillMode(s.dc, mode);
        EXPECT_TRUE(Polygon(s.dc, (*rings)[0].data(), static_cast<int>((*rings)[0].size())));
        EXPECT_EQ(s.ascii(), Joined(art));
        checked++;
    }
    // If the text were empty or cut short, the loop would end early and the test would pass having
    // compared little or nothing. The number must be changed whenever a line is added to the text
    // or taken out.
    EXPECT_EQ(checked, 7);
}

// What a region call gave, copied out as plain values so that the region can be deleted before
// anything is checked.
struct RgnResult {
    bool made;
    // The value GetRgnBox returned: NULLREGION, SIMPLEREGION or COMPLEXREGION. It stays 0 when
    // there was no region to ask about.
    int kind;
    RECT box;
};

// Takes the region over: it reads the kind and the box and then deletes it. Calls can thus be
// nested straight around a Create function without leaking, but the handle must not be used
// afterwards. A null handle gives made = false, kind 0 and an empty box.
RgnResult Describe(HRGN rgn) {
    RgnResult r{rgn != nullptr, 0, {0, 0, 0, 0}};
    if (rgn) {
        r.kind = GetRgnBox(rgn, &r.box);
        DeleteObject(rgn);
    }
    return r;
}

// Shows where the count turns from an empty region into a failure: 0, 1 and 2 points still give a
// region, with nothing in it, and a negative count gives none. A null array is accepted as long as
// the count is 0.
TEST(PolygonRgn, CountsAndModes) {
    LeakGuard guard;
    const POINT tri[] = {{1, 1}, {8, 1}, {1, 8}, {4, 9}};
    // The box follows from the pixel rule. Row 1 runs from x = 1 up to but not including 8, and
    // the last filled row is 7, because row 8 holds just the lowest point; right and bottom are
    // therefore both 8.
    const RECT triBox{1, 1, 8, 8}, none{0, 0, 0, 0};
    struct Case {
        const char *what;
        const POINT *pts;
        int n;
        bool made;
        int kind;
        RECT box;
    } cases[] = {
        {"three points", tri, 3, true, COMPLEXREGION, triBox},
        {"two points", tri, 2, true, NULLREGION, none},
        {"one point", tri, 1, true, NULLREGION, none},
        {"no points", tri, 0, true, NULLREGION, none},
        {"no points, null", nullptr, 0, true, NULLREGION, none},
        {"negative count", tri, -1, false, 0, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The last error keeps its value until something sets it. Clearing it first lets the check
        // below show that the call left it alone, even when it failed for a negative count.
        SetLastError(0);
        const RgnResult r = Describe(CreatePolygonRgn(c.pts, c.n, ALTERNATE));
        EXPECT_EQ(r.made, c.made);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_TRUE(EqualRect(&r.box, &c.box));
        EXPECT_EQ(GetLastError(), 0u);
    }
    // The platform's call faults on a null point array; here it is refused.
    SetLastError(0);
    // The same null array is fine with a count of 0; here three points are asked for, and the last
    // error says why the call failed.
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // Any mode but WINDING fills alternately: the star's centre is outside.
    const POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    // The star's edges go round its middle twice. WINDING takes any number but 0 and so fills it,
    // while the alternate rule sees an even number and leaves it out. The point (10, 10) thus
    // tells the two rules apart.
    for (int mode : {ALTERNATE, WINDING, 0, 3, -1, 100}) {
        HRGN rgn = CreatePolygonRgn(star, 5, mode);
        ASSERT_NE(rgn, nullptr);
        // PtInRegion is only promised to return zero or nonzero, so it is turned into a bool
        // before the comparison.
        EXPECT_EQ(PtInRegion(rgn, 10, 10) != 0, mode == WINDING) << mode;
        DeleteObject(rgn);
    }
}

// Here a ring with fewer than three points, or even a negative count, adds nothing and does not
// spoil the call: {3,-1} still gives the triangle. That differs from CreatePolygonRgn, where a
// count of -1 fails, and from PolyPolygon, which refuses such lists. With no polygons, or a
// negative number of them, the region is empty but exists.
TEST(PolyPolygonRgn, CountsOfEachPolygon) {
    LeakGuard guard;
    // Four points are enough for each list of counts below: {3,1} and {2,2} use them all.
    const POINT pts[] = {{1, 1}, {8, 1}, {1, 8}, {4, 9}};
    const RECT triBox{1, 1, 8, 8}, none{0, 0, 0, 0};
    struct Case {
        const char *what;
        std::vector<INT> counts;
        int polys;
        int kind;
        RECT box;
    } cases[] = {
        {"{3}", {3}, 1, COMPLEXREGION, triBox},     {"{2}", {2}, 1, NULLREGION, none},
        {"{1}", {1}, 1, NULLREGION, none},          {"{3,1}", {3, 1}, 2, COMPLEXREGION, triBox},
        {"{3,0}", {3, 0}, 2, COMPLEXREGION, triBox}, {"{0,3}", {0, 3}, 2, COMPLEXREGION, triBox},
        {"{3,-1}", {3, -1}, 2, COMPLEXREGION, triBox}, {"{2,2}", {2, 2}, 2, NULLREGION, none},
        {"no polygons", {3}, 0, NULLREGION, none},   {"negative polygons", {3}, -1, NULLREGION, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const RgnResult r = Describe(CreatePolyPolygonRgn(pts, c.counts.data(), c.polys, ALTERNATE));
        // A handle is expected in each case, so the table has no column for it.
        EXPECT_TRUE(r.made);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_TRUE(EqualRect(&r.box, &c.box));
    }
    const INT three = 3;
    // With a polygon to read, a null array of points or of counts gives no region.
    EXPECT_EQ(CreatePolyPolygonRgn(nullptr, &three, 1, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolyPolygonRgn(pts, nullptr, 1, ALTERNATE), nullptr);
}

// Rows crossed only by vertical edges cost one band however many there are; a region that
// needs tens of millions of walked rows is refused, as the platform refuses a triangle 2^27
// rows high (its limit lies between 2^25 rows, which it builds, and 2^27).
TEST(PolygonRgn, FarReachingPoints) {
    LeakGuard guard;
    // Its two slanted sides cross every one of its 2v rows at new places, so the rows cannot be
    // merged into one band and have to be walked.
    auto tri = [](int v) { return std::vector<POINT>{{-v, -v}, {v, -v}, {0, v}}; };
    // As tall as the triangle, but with upright sides, so the whole of it is one band.
    auto square = [](int v) { return std::vector<POINT>{{-v, -v}, {v, -v}, {v, v}, {-v, v}}; };
    {
        // The vector made inside the call lives until the full statement ends, so the pointer from
        // data() is good for as long as the region is being made.
        const RgnResult r = Describe(CreatePolygonRgn(square(1 << 30).data(), 4, ALTERNATE));
        EXPECT_EQ(r.kind, SIMPLEREGION);
        EXPECT_EQ(r.box.left, -(1 << 30));
        EXPECT_EQ(r.box.bottom, 1 << 30);
    }
    {
        // The sides are 2^32 - 1 long, which does not fit in a 32-bit int, so a width or height
        // worked out in int would overflow. The box must still come back exact.
        const std::vector<POINT> lim{{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
        const RgnResult r = Describe(CreatePolygonRgn(lim.data(), 4, ALTERNATE));
        EXPECT_EQ(r.kind, SIMPLEREGION);
        const RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
        EXPECT_TRUE(EqualRect(&r.box, &all));
    }
    {
        // 2^17 rows, which is within the limit. The last row filled is y = 65535: there the sides
        // stand at -0.5 and 0.5, which takes x = 0, so the bottom of the box is 65536, the height
        // of the lowest point.
        const RgnResult r = Describe(CreatePolygonRgn(tri(1 << 16).data(), 3, ALTERNATE));
        EXPECT_EQ(r.kind, COMPLEXREGION);
        const RECT box{-(1 << 16), -(1 << 16), 1 << 16, 1 << 16};
        EXPECT_TRUE(EqualRect(&r.box, &box));
    }
    // These triangles are from 2^27 to 2^31 rows high, and all are refused.
    for (int shift : {26, 27, 29, 30}) {
        SCOPED_TRACE(shift);
        EXPECT_EQ(CreatePolygonRgn(tri(1 << shift).data(), 3, ALTERNATE), nullptr);
    }
    {
        // The platform's arithmetic overflows here and gives an empty region; too large is
        // the sound answer.
        const std::vector<POINT> lim{{INT_MIN, INT_MIN}, {INT_MAX, 0}, {INT_MIN, INT_MAX}};
        EXPECT_EQ(CreatePolygonRgn(lim.data(), 3, ALTERNATE), nullptr);
    }
    {
        // It is the number of rows that costs, not their width: this triangle is 2^28 wide but
        // only 6 rows high, and it is built. Its box starts at 1 because both sides stand at x = 0
        // in row 0, which leaves that row empty.
        const std::vector<POINT> wide{{0, 0}, {1 << 28, 3}, {0, 6}};
        const RgnResult r = Describe(CreatePolygonRgn(wide.data(), 3, ALTERNATE));
        EXPECT_EQ(r.kind, COMPLEXREGION);
        const RECT box{0, 1, 1 << 28, 6};
        EXPECT_TRUE(EqualRect(&r.box, &box));
        // The same kind of triangle turned on its side: 6 wide but 2^28 rows high, with slanted
        // sides, so it is refused.
        const std::vector<POINT> tall{{0, 0}, {3, 1 << 28}, {6, 0}};
        EXPECT_EQ(CreatePolygonRgn(tall.data(), 3, ALTERNATE), nullptr);
    }
}

// Separates two kinds of failure. Too few points return FALSE and leave the last error alone,
// while a bad device context or a null array of points also sets an error code.
TEST(Polygon, ResultsAndErrors) {
    LeakGuard guard;
    const POINT tri[] = {{1, 1}, {8, 1}, {1, 8}};
    Surface s(12, 12);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    // The text of a surface nobody has drawn on, to compare with after each call.
    const std::string blank = Surface(12, 12).ascii();
    struct Case {
        int n;
        BOOL ok;
    } cases[] = {{2, TRUE}, {1, FALSE}, {0, FALSE}, {-1, FALSE}, {INT_MIN, FALSE}};
    for (const Case &c : cases) {
        SetLastError(0);
        EXPECT_EQ(Polygon(s.dc, tri, c.n), c.ok) << c.n;
        EXPECT_EQ(GetLastError(), 0u) << c.n;
        EXPECT_EQ(s.ascii(), blank) << c.n;  // two points are only outline: no pen, nothing
    }
    // One handle is null and the other a made-up number. Both must give the same error, from
    // Polygon as well as from PolyPolygon.
    for (HDC bad : {static_cast<HDC>(nullptr), reinterpret_cast<HDC>(static_cast<uintptr_t>(0x1234))}) {
        SetLastError(0);
        EXPECT_FALSE(Polygon(bad, tri, 3));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        SetLastError(0);
        const INT three = 3;
        EXPECT_FALSE(PolyPolygon(bad, tri, &three, 1));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    SetLastError(0);
    // The device context is good here, so the error is about the points and not about the handle.
    EXPECT_FALSE(Polygon(s.dc, nullptr, 3));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // For this handle just the result is checked, not the last error.
    const HDC gone = zefx::test::DeletedSurface();
    EXPECT_FALSE(Polygon(gone, tri, 3));
}

// PolyPolygon refuses the whole call when any polygon has fewer than two points.
TEST(PolyPolygon, CountsOfEachPolygon) {
    LeakGuard guard;
    const POINT pts[] = {{1, 1}, {8, 1}, {1, 8}, {4, 9}};
    struct Case {
        const char *what;
        std::vector<INT> counts;
        int polys;
        BOOL ok;
        // Kept apart from ok because a call can succeed and still draw nothing: with the null pen,
        // {2} and {2,2} enclose no pixels.
        bool drawn;
    } cases[] = {
        {"{3}", {3}, 1, TRUE, true},       {"{2}", {2}, 1, TRUE, false},    {"{1}", {1}, 1, FALSE, false},
        {"{3,1}", {3, 1}, 2, FALSE, false}, {"{3,0}", {3, 0}, 2, FALSE, false}, {"{0,3}", {0, 3}, 2, FALSE, false},
        {"{3,-1}", {3, -1}, 2, FALSE, false}, {"{2,2}", {2, 2}, 2, TRUE, false}, {"none", {3}, 0, TRUE, false},
        {"negative", {3}, -1, FALSE, false},
    };
    const std::string blank = Surface(12, 12).ascii();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new surface for each case, so that what one call drew cannot be taken for the work of
        // the next.
        Surface s(12, 12);
        SelectObject(s.dc, GetStockObject(NULL_PEN));
        SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        SetLastError(0);
        EXPECT_EQ(PolyPolygon(s.dc, pts, c.counts.data(), c.polys), c.ok);
        EXPECT_EQ(GetLastError(), 0u);
        // This asks only whether anything was drawn; which pixels a triangle takes is checked in
        // the tests above.
        EXPECT_EQ(s.ascii() != blank, c.drawn);
    }
}

// Each polygon is outlined on its own, closed back to its first point; two points make a
// line drawn there and back (tests/platform/probes/polygon_limits.cpp, black pen, red brush).
TEST(PolyPolygon, OutlinesEachPolygon) {
    LeakGuard guard;
    const POINT pts[] = {{1, 1}, {8, 1}, {1, 8}, {4, 9}};
    struct Case {
        // In these pictures '#' is the black outline and 'a' the red fill. With {2, 2} nothing is
        // enclosed, so no 'a' appears.
        std::vector<INT> counts;
        std::vector<std::string> art;
    } cases[] = {
        {{3},
         {"............", ".########...", ".#aaaaa#....", ".#aaaa#.....", ".#aaa#......", ".#aa#.......",
          ".#a#........", ".##.........", ".#..........", "............", "............", "............"}},
        {{2, 2},
         {"............", ".########...", "............", "............", "............", "............",
          "............", "............", ".##.........", "...##.......", "............", "............"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.counts.size());
        Surface s(12, 12);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        // Only the brush is replaced. The outline comes from the pen the surface already has, and
        // the pictures show it as black.
        HGDIOBJ old = SelectObject(s.dc, red);
        EXPECT_TRUE(PolyPolygon(s.dc, pts, c.counts.data(), static_cast<int>(c.counts.size())));
        EXPECT_EQ(s.ascii(), Joined(c.art));
        // The old brush goes back first, because a brush must not be deleted while it is selected
        // into a device context.
        SelectObject(s.dc, old);
        DeleteObject(red);
    }
}

// Points far past the surface cost only the surface's rows. The platform filled the 12 x 12
// surface for triangles reaching 2^27 and 2^30; for the one reaching the 32-bit limits its
// arithmetic overflowed and it filled row 0 alone, where the triangle covers the surface.
TEST(Polygon, FarReachingPointsFillWhatTheSurfaceShows) {
    LeakGuard guard;
    // All four shapes cover the whole surface, so one solid black picture serves for each of them.
    const std::string full = Surface(12, 12, RGB(0, 0, 0)).ascii();
    // For the first triangle, with v = 2^27, the sides stand near -v / 2 and v / 2 in the rows
    // around 0, far outside the 12 columns. The last two shapes use the 32-bit limits, where
    // differences between coordinates no longer fit in an int.
    const std::vector<std::vector<POINT>> cases = {
        {{-(1 << 27), -(1 << 27)}, {1 << 27, -(1 << 27)}, {0, 1 << 27}},
        {{-(1 << 30), -(1 << 30)}, {1 << 30, -(1 << 30)}, {0, 1 << 30}},
        {{INT_MIN, INT_MIN}, {INT_MAX, 0}, {INT_MIN, INT_MAX}},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}},
    };
    for (const auto &pts : cases) {
        Surface s(12, 12);
        SelectObject(s.dc, GetStockObject(NULL_PEN));
        SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
        EXPECT_TRUE(Polygon(s.dc, pts.data(), static_cast<int>(pts.size())));
        EXPECT_EQ(s.ascii(), full);
    }
}

TEST(Polygon, FillGoesThroughTheMixModeAndTheClip) {
    LeakGuard guard;
    const POINT tri[] = {{1, 1}, {8, 1}, {1, 8}};
    Surface s(10, 10);
    SelectObject(s.dc, GetStockObject(NULL_PEN));
    SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
    // R2_NOT inverts what is on the surface and takes no colour from the brush, so white turns
    // black with the first call and white again with the second.
    SetROP2(s.dc, R2_NOT);
    Polygon(s.dc, tri, 3);
    Polygon(s.dc, tri, 3);
    EXPECT_EQ(s.ascii(), Surface(10, 10).ascii());  // inverted twice: each pixel once per call
    // Back to plain painting, so that the clipped triangle shows up in black.
    SetROP2(s.dc, R2_COPYPEN);
    // The bottom is exclusive, so rows 0 to 3 may be drawn on. Of the triangle's rows 1 to 7 that
    // leaves 1, 2 and 3.
    HRGN clip = CreateRectRgn(0, 0, 10, 4);
    SelectClipRgn(s.dc, clip);
    // SelectClipRgn works from a copy of the region, so this one can be deleted at once and the
    // clip stays in force.
    DeleteObject(clip);
    Polygon(s.dc, tri, 3);
    EXPECT_EQ(s.ascii(), zefx::test::Art({"..........", ".#######..", ".######...", ".#####....", "..........",
                                          "..........", "..........", "..........", "..........", ".........."}));
}

// Fills meeting outlines (tests/platform/probes/polygon_overlap.cpp): a cosmetic pen is drawn over the
// fill, so R2_NOT inverts their shared pixels twice; a wide pen's pixels are kept out of the
// fill and inverted once.
TEST(Polygon, OutlineOverTheFill) {
    LeakGuard guard;
    const POINT quad[] = {{2, 2}, {12, 3}, {9, 11}, {3, 8}};
    struct Case {
        int width, rop;
        std::vector<std::string> art;
    } cases[] = {
        {1, R2_COPYPEN,
         {"................", "................", "..######........", "..#aaaaa#####...", "..#aaaaaaaaa#...",
          "..#aaaaaaaa#....", "...#aaaaaaa#....", "...#aaaaaa#.....", "...##aaaaa#.....", ".....##aaa#.....",
          ".......###......", ".........#......", "................", "................"}},
        {1, R2_NOT,
         {"................", "................", "..######........", "..######....#...", "..###########...",
          "..#########.....", "....########....", "....######......", ".....#####......", ".......####.....",
          "................", ".........#......", "................", "................"}},
        {3, R2_NOT,
         {"................", "..###########...", ".############...", "..############..", "..############..",
          "..############..", "..############..", "..###########...", "..###########...", "..###########...",
          "....########....", "......######....", ".........#......", "................"}},
    };
    for (const Case &c : cases) {
        // Packs width and mode into one number for the trace: a width of 1 with R2_COPYPEN, which
        // is 13, reads 113, and a width of 3 with R2_NOT, which is 6, reads 306.
        SCOPED_TRACE(c.width * 100 + c.rop);
        Surface s(16, 14);
        HPEN pen = CreatePen(PS_SOLID, c.width, RGB(0, 0, 0));
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        HGDIOBJ oldPen = SelectObject(s.dc, pen);
        // Under R2_COPYPEN the brush is red, so that the fill ('a') can be told from the black
        // outline ('#'). R2_NOT ignores the brush's colour, so there the stock brush will do.
        HGDIOBJ oldBrush = SelectObject(s.dc, c.rop == R2_NOT ? GetStockObject(BLACK_BRUSH) : red);
        SetROP2(s.dc, c.rop);
        EXPECT_TRUE(Polygon(s.dc, quad, 4));
        EXPECT_EQ(s.ascii(), Joined(c.art));
        // Pen and brush are both swapped back before they are deleted. The red brush was made in
        // each case, even where it was not selected, so it is deleted in each case too.
        SelectObject(s.dc, oldPen);
        SelectObject(s.dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(red);
    }
}

// Four threads draw the same star at the same time, each on a surface of its own, and must end
// with the picture drawn beforehand on this thread. State shared inside the drawing code without
// protection could show up as a difference.
TEST(Polygon, SurfacesOnSeveralThreads) {
    LeakGuard guard;
    const POINT star[] = {{50, 0}, {80, 59}, {0, 22}, {99, 22}, {19, 59}};
    Surface ref(100, 60);
    SelectObject(ref.dc, GetStockObject(NULL_PEN));
    SelectObject(ref.dc, GetStockObject(BLACK_BRUSH));
    SetPolyFillMode(ref.dc, WINDING);
    Polygon(ref.dc, star, 5);
    const std::string expected = ref.ascii();
    // Given its full size before the threads start. Each thread writes just its own element and
    // the vector is not resized meanwhile, so no lock is needed.
    std::vector<std::string> got(4);
    std::vector<std::thread> threads;
    // The thread number is captured by value because the loop goes on changing it. The rest is
    // captured by reference, which holds because the threads are joined before those variables go
    // away.
    for (int t = 0; t < 4; t++)
        threads.emplace_back([&, t] {
            Surface s(100, 60);
            SelectObject(s.dc, GetStockObject(NULL_PEN));
            SelectObject(s.dc, GetStockObject(BLACK_BRUSH));
            SetPolyFillMode(s.dc, WINDING);
            // Filling the same star again with a plain black brush changes nothing, so 50 rounds
            // must look like one. They are there to keep the threads busy at the same time.
            for (int i = 0; i < 50; i++) Polygon(s.dc, star, 5);
            // Regions are made from handles too, so this puts creating and deleting them side by
            // side with the other threads' work.
            HRGN rgn = CreatePolygonRgn(star, 5, WINDING);
            DeleteObject(rgn);
            got[t] = s.ascii();
        });
    // Joining comes before got is read, so that the threads' writes are finished and visible here.
    // It is also required: destroying a std::thread that has not been joined ends the program.
    for (auto &th : threads) th.join();
    for (const auto &g : got) EXPECT_EQ(g, expected);
}

}  // namespace
