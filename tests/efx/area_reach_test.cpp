// Each dispatch line says where its copies can take source pixels and whether they draw
// through clips of their own (AreaReach); the entry composes a keyed or raster-operation
// source only over the destination's clip on the strength of it. Every code of every line
// is run here and watched at each report: a line said to keep pixels in place must never
// show a source pixel away from its own place, nor change a pixel the caller clipped out;
// a line said to move them, or to replace the clip, must do so for some of its codes.
#include "support.h"

#include "effects/dispatch.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdint>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;

constexpr int kSurfaceW = 30, kSurfaceH = 20;
constexpr int32_t kAreaX = 3, kAreaY = 2, kAreaW = 24, kAreaH = 14;
constexpr int32_t kSrcX = 1, kSrcY = 2;  // the source's area starts elsewhere than the destination's
// Wide enough for the rolls' mirrored band to reach past a step.
constexpr int32_t kBarWidth = 6;
constexpr COLORREF kBar = RGB(0, 255, 0);
constexpr uint32_t kBarPixel = 0x00FF00;
constexpr RECT kClip = {8, 5, 17, 11};  // inside the area

// Every pixel of both surfaces differs from every other, so a moved one is recognised.
uint32_t SourcePixel(int x, int y) { return 0x100000u + static_cast<uint32_t>(y * kSurfaceW + x); }
uint32_t DestinationPixel(int x, int y) { return 0x800000u + static_cast<uint32_t>(y * kSurfaceW + x); }

// What was seen on the destination at any report or at the end.
struct Seen {
    const Surface *dst = nullptr;
    bool movedSource = false;        // a pixel of the area showed neither its own source pixel, nor
                                     // its old one, nor the edge bar
    bool changedClippedOut = false;  // a pixel outside the clip box changed

    void Look() {
        for (int y = 0; y < kSurfaceH; y++) {
            for (int x = 0; x < kSurfaceW; x++) {
                const uint32_t p = dst->px(x, y);
                const bool inArea = x >= kAreaX && x < kAreaX + kAreaW && y >= kAreaY && y < kAreaY + kAreaH;
                const bool inClip = x >= kClip.left && x < kClip.right && y >= kClip.top && y < kClip.bottom;
                if (p != DestinationPixel(x, y) && !inClip) changedClippedOut = true;
                if (inArea && p != DestinationPixel(x, y) && p != kBarPixel &&
                    p != SourcePixel(x - kAreaX + kSrcX, y - kAreaY + kSrcY))
                    movedSource = true;
            }
        }
    }
    static int32_t WINAPI Report(int32_t, void *self) {
        static_cast<Seen *>(self)->Look();
        return 1;
    }
};

Seen Watch(int32_t code, bool clipped) {
    Surface dst(kSurfaceW, kSurfaceH), src(kSurfaceW, kSurfaceH);
    for (int y = 0; y < kSurfaceH; y++) {
        for (int x = 0; x < kSurfaceW; x++) {
            dst.bits[y * kSurfaceW + x] = DestinationPixel(x, y);
            src.bits[y * kSurfaceW + x] = SourcePixel(x, y);
        }
    }
    if (clipped) {
        HRGN rgn = CreateRectRgnIndirect(&kClip);
        SelectClipRgn(dst.dc, rgn);
        DeleteObject(rgn);
    }
    Seen seen;
    seen.dst = &dst;
    Z_KrnSetStatusCallback(&Seen::Report, &seen);
    Z_EfxEffectBlt(dst.dc, kAreaX, kAreaY, kAreaW, kAreaH, src.dc, kSrcX, kSrcY, code, 3, 0, 1, 1, FALSE, 0, kBarWidth,
                   kBar, SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    seen.Look();
    return seen;
}

TEST(AreaReach, EveryLineSaysWhatItsCodesDo) {
    for (const DispatchEntry &line : DispatchTable()) {
        if (!line.claimed()) continue;
        SCOPED_TRACE(line.family);
        int32_t firstMoving = -1, firstEscaping = -1;
        for (int32_t code = line.first; code <= line.last; code++) {
            const bool moved = Watch(code, false).movedSource;
            const bool escaped = Watch(code, true).changedClippedOut;
            if (moved && firstMoving < 0) firstMoving = code;
            if (escaped && firstEscaping < 0) firstEscaping = code;
            // The entry's clipped compose is exact only if no code of an in-place line does either.
            if (!line.reach.movesSourcePixels) {
                EXPECT_FALSE(moved) << "code " << code << " moves source pixels";
            }
            if (!line.reach.replacesDestinationClip) {
                EXPECT_FALSE(escaped) << "code " << code << " draws outside the destination's clip";
            }
        }
        if (line.reach.movesSourcePixels) {
            EXPECT_GE(firstMoving, 0) << "no code moves source pixels";
        }
        if (line.reach.replacesDestinationClip) {
            EXPECT_GE(firstEscaping, 0) << "no code draws past the clip";
        }
    }
}

// A code no line claims runs the plain copy, which keeps every pixel in place.
TEST(AreaReach, UnclaimedCodesKeepPixelsInPlace) {
    for (int32_t code : {999, 2555, 17000}) {
        EXPECT_FALSE(ReachOf(code).movesSourcePixels) << code;
        EXPECT_FALSE(ReachOf(code).replacesDestinationClip) << code;
        EXPECT_FALSE(Watch(code, false).movedSource) << code;
        EXPECT_FALSE(Watch(code, true).changedClippedOut) << code;
    }
}

}  // namespace
