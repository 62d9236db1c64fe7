// The gradient fill: the band layout of every style on a small fixture, the colour steps,
// the checks of its arguments, the brush failing at any band, and the surface's state put
// back on every path. The pictures were drawn on the platform by
// tests/platform/probes/fill_gradients.cpp (the library's fill sources run against the platform's
// drawing calls).
#include "support.h"

#include "gdi/faults.h"

#include <zefx/fills.h>

#include <climits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

// One character a pixel: '.' untouched (white), otherwise the pixel's place in the colour
// ramp of Fill (0 is the first colour), '?' for anything else.
std::string Ramp(const Surface &s) {
    std::string out;
    for (int y = 0; y < s.h; y++) {
        for (int x = 0; x < s.w; x++) {
            uint32_t v = s.px(x, y);
            if (v == 0xFFFFFF)
                out += '.';
            else if ((v & 0xFFFF) != 0 || (v >> 16) < 10 || (v >> 16) % 10 != 0)
                out += '?';
            else
                out += static_cast<char>('0' + ((v >> 16) - 10) / 10);
        }
        out += '\n';
    }
    return out;
}

// A ramp whose band places are easy to read: place k has red 10 + 10k.
int32_t Fill(const Surface &s, RECT r, uint32_t style, int32_t bands) {
    return Z_EfxGradientFillRect(s.dc, &r, style, RGB(10, 0, 0), RGB(10 + 10 * (bands - 1), 0, 0), bands);
}

// The inside rows of a picture framed by one untouched pixel all round.
std::string Framed(const std::vector<std::string> &rows) {
    std::string edge(rows[0].size() + 2, '.');
    std::string out = edge + "\n";
    for (const auto &r : rows) out += "." + r + ".\n";
    return out + edge + "\n";
}

struct LayoutCase {
    uint32_t style;
    std::vector<std::string> rows;  // an 8 x 6 rectangle in four bands
};

// Straight, diagonal, mirrored, corner and concentric-rectangle bands.
const LayoutCase kBoxLayouts[] = {
    {1000, {"00112233", "00112233", "00112233", "00112233", "00112233", "00112233"}},
    {1001, {"33221100", "33221100", "33221100", "33221100", "33221100", "33221100"}},
    {1002, {"00000000", "11111111", "11111111", "22222222", "33333333", "33333333"}},
    {1003, {"33333333", "22222222", "22222222", "11111111", "00000000", "00000000"}},
    {1004, {"00111122", "01111222", "11112222", "11122223", "11222233", "12222333"}},
    {1005, {"11222233", "11122223", "11112222", "01111222", "00111122", "00011112"}},
    {1006, {"22111100", "22211110", "22221111", "32222111", "33222211", "33322221"}},
    {1007, {"33222211", "32222111", "22221111", "22211110", "22111100", "21111000"}},
    {1008, {"01233210", "01233210", "01233210", "01233210", "01233210", "01233210"}},
    {1009, {"32100123", "32100123", "32100123", "32100123", "32100123", "32100123"}},
    {1010, {"11111111", "22222222", "33333333", "33333333", "22222222", "11111111"}},
    {1011, {"22222222", "11111111", "00000000", "00000000", "11111111", "22222222"}},
    {1012, {"01122333", "11223332", "12233322", "22333221", "23332211", "33322110"}},
    {1013, {"32211000", "22110001", "21100011", "11000112", "10001122", "00011223"}},
    {1014, {"33322110", "23332211", "22333221", "12233322", "11223332", "01122333"}},
    {1015, {"00011223", "10001122", "11000112", "21100011", "22110001", "32211000"}},
    {2000, {"33331100", "33331100", "33222200", "11221111", "11221111", "00001100"}},
    {2001, {"00001100", "11221111", "11221111", "33222200", "33331100", "33331100"}},
    {2002, {"00113333", "00113333", "00222233", "11112211", "11112211", "00110000"}},
    {2003, {"00110000", "11112211", "11112211", "00222233", "00113333", "00113333"}},
    {2004, {"00002233", "00002233", "00111133", "22112222", "22112222", "33332233"}},
    {2005, {"33332233", "22112222", "22112222", "00111133", "00002233", "00002233"}},
    {2006, {"33220000", "33220000", "33111100", "22221122", "22221122", "33223333"}},
    {2007, {"33223333", "22221122", "22221122", "33111100", "33220000", "33220000"}},
    {3000, {"01111110", "01222210", "01233210", "01233210", "01222210", "01111110"}},
    {3001, {"32222223", "32111123", "32100123", "32100123", "32111123", "32222223"}},
};

