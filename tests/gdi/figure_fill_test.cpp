// The direct figure fill against the region fill it stands in for: the same shapes on twin
// surfaces, one each way, must leave the same pixels, over a table of clips, mix modes,
// brushes, pens' words and surface depths (most of which must take the general way, and
// still come out the same).
#include "support.h"

#include "gdi/engine/curves.h"
#include "gdi/dclock.h"
#include "gdi/engine/figure.h"
#include "gdi/engine/raster/figure_fill.h"
#include "gdi/handles.h"
#include "gdi/engine/region.h"
#include "gdi/engine/scan_window.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zefx::gdi;

constexpr int kW = 41, kH = 29;

// The surface states the fills are tried under.
struct Setting {
    const char *name;
    int rop2;
    int clip;  // 0 none, 1 a rectangle inside, 2 a rectangle past the edges, 3 an empty region, 4 two rectangles
    int brush; // 0 solid, 1 hatched, 2 hollow
};
const Setting kSettings[] = {
    {"plain", R2_COPYPEN, 0, 0},        {"clipped", R2_COPYPEN, 1, 0},     {"clip past edges", R2_COPYPEN, 2, 0},
    {"empty clip", R2_COPYPEN, 3, 0},   {"two-box clip", R2_COPYPEN, 4, 0}, {"xor", R2_XORPEN, 0, 0},
    {"not copy", R2_NOTCOPYPEN, 1, 0},  {"black", R2_BLACK, 0, 0},          {"hatched", R2_COPYPEN, 0, 1},
    {"hollow", R2_COPYPEN, 1, 2},
};

HRGN ClipFor(int kind) {
    switch (kind) {
    case 1: return CreateRectRgn(5, 3, 30, 22);
    case 2: return CreateRectRgn(-10, 7, 60, 100);
    case 3: return CreateRectRgn(0, 0, 0, 0);
    case 4: {
        HRGN a = CreateRectRgn(2, 2, 15, 20), b = CreateRectRgn(20, 10, 38, 27);
        CombineRgn(a, a, b, RGN_OR);
        DeleteObject(b);
        return a;
    }
    default: return nullptr;
    }
}

// A colour or one-bit surface with varied pixels and the setting applied; puts it all back.
struct Twin {
    zefx::test::Surface colour{kW, kH};
    zefx::test::MonoSurface mono{kW, kH};
    HDC dc;
    HBRUSH brush = nullptr;
    HGDIOBJ oldBrush = nullptr;
    Twin(bool oneBit, const Setting &s) : dc(oneBit ? mono.dc : colour.dc) {
        for (int i = 0; i < kW * kH; i++) colour.bits[i] = (static_cast<uint32_t>(i) * 2654435761u) >> 5;
        if (oneBit) PatBlt(dc, 0, 0, kW, kH, WHITENESS), PatBlt(dc, 3, 3, 20, 9, BLACKNESS);
        SetROP2(dc, s.rop2);
        if (HRGN clip = ClipFor(s.clip)) {
            SelectClipRgn(dc, clip);
            DeleteObject(clip);
        }
        brush = s.brush == 0   ? CreateSolidBrush(RGB(200, 90, 20))
                : s.brush == 1 ? CreateHatchBrush(HS_DIAGCROSS, RGB(10, 200, 90))
                               : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
        oldBrush = SelectObject(dc, brush);
    }
    ~Twin() {
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
        SelectClipRgn(dc, nullptr);
    }
    void draw(const std::function<void(Dc &)> &paint) {
        auto surface = Lookup<Dc>(dc);
        DcLock lock(*surface);
        paint(*surface);
    }
    std::string pixels() const {
        if (dc == colour.dc) return std::string(reinterpret_cast<const char *>(colour.bits), size_t{kW} * kH * 4);
        return mono.ascii();
    }
};

// Shapes as the figures make them, partly off the surface, and bands reaching past the
// 32-bit plane.
std::vector<CurveShape> Shapes(std::mt19937 &rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<CurveShape> out;
    for (int i = 0; i < 12; i++) {
        CurveShape s;
        const int w = pick(1, 50), h = pick(1, 40), x = pick(-20, 35), y = pick(-15, 25);
        if (i % 3 == 0) EllipseShape(x, y, w, h, s);
        else if (i % 3 == 1) RoundRectShape(x, y, w, h, pick(1, w), pick(1, h), EllipseTips::Empty, s);
        else s = RectShape(x, y, w, h);
        out.push_back(s);
        out.push_back(ShapeEdge(s));
    }
    CurveShape far;
    far.bands = {{-(int64_t{1} << 40), 4, -(int64_t{1} << 40), 9}, {4, 6, 30, int64_t{1} << 40},
                 {6, int64_t{1} << 35, 12, 14}};
    out.push_back(far);
    out.push_back(CurveShape{});
    return out;
}

