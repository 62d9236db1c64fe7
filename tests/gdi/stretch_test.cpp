// StretchBlt: the index maps of the stretching modes, mirroring, HALFTONE's filter, depth
// rules, source clipping, the pattern, overlap, edges and limits. Expected values were drawn
// on the platform by the probes named at each test (tests/platform/probes/stretch_*.cpp).
#include "support.h"

#include "gdi/engine/raster/raster.h"
#include "gdi/engine/raster/stretch.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

enum Mirror { kPlain = 0, kMirrorSrc = 1, kMirrorDst = 2, kMirrorBoth = 3 };

uint32_t Px(const Surface &s, int i, bool vertical) { return vertical ? s.px(0, i) : s.px(i, 0); }

// Stretches one row (or column) of `sw` source pixels to `dw` and names, for each destination
// pixel, the source pixels it took: source pixel i carries bit i (its complement in
// BLACKONWHITE, which ANDs), so "3" is one pixel and "{0,1}" two collapsed ones.
std::string IndexMap(int mode, int sw, int dw, int mirror, bool vertical = false) {
    Surface s(vertical ? 1 : 16, vertical ? 16 : 1), d(vertical ? 1 : 16, vertical ? 16 : 1, RGB(0x80, 0x80, 0x80));
    for (int i = 0; i < sw; i++) {
        uint32_t code = mode == BLACKONWHITE ? (0xFFFFFFu & ~(1u << i)) : (1u << i);
        s.bits[i] = code;  // row i of a column, column i of a row
    }
    SetStretchBltMode(d.dc, mode);
    int xs = mirror & kMirrorSrc ? sw - 1 : 0, ws = mirror & kMirrorSrc ? -sw : sw;
    int xd = mirror & kMirrorDst ? dw - 1 : 0, wd = mirror & kMirrorDst ? -dw : dw;
    BOOL ok = vertical ? StretchBlt(d.dc, 0, xd, 1, wd, s.dc, 0, xs, 1, ws, SRCCOPY)
                       : StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY);
    EXPECT_TRUE(ok);
    std::string out;
    for (int i = 0; i < 16; i++) {
        uint32_t v = Px(d, i, vertical);
        if (v == 0x808080) continue;
        uint32_t bits = mode == BLACKONWHITE ? (~v & 0xFFFFFF) : v;
        std::string set;
        int count = 0;
        for (int b = 0; b < 24; b++)
            if (bits & (1u << b)) set += (count++ ? "," : "") + std::to_string(b);
        out += (out.empty() ? "" : " ") + (count == 1 ? set : "{" + set + "}");
    }
    return out;
}

