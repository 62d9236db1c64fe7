// The transfer counter behind the comparison benchmark's walk floor: the bytes it gives each
// kind of call on small surfaces, and its clip part against the pixels the call really draws.
#include "bench/compare/traffic.h"

#include "testkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using zefx::bench::TrafficCounter;
using zefx::test::MonoSurface;
using zefx::test::Surface;

// Drives TrafficCounter with a table of GDI transfers and compares its byte totals with figures
// worked out by hand. Each row runs once on a new counter, for its own figures, and once on a
// running counter that must end at the sums. All rows share one set of surfaces, so a row that
// narrows the clip has to remove it again. Two further tests set the count under an elliptic clip
// against pixels really drawn, and check a memory DC with no bitmap selected into it.
constexpr int kW = 64, kH = 32;
constexpr double kFrame = kW * kH * 4;  // bytes of one full 32-bpp frame

// dst starts white and src black, so a pixel copied from src to dst reads back as 0. half has a
// quarter of the pixels, 32 x 16, for the stretching rows.
struct Surfaces {
    Surface dst{kW, kH, RGB(255, 255, 255)};
    Surface src{kW, kH, RGB(0, 0, 0)};
    Surface half{kW / 2, kH / 2, RGB(0, 0, 0)};
    MonoSurface mask{kW, kH};
};

// read and written are in bytes; what labels the row when an expectation fails.
struct Call {
    std::string what;
    std::function<void(TrafficCounter &, Surfaces &)> make;
    double read, written;
};

// As ScrollDC's clip, kLeftHalf leaves 32 columns; a shift of 8 moves 24 of them, so 24 * 32 * 4 =
// 3072 bytes.
const RECT kWhole{0, 0, kW, kH};
const RECT kLeftHalf{0, 0, kW / 2, kH};

// A full frame is 64 * 32 * 4 = 8192 bytes. The one-bit source costs 64 * 32 / 8 = 256 bytes, and
// SRCAND adds the destination's 8192 to the read side.
const Call kCalls[] = {
    {"full-frame SRCCOPY",
     [](TrafficCounter &c, Surfaces &s) { c.BitBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 0, 0, SRCCOPY); }, kFrame, kFrame},
    {"SRCCOPY cut by the clip and the surface's edge",
     [](TrafficCounter &c, Surfaces &s) {
         // Without the clip the copy would run from x 40 to the surface's edge at 64; the clip
         // ends it at 48.
         IntersectClipRect(s.dst.dc, 16, 8, 48, 24);
         c.BitBlt(s.dst.dc, 40, 0, kW, kH, s.src.dc, 0, 0, SRCCOPY);  // lands on x 40..48, y 8..24
         // IntersectClipRect can only shrink a clip, so one left behind would cut the row's second
         // run and the rows after it.
         SelectClipRgn(s.dst.dc, nullptr);
     },
     8 * 16 * 4, 8 * 16 * 4},
    {"SRCCOPY from a source that runs out",
     [](TrafficCounter &c, Surfaces &s) { c.BitBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 48, 0, SRCCOPY); }, 16 * kH * 4,
     16 * kH * 4},
    {"SRCINVERT reads the destination too",
     [](TrafficCounter &c, Surfaces &s) { c.BitBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 0, 0, SRCINVERT); }, 2 * kFrame,
     kFrame},
    {"BitBlt BLACKNESS reads nothing",
     [](TrafficCounter &c, Surfaces &s) { c.BitBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 0, 0, BLACKNESS); }, 0, kFrame},
    {"one-bit source onto colour",
     [](TrafficCounter &c, Surfaces &s) { c.BitBlt(s.dst.dc, 0, 0, kW, kH, s.mask.dc, 0, 0, SRCAND); },
     kW * kH / 8 + kFrame, kFrame},
    {"PatBlt PATCOPY",
     [](TrafficCounter &c, Surfaces &s) { c.PatBlt(s.dst.dc, 0, 0, kW, kH, PATCOPY); }, 0, kFrame},
    {"PatBlt DSTINVERT", [](TrafficCounter &c, Surfaces &s) { c.PatBlt(s.dst.dc, -8, 0, kW, kH, DSTINVERT); },
     (kW - 8) * kH * 4, (kW - 8) * kH * 4},
    {"StretchBlt enlarging twice",
     [](TrafficCounter &c, Surfaces &s) {
         // The read side is counted in source pixels: 32 * 16 * 4 = 2048 bytes, though each is
         // drawn four times.
         c.StretchBlt(s.dst.dc, 0, 0, kW, kH, s.half.dc, 0, 0, kW / 2, kH / 2, SRCCOPY);
     },
     kFrame / 4, kFrame},
    {"StretchBlt reducing to half",
     [](TrafficCounter &c, Surfaces &s) {
         c.StretchBlt(s.half.dc, 0, 0, kW / 2, kH / 2, s.dst.dc, 0, 0, kW, kH, SRCCOPY);
     },
     kFrame, kFrame / 4},
    {"StretchBlt mirrored, half of it clipped away",
     [](TrafficCounter &c, Surfaces &s) {
         // The clip keeps 32 of 64 columns, so 4096 bytes are written from half of the small
         // source, 1024 bytes.
         IntersectClipRect(s.dst.dc, 0, 0, kW / 2, kH);
         // A negative width from x 63 covers columns 63 down to 0.
         c.StretchBlt(s.dst.dc, kW - 1, 0, -kW, kH, s.half.dc, 0, 0, kW / 2, kH / 2, SRCCOPY);
         SelectClipRgn(s.dst.dc, nullptr);
     },
     kFrame / 8, kFrame / 2},
    {"StretchBlt of the same size is a BitBlt",
     [](TrafficCounter &c, Surfaces &s) { c.StretchBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 0, 0, kW, kH, SRCCOPY); },
     kFrame, kFrame},
    {"ScrollDC over the whole surface",
     [](TrafficCounter &c, Surfaces &s) { c.ScrollDC(s.dst.dc, 8, 0, &kWhole, &kWhole); }, (kW - 8) * kH * 4,
     (kW - 8) * kH * 4},
    {"ScrollDC inside a clip rectangle",
     [](TrafficCounter &c, Surfaces &s) { c.ScrollDC(s.dst.dc, 8, 0, &kWhole, &kLeftHalf); },
     (kW / 2 - 8) * kH * 4, (kW / 2 - 8) * kH * 4},
    {"ScrollDC without rectangles, under a clip region",
     [](TrafficCounter &c, Surfaces &s) {
         IntersectClipRect(s.dst.dc, 0, 0, kW, kH / 2);
         c.ScrollDC(s.dst.dc, 0, 4, nullptr, nullptr);  // rows 0..12 land on 4..16
         SelectClipRgn(s.dst.dc, nullptr);
     },
     kW * (kH / 2 - 4) * 4, kW * (kH / 2 - 4) * 4},
};