// Concentric ellipses and the angular sweep, drawn with the filled figures.
const LayoutCase kFigureLayouts[] = {
    {4000, {"00011000", "00122100", "01232210", "01222210", "00122100", "00011000"}},
    {4001, {"33322333", "33211233", "32101123", "32111123", "33211233", "33322333"}},
    {5000, {"01112223", "00112233", "00012333", "00003333", "00012333", "00112233"}},
    {5001, {"32221110", "33221100", "33321000", "33330000", "33321000", "33221100"}},
    {5002, {"10000001", "11000011", "11100111", "22222222", "22233222", "22333322"}},
    {5003, {"23333332", "22333322", "22233222", "11111111", "11100111", "11000011"}},
    {5004, {"00001122", "00001122", "00001222", "00003333", "11112333", "11122333"}},
    {5005, {"11222333", "11122333", "11112333", "00003333", "00001222", "00001122"}},
    {5006, {"22111000", "22211000", "22221000", "33330000", "33332111", "33332211"}},
    {5007, {"33332211", "33332211", "33332111", "33330000", "22221000", "22211000"}},
};

void ExpectLayout(const LayoutCase &c) {
    LeakGuard guard;
    Surface s(10, 8);
    SetBkMode(s.dc, TRANSPARENT);
    auto before = Snapshot(s.dc);
    EXPECT_EQ(Fill(s, RECT{1, 1, 9, 7}, c.style, 4), EFX_SUCCESS) << c.style;
    EXPECT_EQ(Ramp(s), Framed(c.rows)) << "style " << c.style;
    EXPECT_TRUE(Snapshot(s.dc) == before) << "style " << c.style;
}

TEST(GradientFill, EveryBoxStyleLaysOutItsBands) {
    for (const auto &c : kBoxLayouts) ExpectLayout(c);
}

TEST(GradientFill, EveryFigureStyleLaysOutItsBands) {
    for (const auto &c : kFigureLayouts) ExpectLayout(c);
}

struct PictureCase {
    const char *name;
    int surfaceW, surfaceH;
    RECT rect;
    uint32_t style;
    int32_t bands;
    const char *picture;
};

