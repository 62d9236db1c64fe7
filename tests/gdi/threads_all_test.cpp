// Sixteen threads draw at once, each on its own surfaces and with its own status callback:
// transitions, fills, frames, 3D text, 3D shapes and bitmap painting. Each thread's pictures,
// reports and results must be exactly those of the same calls made on one thread.
#include "support.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

constexpr int kThreads = 16;
constexpr int kW = 40, kH = 32;

// What one thread saw: after each call its result, its reports and the picture.
struct Record {
    std::vector<int32_t> results;
    std::vector<std::vector<int32_t>> reports;
    std::vector<std::vector<uint32_t>> pictures;
    bool operator==(const Record &) const = default;
};

const int32_t kEffects[] = {2003,  2030,  2100,  2400,  3002,  4010,  5001,  5100,  6003,
                            6300,  7002,  7100,  8001,  8100,  9001,  10002, 11003, 12004,
                            13002, 14003, 15000, 16010};
const uint32_t kGradients[] = {EFX_GRADIENT_FROM_LEFT,      EFX_GRADIENT_FROM_TOP_LEFT, EFX_GRADIENT_FROM_SIDES,
                               EFX_GRADIENT_TO_BOTTOM_LEFT, EFX_GRADIENT_RECTANGLES,    EFX_GRADIENT_ELLIPSES,
                               EFX_GRADIENT_SWEEP_FROM_TOP, EFX_GRADIENT_SWEEP_FROM_BOTTOM_RIGHT};
const uint32_t kShapes[] = {EFX_SHAPE_ROUNDED_SQUARE, EFX_SHAPE_TRAPEZOID_TOP, EFX_SHAPE_EQUILATERAL_UP,
                            EFX_SHAPE_OCTAGON,        EFX_SHAPE_CIRCLE,        8005,
                            EFX_SHAPE_STAR_8,         EFX_SHAPE_ARROW_FOUR_WAY};

// Thread t's calls, with arguments that differ from thread to thread.
Record Work(int t) {
    Record rec;
    ReportLog log;
    // One thread in four stops its transitions half way with its own value.
    if (t % 4 == 3) log.stopAt = 50, log.stopWith = 100 + t;
    Z_KrnSetStatusCallback(LogReport, &log);
    Surface src(kW, kH), dst(kW, kH, RGB(t * 10, 250, 240)), texture(6, 6);
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) src.bits[y * kW + x] = uint32_t((x * 6 + t) << 16 | (y * 7) << 8 | t * 15);
    for (int i = 0; i < 36; i++) texture.bits[i] = i % (t % 3 + 2) ? 0xC08000u : 0x2040C0u;
    HFONT font = CreateFontA(12 + t % 5, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                             "DejaVu Sans");
    KernelPicture bitmap(17 + t, 13);
    const RECT area{2 + t % 3, 1, kW - 2, kH - 1 - t % 4};

    auto keep = [&](int32_t result) {
        rec.results.push_back(result);
        rec.reports.push_back(log.percents);
        rec.pictures.emplace_back(dst.bits, dst.bits + kW * kH);
        log.percents.clear();
    };
    constexpr int kEffectCount = sizeof kEffects / sizeof kEffects[0];
    for (int k = 0; k < 4; k++) {
        int32_t effect = kEffects[(t + k * 5) % kEffectCount];
        keep(Z_EfxEffectBlt(dst.dc, area.left, area.top, area.right - area.left, area.bottom - area.top, src.dc, 1,
                            2, effect, 3 + t % 4 + (effect >= 12000 && effect < 13000 ? 90 : 0), 0, 1 + k % 2,
                            k % 2 ? 2 : 1, k == 3, RGB(t * 6 + 6, 7, t * 15), k == 1 ? 2 : 0, RGB(255, 0, 255),
                            k == 2 ? SRCINVERT : SRCCOPY));
    }
    keep(Z_EfxPatternFillRect(dst.dc, &area, t % 8, RGB(0, 0, 200), RGB(200, t, 0)));
    keep(Z_EfxGradientFillRect(dst.dc, &area, kGradients[t % 8], RGB(250, 0, t), RGB(0, 40, 250), 2 + t * 3));
    RECT frame = area;
    keep(Z_EfxDrawFrame(dst.dc, &frame, EFX_FRAME_SWAP_OUTER | EFX_FRAME_WRITE_BACK, 1 + t % 2, RGB(9, 9, 9), 2,
                        RGB(255, 255, 0), RGB(0, 0, 128), 1, RGB(255, 255, 255), RGB(64, 64, 64)));
    keep(Z_EfxPaintTransition(dst.dc, t % 2 ? 5 : EFX_GRADIENT_TO_TOP_RIGHT, RGB(200, 0, 0), RGB(0, 0, t * 16), 5,
                              &frame, kEffects[(t * 3) % kEffectCount], 4, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY));
    keep(Z_EfxDraw3dText(dst.dc, "Zx 3d", &area, (t % 12) | EFX_TEXT3D_CENTER | EFX_TEXT3D_WORDBREAK, 3, 2,
                         RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 160), font, t % 2 ? texture.dc : nullptr));
    keep(Z_EfxDrawRotated3dText(dst.dc, "Turn", &area, 150 * t, EFX_TEXT3D_EXTRUDED | EFX_TEXT3D_VCENTER, 2, 2,
                                RGB(255, 255, 0), RGB(0, 0, 0), RGB(90, 0, 90), font, t % 3 ? nullptr : texture.dc));
    RECT pic{0, 0, 6, 6};
    keep(Z_EfxDraw3dShape(dst.dc, kShapes[t % 8], &area, RGB(0, 90, 0), texture.dc, &pic, t % 5, RGB(200, 0, 0),
                          t % 8, RGB(0, 0, 200), 1 + t % 5, 1 + t % 3, RGB(255, 255, 0), RGB(0, 0, 90), 2, 2,
                          RGB(255, 255, 0), RGB(0, 0, 90), t % 3, t % 3, t % 4 - 1, 2, RGB(90, 90, 90), nullptr));
    keep(Z_EfxPaintBitmap(dst.dc, &bitmap.rec, nullptr, nullptr, &area, nullptr, kEffects[(t * 7) % kEffectCount],
                          5, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY));
    keep(Z_PaintRgnDCEffect(dst.dc, &bitmap.rec, nullptr, nullptr, &frame, nullptr, SRCAND, 2000 + t));

    DeleteObject(font);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    return rec;
}