// The platform's maps (tests/platform/probes/stretch_maps.cpp, stretch_maps_wide.cpp).
TEST(Stretch, IndexMapsOfThePointSamplingModes) {
    LeakGuard guard;
    struct Case {
        int mode, sw, dw, mirror;
        bool vertical;
        const char *want;
    };
    const Case cases[] = {
        // Enlarging: the source pixel under each destination pixel's centre, ties going down.
        {COLORONCOLOR, 5, 8, kPlain, false, "0 0 1 2 2 3 4 4"},
        {COLORONCOLOR, 5, 8, kMirrorSrc, false, "4 4 3 2 2 1 0 0"},
        {COLORONCOLOR, 5, 8, kMirrorDst, false, "4 4 3 2 2 1 0 0"},
        {COLORONCOLOR, 5, 8, kMirrorBoth, false, "0 0 1 2 2 3 4 4"},
        {COLORONCOLOR, 3, 7, kPlain, false, "0 0 1 1 1 2 2"},
        {COLORONCOLOR, 3, 7, kMirrorDst, false, "2 2 1 1 1 0 0"},
        {COLORONCOLOR, 2, 5, kPlain, false, "0 0 0 1 1"},
        {COLORONCOLOR, 2, 5, kMirrorSrc, false, "1 1 1 0 0"},
        {COLORONCOLOR, 2, 5, kMirrorDst, false, "1 1 0 0 0"},
        {COLORONCOLOR, 2, 5, kMirrorBoth, false, "0 0 1 1 1"},
        {BLACKONWHITE, 4, 6, kPlain, false, "0 0 1 2 2 3"},
        {WHITEONBLACK, 5, 8, kPlain, true, "0 0 1 2 2 3 4 4"},
        // Shrinking: COLORONCOLOR keeps the last pixel of each group along a row and the
        // first down a column, counted in the unmirrored source.
        {COLORONCOLOR, 8, 5, kPlain, false, "1 2 4 5 7"},
        {COLORONCOLOR, 8, 5, kMirrorSrc, false, "6 5 3 2 0"},
        {COLORONCOLOR, 8, 5, kMirrorDst, false, "7 5 4 2 1"},
        {COLORONCOLOR, 8, 5, kMirrorBoth, false, "0 2 3 5 6"},
        {COLORONCOLOR, 7, 3, kPlain, false, "1 4 6"},
        {COLORONCOLOR, 7, 3, kMirrorSrc, false, "5 2 0"},
        {COLORONCOLOR, 8, 5, kPlain, true, "0 2 3 5 6"},
        {COLORONCOLOR, 8, 5, kMirrorSrc, true, "7 5 4 2 1"},
        {COLORONCOLOR, 8, 5, kMirrorDst, true, "6 5 3 2 0"},
        {COLORONCOLOR, 7, 3, kMirrorBoth, true, "1 4 6"},
        // BLACKONWHITE ANDs and WHITEONBLACK ORs the pixels that collapse.
        {BLACKONWHITE, 8, 5, kPlain, false, "{0,1} 2 {3,4} 5 {6,7}"},
        {BLACKONWHITE, 7, 3, kPlain, false, "{0,1} {2,3,4} {5,6}"},
        {BLACKONWHITE, 7, 3, kMirrorSrc, false, "{5,6} {2,3,4} {0,1}"},
        {BLACKONWHITE, 6, 4, kPlain, false, "{0,1} 2 {3,4} 5"},
        {BLACKONWHITE, 6, 4, kMirrorSrc, false, "{4,5} 3 {1,2} 0"},
        {BLACKONWHITE, 6, 4, kMirrorDst, false, "5 {3,4} 2 {0,1}"},
        {BLACKONWHITE, 6, 4, kMirrorBoth, false, "0 {1,2} 3 {4,5}"},
        {BLACKONWHITE, 5, 2, kMirrorDst, true, "{3,4} {0,1,2}"},
        {WHITEONBLACK, 8, 3, kPlain, false, "{0,1,2} {3,4} {5,6,7}"},
        {WHITEONBLACK, 8, 3, kPlain, true, "{0,1,2} {3,4} {5,6,7}"},
        // A single destination pixel takes every source pixel but the last.
        {BLACKONWHITE, 5, 1, kPlain, false, "{0,1,2,3}"},
        {WHITEONBLACK, 2, 1, kPlain, true, "0"},
        {COLORONCOLOR, 5, 1, kPlain, false, "3"},
        {COLORONCOLOR, 5, 1, kPlain, true, "0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IndexMap(c.mode, c.sw, c.dw, c.mirror, c.vertical), c.want)
            << "mode " << c.mode << " " << c.sw << "->" << c.dw << " mirror " << c.mirror << (c.vertical ? " V" : " H");
}

// Larger sizes: tests/platform/probes/stretch_maps_large.cpp printed the COLORONCOLOR pixel kept.
TEST(Stretch, IndexMapsHoldForLargeSizes) {
    using zefx::gdi::KeptSourcePixel;
    using zefx::gdi::MakeStretchAxis;
    using zefx::gdi::SourceSpanAt;
    struct Case {
        int sw, dw;
        bool alongRow;
        int at, want;
    };
    const Case cases[] = {{1000, 333, true, 0, 2},   {1000, 333, true, 100, 302}, {1000, 333, true, 332, 999},
                          {1000, 333, false, 0, 0},  {1000, 333, false, 100, 300}, {1000, 333, false, 332, 997},
                          {1023, 7, true, 3, 584},   {1023, 7, false, 3, 438},     {333, 1000, true, 3, 1},
                          {333, 1000, true, 500, 166}, {999, 1000, true, 500, 499}, {999, 1000, true, 999, 998}};
    for (const Case &c : cases) {
        auto axis = MakeStretchAxis(0, c.dw, 0, c.sw);
        auto span = SourceSpanAt(axis, c.at, c.sw);
        ASSERT_FALSE(span.empty());
        EXPECT_EQ(KeptSourcePixel(axis, span, c.alongRow), c.want) << c.sw << "->" << c.dw << " at " << c.at;
    }
}

TEST(Stretch, ShrinkingCombinesRowsAndColumnsTogether) {
    LeakGuard guard;
    // 4x4 -> 2x2 in BLACKONWHITE: each destination pixel is the AND of a 2x2 block.
    Surface s(4, 4), d(2, 2, RGB(0x80, 0x80, 0x80));
    for (int i = 0; i < 16; i++) s.bits[i] = 0xFFFFFFu & ~(1u << i);
    ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 2, 2, s.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(~d.px(0, 0) & 0xFFFFFF, (1u << 0) | (1u << 1) | (1u << 4) | (1u << 5));
    EXPECT_EQ(~d.px(1, 1) & 0xFFFFFF, (1u << 10) | (1u << 11) | (1u << 14) | (1u << 15));
    // COLORONCOLOR keeps the last column and the first row of each block.
    SetStretchBltMode(d.dc, COLORONCOLOR);
    ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 2, 2, s.dc, 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(~d.px(0, 0) & 0xFFFFFF, 1u << 1);
    EXPECT_EQ(~d.px(1, 1) & 0xFFFFFF, 1u << 11);
}

// Every ternary operation against the truth table, with a stretched source, a solid brush
// and a destination that differs per pixel.
TEST(Stretch, EveryRasterOperationCombinesPatternStretchedSourceAndDestination) {
    LeakGuard guard;
    Surface s(3, 2), d(6, 4);
    const uint32_t srcWords[6] = {0x123456, 0xFEDCBA, 0x00FF00, 0xA5A5A5, 0x5A0F3C, 0xFFFFFF};
    std::copy(srcWords, srcWords + 6, s.bits);
    HBRUSH brush = CreateSolidBrush(RGB(0x33, 0xCC, 0x0F));
    HGDIOBJ old = SelectObject(d.dc, brush);
    SetStretchBltMode(d.dc, COLORONCOLOR);
    std::vector<uint32_t> before(24);
    for (int i = 0; i < 24; i++) before[i] = static_cast<uint32_t>(i * 0x0A0B0C) & 0xFFFFFF;
    int wrong = 0;
    for (int rop = 0; rop < 256; rop++) {
        std::copy(before.begin(), before.end(), d.bits);
        EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 6, 4, s.dc, 0, 0, 3, 2, static_cast<DWORD>(rop) << 16));
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 6; x++) {
                uint32_t want = zefx::gdi::Rop3Eval(static_cast<uint8_t>(rop), 0x33CC0F, srcWords[(y / 2) * 3 + x / 2],
                                                    before[y * 6 + x]) & 0xFFFFFF;
                if (d.px(x, y) != want && wrong++ < 5) ADD_FAILURE() << "rop " << rop << " at " << x << "," << y;
            }
    }
    EXPECT_EQ(wrong, 0);
    SelectObject(d.dc, old);
    DeleteObject(brush);
}

