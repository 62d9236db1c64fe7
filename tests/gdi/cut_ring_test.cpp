// The ring pies, chords and arcs are cut from, read row by row, against the ring sorted by
// angle; and the cut figures drawn on the fast paths against the reference paths, over a dense
// table of boxes (every size to 40 both ways, odd and even, thin, inverted, off the surface and
// a few large ones) and of radials (every octant, the axes, coincident, through the middle).
#include "support.h"

#include "gdi/engine/curves.h"
#include "gdi/engine/cut_ring.h"
#include "gdi/engine/reference_paths.h"
#include "gdi/engine/scan.h"
#include "gdi/engine/scan_window.h"

#include <zefx/gdi_figures.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zefx::gdi;

std::vector<CurveBox> Boxes() {
    std::vector<CurveBox> out;
    for (int64_t w = 0; w <= 40; w++)
        for (int64_t h = 0; h <= 40; h++) out.push_back(CurveBox{3 - w / 3, 5 - h / 4, 3 - w / 3 + w, 5 - h / 4 + h});
    for (const CurveBox &b : {CurveBox{-700, 11, 1301, 740}, CurveBox{0, 0, 1920, 1080}, CurveBox{5, 5, 8, 900},
                              CurveBox{-3, 2, 997, 4}, CurveBox{-40000, -30001, 40001, 30000}})
        out.push_back(b);
    return out;
}

std::vector<PenUse> EdgePens() {
    std::vector<PenUse> pens;
    PenUse cosmetic;
    cosmetic.kind = PenUse::Kind::Cosmetic;
    pens.push_back(cosmetic);
    for (int width : {4, 5})
        for (bool inside : {false, true}) {
            PenUse wide;
            wide.kind = PenUse::Kind::Wide;
            wide.width = width;
            wide.insideFrame = inside;
            pens.push_back(wide);
        }
    return pens;
}

bool SameTurn(const Turn &a, const Turn &b) { return a.quarter == b.quarter && a.s == b.s && a.t == b.t; }

TEST(CutRing, ReadingTheRowsGivesTheRingSortedByAngle) {
    for (const PenUse &pen : EdgePens())
        for (const CurveBox &box : Boxes()) {
            EllipseFigure edge;
            ASSERT_TRUE(MakeEllipseFigure(box, pen, edge));
            const CurveBox line = PenBox(box, pen);
            CutRing sorted, read;
            MakeCutRingBySorting(line, edge.whole, sorted);
            // Every ellipse, and every rectangle a thin one is drawn as, is read from its rows.
            ASSERT_TRUE(MakeCutRingFromRows(line, edge.whole, read))
                << box.left << "," << box.top << " " << box.width() << "x" << box.height() << " pen " << pen.width;
            ASSERT_EQ(read.pixels.size(), sorted.pixels.size()) << box.width() << "x" << box.height();
            ASSERT_EQ(read.at.size(), sorted.at.size());
            for (size_t i = 0; i < read.pixels.size(); i++) {
                ASSERT_EQ(read.pixels[i].x, sorted.pixels[i].x) << box.width() << "x" << box.height() << " at " << i;
                ASSERT_EQ(read.pixels[i].y, sorted.pixels[i].y) << box.width() << "x" << box.height() << " at " << i;
                ASSERT_TRUE(SameTurn(read.at[i], sorted.at[i])) << box.width() << "x" << box.height() << " at " << i;
            }
        }
}

