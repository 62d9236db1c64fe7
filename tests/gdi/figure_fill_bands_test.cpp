// Figures filled straight onto the surface in bands of rows on the worker pool must leave
// exactly the pixels one thread leaves: random ellipses, rounded rectangles, polygons, pies
// and chords, large and small, on and off the surface, drawn with 1 and with 8 threads.
#include "parallel_canvas.h"
#include "support.h"

#include "gdi/engine/parallel.h"

#include <zefx/gdi_figures.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kW = 640, kH = 480;

// The picks depend on the seed alone, so two calls with one seed draw the same figures in the same
// order.
void DrawFigures(HDC dc, uint32_t seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Only the third pen is created here and needs deleting; the other two are stock objects.
    HPEN pens[] = {static_cast<HPEN>(GetStockObject(BLACK_PEN)), static_cast<HPEN>(GetStockObject(NULL_PEN)),
                   CreatePen(PS_SOLID, 7, RGB(220, 40, 10))};
    HGDIOBJ oldPen = SelectObject(dc, pens[0]);
    for (int i = 0; i < 30; i++) {
        HBRUSH brush = CreateSolidBrush(RGB(pick(0, 255), pick(0, 255), pick(0, 255)));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        // Pens cycle by 3 and figures by 5, so the 30 rounds draw each of the 15 pairings twice.
        SelectObject(dc, pens[i % 3]);
        // Sizes go up to one and a half times the surface. A width of 960 puts x between -480 and
        // 400, so large figures cross the edges yet keep at least a quarter of their width on the
        // surface.
        const int w = pick(1, 3 * kW / 2), h = pick(1, 3 * kH / 2);
        const int x = pick(-w / 2, kW - w / 4), y = pick(-h / 2, kH - h / 4);
        switch (i % 5) {
        case 0: Ellipse(dc, x, y, x + w, y + h); break;
        case 1: RoundRect(dc, x, y, x + w, y + h, pick(1, w), pick(1, h)); break;
        case 2: {
            POINT pts[7];
            for (POINT &p : pts) p = POINT{x + pick(0, w), y + pick(0, h)};
            // This case gets i = 2, 7, 12 and so on, alternately even and odd, so both fill modes
            // are used.
            SetPolyFillMode(dc, i % 2 ? WINDING : ALTERNATE);
            Polygon(dc, pts, 7);
            break;
        }
        case 3: Pie(dc, x, y, x + w, y + h, x + pick(0, w), y + pick(0, h), x + pick(0, w), y + pick(0, h)); break;
        default: Chord(dc, x, y, x + w, y + h, x + pick(0, w), y, x, y + pick(0, h)); break;
        }
        // The brush has to leave the DC before it is deleted, since GDI does not delete a selected
        // object.
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pens[2]);
    SetPolyFillMode(dc, ALTERNATE);
}

std::string Drawn(int32_t threads, uint32_t seed) {
    zefx::test::ThreadsScope pool(threads, /*minimumPixels=*/1024);
    zefx::test::Surface s(kW, kH);
    // A varied background shows pixels missed as well as pixels painted by mistake. The product
    // wraps at 32 bits before the shift, which leaves the top byte zero.
    for (int i = 0; i < kW * kH; i++) s.bits[i] = static_cast<uint32_t>(i) * 2654435761u >> 8;
    DrawFigures(s.dc, seed);
    // Copies the bytes out while the surface still exists, all four of each pixel, so a difference
    // in the unused byte counts too.
    return std::string(reinterpret_cast<const char *>(s.bits), size_t{kW} * kH * 4);
}

TEST(FigureFillBands, EightThreadsStoreWhatOneThreadStores) {
    zefx::test::LeakGuard guard;
    for (uint32_t seed = 1; seed <= 12; seed++) {
        const std::string one = Drawn(1, seed);
        // Read after the one-thread drawing, so that any growth comes from the eight-thread one.
        const int64_t before = zefx::gdi::BandedCalls();
        const std::string eight = Drawn(8, seed);
        ASSERT_EQ(one, eight) << "seed " << seed;
        // The large figures were split: the comparison saw the banded fill.
        EXPECT_GT(zefx::gdi::BandedCalls(), before) << "seed " << seed;
    }
}

TEST(FigureFillBands, OneLargeFigureIsSplitOnlyWhenThreadsWereAskedFor) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface s(kW, kH);
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    HGDIOBJ oldBrush = SelectObject(s.dc, brush), oldPen = SelectObject(s.dc, GetStockObject(NULL_PEN));
    // The same ellipse under both settings: one thread must leave the counter alone, eight must
    // raise it by exactly one.
    for (int32_t threads : {1, 8}) {
        zefx::test::ThreadsScope pool(threads, /*minimumPixels=*/1024);
        const int64_t before = zefx::gdi::BandedCalls();
        Ellipse(s.dc, -20, 10, kW + 30, kH - 5);  // the direct fill alone: no pen, no region
        EXPECT_EQ(zefx::gdi::BandedCalls() - before, threads > 1 ? 1 : 0) << threads << " threads";
    }
    SelectObject(s.dc, oldBrush);
    SelectObject(s.dc, oldPen);
    DeleteObject(brush);
}

}  // namespace
