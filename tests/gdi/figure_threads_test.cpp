// Figures drawn on several threads at once, each on its own surface, keep their working
// storage per thread: every thread must get the pixels one thread alone gets, whatever the
// others draw meanwhile (small and large figures alternating, so the storage grows and is
// let go).
#include "support.h"

#include <zefx/gdi_figures.h>
#include <zefx/gdi_text.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 300, kH = 200;

void DrawScene(HDC dc, int seed) {
    HBRUSH brush = CreateSolidBrush(RGB(40 + seed * 30, 90, 160));
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    for (int i = 0; i < 40; i++) {
        // Every third figure far larger than the surface: its ring and outline outgrow what
        // a thread keeps.
        const int size = i % 3 == 2 ? 9000 + 500 * seed : 10 + (i * 37 + seed * 11) % 150;
        const int x = (i * 53 + seed * 17) % kW - size / 3, y = (i * 29 + seed * 7) % kH - size / 3;
        switch (i % 5) {
        case 0: Pie(dc, x, y, x + size, y + size * 2 / 3, x + size, y, x, y + size / 2); break;
        case 1: Chord(dc, x, y, x + size, y + size, x + size, y + size / 3, x, y); break;
        case 2: Arc(dc, x, y, x + size * 3 / 4, y + size, x, y, x + size, y + size); break;
        case 3: {
            const POINT star[5] = {{x + size / 2, y}, {x + size * 4 / 5, y + size}, {x, y + size * 2 / 5},
                                   {x + size, y + size * 2 / 5}, {x + size / 5, y + size}};
            Polygon(dc, star, 5);
            break;
        }
        default: TextOutA(dc, x + size / 3, y + size / 3, "Threads", 7); break;
        }
    }
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}

std::string Pixels(const zefx::test::Surface &s) {
    return std::string(reinterpret_cast<const char *>(s.bits), size_t{kW} * kH * 4);
}

TEST(FigureThreads, EachThreadDrawsWhatOneThreadAloneDraws) {
    zefx::test::LeakGuard guard;
    constexpr int kThreads = 4;
    std::vector<std::string> alone(kThreads);
    for (int t = 0; t < kThreads; t++) {
        zefx::test::Surface s(kW, kH);
        DrawScene(s.dc, t);
        alone[static_cast<size_t>(t)] = Pixels(s);
    }
    std::vector<std::string> together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++)
        threads.emplace_back([t, &together] {
            zefx::test::Surface s(kW, kH);
            for (int round = 0; round < 3; round++) DrawScene(s.dc, t);  // the same scene, again on top
            zefx::test::Surface once(kW, kH);
            DrawScene(once.dc, t);
            together[static_cast<size_t>(t)] = Pixels(once);
        });
    for (auto &th : threads) th.join();
    for (int t = 0; t < kThreads; t++) EXPECT_EQ(together[static_cast<size_t>(t)], alone[static_cast<size_t>(t)]) << "thread " << t;
}

}  // namespace
