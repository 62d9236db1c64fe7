// The quick paths of regions and curves against the general ones they stand in for: boxes in
// band order taken in one pass must make exactly the region pixman's own constructor makes
// from them (and anything out of order must still come out right), and the 64-bit ellipse walk
// must trace every box it serves as the 128-bit one does.
#include "support.h"

#include "gdi/engine/ellipse.h"
#include "gdi/engine/region.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using zefx::gdi::EllipseRun;
using zefx::gdi::Rgn;
using zefx::gdi::RgnFromBands;

std::string Describe(const std::vector<pixman_box32_t> &boxes) {
    std::string s;
    for (const auto &b : boxes)
        s += "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + "," + std::to_string(b.x2) + "," +
             std::to_string(b.y2) + ") ";
    return s;
}

// The region from `boxes` both ways, compared box for box, with pixman's own check of the
// quick one's form.
void ExpectSameAsPixman(const std::vector<pixman_box32_t> &boxes) {
    Rgn quick;
    RgnFromBands(boxes.data(), boxes.size(), quick);
    pixman_region32_t reference;
    pixman_region32_init_rects(&reference, boxes.data(), static_cast<int>(boxes.size()));
    EXPECT_TRUE(pixman_region32_selfcheck(quick.get())) << Describe(boxes);
    EXPECT_TRUE(pixman_region32_equal(quick.get(), &reference)) << Describe(boxes);
    if (pixman_region32_not_empty(&reference)) {
        const pixman_box32_t *a = pixman_region32_extents(quick.get()), *b = pixman_region32_extents(&reference);
        EXPECT_TRUE(a->x1 == b->x1 && a->y1 == b->y1 && a->x2 == b->x2 && a->y2 == b->y2) << Describe(boxes);
    } else {
        EXPECT_FALSE(pixman_region32_not_empty(quick.get()));
    }
    pixman_region32_fini(&reference);
}

TEST(FillSpeedPaths, BandedBoxesMakeThePixmanRegion) {
    const std::vector<std::vector<pixman_box32_t>> cases = {
        {},
        {{3, 4, 9, 6}},
        {{3, 4, 3, 6}, {1, 1, 0, 2}},                     // only empty boxes
        {{0, 0, 5, 1}, {5, 0, 9, 1}},                     // touching in a band: one box
        {{0, 0, 5, 1}, {0, 1, 5, 2}, {0, 2, 5, 7}},       // the same columns row after row: one box
        {{0, 0, 5, 1}, {0, 2, 5, 3}},                     // the same columns with a gap: two bands
        {{0, 0, 2, 1}, {4, 0, 6, 1}, {0, 1, 2, 2}, {4, 1, 6, 2}, {0, 2, 6, 3}},
        {{0, 0, 2, 1}, {2, 0, 4, 1}, {0, 1, 4, 2}},       // joined, then folded into the row above
        {{0, 0, 2, 1}, {4, 0, 6, 1}, {0, 1, 2, 2}},       // a band of fewer boxes below
        {{0, 0, 4, 1}, {1, 1, 3, 2}, {0, 2, 4, 3}},       // a waist
        {{0, 0, 4, 1}, {4, 4, 4, 9}, {0, 1, 4, 2}},       // an empty box between folding rows
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN + 1}, {INT32_MIN, INT32_MIN + 1, INT32_MAX, INT32_MAX}},
        // Out of band order: pixman sorts them out.
        {{0, 2, 4, 3}, {0, 0, 4, 1}},                     // rows upside down
        {{4, 0, 6, 1}, {0, 0, 2, 1}},                     // a band's boxes right to left
        {{0, 0, 4, 1}, {2, 0, 6, 1}},                     // overlapping in a band
        {{0, 0, 4, 2}, {6, 0, 8, 1}},                     // a band whose boxes differ in height
        {{0, 0, 4, 2}, {0, 1, 4, 3}},                     // overlapping bands
    };
    for (const auto &boxes : cases) ExpectSameAsPixman(boxes);
}

TEST(FillSpeedPaths, RandomBandedAndShuffledBoxes) {
    std::mt19937 rng(1234);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 400; round++) {
        // Rows of a few spans, often repeating the row above and often touching each other, as
        // the edge walkers make them.
        std::vector<pixman_box32_t> boxes, row;
        int y = pick(-20, 20);
        const int rows = pick(1, 40);
        for (int r = 0; r < rows; r++) {
            const int h = pick(1, 3);
            if (row.empty() || pick(0, 2) != 0) {
                row.clear();
                int x = pick(-30, 0);
                for (int n = pick(0, 4); n > 0; n--) {
                    x += pick(0, 3);  // 0: touches the span before
                    const int w = pick(0, 6);  // 0: an empty span
                    row.push_back(pixman_box32_t{x, 0, x + w, 0});
                    x += w;
                }
            }
            for (pixman_box32_t b : row) boxes.push_back(pixman_box32_t{b.x1, y, b.x2, y + h});
            y += h + (pick(0, 5) == 0 ? pick(1, 3) : 0);
        }
        ExpectSameAsPixman(boxes);
        if (boxes.size() > 1) {
            std::shuffle(boxes.begin(), boxes.end(), rng);
            ExpectSameAsPixman(boxes);
        }
    }
}

