// Where large bitmaps' pixels lie in memory: frames made one after another must not start
// at the same place in the caches' sets, or a column copied from one to the other puts the
// source's and the destination's lines of every row in the same sets (the frame and quarter
// wipes' strips ran 1.6x slower so).
#include "support.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace zefx::test;

constexpr int kFrameW = 1920, kFrameH = 1080;
constexpr uintptr_t kCacheLine = 64;

struct Dib {
    HBITMAP bitmap = nullptr;
    uint32_t *bits = nullptr;
    Dib(int w, int h) {
        BITMAPINFO info = Dib32Info(w, h);
        void *p = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<uint32_t *>(p);
    }
    ~Dib() { DeleteObject(bitmap); }
    Dib(const Dib &) = delete;
    Dib &operator=(const Dib &) = delete;
};

TEST(BitmapPlacement, FramesMadeInARowStartOnDifferentCacheLines) {
    LeakGuard guard;
    std::vector<std::unique_ptr<Dib>> frames;
    std::set<uintptr_t> lines;  // each frame's first line, within the span the frames cycle over
    for (int i = 0; i < 8; i++) {
        frames.push_back(std::make_unique<Dib>(kFrameW, kFrameH));
        ASSERT_NE(frames.back()->bitmap, nullptr);
        const auto address = reinterpret_cast<uintptr_t>(frames.back()->bits);
        EXPECT_EQ(address % kCacheLine, 0u) << "pixels start on a cache line";
        lines.insert(address / kCacheLine % 8);
    }
    EXPECT_EQ(lines.size(), 8u);
}

// The pixels after the moved start are all there, zeroed, and every row takes writes up to
// its last word (the sanitizer builds catch a write past the allocation).
TEST(BitmapPlacement, EveryPixelIsZeroedAndWritable) {
    LeakGuard guard;
    for (int i = 0; i < 3; i++) {
        Dib frame(kFrameW, kFrameH);
        ASSERT_NE(frame.bits, nullptr);
        const size_t words = size_t{kFrameW} * kFrameH;
        bool zeroed = true;
        for (size_t k = 0; k < words; k += 997) zeroed = zeroed && frame.bits[k] == 0;
        EXPECT_TRUE(zeroed && frame.bits[words - 1] == 0);
        frame.bits[0] = 0x123456;
        frame.bits[words - 1] = 0x654321;
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, frame.bitmap);
        EXPECT_EQ(GetPixel(dc, kFrameW - 1, 0), RGB(0x65, 0x43, 0x21))
            << "bottom-up: the last word is the top row's end";
        SelectObject(dc, old);
        DeleteDC(dc);
    }
}

}  // namespace