TEST(ThreadsAll, SixteenThreadsDrawWhatOneThreadDraws) {
    zefx::test::LeakGuard guard;
    // Each thread draws its work several times over, so that the calls overlap in many ways.
    constexpr int kRounds = 4;
    std::vector<std::vector<Record>> together(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([t, &together, &waiting] {
            // Start together, so that the calls overlap as much as they can.
            waiting--;
            while (waiting.load() > 0) std::this_thread::yield();
            for (int round = 0; round < kRounds; round++) together[t].push_back(Work(t));
        });
    }
    for (auto &th : threads) th.join();
    // The one-thread pictures come second, so that the threads also meet every cache of
    // fonts and faces cold.
    std::vector<Record> alone;
    for (int t = 0; t < kThreads; t++) alone.push_back(Work(t));

    for (int t = 0; t < kThreads; t++) {
        for (int round = 0; round < kRounds; round++) {
            const Record &a = alone[t], &b = together[t][round];
            ASSERT_EQ(a.results.size(), b.results.size()) << "thread " << t;
            for (size_t i = 0; i < a.results.size(); i++) {
                const std::string where = "thread " + std::to_string(t) + ", round " + std::to_string(round) +
                                          ", call " + std::to_string(i);
                EXPECT_EQ(a.results[i], b.results[i]) << where;
                EXPECT_EQ(a.reports[i], b.reports[i]) << where;
                EXPECT_TRUE(a.pictures[i] == b.pictures[i]) << where;
            }
        }
    }
}

// The runs above mean something only if they drew and reported: every call succeeded or
// stopped where its callback said, and the threads' pictures differ from one another.
TEST(ThreadsAll, TheThreadsDoDifferentWork) {
    Record first = Work(0), stopped = Work(3);
    for (size_t i = 0; i < first.results.size(); i++) EXPECT_EQ(first.results[i], EFX_SUCCESS) << "call " << i;
    EXPECT_EQ(stopped.results[0], 103) << "the callback's value ends the transition";
    EXPECT_EQ(stopped.reports[0].back(), 50);
    EXPECT_FALSE(first.pictures.back() == stopped.pictures.back());
    for (const auto &reports : first.reports) {
        if (!reports.empty()) {
            EXPECT_EQ(reports.back(), 100);
        }
    }
}

}  // namespace