TEST(FigureFill, DirectFillMatchesTheRegionFill) {
    std::mt19937 rng(314);
    for (const Setting &setting : kSettings)
        for (bool oneBit : {false, true})
            for (const CurveShape &shape : Shapes(rng)) {
                const uint32_t word = oneBit ? 0xFFFFFFFFu : 0x123456u;
                Twin direct(oneBit, setting), general(oneBit, setting);
                direct.draw([&](Dc &dc) { FillFigure(dc, shape); });
                general.draw([&](Dc &dc) { FillFigureThroughRegion(dc, shape, nullptr, nullptr); });
                ASSERT_EQ(direct.pixels(), general.pixels()) << setting.name << (oneBit ? ", one-bit" : "");
                direct.draw([&](Dc &dc) { FillFigureSolid(dc, shape, word); });
                general.draw([&](Dc &dc) { FillFigureThroughRegion(dc, shape, nullptr, &word); });
                ASSERT_EQ(direct.pixels(), general.pixels()) << setting.name << (oneBit ? ", one-bit" : "") << ", pen word";
                Rgn rgn;
                ShapeToRgn(shape, rgn);
                direct.draw([&](Dc &dc) { FillFigureRegion(dc, rgn); });
                general.draw([&](Dc &dc) { FillShape(dc, rgn); });
                ASSERT_EQ(direct.pixels(), general.pixels()) << setting.name << (oneBit ? ", one-bit" : "") << ", region";
                int count = 0;
                const pixman_box32_t *boxes = pixman_region32_rectangles(rgn.mut(), &count);
                const std::vector<pixman_box32_t> banded(boxes, boxes + count);
                direct.draw([&](Dc &dc) { FillFigureBoxes(dc, banded); });
                general.draw([&](Dc &dc) { FillFigureBoxesThroughRegion(dc, banded); });
                ASSERT_EQ(direct.pixels(), general.pixels()) << setting.name << (oneBit ? ", one-bit" : "") << ", boxes";
            }
}

}  // namespace

namespace {

// A pie's fill: the polygon's boxes cut to the ellipse row by row must be exactly the two
// regions' intersection, for polygons of every shape over ellipses, rounded rectangles and
// rectangles placed anywhere across them.
TEST(FigureFill, BoxesWithinAShapeAreTheRegionsIntersection) {
    std::mt19937 rng(2718);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const RECT plane{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    for (int round = 0; round < 3000; round++) {
        std::vector<StrokePoint> ring;
        for (int n = pick(3, 9); n > 0; n--) ring.push_back(StrokePoint{pick(-10, 60), pick(-10, 50)});
        std::vector<pixman_box32_t> boxes, inside;
        ASSERT_TRUE(PolygonBoxesWithin({ring}, round % 2 ? WINDING : ALTERNATE, plane, boxes));
        CurveShape shape;
        const int w = pick(1, 60), h = pick(1, 50), x = pick(-15, 40), y = pick(-15, 35);
        if (round % 3 == 0) EllipseShape(x, y, w, h, shape);
        else if (round % 3 == 1) RoundRectShape(x, y, w, h, pick(1, w), pick(1, h), EllipseTips::Middle, shape);
        else shape = RectShape(x, y, w, h);
        BoxesWithinShape(boxes, shape, inside);
        Rgn got, polygon, want;
        RgnFromBands(inside.data(), inside.size(), got);
        RgnFromBands(boxes.data(), boxes.size(), polygon);
        ShapeToRgn(shape, want);
        pixman_region32_intersect(want.get(), want.get(), polygon.get());
        // (Empty regions may keep different extents, which pixman's comparison counts.)
        const bool same = pixman_region32_not_empty(want.get()) ? pixman_region32_equal(got.get(), want.get())
                                                                 : !pixman_region32_not_empty(got.get());
        ASSERT_TRUE(same) << "round " << round;
    }
}

}  // namespace
