// BitBlt and PatBlt: the depth rules, patterns, overlap, clipping and edges. Expected
// pictures were drawn by tests/platform/probes/blit_depth.cpp and tests/platform/probes/blit_edges.cpp.
#include "support.h"

#include "gdi/engine/raster/raster.h"

#include <climits>
#include <random>

namespace {

using namespace zefx::test;

// Runs block transfers on small surfaces and compares the outcome with pictures, single pixel
// words or a reference computed pixel by pixel. A test fills its surfaces through their memory or
// SetPixel, sets the colours, brush and brush origin that the transfer will read from the DC,
// makes the call and reads the destination back. Since those settings decide the result, they must
// be in place before the call. Where an operation also reads the destination, its old pixels are
// kept in a separate array, because the call overwrites them.
TEST(Blit, ColourToOneBitIsWhiteWhereTheSourceIsItsBackgroundColour) {
    LeakGuard guard;
    Surface c(4, 1);
    SetPixel(c.dc, 0, 0, RGB(255, 0, 0));
    SetPixel(c.dc, 1, 0, RGB(0, 0, 0));
    SetPixel(c.dc, 2, 0, RGB(255, 255, 255));
    SetPixel(c.dc, 3, 0, RGB(254, 0, 0));
    // This colour is the key for the conversion: only an exact match gives a 1 bit, so (255, 0, 0)
    // turns white while (254, 0, 0), one step away, turns black like the others.
    SetBkColor(c.dc, RGB(255, 0, 0));
    MonoSurface m(4, 1);
    SetBkColor(m.dc, RGB(0, 0, 0));  // the destination's colours play no part
    ASSERT_TRUE(BitBlt(m.dc, 0, 0, 4, 1, c.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(m.ascii(), Art({".###"}));

    // Back to colour: 0 takes the destination's text colour, 1 its background colour.
    Surface d(4, 1);
    SetTextColor(d.dc, RGB(0, 0, 255));
    SetBkColor(d.dc, RGB(0, 255, 0));
    // m now holds the bits 1, 0, 0, 0, so pixel 0 becomes green and the other three blue.
    ASSERT_TRUE(BitBlt(d.dc, 0, 0, 4, 1, m.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(d.px(0, 0), 0x00FF00u);
    EXPECT_EQ(d.px(1, 0), 0x0000FFu);
    EXPECT_EQ(d.px(3, 0), 0x0000FFu);

    Surface e(4, 1, RGB(255, 0, 255));
    // With the default black text and white background, bit 1 becomes white and keeps the magenta
    // under AND, while bit 0 becomes black and clears it.
    ASSERT_TRUE(BitBlt(e.dc, 0, 0, 4, 1, m.dc, 0, 0, SRCAND));
    // Letters are not tied to fixed colours: 'a' is magenta here and blue in the next test. The
    // pixel's own value is therefore checked as well.
    EXPECT_EQ(e.ascii(), Art({"a###"}));
    EXPECT_EQ(e.px(0, 0), 0xFF00FFu);
}

TEST(Blit, PatternOperationUsesTheSelectedBrushAtTheBrushOrigin) {
    LeakGuard guard;
    Surface f(8, 4, RGB(0, 0, 255));
    HBRUSH hb = CreateHatchBrush(HS_VERTICAL, RGB(255, 0, 0));
    HGDIOBJ ob = SelectObject(f.dc, hb);
    MonoSurface m(8, 4);
    PatBlt(m.dc, 0, 0, 4, 4, WHITENESS);
    // Operation 0xB8 keeps the destination where the source is 1 and paints the brush where it is
    // 0. The white left half of m therefore protects the blue, and the hatch appears only from
    // column 4 on.
    ASSERT_TRUE(BitBlt(f.dc, 0, 0, 8, 4, m.dc, 0, 0, 0xB8074A));
    EXPECT_EQ(f.ascii(), Art({"aaaab...", "aaaab...", "aaaab...", "aaaab..."}));

    // Moving the origin by 2 moves the hatch line from column 4 to column 6, and column 4 becomes
    // a white gap.
    SetBrushOrgEx(f.dc, 2, 0, nullptr);
    ASSERT_TRUE(PatBlt(f.dc, 0, 0, 8, 1, PATCOPY));
    EXPECT_EQ(f.px(6, 0), 0xFF0000u);
    EXPECT_EQ(f.px(4, 0), 0xFFFFFFu);
    SelectObject(f.dc, ob);
    DeleteObject(hb);
}

TEST(Blit, OverlappingCopyOnOneSurfaceActsAsThroughATemporary) {
    LeakGuard guard;
    Surface g(6, 6);
    // Each pixel gets a value of its own, so a pixel taken from the wrong place shows up.
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++) g.bits[y * 6 + x] = static_cast<uint32_t>(y * 16 + x);
    std::vector<uint32_t> before(g.bits, g.bits + 36);
    struct Case {
        int x, y, w, h, sx, sy;
    };
    // The shifts go right, left, down, up and along diagonals, so no single copying order suits
    // them all. In the first case pixel (4, 0) must get the old value 2 of pixel (2, 0); a plain
    // left-to-right copy would already have overwritten that with 0.
    for (Case c : {Case{2, 0, 4, 6, 0, 0}, Case{0, 0, 4, 6, 2, 0}, Case{0, 1, 6, 5, 0, 0}, Case{0, 0, 6, 5, 0, 1},
                   Case{1, 1, 5, 5, 0, 0}, Case{0, 0, 5, 5, 1, 1}, Case{2, 0, 4, 5, 0, 1}}) {
        std::copy(before.begin(), before.end(), g.bits);
        ASSERT_TRUE(BitBlt(g.dc, c.x, c.y, c.w, c.h, g.dc, c.sx, c.sy, SRCCOPY));
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < 6; x++) {
                bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                uint32_t want = inside ? before[(y - c.y + c.sy) * 6 + (x - c.x + c.sx)] : before[y * 6 + x];
                ASSERT_EQ(g.px(x, y), want) << x << "," << y;
            }
        // The same through the generic path (an operation that also reads the destination).
        std::copy(before.begin(), before.end(), g.bits);
        ASSERT_TRUE(BitBlt(g.dc, c.x, c.y, c.w, c.h, g.dc, c.sx, c.sy, SRCINVERT));
        for (int y = c.y; y < c.y + c.h; y++)
            for (int x = c.x; x < c.x + c.w; x++)
                ASSERT_EQ(g.px(x, y), before[(y - c.y + c.sy) * 6 + (x - c.x + c.sx)] ^ before[y * 6 + x]);
    }
}

TEST(Blit, ZeroAndNegativeSizesDrawNothing) {
    LeakGuard guard;
    Surface d(6, 4), s(3, 3, RGB(0, 0, 0));
    EXPECT_TRUE(BitBlt(d.dc, 0, 0, 0, 2, s.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(d.dc, 3, 0, -2, 2, s.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(PatBlt(d.dc, 0, 0, 0, 2, BLACKNESS));
    // The size is not taken as reaching back from the corner: that would blacken columns and rows
    // 1 and 2, but the picture stays white.
    EXPECT_TRUE(PatBlt(d.dc, 3, 3, -2, -2, BLACKNESS));
    EXPECT_EQ(d.ascii(), Art({"......", "......", "......", "......"}));
}

TEST(Blit, ResultsAtTheEdges) {
    LeakGuard guard;
    Surface d(6, 4), s(3, 3, RGB(0, 0, 0));
    EXPECT_FALSE(PatBlt(d.dc, 0, 0, 2, 2, SRCCOPY)) << "a pattern transfer has no source";
    EXPECT_FALSE(BitBlt(d.dc, 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(d.dc, 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS)) << "no source needed";
    // Shows the 2 x 2 black square alone, so the two refused calls left no mark.
    EXPECT_EQ(d.ascii(), Art({"##....", "##....", "......", "......"}));

    // Only what the source bitmap holds is drawn.
    Surface e(6, 4);
    // Destination (0, 0) maps to source (-1, -1), which does not exist, so the 3 x 3 source lands
    // at (1, 1) and the pixels around it keep their colour.
    EXPECT_TRUE(BitBlt(e.dc, 0, 0, 6, 4, s.dc, -1, -1, SRCCOPY));
    EXPECT_EQ(e.ascii(), Art({"......", ".###..", ".###..", ".###.."}));

    // A hollow brush paints nothing.
    Surface f(4, 2);
    HGDIOBJ ob = SelectObject(f.dc, GetStockObject(NULL_BRUSH));
    EXPECT_TRUE(PatBlt(f.dc, 0, 0, 2, 2, PATCOPY));
    EXPECT_TRUE(PatBlt(f.dc, 2, 0, 2, 2, PATINVERT));
    EXPECT_EQ(f.ascii(), Art({"....", "...."}));
    SelectObject(f.dc, ob);

    // The display surface draws nowhere and has nothing to read.
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    Surface g(3, 1);
    // The display fails as a source but succeeds as a destination, even though nothing is drawn.
    EXPECT_FALSE(BitBlt(g.dc, 0, 0, 3, 1, disp, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(disp, 0, 0, 3, 1, g.dc, 0, 0, SRCCOPY));
    EXPECT_TRUE(PatBlt(disp, 0, 0, 3, 1, BLACKNESS));
    DeleteDC(disp);

    // A fresh memory surface holds one black pixel.
    HDC fresh = CreateCompatibleDC(nullptr);
    Surface h(3, 2);
    EXPECT_TRUE(BitBlt(h.dc, 0, 0, 3, 2, fresh, 0, 0, SRCCOPY));
    EXPECT_EQ(h.ascii(), Art({"#..", "..."}));
    EXPECT_TRUE(PatBlt(fresh, 0, 0, 1, 1, WHITENESS)) << "drawing on it is accepted but changes nothing";
    // h's pixel is already black from the copy above; had WHITENESS taken effect on the fresh
    // surface, this copy would turn it white.
    EXPECT_TRUE(BitBlt(h.dc, 0, 0, 1, 1, fresh, 0, 0, SRCCOPY));
    EXPECT_EQ(h.px(0, 0), 0u);
    DeleteDC(fresh);
}

TEST(Blit, CoordinatesNearThe32BitLimitsAreClippedSafely) {
    LeakGuard guard;
    Surface d(4, 4), s(4, 4, RGB(0, 0, 0));
    struct Case {
        int x, y, w, h, sx, sy;
    };
    // In several cases a position plus a size exceeds 32 bits, such as INT_MAX + INT_MAX, and a
    // wrapped sum could look like a visible rectangle. The third and fourth rectangles do cover
    // the surface, but their source positions lie far outside s, so only DSTINVERT changes pixels
    // there, and the two inversions cancel out.
    for (Case c : {Case{INT_MAX, 0, INT_MAX, 4, 0, 0}, Case{INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
                   Case{0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN}, Case{-2, -2, INT_MAX, INT_MAX, INT_MAX, 0},
                   Case{INT_MAX - 1, INT_MAX - 1, 2, 2, INT_MIN, INT_MIN}}) {
        EXPECT_TRUE(BitBlt(d.dc, c.x, c.y, c.w, c.h, s.dc, c.sx, c.sy, SRCCOPY));
        EXPECT_TRUE(PatBlt(d.dc, c.x, c.y, c.w, c.h, DSTINVERT));
    }
    // A huge rectangle costs only what it can draw.
    EXPECT_TRUE(BitBlt(d.dc, INT_MIN / 2, INT_MIN / 2, INT_MAX, INT_MAX, s.dc, INT_MIN / 2, INT_MIN / 2, SRCCOPY));
    // Both origins are INT_MIN / 2, so the offsets cancel and pixel (0, 0) takes source pixel (0,
    // 0); the whole black source arrives.
    EXPECT_EQ(d.ascii(), Art({"####", "####", "####", "####"}));
}

// Every fast-path code, through BitBlt, equals the bit-by-bit rule on random pixels, on
// colour and on one-bit destinations, with a pattern brush at an odd origin.
TEST(Blit, FastPathsMatchTheGenericRule) {
    LeakGuard guard;
    // 37 is not a multiple of 4 or 8, so code that handles pixels in groups also has a remainder
    // to deal with.
    const int w = 37, h = 5;
    std::mt19937 rng(11);
    Surface src(w, h), dst(w, h), pat(3, 2);
    for (int i = 0; i < w * h; i++) src.bits[i] = rng() & 0xFFFFFF;
    for (int i = 0; i < 6; i++) pat.bits[i] = rng() & 0xFFFFFF;
    std::vector<uint32_t> start(w * h);
    for (auto &v : start) v = rng() & 0xFFFFFF;
    // The bitmap is taken out of its DC while the brush is made from it, then selected again.
    SelectObject(pat.dc, pat.old);
    HBRUSH brush = CreatePatternBrush(pat.bmp);
    SelectObject(pat.dc, pat.bmp);
    HGDIOBJ oldBrush = SelectObject(dst.dc, brush);
    SetBrushOrgEx(dst.dc, 1, 1, nullptr);
    for (DWORD code : {SRCCOPY, PATCOPY, SRCAND, SRCPAINT, SRCINVERT, 0xCA0749u, 0xB8074Au, BLACKNESS, WHITENESS,
                       DSTINVERT, 0x220326u, 0xA0329u, 0xFA0089u, 0x1D0000u}) {
        // Many of these operations read the destination, so each code must start from the same
        // pixels that the expected value uses.
        std::copy(start.begin(), start.end(), dst.bits);
        ASSERT_TRUE(BitBlt(dst.dc, 0, 0, w, h, src.dc, 0, 0, code));
        // The operation's index is bits 16 to 23 of the code: 0xA0329 gives 0x0A.
        uint8_t rop = zefx::gdi::Rop3Index(code);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                // The origin (1, 1) shifts the 3 x 2 pattern, so pixel (0, 0) takes pattern column
                // 2 of row 1. Adding 2 and 1 instead of subtracting 1 keeps the remainders from
                // going negative.
                uint32_t p = pat.bits[((y + 1) % 2) * 3 + (x + 2) % 3];
                // An operation that inverts also sets the unused top byte, hence the mask.
                uint32_t want = zefx::gdi::Rop3Eval(rop, p, src.bits[y * w + x], start[y * w + x]) & 0xFFFFFF;
                ASSERT_EQ(dst.px(x, y), want) << std::hex << code << std::dec << " at " << x << "," << y;
            }
    }
    SelectObject(dst.dc, oldBrush);
    DeleteObject(brush);

    // One bit: the same codes with a one-bit source and a hatch brush.
    MonoSurface ms(w, h), md(w, h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) SetPixel(ms.dc, x, y, rng() & 1 ? RGB(255, 255, 255) : 0);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(255, 255, 255));
    // The gaps of a hatch take the background colour; black makes them 0 bits against the white
    // lines' 1 bits, which is what p assumes below.
    SetBkColor(md.dc, RGB(0, 0, 0));
    oldBrush = SelectObject(md.dc, hatch);
    for (DWORD code : {SRCCOPY, PATCOPY, SRCAND, SRCPAINT, SRCINVERT, 0xCA0749u, 0xB8074Au, BLACKNESS, WHITENESS,
                       DSTINVERT, 0x220326u, 0xA0329u, 0xFA0089u, 0x1D0000u}) {
        std::vector<int> startBits(w * h);
        for (int i = 0; i < w * h; i++) {
            startBits[i] = rng() & 1;
            SetPixel(md.dc, i % w, i / w, startBits[i] ? RGB(255, 255, 255) : 0);
        }
        ASSERT_TRUE(BitBlt(md.dc, 0, 0, w, h, ms.dc, 0, 0, code));
        uint8_t rop = zefx::gdi::Rop3Index(code);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                // The hatch is an 8 x 8 cell with both diagonals set: (3, 3) lies on one and (3,
                // 4) on the other, since 3 + 4 = 7.
                uint32_t p = (x % 8 == y % 8 || x % 8 + y % 8 == 7) ? 1 : 0;
                uint32_t s = GetPixel(ms.dc, x, y) ? 1 : 0;
                uint32_t want = zefx::gdi::Rop3Eval(rop, p, s, static_cast<uint32_t>(startBits[y * w + x])) & 1;
                ASSERT_EQ(GetPixel(md.dc, x, y) ? 1u : 0u, want) << std::hex << code << std::dec << " at " << x << "," << y;
            }
    }
    SelectObject(md.dc, oldBrush);
    DeleteObject(hatch);
}

TEST(Blit, CallsPutTheSurfaceBack) {
    LeakGuard guard;
    Surface d(8, 8), s(8, 8, RGB(0, 0, 0));
    // The baseline is taken before two calls of different kinds, one using a source and one the
    // brush.
    auto before = zefx::test::Snapshot(d.dc);
    BitBlt(d.dc, 1, 1, 5, 5, s.dc, 0, 0, SRCINVERT);
    PatBlt(d.dc, 0, 0, 8, 8, PATINVERT);
    EXPECT_TRUE(zefx::test::Snapshot(d.dc) == before);
}

}  // namespace

namespace {

// One-bit rows are read and written a byte at a time where they can be: runs that start and
// end inside bytes must still land exactly.
TEST(Blit, OneBitRunsAtEveryAlignment) {
    LeakGuard guard;
    std::mt19937 rng(5);
    MonoSurface src(40, 1), dst(40, 1);
    std::vector<int> bits(40);
    for (int x = 0; x < 40; x++) {
        bits[x] = rng() & 1;
        SetPixel(src.dc, x, 0, bits[x] ? RGB(255, 255, 255) : 0);
    }
    // Offsets 0 to 8 cover each position within a byte and one whole byte beyond. The longest run
    // ends at 8 + 23 = 31, inside the 40 pixels, so clipping never shortens it.
    for (int sx = 0; sx < 9; sx++)
        for (int dx = 0; dx < 9; dx++)
            for (int w : {1, 7, 8, 9, 17, 23}) {
                // A white row makes black bits that spill past either end of the run visible.
                PatBlt(dst.dc, 0, 0, 40, 1, WHITENESS);
                ASSERT_TRUE(BitBlt(dst.dc, dx, 0, w, 1, src.dc, sx, 0, SRCCOPY));
                for (int x = 0; x < 40; x++) {
                    bool inside = x >= dx && x < dx + w;
                    // With sx 3, dx 5 and w 7, pixel 5 takes bit 3 and pixel 11 takes bit 9;
                    // pixels outside the run must still be white.
                    COLORREF want = !inside || bits[x - dx + sx] ? RGB(255, 255, 255) : 0;
                    ASSERT_EQ(GetPixel(dst.dc, x, 0), want) << sx << " " << dx << " " << w << " at " << x;
                }
            }
}

}  // namespace