// tests/platform/probes/stretch_edges2.cpp
TEST(Stretch, DepthIsConvertedBeforeCollapsingPixels) {
    LeakGuard guard;
    // Colour to one-bit: FF00FF AND 00FFFF would be the background colour 0000FF, but each
    // pixel is converted first (both black).
    Surface c(4, 1);
    c.bits[0] = 0xFF00FF;
    c.bits[1] = 0x00FFFF;
    c.bits[2] = 0x0000FF;
    c.bits[3] = 0x123456;
    SetBkColor(c.dc, RGB(0, 0, 255));
    struct Case {
        int mode;
        const char *want;
    };
    for (Case k : {Case{BLACKONWHITE, "##"}, Case{WHITEONBLACK, "#."}, Case{COLORONCOLOR, "##"}}) {
        MonoSurface m(2, 1);
        SetStretchBltMode(m.dc, k.mode);
        ASSERT_TRUE(StretchBlt(m.dc, 0, 0, 2, 1, c.dc, 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(m.ascii(), Art({k.want})) << "mode " << k.mode;
    }
    // One-bit to colour: bits (0,1) become text red and background green, then combine.
    MonoSurface m(4, 1);
    SetPixel(m.dc, 1, 0, RGB(255, 255, 255));
    SetPixel(m.dc, 2, 0, RGB(255, 255, 255));
    SetPixel(m.dc, 3, 0, RGB(255, 255, 255));
    struct Colours {
        int mode;
        uint32_t first, second;
    };
    for (Colours k : {Colours{BLACKONWHITE, 0x000000, 0x00FF00}, Colours{WHITEONBLACK, 0xFFFF00, 0x00FF00},
                      Colours{COLORONCOLOR, 0x00FF00, 0x00FF00}, Colours{HALFTONE, 0xFF0000, 0x00FF00}}) {
        Surface d(2, 1);
        SetTextColor(d.dc, RGB(255, 0, 0));
        SetBkColor(d.dc, RGB(0, 255, 0));
        SetStretchBltMode(d.dc, k.mode);
        ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 2, 1, m.dc, 0, 0, 4, 1, SRCCOPY));
        EXPECT_EQ(d.px(0, 0), k.first) << "mode " << k.mode;
        EXPECT_EQ(d.px(1, 0), k.second) << "mode " << k.mode;
    }
    // One-bit to one-bit: AND, OR and the kept pixel; then enlarging.
    for (Case k : {Case{BLACKONWHITE, "#.##.."}, Case{WHITEONBLACK, "..##.."}, Case{COLORONCOLOR, "..##.."}}) {
        MonoSurface d(6, 1);
        SetStretchBltMode(d.dc, k.mode);
        ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 2, 1, m.dc, 0, 0, 4, 1, SRCCOPY));
        ASSERT_TRUE(StretchBlt(d.dc, 2, 0, 4, 1, m.dc, 0, 0, 2, 1, SRCCOPY));
        EXPECT_EQ(d.ascii(), Art({k.want})) << "mode " << k.mode;
    }
}

// ---- HALFTONE (tests/platform/probes/stretch_halftone.cpp, stretch_halftone_random.cpp) ----

std::string Levels(const Surface &d, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += (i ? " " : "") + std::to_string(d.px(i, 0) & 0xFF);
    return out;
}

TEST(Stretch, HalftoneInterpolatesBetweenNeighbours) {
    LeakGuard guard;
    // One bright pixel among black ones: what each destination pixel takes of it. Pixel i
    // samples source position i * sw / dw, between two source pixels, clamped at the end.
    struct Case {
        int sw, dw, bright;
        const char *want;
    };
    const Case cases[] = {{5, 8, 1, "0 159 191 32 0 0 0 0"}, {5, 8, 4, "0 0 0 0 0 32 191 255"},
                          {8, 5, 4, "0 0 51 51 0"},          {8, 5, 2, "0 153 0 0 0"},
                          {3, 7, 0, "255 146 36 0 0 0 0"},   {5, 2, 3, "0 128"},
                          {8, 4, 1, "0 0 0 0"},              {1, 3, 0, "255 255 255"}};
    for (const Case &c : cases) {
        Surface s(16, 1, RGB(0, 0, 0)), d(16, 1, RGB(0x80, 0x80, 0x80));
        SetPixelV(s.dc, c.bright, 0, RGB(255, 255, 255));
        SetStretchBltMode(d.dc, HALFTONE);
        ASSERT_TRUE(StretchBlt(d.dc, 0, 0, c.dw, 1, s.dc, 0, 0, c.sw, 1, SRCCOPY));
        EXPECT_EQ(Levels(d, c.dw), c.want) << c.sw << "->" << c.dw << " bright " << c.bright;
    }
    // Two dimensions: rows first, then columns.
    Surface s(4, 4, RGB(0, 0, 0)), d(3, 6, RGB(0x80, 0x80, 0x80));
    SetPixelV(s.dc, 1, 2, RGB(255, 255, 255));
    SetStretchBltMode(d.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 3, 6, s.dc, 0, 0, 4, 4, SRCCOPY));
    std::string grid;
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 3; x++) grid += std::to_string(d.px(x, y) & 0xFF) + (x == 2 ? "\n" : " ");
    EXPECT_EQ(grid, "0 0 0\n0 0 0\n0 57 0\n0 170 0\n0 57 0\n0 0 0\n");
}