TEST(GradientFill, PaintsTheBandsThePlatformPaints) {
    const PictureCase cases[] = {
        // Strips at offsets 0, 2, 5, 7 with widths 2, 3, 2, 3.
        {"10 wide in 4", 12, 3, {1, 1, 11, 2}, 1000, 4, "............\n.0011122333.\n............\n"},
        // Five bands over three pixels: bands 0 and 2 have no width, the rest keep the
        // colours of their own places.
        {"more bands than pixels", 6, 3, {1, 1, 4, 2}, 1000, 5, "......\n.134..\n......\n"},
        // On a square with as many bands as pixels a side, the pixel at (c, r) takes band
        // min(a, b) when a and b (its distances from the right and bottom edges) differ by
        // 2 or more, max(a, b) otherwise.
        {"corner square", 8, 8, {1, 1, 7, 7}, 2000, 6,
         "........\n.553210.\n.544210.\n.343310.\n.223220.\n.111211.\n.000010.\n........\n"},
        // Bottom above top: the bands hang below the top edge, the clip follows the given
        // fields, and nothing is left to see.
        {"bottom above top", 10, 8, {1, 7, 9, 1}, 1002, 4,
         "..........\n..........\n..........\n..........\n..........\n..........\n..........\n..........\n"},
        // ... except the sweep's triangles, which reach back up into the clip.
        {"sweep, bottom above top", 10, 8, {1, 7, 9, 1}, 5002, 4,
         "..........\n..........\n..........\n....000...\n..0000000.\n.00000000.\n.00000000.\n..........\n"},
        // The corners outside every ellipse keep the first colour.
        {"ellipses", 14, 10, {1, 1, 13, 9}, 4000, 3,
         "..............\n.000000000000.\n.000011110000.\n.000112211000.\n.001122221100.\n"
         ".001122221100.\n.000112211000.\n.000011110000.\n.000000000000.\n..............\n"},
        {"wide sweep", 14, 8, {1, 1, 13, 7}, 5000, 4,
         "..............\n.000111222333.\n.000011223333.\n.000001233333.\n.000000333333.\n"
         ".000001233333.\n.000011223333.\n..............\n"},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(c.surfaceW, c.surfaceH);
        EXPECT_EQ(Fill(s, c.rect, c.style, c.bands), EFX_SUCCESS) << c.name;
        EXPECT_EQ(Ramp(s), c.picture) << c.name;
    }
}

TEST(GradientFill, StepsEachComponentWithoutDrift) {
    struct ColourCase {
        COLORREF start, end;
        int32_t bands;
        std::vector<uint32_t> pixels;  // 0xRRGGBB of each band, one pixel each
    };
    const ColourCase cases[] = {
        // Red falls 200, 134, 67, 0 (each step truncated toward the start), green rises
        // 10, 13, 16, 20, blue falls 255, 170, 85, 0.
        {RGB(200, 10, 255), RGB(0, 20, 0), 4, {0xC80AFF, 0x860DAA, 0x431055, 0x001400}},
        {RGB(1, 2, 3), RGB(250, 251, 252), 2, {0x010203, 0xFAFBFC}},
        // Bits 24 and up of either colour are ignored.
        {0x01000000 | RGB(9, 9, 9), 0xFF000000 | RGB(9, 9, 9), 3, {0x090909, 0x090909, 0x090909}},
    };
    for (const auto &c : cases) {
        Surface s(c.bands, 1);
        RECT r{0, 0, c.bands, 1};
        EXPECT_EQ(Z_EfxGradientFillRect(s.dc, &r, 1000, c.start, c.end, c.bands), EFX_SUCCESS);
        for (int i = 0; i < c.bands; i++) EXPECT_EQ(s.px(i, 0), c.pixels[i]) << "band " << i;
    }
    // 256 bands from 0 to 255: band i is exactly i, the last exactly the end colour.
    Surface s(256, 1);
    RECT r{0, 0, 256, 1};
    EXPECT_EQ(Z_EfxGradientFillRect(s.dc, &r, 1000, RGB(0, 255, 0), RGB(255, 0, 7), 256), EFX_SUCCESS);
    for (int i = 0; i < 256; i++) {
        uint32_t expected = uint32_t(i) << 16 | uint32_t(255 - i) << 8 | uint32_t(i * 7 / 255);
        ASSERT_EQ(s.px(i, 0), expected) << "band " << i;
    }
}