TEST(CutRing, AShapeWhoseRowsBreakTheStaircaseIsLeftToSorting) {
    // Three runs in one row, and a row whose angles run backwards: no staircase to read.
    CurveShape threeRuns;
    threeRuns.bands = {{0, 1, 2, 8}, {1, 2, 0, 10}, {2, 3, 0, 1}, {2, 3, 4, 5}, {2, 3, 9, 10}, {3, 4, 2, 8}};
    CutRing ring;
    EXPECT_FALSE(MakeCutRingFromRows(CurveBox{0, 0, 10, 4}, threeRuns, ring));
    CurveShape overhang;  // a lower row reaching far past the one above it, inside out
    overhang.bands = {{0, 1, 0, 20}, {1, 2, 8, 12}, {2, 3, 0, 20}};
    CutRing read, sorted;
    const CurveBox box{8, 0, 12, 3};
    if (MakeCutRingFromRows(box, overhang, read)) {
        MakeCutRingBySorting(box, overhang, sorted);
        ASSERT_EQ(read.pixels.size(), sorted.pixels.size());
        for (size_t i = 0; i < read.pixels.size(); i++) EXPECT_EQ(read.pixels[i].x, sorted.pixels[i].x) << i;
    }
    CurveShape empty;
    EXPECT_TRUE(MakeCutRingFromRows(box, empty, read));
    EXPECT_TRUE(read.pixels.empty());
}

// Radials as offsets from the box's middle: the octants, the axes, far away, the middle itself.
struct Radial {
    int dx, dy;
};
const Radial kRadials[] = {{9, 0},   {9, -4},  {5, -5},  {3, -9},  {0, -9},   {-3, -9}, {-5, -5},
                           {-9, -3}, {-9, 0},  {-9, 4},  {-5, 5},  {-2, 9},   {0, 9},   {4, 9},
                           {5, 5},   {9, 2},   {0, 0},   {1, 0},   {0, -1},   {-70000, 1}, {2, 70000}};
constexpr int kRadialCount = sizeof(kRadials) / sizeof(kRadials[0]);

constexpr int kW = 60, kH = 56;

enum class CutKind { Pie, Chord, Arc };

// The figure drawn on a fresh surface, with or without the reference paths.
std::string Draw(bool reference, CutKind kind, const RECT &box, POINT a, POINT b, int pen) {
    ReferencePathsScope paths(reference);
    zefx::test::Surface s(kW, kH);
    HBRUSH brush = CreateSolidBrush(RGB(20, 140, 200));
    HPEN made = pen == 0 ? static_cast<HPEN>(GetStockObject(NULL_PEN))
                : pen == 1 ? static_cast<HPEN>(GetStockObject(BLACK_PEN))
                           : CreatePen(PS_INSIDEFRAME, 3, RGB(200, 30, 30));
    HGDIOBJ oldBrush = SelectObject(s.dc, brush), oldPen = SelectObject(s.dc, made);
    switch (kind) {
    case CutKind::Pie: Pie(s.dc, box.left, box.top, box.right, box.bottom, a.x, a.y, b.x, b.y); break;
    case CutKind::Chord: Chord(s.dc, box.left, box.top, box.right, box.bottom, a.x, a.y, b.x, b.y); break;
    case CutKind::Arc: Arc(s.dc, box.left, box.top, box.right, box.bottom, a.x, a.y, b.x, b.y); break;
    }
    SelectObject(s.dc, oldBrush);
    SelectObject(s.dc, oldPen);
    DeleteObject(brush);
    if (pen == 2) DeleteObject(made);
    return std::string(reinterpret_cast<const char *>(s.bits), size_t{kW} * kH * 4);
}