TEST(Stretch, HalftoneSamplesInSixteenDotSixteenSteps) {
    LeakGuard guard;
    // Random colours, 3x5 -> 5x4: exact fractions would round some channels differently.
    const uint32_t src[15] = {6028591, 1622632, 13671700, 11772882, 5123075,  14757085, 898857, 9674239,
                              8640847, 2569468, 8280568,  542594,   5097862, 5139915,  14100565};
    const uint32_t want[20] = {6028591,  3398225,  4045655,  11248677, 13671700, 9087144, 7368555,
                               7621466,  11883681, 13260730, 1734291,  6060498,  8093662, 5475462,
                               4624489,  4498596,  5341378,  6839742,  9780088,  10694752};
    Surface s(3, 5), d(5, 4);
    std::copy(src, src + 15, s.bits);
    SetStretchBltMode(d.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 5, 4, s.dc, 0, 0, 3, 5, SRCCOPY));
    for (int i = 0; i < 20; i++) EXPECT_EQ(d.bits[i] & 0xFFFFFF, want[i]) << "pixel " << i;
}

TEST(Stretch, HalftoneMirrorsTheSourceEitherWay) {
    LeakGuard guard;
    // tests/platform/probes/stretch_maps.cpp: one-bit codes 1, 2, 4, 8, 16 spread 5 -> 8.
    auto run = [](int mirror) {
        Surface s(8, 1), d(8, 1);
        for (int i = 0; i < 5; i++) s.bits[i] = 1u << i;
        SetStretchBltMode(d.dc, HALFTONE);
        int xs = mirror & kMirrorSrc ? 4 : 0, ws = mirror & kMirrorSrc ? -5 : 5;
        int xd = mirror & kMirrorDst ? 7 : 0, wd = mirror & kMirrorDst ? -8 : 8;
        EXPECT_TRUE(StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY));
        std::string out;
        char buf[8];
        for (int i = 0; i < 8; i++) {
            std::snprintf(buf, sizeof buf, "%s%02X", i ? " " : "", d.px(i, 0));
            out += buf;
        }
        return out;
    };
    EXPECT_EQ(run(kPlain), "01 02 03 04 06 09 0E 10");
    EXPECT_EQ(run(kMirrorSrc), "10 0B 07 05 03 02 01 01");
    EXPECT_EQ(run(kMirrorDst), "10 0B 07 05 03 02 01 01");
    EXPECT_EQ(run(kMirrorBoth), "01 02 03 04 06 09 0E 10");
}

TEST(Stretch, HalftoneOperationsAndOneBitSurfaces) {
    LeakGuard guard;
    // The operation combines the filtered source: SRCPAINT of (blue, black) spread 2 -> 4.
    Surface s(4, 1, RGB(0, 0, 0)), d(4, 1, RGB(255, 0, 0));
    SetPixelV(s.dc, 0, 0, RGB(0, 0, 255));
    SetStretchBltMode(d.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 2, 1, SRCPAINT));
    EXPECT_EQ(d.ascii(), Art({"abcc"}));
    EXPECT_EQ(d.px(1, 0), 0xFF0080u);
    // A one-bit source is converted first, then filtered.
    MonoSurface m(2, 1);
    SetPixel(m.dc, 1, 0, RGB(255, 255, 255));
    Surface e(5, 1);
    SetTextColor(e.dc, RGB(255, 0, 0));
    SetBkColor(e.dc, RGB(0, 255, 0));
    SetStretchBltMode(e.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(e.dc, 0, 0, 5, 1, m.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(e.px(1, 0), 0x996600u);
    EXPECT_EQ(e.px(2, 0), 0x33CC00u);
    // On a one-bit destination the scaled source reads as black (stretch_halftone_mono.cpp).
    Surface white(4, 1);
    struct Case {
        DWORD rop;
        const char *want;
    };
    for (Case k : {Case{SRCCOPY, "########"}, Case{NOTSRCCOPY, "........"}, Case{SRCPAINT, "########"}}) {
        MonoSurface t(8, 1);
        SetStretchBltMode(t.dc, HALFTONE);
        ASSERT_TRUE(StretchBlt(t.dc, 0, 0, 8, 1, white.dc, 0, 0, 4, 1, k.rop));
        EXPECT_EQ(t.ascii(), Art({k.want})) << std::hex << k.rop;
    }
}

// ---- source clipping (tests/platform/probes/stretch_clip.cpp) ----

// Source pixel i has colour 0x10 * (i + 1); a pixel of one of those shows its index, any
// other colour its hex value, and a pixel left alone '_'. Trailing '_' are dropped.
std::string ClipRow(int mode, int xd, int wd, int xs, int ws) {
    Surface s(4, 1), d(24, 1, RGB(0x80, 0x80, 0x80));
    for (int i = 0; i < 4; i++) s.bits[i] = 0x10u * (i + 1);
    SetStretchBltMode(d.dc, mode);
    EXPECT_TRUE(StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY));
    std::vector<std::string> cells;
    for (int i = 0; i < 24; i++) {
        uint32_t v = d.px(i, 0);
        char buf[8];
        if (v == 0x808080) std::snprintf(buf, sizeof buf, "_");
        else if (v % 0x10 == 0 && v <= 0x40) std::snprintf(buf, sizeof buf, "%u", v / 0x10 - 1);
        else std::snprintf(buf, sizeof buf, "%02X", v);
        cells.push_back(buf);
    }
    while (!cells.empty() && cells.back() == "_") cells.pop_back();
    std::string out;
    for (auto &c : cells) out += (out.empty() ? "" : " ") + c;
    return out;
}