TEST(GradientFill, RefusesBadArgumentsBeforeDrawing) {
    LeakGuard guard;
    Surface s(6, 4);
    RECT r{1, 1, 5, 3};
    const HDC gone = zefx::test::DeletedSurface();
    struct BadCase {
        const char *name;
        HDC hdc;
        const RECT *rect;
        uint32_t style;
        int32_t bands;
    };
    const BadCase cases[] = {
        {"null surface", nullptr, &r, 1000, 4},
        {"deleted surface", gone, &r, 1000, 4},
        {"null rectangle", s.dc, nullptr, 1000, 4},
        {"one band", s.dc, &r, 1000, 1},
        {"no bands", s.dc, &r, 1000, 0},
        {"257 bands", s.dc, &r, 1000, 257},
        {"-1 bands", s.dc, &r, 1000, -1},
        {"style 6000", s.dc, &r, 6000, 4},
        {"style 1016", s.dc, &r, 1016, 4},
        {"style 2008", s.dc, &r, 2008, 4},
        {"style 3002", s.dc, &r, 3002, 4},
        {"style 4002", s.dc, &r, 4002, 4},
        {"style 5008", s.dc, &r, 5008, 4},
        {"style 0", s.dc, &r, 0, 4},
        {"style 999", s.dc, &r, 999, 4},
    };
    auto before = Snapshot(s.dc);
    for (const auto &c : cases) {
        EXPECT_EQ(Z_EfxGradientFillRect(c.hdc, c.rect, c.style, RGB(1, 2, 3), RGB(4, 5, 6), c.bands),
                  EFX_ERR_PARAMETER)
            << c.name;
        EXPECT_EQ(s.ascii(), "......\n......\n......\n......\n") << c.name;
    }
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

TEST(GradientFill, NothingToPaintSucceedsBeforeTheStyleIsChecked) {
    LeakGuard guard;
    Surface s(6, 4);
    const RECT empties[] = {{2, 1, 2, 3}, {1, 2, 5, 2}, {3, 3, 3, 3}};
    for (const RECT &r : empties)
        for (uint32_t style : {1000u, 5007u, 6000u, 1016u, 2008u, 3002u, 4002u, 5008u}) {
            EXPECT_EQ(Z_EfxGradientFillRect(s.dc, &r, style, RGB(1, 2, 3), RGB(4, 5, 6), 4), EFX_SUCCESS) << style;
            EXPECT_EQ(s.ascii(), "......\n......\n......\n......\n");
        }
}

TEST(GradientFill, ReplacesTheCallersClipForTheCallAndPutsItBack) {
    LeakGuard guard;
    Surface s(10, 3);
    HRGN callers = CreateRectRgn(0, 0, 3, 3);
    SelectClipRgn(s.dc, callers);
    HGDIOBJ brushOld = SelectObject(s.dc, GetStockObject(GRAY_BRUSH));
    HGDIOBJ penOld = SelectObject(s.dc, GetStockObject(WHITE_PEN));
    auto before = Snapshot(s.dc);
    // The fill's own clip is the rectangle, whatever the caller had.
    EXPECT_EQ(Fill(s, RECT{1, 1, 9, 2}, 1000, 4), EFX_SUCCESS);
    EXPECT_EQ(Ramp(s), "..........\n.00112233.\n..........\n");
    EXPECT_TRUE(Snapshot(s.dc) == before);
    SelectObject(s.dc, brushOld);
    SelectObject(s.dc, penOld);
    SelectClipRgn(s.dc, nullptr);
    DeleteObject(callers);
}

TEST(GradientFill, ABrushFailingAtBandIKeepsTheBandsBefore) {
    namespace faults = zefx::gdi::faults;
    struct FailCase {
        uint32_t style;
        uint32_t creation;  // the clip region is the first object made, band i's brush the (i + 2)-th
        const char *picture;
    };
    const FailCase cases[] = {
        {1000, 1, "..........\n..........\n..........\n..........\n"},
        {1000, 2, "..........\n..........\n..........\n..........\n"},
        {1000, 5, "..........\n.001122...\n.001122...\n..........\n"},
        // The concentric bands nest: a band whose next brush cannot be made is painted whole.
        {3000, 3, "..........\n.00000000.\n.00000000.\n..........\n"},
        {3000, 4, "..........\n.01111110.\n.01111110.\n..........\n"},
        {1008, 5, "..........\n.01222210.\n.01222210.\n..........\n"},
        {1004, 4, "..........\n.0011.....\n.011......\n..........\n"},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(10, 4);
        auto before = Snapshot(s.dc);
        faults::FailNthCreation(c.creation);
        int32_t result = Fill(s, RECT{1, 1, 9, 3}, c.style, 4);
        faults::FailNthCreation(0);
        EXPECT_EQ(result, EFX_ERR_RESOURCE) << c.style << " creation " << c.creation;
        EXPECT_EQ(Ramp(s), c.picture) << c.style << " creation " << c.creation;
        EXPECT_TRUE(Snapshot(s.dc) == before);
    }
}

TEST(GradientFill, RectanglesAtThe32BitLimitsStayBoundedAndSafe) {
    // Bands across the whole 32-bit plane: only the part on the surface is drawn, and the
    // middle of the plane, where the surface lies, takes the innermost bands.
    struct LimitCase {
        uint32_t style;
        const char *picture;
    };
    const LimitCase cases[] = {
        {1000, "2222\n2222\n2222\n"},
        {1004, "2222\n2222\n2222\n"},
        {1012, "3333\n3333\n3333\n"},
        {1010, "3333\n3333\n3333\n"},
        {2003, "2222\n2222\n2222\n"},
        {3000, "3333\n3333\n3333\n"},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(4, 3);
        auto before = Snapshot(s.dc);
        EXPECT_EQ(Fill(s, RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, c.style, 4), EFX_SUCCESS) << c.style;
        EXPECT_EQ(Ramp(s), c.picture) << c.style;
        EXPECT_TRUE(Snapshot(s.dc) == before);
    }
    // Every style, on the limits and given bottom above top, ends and changes nothing else.
    const RECT extremes[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MIN, INT_MIN},
                             {INT_MIN, 0, INT_MAX, 3}, {-5, INT_MAX, 9, INT_MIN}};
    for (const RECT &r : extremes)
        for (uint32_t style : {1000u, 1003u, 1005u, 1008u, 1011u, 1013u, 1014u, 2000u, 2005u, 3001u, 4000u, 5000u,
                               5004u, 5007u}) {
            LeakGuard guard;
            Surface s(4, 3);
            auto before = Snapshot(s.dc);
            EXPECT_EQ(Fill(s, r, style, 256), EFX_SUCCESS) << style;
            EXPECT_TRUE(Snapshot(s.dc) == before);
        }
}