TEST(TrafficCounter, CountsWhatEachTransferMustReadAndWrite) {
    Surfaces s;
    TrafficCounter sequence;
    double read = 0, written = 0;
    for (const Call &call : kCalls) {
        TrafficCounter alone;
        call.make(alone, s);
        EXPECT_DOUBLE_EQ(alone.total().bytesRead, call.read) << call.what;
        EXPECT_DOUBLE_EQ(alone.total().bytesWritten, call.written) << call.what;
        EXPECT_EQ(alone.total().calls, 1) << call.what;
        // This second run finds the surfaces as the first one left them.
        call.make(sequence, s);
        read += call.read;
        written += call.written;
    }
    EXPECT_DOUBLE_EQ(sequence.total().bytesRead, read);
    EXPECT_DOUBLE_EQ(sequence.total().bytesWritten, written);
    EXPECT_EQ(sequence.total().calls, static_cast<int64_t>(std::size(kCalls)));
}

// Under an elliptic clip the counted pixels are exactly those the copy changes.
TEST(TrafficCounter, ClippedCopyCountsThePixelsDrawn) {
    Surfaces s;
    HRGN ellipse = CreateEllipticRgn(3, 2, kW - 5, kH - 1);
    SelectClipRgn(s.dst.dc, ellipse);
    // SelectClipRgn works on a copy of the region, so the handle can go at once.
    DeleteObject(ellipse);
    TrafficCounter counter;
    counter.BitBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 0, 0, SRCCOPY);
    ASSERT_TRUE(BitBlt(s.dst.dc, 0, 0, kW, kH, s.src.dc, 0, 0, SRCCOPY));
    // GDI may batch drawing calls; the pixels are read directly below, so the batch must be
    // finished first.
    GdiFlush();
    SelectClipRgn(s.dst.dc, nullptr);
    int drawn = 0;
    for (int y = 0; y < kH; y++)
        for (int x = 0; x < kW; x++) drawn += s.dst.px(x, y) == 0;  // black source over white
    // These bounds show that the clip cut something yet left most of the surface, so the equality
    // below is a real comparison.
    ASSERT_GT(drawn, kW * kH / 2);
    ASSERT_LT(drawn, kW * kH);
    EXPECT_DOUBLE_EQ(counter.total().bytesWritten, drawn * 4.0);
    EXPECT_DOUBLE_EQ(counter.total().bytesRead, drawn * 4.0);
}

// A surface with no bitmap of its own draws nowhere, so nothing is counted for it.
TEST(TrafficCounter, FreshMemorySurfaceCountsNothing) {
    Surfaces s;
    HDC fresh = CreateCompatibleDC(nullptr);
    TrafficCounter counter;
    counter.BitBlt(fresh, 0, 0, kW, kH, s.src.dc, 0, 0, SRCCOPY);
    counter.PatBlt(fresh, 0, 0, kW, kH, PATCOPY);
    counter.ScrollDC(fresh, 1, 1, nullptr, nullptr);
    DeleteDC(fresh);
    EXPECT_EQ(counter.total().bytes(), 0);
    // A call that moves no bytes still counts as a call.
    EXPECT_EQ(counter.total().calls, 3);
}

}  // namespace