// Bands of 64-bit coordinates are cut to the 32-bit plane, as clamping each box would cut
// them, even where the cut makes bands meet or vanish.
TEST(FillSpeedPaths, WideBandsAreCutToThePlane) {
    using zefx::gdi::EllipseBand;
    static constexpr int64_t kMin = INT32_MIN, kMax = INT32_MAX;
    std::mt19937 rng(77);
    auto near = [&](int64_t edge) { return edge + std::uniform_int_distribution<int64_t>(-4, 4)(rng); };
    for (int round = 0; round < 300; round++) {
        std::vector<EllipseBand> bands;
        int64_t y = round % 2 ? near(kMin) : near(kMax - 12);
        for (int n = std::uniform_int_distribution<int>(1, 8)(rng); n > 0; n--) {
            const int64_t h = std::uniform_int_distribution<int64_t>(1, 3)(rng);
            const int64_t l = round % 3 ? near(kMin) : near(0), r = round % 5 ? near(kMax) : near(10);
            if (l < r) bands.push_back(EllipseBand{y, y + h, l, r});
            y += h;
        }
        auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, kMin, kMax)); };
        std::vector<pixman_box32_t> boxes;
        for (const EllipseBand &b : bands)
            boxes.push_back(pixman_box32_t{clamp(b.left), clamp(b.top), clamp(b.right), clamp(b.bottom)});
        Rgn quick;
        RgnFromBands(bands, quick);
        pixman_region32_t reference;
        pixman_region32_init_rects(&reference, boxes.data(), static_cast<int>(boxes.size()));
        EXPECT_TRUE(pixman_region32_selfcheck(quick.get())) << Describe(boxes);
        EXPECT_TRUE(pixman_region32_equal(quick.get(), &reference)) << Describe(boxes);
        pixman_region32_fini(&reference);
    }
}

TEST(FillSpeedPaths, NarrowEllipseWalkMatchesTheWideOne) {
    std::mt19937 rng(99);
    std::vector<std::pair<int64_t, int64_t>> sizes = {
        {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 7}, {7, 3}, {1, 5000}, {5000, 1}, {1920, 1080}, {2202, 2202},
        {46341, 3}, {46342, 3}, {46343, 4}, {65536, 65536}, {65536, 2}, {3, 65536}, {65535, 40000}};
    for (int i = 0; i < 200; i++) {
        const int64_t limit = i < 150 ? 300 : 65536;
        sizes.emplace_back(std::uniform_int_distribution<int64_t>(1, limit)(rng),
                           std::uniform_int_distribution<int64_t>(1, limit)(rng));
    }
    for (const auto &[w, h] : sizes) {
        const std::vector<EllipseRun> quick = zefx::gdi::EllipseUpperRuns(w, h);
        const std::vector<EllipseRun> wide = zefx::gdi::EllipseUpperRunsWide(w, h);
        ASSERT_EQ(quick.size(), wide.size()) << w << " x " << h;
        for (size_t k = 0; k < quick.size(); k++) {
            ASSERT_EQ(quick[k].low, wide[k].low) << w << " x " << h << " run " << k;
            ASSERT_EQ(quick[k].high, wide[k].high) << w << " x " << h << " run " << k;
            ASSERT_EQ(quick[k].inset, wide[k].inset) << w << " x " << h << " run " << k;
        }
    }
}