TEST(GradientFill, SurfacesOnDifferentThreadsFillAtOnce) {
    const uint32_t styles[] = {1000, 1004, 1013, 2001, 3000, 4000, 5005};
    std::vector<std::string> expected;
    for (uint32_t style : styles) {
        Surface s(40, 30);
        Fill(s, RECT{2, 3, 38, 27}, style, 9);
        expected.push_back(Ramp(s));
    }
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; t++)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; round++)
                for (size_t k = 0; k < std::size(styles); k++) {
                    Surface s(40, 30);
                    Fill(s, RECT{2, 3, 38, 27}, styles[k], 9);
                    if (Ramp(s) != expected[k]) mismatches[t]++;
                }
        });
    for (auto &th : threads) th.join();
    for (int m : mismatches) EXPECT_EQ(m, 0);
}

}  // namespace

namespace {

// A rectangle partly off a small surface shows there what it shows when painted whole on
// a large one: the rows and parts of bands the surface cannot show are left out safely.
TEST(GradientFill, PartlyShownRectanglesMatchTheWholeFill) {
    const uint32_t styles[] = {1000, 1003, 1004, 1005, 1006, 1007, 1009, 1010, 1012, 1013,
                               1014, 1015, 2000, 2003, 2006, 3000, 4001, 5000, 5006};
    for (uint32_t style : styles)
        for (int dy = -9; dy <= 5; dy += 7)
            for (int dx = -13; dx <= 5; dx += 6) {
                Surface small(7, 5), large(44, 44);
                Fill(small, RECT{dx, dy, dx + 15, dy + 11}, style, 7);
                Fill(large, RECT{20 + dx, 20 + dy, 20 + dx + 15, 20 + dy + 11}, style, 7);
                for (int y = 0; y < 5; y++)
                    for (int x = 0; x < 7; x++)
                        ASSERT_EQ(small.px(x, y), large.px(20 + x, 20 + y))
                            << style << " at offset " << dx << "," << dy << ", pixel " << x << "," << y;
            }
}

}  // namespace