TEST(Stretch, SourceOutsideItsBitmapLeavesTheDestinationAlone) {
    LeakGuard guard;
    struct Case {
        int mode, xd, wd, xs, ws;
        const char *want;
    };
    const Case cases[] = {
        // Point sampling: each destination pixel keeps the source pixels of its group that
        // lie on the bitmap, and is left alone when none does.
        {COLORONCOLOR, 0, 16, -2, 8, "_ _ _ _ 0 0 1 1 2 2 3 3"},
        {COLORONCOLOR, 0, 8, 2, 4, "2 2 3 3"},
        {COLORONCOLOR, 0, 6, -4, 12, "_ _ 1 3"},
        {COLORONCOLOR, 0, 3, -3, 8, "_ 1 3"},
        {COLORONCOLOR, 0, 7, -1, 5, "_ 0 0 1 2 2 3"},
        {COLORONCOLOR, 0, 8, 5, 4, ""},
        {COLORONCOLOR, 0, 16, 5, -8, "_ _ _ _ 3 3 2 2 1 1 0 0"},
        {COLORONCOLOR, -4, 16, 0, 4, "1 1 1 1 2 2 2 2 3 3 3 3"},
        {COLORONCOLOR, 20, 8, 0, 4, "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ 0 0 1 1"},
        {BLACKONWHITE, 0, 16, -2, 8, "_ _ _ _ 0 0 1 1 2 2 3 3"},
        // HALFTONE: the visible source is spread over the matching destination part, one
        // pixel wider on each cut side.
        {HALFTONE, 0, 16, -2, 8, "_ _ _ 0 16 1D 23 2A 2 36 3D 3 3"},
        {HALFTONE, 0, 8, -2, 4, "_ _ _ 0 16 1D 1 1"},
        {HALFTONE, 0, 8, 2, 4, "2 36 3D 3 3"},
        {HALFTONE, 0, 6, -4, 12, "_ 0 1 2 3"},
        {HALFTONE, 0, 7, -1, 5, "0 19 22 2B 35 3E 3"},
        {HALFTONE, -4, 16, 0, 4, "0 15 1B 1 25 2B 2 35 3B 3 3 3"},
        {HALFTONE, 20, 8, 0, 4, "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ 0 1C 28 2"},
        {HALFTONE, 0, 16, 5, -8, "_ _ _ 3 3A 33 2D 26 1 1A 13 0 0"},
        {HALFTONE, 0, 8, -8, 4, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClipRow(c.mode, c.xd, c.wd, c.xs, c.ws), c.want)
            << "mode " << c.mode << " dest " << c.xd << "," << c.wd << " src " << c.xs << "," << c.ws;
}

// BLACKONWHITE sets (as IndexMap) of a 12-pixel source row drawn on a 24-pixel row, every
// cell in braces as tests/platform/probes/stretch_clip_sets.cpp prints them; trailing '_' dropped.
std::string CutRow(int xd, int wd, int xs, int ws) {
    Surface s(12, 1), d(24, 1, RGB(0x80, 0x80, 0x80));
    for (int i = 0; i < 12; i++) s.bits[i] = 0xFFFFFFu & ~(1u << i);
    EXPECT_TRUE(StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, SRCCOPY));
    std::vector<std::string> cells;
    for (int i = 0; i < 24; i++) {
        uint32_t v = d.px(i, 0);
        std::string cell = "_";
        if (v != 0x808080) {
            cell = "{";
            for (int b = 0; b < 24; b++)
                if (~v & (1u << b)) cell += (cell.size() > 1 ? "," : "") + std::to_string(b);
            cell += "}";
        }
        cells.push_back(cell);
    }
    while (!cells.empty() && cells.back() == "_") cells.pop_back();
    std::string out;
    for (auto &c : cells) out += (out.empty() ? "" : " ") + c;
    return out;
}

