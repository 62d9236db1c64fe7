// Calls on different surfaces run at once from different threads; objects made and deleted
// meanwhile never disturb them, and stale handles stay refused.
#include "support.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

using zefx::test::LeakGuard;
using zefx::test::Surface;

// Each thread owns its src and dst, so no surface is contended. The threads share the library and
// the atomic failures counter, which is read after every join.
TEST(Threads, TransfersOnDifferentSurfacesRunAtOnce) {
    LeakGuard guard;
    constexpr int kThreads = 6;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([t, &failures] {
            Surface src(32, 32, RGB(t * 20, 0, 0)), dst(32, 32);
            for (int i = 0; i < 300; i++) {
                HBRUSH b = CreateHatchBrush(i % 6, RGB(0, t, 0));
                HGDIOBJ old = SelectObject(dst.dc, b);
                if (!BitBlt(dst.dc, i % 7, 0, 20, 20, src.dc, 0, 0, SRCCOPY)) failures++;
                if (!PatBlt(dst.dc, 0, i % 5, 10, 10, PATINVERT)) failures++;
                // The old brush goes back first, because a brush should not be deleted while it is
                // selected into a DC.
                SelectObject(dst.dc, old);
                DeleteObject(b);
            }
            // This copy covers all 32 by 32 pixels and wipes out the loop's patterns. COLORREF
            // keeps red in its low byte and a surface pixel in bits 16 to 23, so thread 3 expects
            // 60 << 16, or 0x3C0000.
            BitBlt(dst.dc, 0, 0, 32, 32, src.dc, 0, 0, SRCCOPY);
            if (dst.px(31, 31) != static_cast<uint32_t>(t * 20) << 16) failures++;
        });
    }
    for (auto &th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
}

TEST(Threads, CopiesBothWaysBetweenTwoSurfacesDoNotDeadlock) {
    LeakGuard guard;
    Surface a(16, 16), b(16, 16, RGB(0, 0, 0));
    // The threads use the same two surfaces in opposite roles, so locks taken in argument order
    // could leave each holding what the other needs. A deadlock shows as a join that never
    // returns.
    std::thread one([&] {
        for (int i = 0; i < 2000; i++) BitBlt(a.dc, 0, 0, 16, 16, b.dc, 0, 0, SRCINVERT);
    });
    std::thread two([&] {
        for (int i = 0; i < 2000; i++) BitBlt(b.dc, 0, 0, 16, 16, a.dc, 0, 0, SRCINVERT);
    });
    one.join();
    two.join();
    SUCCEED();
}

TEST(Threads, AReusedSlotDoesNotReviveAStaleHandle) {
    LeakGuard guard;
    HBRUSH old = CreateSolidBrush(RGB(1, 1, 1));
    DeleteObject(old);
    std::vector<HBRUSH> fresh;
    for (int i = 0; i < 64; i++) fresh.push_back(CreateSolidBrush(RGB(2, 2, 2)));
    for (HBRUSH b : fresh) EXPECT_NE(b, old);
    EXPECT_EQ(GetObjectType(old), 0u);
    for (HBRUSH b : fresh) DeleteObject(b);
}

}  // namespace

namespace {

// A surface deleted while another thread copies to and from it: the copies either land or
// fail, and nothing is touched after it is gone.
TEST(Threads, DeletingASurfaceWhileAnotherThreadCopiesIsSafe) {
    zefx::test::LeakGuard guard;
    zefx::test::Surface src(16, 16, RGB(0, 0, 0));
    for (int round = 0; round < 50; round++) {
        HDC victim = CreateCompatibleDC(nullptr);
        HBITMAP bmp = CreateCompatibleBitmap(src.dc, 16, 16);
        HGDIOBJ old = SelectObject(victim, bmp);
        std::atomic<bool> go{false};
        std::thread copier([&] {
            while (!go.load()) {
            }
            for (int i = 0; i < 200; i++) {
                BitBlt(victim, 0, 0, 16, 16, src.dc, 0, 0, SRCCOPY);
                BitBlt(src.dc, 0, 0, 1, 1, victim, 0, 0, SRCAND);
            }
        });
        go = true;
        // Deselecting and deleting race with the copies, whose results are ignored because later
        // ones may be refused. bmp is deleted only after the copier has ended.
        SelectObject(victim, old);
        DeleteDC(victim);
        copier.join();
        DeleteObject(bmp);
    }
}

}  // namespace