// Regions made by the calls come out in pixman's own form, also where their boxes are cut at
// the 32-bit limits or wrap round them.
TEST(FillSpeedPaths, RegionsFromTheCallsAreWellFormed) {
    zefx::test::LeakGuard guard;
    const POINT star[5] = {{960, 0}, {1524, 1080}, {60, 410}, {1860, 410}, {396, 1080}};
    // As wide as the plane, and sloped, but only a few dozen rows.
    const POINT far[4] = {{INT32_MIN, 0}, {INT32_MAX, 3}, {INT32_MAX, 40}, {INT32_MIN, 37}};
    std::vector<HRGN> made = {
        CreateEllipticRgn(0, 0, 1920, 1080),
        CreateEllipticRgn(-5, -7, 6, 8),
        CreateEllipticRgn(INT32_MIN, INT32_MIN, INT32_MIN + 3000, INT32_MIN + 7),
        CreateEllipticRgn(INT32_MAX - 9, 0, INT32_MAX, 40),
        CreatePolygonRgn(star, 5, ALTERNATE),
        CreatePolygonRgn(star, 5, WINDING),
        CreatePolygonRgn(far, 4, WINDING),
    };
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 150; i++) {
        // Small, thin, tall and flat boxes, given either way round, some at the plane's edges.
        const int w = pick(0, i % 3 == 0 ? 3 : 400), h = pick(0, i % 5 == 0 ? 3 : 300);
        const int x = i % 7 == 0 ? INT32_MIN + pick(0, 2) : i % 7 == 1 ? INT32_MAX - w - pick(0, 2) : pick(-500, 500);
        const int y = i % 11 == 0 ? INT32_MAX - h : pick(-500, 500);
        made.push_back(i % 2 ? CreateEllipticRgn(x, y, x + w, y + h) : CreateEllipticRgn(x + w, y + h, x, y));
    }
    HRGN moved = CreateEllipticRgn(0, 0, 300, 200);
    OffsetRgn(moved, INT32_MAX - 150, INT32_MAX - 80);  // some rows wrap past the limit
    made.push_back(moved);
    for (HRGN h : made) {
        std::optional<Rgn> shape = zefx::gdi::CopyRegion(h);
        EXPECT_TRUE(shape.has_value());
        if (!shape) continue;
        EXPECT_TRUE(pixman_region32_selfcheck(shape->get()));
        int n = 0;
        const pixman_box32_t *boxes = pixman_region32_rectangles(shape->get(), &n);
        ExpectSameAsPixman(std::vector<pixman_box32_t>(boxes, boxes + n));
        DeleteObject(h);
    }
}

// The outline of a figure drawn where nothing but the surface's edges (or one rectangle)
// clips it must take the pixels it takes through a clip of many pieces, which every drawing
// path honours box by box: the same area less one pixel, which is left out of the comparison.
TEST(FillSpeedPaths, OutlinesMatchThoseDrawnThroughAClipOfManyPieces) {
    zefx::test::LeakGuard guard;
    constexpr int kW = 61, kH = 47;
    std::mt19937 rng(7);
    auto coord = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int modes[] = {R2_COPYPEN, R2_XORPEN, R2_NOTCOPYPEN, R2_BLACK};
    for (int round = 0; round < 120; round++) {
        std::vector<POINT> pts(static_cast<size_t>(coord(2, 9)));
        for (POINT &p : pts) {
            const bool far = coord(0, 9) == 0;
            p = far ? POINT{coord(INT32_MIN / 2, INT32_MAX / 2), coord(-3, kH + 3)}
                    : POINT{coord(-20, kW + 20), coord(-20, kH + 20)};
        }
        const int mode = modes[round % 4];
        const int fill = round % 3 == 0 ? WINDING : ALTERNATE;
        const bool withRect = round % 2 == 1;  // a one-rectangle clip instead of none
        const RECT window{3, 2, kW - 4, kH - 1};
        const POINT hole{coord(4, kW - 6), coord(3, kH - 3)};  // the one pixel the second clip leaves out
        zefx::test::Surface plain(kW, kH), pieces(kW, kH);
        for (int i = 0; i < kW * kH; i++) plain.bits[i] = pieces.bits[i] = (static_cast<uint32_t>(i) * 2654435761u) >> 8;
        for (auto *surface : {&plain, &pieces}) {
            HDC dc = surface->dc;
            const int oldMode = SetROP2(dc, mode);
            const int oldFill = SetPolyFillMode(dc, fill);
            HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 30, 90));
            HBRUSH brush = CreateSolidBrush(RGB(20, 120, 240));
            HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
            const RECT area = withRect ? window : RECT{0, 0, kW, kH};
            HRGN clip = nullptr;
            if (surface == &pieces) {
                clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
                HRGN pinhole = CreateRectRgn(hole.x, hole.y, hole.x + 1, hole.y + 1);
                CombineRgn(clip, clip, pinhole, RGN_DIFF);
                DeleteObject(pinhole);
            } else if (withRect) {
                clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
            }
            if (clip) {
                SelectClipRgn(dc, clip);
                DeleteObject(clip);
            }
            Polygon(dc, pts.data(), static_cast<int>(pts.size()));
            Polyline(dc, pts.data(), static_cast<int>(pts.size()));
            SelectClipRgn(dc, nullptr);
            SelectObject(dc, oldPen);
            SelectObject(dc, oldBrush);
            DeleteObject(pen);
            DeleteObject(brush);
            SetROP2(dc, oldMode);
            SetPolyFillMode(dc, oldFill);
        }
        for (int i = 0; i < kW * kH; i++) {
            if (i == hole.y * kW + hole.x) continue;
            ASSERT_EQ(plain.bits[i] & 0xFFFFFF, pieces.bits[i] & 0xFFFFFF) << "round " << round << " pixel " << i;
        }
    }
}

}  // namespace