namespace {

// What the concentric ellipses show when every band is painted whole over the one before,
// as the platform's drawing calls would leave them: band 0 the rectangle, then each
// ellipse. The fill leaves out what the next band covers, and must end the same.
Surface *Overpainted(int w, int h, RECT r, int32_t bands) {
    auto *s = new Surface(w, h);
    HRGN clip = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    SelectClipRgn(s->dc, clip);
    HGDIOBJ penOld = SelectObject(s->dc, GetStockObject(NULL_PEN));
    const int64_t W = r.right - r.left, H = r.bottom - r.top;
    for (int32_t i = 0; i < bands; i++) {
        HBRUSH b = CreateSolidBrush(RGB(i, 0, 0));
        HGDIOBJ old = SelectObject(s->dc, b);
        int64_t x0 = i * W / (2 * bands), y0 = i * H / (2 * bands);
        if (i == 0)
            PatBlt(s->dc, r.left, r.top, static_cast<int>(W), static_cast<int>(H), PATCOPY);
        else
            Ellipse(s->dc, static_cast<int>(r.left + x0), static_cast<int>(r.top + y0),
                    static_cast<int>(r.right - x0), static_cast<int>(r.bottom - y0));
        SelectObject(s->dc, old);
        DeleteObject(b);
    }
    SelectObject(s->dc, penOld);
    SelectClipRgn(s->dc, nullptr);
    DeleteObject(clip);
    return s;
}

TEST(GradientFill, EllipseBandsEndAsIfEachWerePaintedWhole) {
    struct SizeCase {
        int w, h;
        RECT r;
        int32_t bands;
    };
    const SizeCase cases[] = {
        {40, 30, {0, 0, 40, 30}, 2},     {40, 30, {0, 0, 40, 30}, 5},     {41, 31, {0, 0, 41, 31}, 7},
        {64, 64, {0, 0, 64, 64}, 256},   {100, 20, {0, 0, 100, 20}, 9},   {20, 100, {0, 0, 20, 100}, 9},
        {300, 12, {0, 0, 300, 12}, 6},   {12, 300, {0, 0, 12, 300}, 6},   {90, 70, {-30, -20, 110, 80}, 33},
        {90, 70, {5, 3, 86, 68}, 100},   {200, 150, {0, 0, 200, 150}, 256}, {257, 129, {0, 0, 257, 129}, 17},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        std::unique_ptr<Surface> expected(Overpainted(c.w, c.h, c.r, c.bands));
        Surface s(c.w, c.h);
        auto before = Snapshot(s.dc);
        ASSERT_EQ(Z_EfxGradientFillRect(s.dc, &c.r, 4000, RGB(0, 0, 0), RGB(c.bands - 1, 0, 0), c.bands),
                  EFX_SUCCESS);
        int differ = 0;
        for (int y = 0; y < c.h; y++)
            for (int x = 0; x < c.w; x++) differ += s.px(x, y) != expected->px(x, y);
        EXPECT_EQ(differ, 0) << c.w << "x" << c.h << " in " << c.bands << " bands";
        EXPECT_TRUE(Snapshot(s.dc) == before);
    }
}

}  // namespace