TEST(CutRing, PiesChordsAndArcsDrawWhatTheReferencePathsDraw) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "this build always takes the reference paths";
    zefx::test::LeakGuard guard;
    int k = 0;
    for (int w = 0; w <= 40; w++)
        for (int h = 0; h <= 40; h++) {
            const int left = 4 + (w + h) % 5 - (h % 7 == 0 ? 12 : 0), top = 3 + (w * 3) % 7;
            // Every fourth box is given inverted, right to left and bottom to top.
            const bool inverted = (w + 2 * h) % 4 == 0;
            const RECT box = inverted ? RECT{left + w, top + h, left, top} : RECT{left, top, left + w, top + h};
            const int cx = left + w / 2, cy = top + h / 2;
            for (int pair = 0; pair < 3; pair++, k++) {
                const Radial &r1 = kRadials[k % kRadialCount];
                // Every seventh pair repeats the start radial: the whole ellipse.
                const Radial &r2 = k % 7 == 0 ? r1 : kRadials[(k * 5 + 3) % kRadialCount];
                const POINT a{cx + r1.dx * (w + 1) / 9, cy + r1.dy * (h + 1) / 9};
                const POINT b{cx + r2.dx * (w + 1) / 9, cy + r2.dy * (h + 1) / 9};
                for (CutKind kind : {CutKind::Pie, CutKind::Chord, CutKind::Arc}) {
                    const int pen = (k + static_cast<int>(kind)) % 3;
                    ASSERT_EQ(Draw(false, kind, box, a, b, pen), Draw(true, kind, box, a, b, pen))
                        << "cut " << static_cast<int>(kind) << " box " << w << "x" << h << (inverted ? " inverted" : "")
                        << " radials (" << r1.dx << "," << r1.dy << ") (" << r2.dx << "," << r2.dy << ") pen " << pen;
                }
            }
        }
    // A few large figures, mostly off the surface.
    const RECT large[] = {{-900, -500, 1020, 580}, {-30, 10, 2000, 40}, {20, -3000, 25, 3000}};
    for (const RECT &box : large)
        for (int i = 0; i < kRadialCount; i++) {
            const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
            const POINT a{cx + kRadials[i].dx * 100, cy + kRadials[i].dy * 100};
            const POINT b{cx + kRadials[(i * 3 + 1) % kRadialCount].dx, cy + kRadials[(i * 3 + 1) % kRadialCount].dy};
            for (CutKind kind : {CutKind::Pie, CutKind::Chord, CutKind::Arc})
                ASSERT_EQ(Draw(false, kind, box, a, b, i % 3), Draw(true, kind, box, a, b, i % 3))
                    << "large cut " << static_cast<int>(kind) << " radial " << i;
        }
}

TEST(CutRing, DroppingThePointsAlongRunsKeepsThePolygonsPixels) {
    // Chains of pixel steps (sideways, diagonal, doubling back), and long straight strides.
    std::mt19937 rng(2718);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const RECT window{-50, -50, 150, 150};
    for (int trial = 0; trial < 400; trial++) {
        std::vector<StrokePoint> chain{{pick(0, 60), pick(0, 60)}};
        const int n = pick(1, 80);
        for (int i = 0; i < n; i++) {
            const int stride = trial % 4 == 0 ? pick(1, 9) : 1;
            const int run = pick(1, 6), dx = pick(-1, 1), dy = pick(-1, 1);
            for (int k = 0; k < run; k++) chain.push_back({chain.back().x + dx * stride, chain.back().y + dy * stride});
        }
        std::vector<std::vector<StrokePoint>> rings{chain}, dropped(1);
        DropPointsAlongRuns(chain, dropped[0]);
        EXPECT_LE(dropped[0].size(), chain.size());
        for (int mode : {ALTERNATE, WINDING}) {
            std::vector<pixman_box32_t> all, fewer;
            ASSERT_TRUE(PolygonBoxesWithin(rings, mode, window, all));
            ASSERT_TRUE(PolygonBoxesWithin(dropped, mode, window, fewer));
            // The very same boxes: the fill stores them as they come.
            ASSERT_EQ(all.size(), fewer.size()) << "trial " << trial << " mode " << mode;
            for (size_t i = 0; i < all.size(); i++)
                ASSERT_TRUE(all[i].x1 == fewer[i].x1 && all[i].x2 == fewer[i].x2 && all[i].y1 == fewer[i].y1 &&
                            all[i].y2 == fewer[i].y2)
                    << "trial " << trial << " mode " << mode << " box " << i;
        }
    }
}

}  // namespace
