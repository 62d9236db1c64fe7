// StretchBlt's fast point-sampling path against the general one it replaces: the same call
// drawn both ways on identical surfaces must leave identical pixels, over random sizes,
// ratios, mirrors, clips, raster operations, brushes, depths and stretching modes, and for a
// surface that is its own source.
#include "support.h"

#include "gdi/engine/reference_paths.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using zefx::gdi::ReferencePathsScope;
using namespace zefx::test;

// A colour or one-bit memory surface with content made from a seed.
struct Canvas {
    std::unique_ptr<Surface> colour;
    std::unique_ptr<MonoSurface> mono;
    HDC dc = nullptr;
    int w = 0, h = 0;

    Canvas(bool isMono, int width, int height) : w(width), h(height) {
        if (isMono) {
            mono = std::make_unique<MonoSurface>(width, height);
            dc = mono->dc;
        } else {
            colour = std::make_unique<Surface>(width, height);
            dc = colour->dc;
        }
    }
    // A few colours only, so that some pixels match the background colour a conversion to
    // one bit looks for, and AND and OR of neighbours give varied results.
    void paint(uint32_t seed) {
        static constexpr uint32_t kColours[] = {0xFFFFFF, 0x000000, 0x12AB34, 0xF0F0F0, 0x0F0FF0, 0x808080};
        std::mt19937 rng(seed);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                uint32_t c = kColours[rng() % 6];
                if (colour)
                    colour->bits[y * w + x] = (rng() % 4 == 0) ? (rng() & 0xFFFFFF) : c;
                else
                    SetPixelV(dc, x, y, c & 1 ? RGB(255, 255, 255) : RGB(0, 0, 0));
            }
    }
    std::vector<COLORREF> pixels() const {
        std::vector<COLORREF> out;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) out.push_back(colour ? colour->px(x, y) : GetPixel(dc, x, y));
        return out;
    }
};

// One StretchBlt and the surface state it is drawn with.
struct Call {
    int xd, yd, wd, hd, xs, ys, ws, hs;
    DWORD rop;
    int mode;
    int clip;   // 0 none, 1 a rectangle, 2 two rectangles XORed (several boxes a band), 3 ORed
                // (rows of one box, some as wide as the area and some not)
    int brush;  // 0 solid, 1 hatch on a transparent background, 2 hatch on an opaque one
    POINT brushOrg;

    std::string describe() const {
        char buf[200];
        std::snprintf(buf, sizeof buf, "dst %d,%d %dx%d src %d,%d %dx%d rop %06lX mode %d clip %d brush %d", xd, yd, wd,
                      hd, xs, ys, ws, hs, static_cast<unsigned long>(rop), mode, clip, brush);
        return buf;
    }
};

// Draws `c` from `src` onto `dst` (which may be the same surface) on the chosen path and
// puts every attribute it set back.
void Draw(const Call &c, const Canvas &dst, const Canvas &src, bool general) {
    SetStretchBltMode(dst.dc, c.mode);
    SetTextColor(dst.dc, RGB(0x20, 0x40, 0x60));
    SetBkColor(dst.dc, RGB(0xF0, 0xF0, 0xF0));
    if (&src != &dst) SetBkColor(src.dc, RGB(0x12, 0xAB, 0x34));
    HBRUSH brush = c.brush == 0 ? CreateSolidBrush(RGB(0x33, 0xCC, 0x0F)) : CreateHatchBrush(HS_DIAGCROSS, RGB(200, 40, 40));
    HGDIOBJ oldBrush = SelectObject(dst.dc, brush);
    int oldBkMode = SetBkMode(dst.dc, c.brush == 1 ? TRANSPARENT : OPAQUE);
    POINT oldOrg;
    SetBrushOrgEx(dst.dc, c.brushOrg.x, c.brushOrg.y, &oldOrg);
    if (c.clip) {
        HRGN rgn = CreateRectRgn(2, 1, dst.w - 3, dst.h - 2);
        if (c.clip >= 2) {
            HRGN other = CreateRectRgn(dst.w / 3, dst.h / 4, dst.w + 4, dst.h / 2 + 1);
            CombineRgn(rgn, rgn, other, c.clip == 2 ? RGN_XOR : RGN_OR);
            DeleteObject(other);
        }
        SelectClipRgn(dst.dc, rgn);
        DeleteObject(rgn);
    }
    {
        ReferencePathsScope reference(general);
        EXPECT_TRUE(StretchBlt(dst.dc, c.xd, c.yd, c.wd, c.hd, src.dc, c.xs, c.ys, c.ws, c.hs, c.rop)) << c.describe();
    }
    SelectClipRgn(dst.dc, nullptr);
    SetBrushOrgEx(dst.dc, oldOrg.x, oldOrg.y, nullptr);
    SetBkMode(dst.dc, oldBkMode);
    SelectObject(dst.dc, oldBrush);
    DeleteObject(brush);
}