TEST(Stretch, MirroredRunCutByTheSourceBitmap) {
    LeakGuard guard;
    // The platform places the visible part of a run mirrored once as if the cut were where
    // it would be without the mirror; a lone destination pixel of a mirrored run takes
    // every source pixel (tests/platform/probes/stretch_clip_sets.cpp, arguments 1, 2 and 3).
    struct Case {
        int xd, wd, xs, ws;
        const char *want;
    };
    const Case cases[] = {
        {2, 10, 14, -19, "_ _ _ _ _ {11} {9,10} {7,8} {5,6} {4} {2,3} {0,1}"},
        {-4, 16, 8, -11, "{7} {7} {6} {5} {5} {4} {3} {3} {2} {1} {1} {0}"},
        {3, -6, -6, 14, "{6,7} {3,4,5} {1,2} {0}"},
        {11, -16, -2, 11, "{7} {6} {5} {5} {4} {3} {3} {2} {1} {1} {0}"},
        {20, -22, -1, 7, "_ _ {5} {5} {5} {4} {4} {4} {3} {3} {3} {2} {2} {2} {2} {1} {1} {1} {0} {0} {0}"},
        {5, 1, 6, -7, "_ _ _ _ _ {0,1,2,3,4,5,6}"},
        {5, -1, 0, 7, "_ _ _ _ _ {0,1,2,3,4,5,6}"},
        {5, -1, 6, -7, "_ _ _ _ _ {0,1,2,3,4,5,6}"},
        {5, 1, 0, 7, "_ _ _ _ _ {0,1,2,3,4,5}"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CutRow(c.xd, c.wd, c.xs, c.ws), c.want)
            << "dest " << c.xd << "," << c.wd << " src " << c.xs << "," << c.ws;
}

TEST(Stretch, ClipRegionLimitsWhatIsDrawn) {
    LeakGuard guard;
    Surface s(2, 2, RGB(0, 0, 0)), d(8, 4);
    IntersectClipRect(d.dc, 2, 1, 6, 3);
    ASSERT_TRUE(StretchBlt(d.dc, 0, 0, 8, 4, s.dc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(d.ascii(), Art({"........", "..####..", "..####..", "........"}));
}

// ---- the pattern (tests/platform/probes/stretch_pattern*.cpp) ----

// A vertical hatch (black lines on white) combined with a white source by MERGECOPY: the
// lines show where the pattern landed.
std::string HatchRow(int xd, int wd, int xs, int ws, int clipLeft) {
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    Surface s(64, 1), d(24, 1);
    HGDIOBJ ob = SelectObject(d.dc, hb);
    if (clipLeft >= 0) IntersectClipRect(d.dc, clipLeft, 0, 24, 1);
    SetStretchBltMode(d.dc, COLORONCOLOR);
    EXPECT_TRUE(StretchBlt(d.dc, xd, 0, wd, 1, s.dc, xs, 0, ws, 1, MERGECOPY));
    SelectObject(d.dc, ob);
    DeleteObject(hb);
    return d.ascii();
}

TEST(Stretch, PatternStaysAtTheBrushOrigin) {
    LeakGuard guard;
    // PatBlt with this brush puts the lines at 4, 12, 20, and so does every scaled transfer,
    // wherever it starts: the pattern is aligned to the surface's brush origin, as BitBlt's
    // is. (The emulated platform moves it by twice the first column drawn when the
    // operation also reads a source; we keep the documented alignment.) Columns the
    // transfer does not reach stay white.
    struct Case {
        int xd, wd, xs, ws, clipLeft;
        const char *want;
    };
    const Case cases[] = {
        {0, 40, 0, 20, -1, "....#.......#.......#..."},  {1, 40, 0, 20, -1, "....#.......#.......#..."},
        {3, 40, 0, 20, -1, "....#.......#.......#..."},  {-5, 40, 0, 20, -1, "....#.......#.......#..."},
        {0, 40, 0, 20, 1, "....#.......#.......#..."},   {0, 40, 0, 20, 9, "............#.......#..."},
        {-3, 40, -2, 20, -1, "....#.......#.......#..."}, {0, 30, -1, 20, -1, "....#.......#.......#..."},
        {0, 30, -3, 20, -1, "............#.......#..."},  {0, 14, -3, 20, -1, "....#.......#..........."},
        {23, -24, 0, 12, -1, "....#.......#.......#..."}, {23, -24, 0, 12, 3, "....#.......#.......#..."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HatchRow(c.xd, c.wd, c.xs, c.ws, c.clipLeft), Art({c.want}))
            << "dest " << c.xd << "," << c.wd << " src " << c.xs << "," << c.ws << " clip " << c.clipLeft;
    // An operation without a source is PatBlt's: the pattern stays at the brush origin.
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
    Surface d(24, 1);
    HGDIOBJ ob = SelectObject(d.dc, hb);
    ASSERT_TRUE(StretchBlt(d.dc, 3, 0, 21, 1, nullptr, 0, 0, 1, 1, PATCOPY));
    EXPECT_EQ(d.ascii(), Art({"....#.......#.......#..."}));
    SelectObject(d.dc, ob);
    DeleteObject(hb);
}

// ---- overlap, equal sizes, edges ----

TEST(Stretch, SurfaceOntoItselfActsAsThroughATemporary) {
    LeakGuard guard;
    // tests/platform/probes/stretch_edges.cpp
    auto row = [](const Surface &s) {
        std::string out;
        char buf[8];
        for (int i = 0; i < s.w; i++) {
            std::snprintf(buf, sizeof buf, "%s%02X", i ? " " : "", s.px(i, 0));
            out += buf;
        }
        return out;
    };
    Surface d(12, 1);
    SetStretchBltMode(d.dc, COLORONCOLOR);
    struct Case {
        int xd, wd, xs, ws;
        const char *want;
    };
    for (Case c : {Case{2, 8, 0, 4, "10 20 10 10 20 20 30 30 40 40 B0 C0"},
                   Case{0, 4, 2, 8, "40 60 80 A0 50 60 70 80 90 A0 B0 C0"},
                   Case{11, -12, 0, 12, "C0 B0 A0 90 80 70 60 50 40 30 20 10"}}) {
        for (int i = 0; i < 12; i++) d.bits[i] = 0x10u * (i + 1);
        ASSERT_TRUE(StretchBlt(d.dc, c.xd, 0, c.wd, 1, d.dc, c.xs, 0, c.ws, 1, SRCCOPY));
        EXPECT_EQ(row(d), c.want);
    }
    Surface e(4, 4);
    for (int i = 0; i < 16; i++) e.bits[i] = 0x10u * (i + 1);
    ASSERT_TRUE(StretchBlt(e.dc, 0, 1, 4, 3, e.dc, 0, 0, 4, 2, SRCCOPY));
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) EXPECT_EQ(e.px(x, y + 1), 0x10u * (x + 1 + (y == 2 ? 4 : 0))) << x << "," << y;
    // HALFTONE reads the copy too.
    Surface h(8, 1);
    for (int i = 0; i < 8; i++) h.bits[i] = 0x10u * (i + 1);
    SetStretchBltMode(h.dc, HALFTONE);
    ASSERT_TRUE(StretchBlt(h.dc, 1, 0, 7, 1, h.dc, 0, 0, 4, 1, SRCCOPY));
    EXPECT_EQ(h.px(7, 0), 0x40u);  // position 3.43 clamps to the last source pixel, 0x40
}

TEST(Stretch, EqualSizesBehaveAsBitBlt) {
    LeakGuard guard;
    std::mt19937 rng(7);
    Surface s(9, 7);
    for (int i = 0; i < 63; i++) s.bits[i] = rng() & 0xFFFFFF;
    HBRUSH hb = CreateHatchBrush(HS_DIAGCROSS, RGB(10, 200, 30));
    struct Case {
        int x, y, w, h, sx, sy;
    };
    for (DWORD rop : {SRCCOPY, SRCINVERT, MERGECOPY, DWORD{0x00B8074A}}) {
        for (Case c : {Case{1, 1, 5, 4, 2, 1}, Case{-2, -1, 6, 5, -1, 3}, Case{3, 2, 8, 8, 4, 0}}) {
            for (int mode : {BLACKONWHITE, HALFTONE}) {
                Surface a(10, 8), b(10, 8);
                HGDIOBJ oa = SelectObject(a.dc, hb), obb = SelectObject(b.dc, hb);
                SetBrushOrgEx(a.dc, 3, 1, nullptr);
                SetBrushOrgEx(b.dc, 3, 1, nullptr);
                SetStretchBltMode(a.dc, mode);
                ASSERT_TRUE(StretchBlt(a.dc, c.x, c.y, c.w, c.h, s.dc, c.sx, c.sy, c.w, c.h, rop));
                ASSERT_TRUE(BitBlt(b.dc, c.x, c.y, c.w, c.h, s.dc, c.sx, c.sy, rop));
                EXPECT_EQ(a.ascii(), b.ascii()) << std::hex << rop << " mode " << mode;
                // Both extents negative on both axes: the same pixels, read the same way.
                Surface m(10, 8);
                HGDIOBJ om = SelectObject(m.dc, hb);
                SetBrushOrgEx(m.dc, 3, 1, nullptr);
                ASSERT_TRUE(StretchBlt(m.dc, c.x + c.w - 1, c.y + c.h - 1, -c.w, -c.h, s.dc, c.sx + c.w - 1,
                                       c.sy + c.h - 1, -c.w, -c.h, rop));
                EXPECT_EQ(m.ascii(), b.ascii()) << std::hex << rop;
                SelectObject(a.dc, oa);
                SelectObject(b.dc, obb);
                SelectObject(m.dc, om);
            }
        }
    }
    DeleteObject(hb);
}

TEST(Stretch, MirroringEqualSizesFlipsTheBlock) {
    LeakGuard guard;
    Surface s(3, 2), d(3, 2);
    for (int i = 0; i < 6; i++) s.bits[i] = 0x10u * (i + 1);
    ASSERT_TRUE(StretchBlt(d.dc, 2, 1, -3, -2, s.dc, 0, 0, 3, 2, SRCCOPY));
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++) EXPECT_EQ(d.px(x, y), s.px(2 - x, 1 - y)) << x << "," << y;
}

// tests/platform/probes/stretch_edges.cpp, stretch_edges2.cpp
TEST(Stretch, ZeroNegativeAndMissingSizes) {
    LeakGuard guard;
    Surface d(8, 1), s(4, 1, RGB(255, 0, 0));
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 0, 1, s.dc, 0, 0, 4, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 4, 0, s.dc, 0, 0, 4, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 0, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 4, 1, s.dc, 0, 0, 4, 0, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 0, 1, s.dc, 0, 0, 4, 1, BLACKNESS));
    EXPECT_EQ(d.ascii(), Art({"........"}));
    // Without a source the source rectangle plays no part; a negative width covers the
    // pixels from the origin backwards.
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 2, 1, s.dc, 0, 0, 0, 0, BLACKNESS));
    EXPECT_TRUE(StretchBlt(d.dc, 5, 0, -2, 1, nullptr, 0, 0, 0, 0, BLACKNESS));
    EXPECT_EQ(d.ascii(), Art({"##..##.."}));
    // A negative destination width with a source: the same pixels, mirrored.
    Surface e(8, 1);
    for (int i = 0; i < 4; i++) s.bits[i] = 0x10u * (i + 1);
    EXPECT_TRUE(StretchBlt(e.dc, 5, 0, -3, 1, s.dc, 0, 0, 3, 1, SRCCOPY));
    EXPECT_EQ(e.ascii(), Art({"...abc.."}));
    EXPECT_EQ(e.px(3, 0), 0x30u);
    EXPECT_EQ(e.px(5, 0), 0x10u);
}