namespace {

// Tall vertical strips on a memory surface are painted a few rows deep and copied down:
// every row shows the same strips, including rows past a rectangle that starts above the
// surface, and a brush failing at band i leaves the columns of bands 0..i - 1 only.
TEST(GradientFill, TallStripsShowTheSameBandsOnEveryRow) {
    struct TallCase {
        RECT rect;
        uint32_t style;
        uint32_t failAt;  // object creation that fails, 0 for none
        int32_t result;
        const char *row;  // every row of the rectangle on the surface
    };
    const TallCase cases[] = {
        {{1, 0, 11, 40}, 1000, 0, EFX_SUCCESS, ".0011122333."},
        {{1, -13, 11, 29}, 1000, 0, EFX_SUCCESS, ".0011122333."},
        {{1, 3, 11, 40}, 1001, 0, EFX_SUCCESS, ".3322211000."},
        {{-4, 0, 6, 40}, 1000, 0, EFX_SUCCESS, "122333......"},
        {{1, 0, 11, 40}, 1000, 4, EFX_ERR_RESOURCE, ".00111......"},
        {{1, -2, 11, 33}, 1008, 0, EFX_SUCCESS, ".0123333210."},
        {{1, 0, 11, 40}, 1009, 0, EFX_SUCCESS, ".3210000123."},
        // Band 1 is painted whole when band 2's brush cannot be made.
        {{1, 0, 11, 40}, 1008, 4, EFX_ERR_RESOURCE, ".0111111110."},
    };
    for (const auto &c : cases) {
        LeakGuard guard;
        Surface s(12, 30);
        auto before = Snapshot(s.dc);
        zefx::gdi::faults::FailNthCreation(c.failAt);
        int32_t result = Fill(s, c.rect, c.style, 4);
        zefx::gdi::faults::FailNthCreation(0);
        EXPECT_EQ(result, c.result);
        std::string expected;
        for (int y = 0; y < 30; y++)
            expected += (y >= c.rect.top && y < c.rect.bottom ? std::string(c.row) : std::string(12, '.')) + "\n";
        EXPECT_EQ(Ramp(s), expected) << c.rect.top << " " << c.style;
        EXPECT_TRUE(Snapshot(s.dc) == before);
    }
}

// Every style paints every pixel of its rectangle, whatever the size and band count. The
// angular sweeps' last pair of triangles meets on the far side of the centre, where two far
// points from angles that differ only by rounding once left a seam (10 pixels on 40 x 30 in
// 32 bands), and on rectangles of 3 pixels or less a side the triangles fell short of the
// corners.
TEST(GradientFill, EveryStyleCoversItsWholeRectangle) {
    struct Size {
        int32_t w, h, bands;
    };
    std::vector<Size> sizes = {{40, 30, 32}, {30, 40, 32}, {41, 29, 7},  {64, 9, 256},
                               {9, 64, 2},   {2, 57, 16},  {97, 3, 33}, {33, 33, 255}};
    for (int32_t w = 1; w <= 4; w++)
        for (int32_t h = 1; h <= 4; h++)
            for (int32_t bands : {2, 3, 5, 256}) sizes.push_back({w, h, bands});
    struct StyleRange {
        uint32_t first, last;
    };
    const StyleRange styles[] = {{1000, 1015}, {2000, 2007}, {3000, 3001}, {4000, 4001}, {5000, 5007}};
    for (const StyleRange &range : styles) {
        for (uint32_t style = range.first; style <= range.last; style++) {
            for (const Size &z : sizes) {
                LeakGuard guard;
                Surface s(z.w + 2, z.h + 2);
                RECT r{1, 1, 1 + z.w, 1 + z.h};
                ASSERT_EQ(Fill(s, r, style, z.bands), EFX_SUCCESS);
                int64_t unpainted = 0;
                for (int y = 1; y <= z.h; y++)
                    for (int x = 1; x <= z.w; x++) unpainted += s.px(x, y) == 0xFFFFFF;
                EXPECT_EQ(unpainted, 0) << "style " << style << " on " << z.w << "x" << z.h << " in " << z.bands;
            }
        }
    }
}

}  // namespace