enum class Outcome { Unchanged, Drawn, Differs };

// Draws `c` both ways on fresh surfaces with the same content. `same` makes the destination
// its own source.
Outcome ExpectSamePixels(const Call &c, bool dstMono, bool srcMono, bool same, int dw, int dh, int sw, int sh,
                      uint32_t seed) {
    std::vector<COLORREF> result[2], before;
    for (int general = 0; general < 2; general++) {
        Canvas dst(dstMono, dw, dh);
        dst.paint(seed);
        if (general == 0) before = dst.pixels();
        if (same) {
            Draw(c, dst, dst, general == 1);
        } else {
            Canvas src(srcMono, sw, sh);
            src.paint(seed * 7 + 1);
            Draw(c, dst, src, general == 1);
        }
        result[general] = dst.pixels();
    }
    for (size_t i = 0; i < result[0].size(); i++)
        if (result[0][i] != result[1][i]) {
            ADD_FAILURE() << c.describe() << (dstMono ? " mono dst" : "") << (srcMono ? " mono src" : "")
                          << (same ? " onto itself" : "") << ": pixel " << i % dw << "," << i / dw << " is " << std::hex
                          << result[0][i] << ", the general path gives " << result[1][i];
            return Outcome::Differs;
        }
    return result[0] != before ? Outcome::Drawn : Outcome::Unchanged;
}

constexpr DWORD kRops[] = {SRCCOPY, SRCAND, SRCINVERT, NOTSRCCOPY, MERGECOPY, 0xB8074A, SRCPAINT};
constexpr int kModes[] = {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR};

// Random calls on small surfaces: every ratio from 40:1 to 1:40 either way, mirrored or
// not, runs cut by either bitmap, and the depth pairs.
TEST(StretchFastPaths, RandomCallsMatchTheGeneralPath) {
    LeakGuard guard;
    std::mt19937 rng(20261223);
    auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % static_cast<uint32_t>(hi - lo + 1)); };
    int drawn = 0, cases = 0, failures = 0;
    for (int i = 0; i < 4000 && failures < 5; i++) {
        const int dw = pick(1, 37), dh = pick(1, 29), sw = pick(1, 37), sh = pick(1, 29);
        const int depths = pick(0, 5);  // colour/colour twice as often as each other pair
        const bool dstMono = depths == 2 || depths == 4, srcMono = depths == 3 || depths == 4;
        const bool same = depths == 5;
        const int srcW = same ? dw : sw, srcH = same ? dh : sh;
        // A run of `size` pixels or so that mostly overlaps the bitmap, sometimes cut by it;
        // a mirrored one starts at its far end.
        auto run = [&](int size, int &origin, int &extent) {
            int e = pick(0, 5) == 0 ? pick(1, 3) : pick(1, size + 8);
            int start = pick(-3, size - 1) - (e > size ? pick(0, e - size) : 0);
            bool mirrored = pick(0, 2) == 0;
            origin = mirrored ? start + e - 1 : start;
            extent = mirrored ? -e : e;
        };
        Call c{0, 0, 0, 0, 0, 0, 0, 0, kRops[pick(0, 6)], kModes[pick(0, 2)], pick(0, 3), pick(0, 2),
               POINT{pick(0, 7), pick(0, 7)}};
        run(dw, c.xd, c.wd);
        run(dh, c.yd, c.hd);
        run(srcW, c.xs, c.ws);
        run(srcH, c.ys, c.hs);
        if (pick(0, 2) == 0) c.rop = SRCCOPY;  // the path that skips the raster operation
        cases++;
        Outcome o = ExpectSamePixels(c, dstMono, srcMono, same, dw, dh, sw, sh, static_cast<uint32_t>(i));
        drawn += o == Outcome::Drawn;
        failures += o == Outcome::Differs;
    }
    // Many calls draw nothing (clipped away, sources outside their bitmap), but enough draw
    // that the comparisons are not of untouched surfaces.
    EXPECT_GT(drawn, cases / 3);
}