TEST(Stretch, BadHandlesAndSurfacesWithoutPixels) {
    LeakGuard guard;
    Surface d(4, 1), s(2, 1, RGB(0, 0, 0));
    auto before = Snapshot(d.dc);
    EXPECT_FALSE(StretchBlt(d.dc, 0, 0, 4, 1, nullptr, 0, 0, 2, 1, SRCCOPY));
    EXPECT_FALSE(StretchBlt(nullptr, 0, 0, 4, 1, s.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_FALSE(StretchBlt(reinterpret_cast<HDC>(0x12345), 0, 0, 4, 1, s.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_FALSE(StretchBlt(d.dc, 0, 0, 4, 1, reinterpret_cast<HDC>(0x12345), 0, 0, 2, 1, SRCCOPY));
    EXPECT_FALSE(StretchBlt(d.dc, 0, 0, 4, 1, reinterpret_cast<HDC>(s.bmp), 0, 0, 2, 1, SRCCOPY));
    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    EXPECT_FALSE(StretchBlt(d.dc, 0, 0, 4, 1, gone, 0, 0, 2, 1, SRCCOPY));
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 2, 1, nullptr, 0, 0, 4, 1, PATCOPY));  // needs no source
    EXPECT_EQ(d.ascii(), Art({"...."}));

    // The display surface draws nowhere and has nothing to read.
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_TRUE(StretchBlt(disp, 0, 0, 8, 8, s.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_FALSE(StretchBlt(d.dc, 0, 0, 4, 1, disp, 0, 0, 2, 1, SRCCOPY));
    DeleteDC(disp);
    // A fresh memory surface reads as its one black pixel and draws nowhere.
    HDC fresh = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(StretchBlt(d.dc, 0, 0, 4, 1, fresh, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(d.ascii(), Art({"##.."}));
    EXPECT_TRUE(StretchBlt(fresh, 0, 0, 4, 1, s.dc, 0, 0, 2, 1, SRCCOPY));
    DeleteDC(fresh);
    EXPECT_TRUE(Snapshot(d.dc) == before);
}

TEST(Stretch, CoordinatesNearThe32BitLimits) {
    LeakGuard guard;
    constexpr uint32_t kAny = 0xFFFFFFFFu;
    // Exact arithmetic: a destination run of 2^31 - 1 pixels from 4 source pixels gives every
    // visible pixel to the source pixel under it. (The platform, overflowing, draws nothing
    // for runs from 2^29 on: tests/platform/probes/stretch_edges2.cpp.)
    Surface s(4, 4);
    for (int i = 0; i < 16; i++) s.bits[i] = 0x10u * (i + 1);
    struct Case {
        int xd, yd, wd, hd, xs, ys, ws, hs;
        uint32_t atOrigin;  // what pixel (0,0) holds: 0xFFFFFF when nothing is drawn, kAny unchecked
    };
    const Case cases[] = {
        {-4, 0, INT_MAX, 1, 0, 0, 4, 1, 0x10},
        {INT_MIN + 2, 0, INT_MAX, 1, 0, 0, 4, 1, 0x40},
        {0, 0, 8, INT_MAX, 0, 0, 4, 4, 0x10},
        {0, 0, 8, 1, INT_MIN, 0, INT_MAX, 1, 0xFFFFFF},
        {0, 0, 8, 1, 0, 0, 4, INT_MAX, 0x10},
        {INT_MAX, 0, INT_MIN, 1, 0, 0, 4, 1, 0x40},  // 2^31 pixels back from INT_MAX: 0 .. INT_MAX, mirrored
        {INT_MAX, INT_MAX, -8, -8, 0, 0, 4, 4, 0xFFFFFF},
        {0, 0, 8, 8, INT_MAX, INT_MAX, INT_MIN, INT_MIN, kAny},  // 2^31 pixels back from INT_MAX
        {INT_MIN, INT_MIN, -5, -5, 0, 0, -5, -5, 0xFFFFFF},
    };
    auto start = std::chrono::steady_clock::now();
    for (const Case &c : cases) {
        for (int mode : {BLACKONWHITE, COLORONCOLOR, HALFTONE}) {
            Surface d(8, 8);
            SetStretchBltMode(d.dc, mode);
            EXPECT_TRUE(StretchBlt(d.dc, c.xd, c.yd, c.wd, c.hd, s.dc, c.xs, c.ys, c.ws, c.hs, SRCCOPY));
            if (mode != HALFTONE && c.atOrigin != kAny) {
                EXPECT_EQ(d.px(0, 0), c.atOrigin) << c.xd << "," << c.wd << " mode " << mode;
            }
        }
    }
    // Work follows the drawable pixels, not the nominal sizes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Stretch, SurfacesOnDifferentThreads) {
    LeakGuard guard;
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; t++)
        threads.emplace_back([t, &failures] {
            Surface s(16, 16, RGB(t * 40, 0, 0)), d(40, 40);
            SetStretchBltMode(d.dc, t % 2 ? HALFTONE : COLORONCOLOR);
            const uint32_t red = static_cast<uint32_t>(t * 40) << 16;
            for (int i = 0; i < 50; i++)
                if (!StretchBlt(d.dc, 0, 0, 40, 40, s.dc, 0, 0, 16, 16, SRCCOPY) || d.px(39, 39) != red) failures[t]++;
        });
    for (auto &th : threads) th.join();
    for (int t = 0; t < 4; t++) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

}  // namespace