// Larger runs, for the loops' kinds: one source pixel a column, spans of one or two, of
// two or three and longer, merged rows, and spans cut by the source bitmap.
TEST(StretchFastPaths, RatiosOfLargerRuns) {
    LeakGuard guard;
    struct Case {
        int dw, dh, sw, sh, xs, ys;
    };
    const Case cases[] = {
        {300, 40, 97, 13, 0, 0},    // enlarging both ways
        {150, 20, 300, 40, 0, 0},   // halving both ways: spans and row pairs of two exactly
        {151, 40, 300, 40, 0, 0},   // spans of one or two columns
        {299, 20, 300, 41, 0, 0},   // almost 1:1, one span of two; rows merge in pairs
        {110, 12, 300, 40, 0, 0},   // spans of two or three
        {7, 3, 300, 40, 0, 0},      // long spans, many rows
        {1, 1, 300, 40, 0, 0},      // one pixel of everything
        {120, 30, 300, 60, -17, -5},  // cut at the start of the source
        {120, 30, 300, 60, 30, 40},   // cut at the end of the source
    };
    for (const Case &k : cases)
        for (int mode : kModes)
            for (int mirror = 0; mirror < 4; mirror++) {
                Call c{mirror & 1 ? k.dw - 1 : 0, 0, mirror & 1 ? -k.dw : k.dw, k.dh,
                       k.xs, mirror & 2 ? k.ys + k.sh - 1 : k.ys, k.sw, mirror & 2 ? -k.sh : k.sh,
                       SRCCOPY, mode, 0, 0, POINT{0, 0}};
                ExpectSamePixels(c, false, false, false, 300, 40, 300, 60, 5);
                c.clip = 3;
                ExpectSamePixels(c, false, false, false, 300, 40, 300, 60, 7);
                c.rop = SRCINVERT;
                c.clip = 2;
                ExpectSamePixels(c, false, false, false, 300, 40, 300, 60, 6);
            }
}

// The squeeze's calls: a block of the surface scaled into itself, shrinking toward its
// middle step by step, which the fast path draws in place without copying the block; and
// calls onto the surface itself that must read a copy (growing, shifting, mirroring).
TEST(StretchFastPaths, SurfaceOntoItself) {
    LeakGuard guard;
    for (bool mono : {false, true})
        for (int mode : kModes) {
            const int W = 61, H = 47;
            Canvas a(mono, W, H), b(mono, W, H);
            a.paint(3);
            b.paint(3);
            int left = 0, top = 0, right = W, bottom = H, step = 0;
            const int S = 3;
            while (right - left > 2 * S && bottom - top > 2 * S) {
                Call c{left + S, top + S, right - left - 2 * S, bottom - top - 2 * S, left, top, right - left,
                       bottom - top, SRCCOPY, mode, 0, 0, POINT{0, 0}};
                Draw(c, a, a, false);
                Draw(c, b, b, true);
                ASSERT_EQ(a.pixels(), b.pixels()) << "step " << step << " " << c.describe() << (mono ? " mono" : "");
                left += S, top += S, right -= S, bottom -= S, step++;
            }
        }
    const Call others[] = {
        {5, 4, 40, 30, 0, 0, 20, 15, SRCCOPY, BLACKONWHITE, 0, 0, {0, 0}},      // grows over what it reads
        {0, 0, 20, 15, 5, 4, 40, 30, SRCCOPY, WHITEONBLACK, 0, 0, {0, 0}},      // shrinks toward a corner
        {3, 40, 50, -38, 0, 0, 61, 47, SRCCOPY, BLACKONWHITE, 0, 0, {0, 0}},    // mirrored rows
        {10, 5, 41, 37, 0, 0, 61, 47, SRCINVERT, COLORONCOLOR, 2, 2, {1, 2}},  // squeezed off centre, clipped
        {0, 10, 61, 30, 0, 0, 61, 47, SRCCOPY, BLACKONWHITE, 0, 0, {0, 0}},    // rows only, top half reads down
    };
    for (const Call &c : others)
        for (bool mono : {false, true}) ExpectSamePixels(c, mono, mono, true, 61, 47, 0, 0, 11);
}

// Far coordinates take the fast path's tables too: only the drawable part is tabled.
TEST(StretchFastPaths, CoordinatesNearThe32BitLimits) {
    LeakGuard guard;
    const Call cases[] = {
        {-4, 0, INT_MAX, 9, 0, 0, 4, 3, SRCCOPY, BLACKONWHITE, 0, 0, {0, 0}},
        {INT_MIN + 2, 0, INT_MAX, 9, 0, 0, 4, 3, SRCCOPY, COLORONCOLOR, 0, 0, {0, 0}},
        {0, 0, 8, 9, INT_MIN, 0, INT_MAX, 3, SRCCOPY, WHITEONBLACK, 0, 0, {0, 0}},
        {0, 0, 8, 9, 0, 0, 4, INT_MAX, SRCCOPY, BLACKONWHITE, 0, 0, {0, 0}},
        {INT_MAX, 0, INT_MIN, 9, 0, 0, 4, 3, SRCINVERT, BLACKONWHITE, 0, 0, {0, 0}},
        {0, 0, 8, 8, INT_MAX, INT_MAX, INT_MIN, INT_MIN, SRCCOPY, BLACKONWHITE, 0, 0, {0, 0}},
    };
    for (const Call &c : cases) ExpectSamePixels(c, false, false, false, 8, 9, 4, 3, 2);
}

}  // namespace
