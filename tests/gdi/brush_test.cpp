// Brushes: the hatch bitmaps, background mode, brush origin, pattern brushes on colour and
// one bit, and creation results. Expected pictures were drawn by tests/platform/probes/hatch.cpp and
// tests/platform/probes/brush_mono.cpp on the platform.
#include "support.h"

namespace {

using namespace zefx::test;

std::string Hatch(int style) {
    Surface s(8, 8);
    HBRUSH b = CreateHatchBrush(style, RGB(0, 0, 0));
    RECT r{0, 0, 8, 8};
    FillRect(s.dc, &r, b);
    DeleteObject(b);
    return s.ascii();
}

TEST(Brush, TheSixHatchPatterns) {
    LeakGuard guard;
    EXPECT_EQ(Hatch(HS_HORIZONTAL),
              Art({"........", "........", "........", "########", "........", "........", "........", "........"}));
    EXPECT_EQ(Hatch(HS_VERTICAL),
              Art({"....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#...", "....#..."}));
    EXPECT_EQ(Hatch(HS_FDIAGONAL),
              Art({"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..", "......#.", ".......#"}));
    EXPECT_EQ(Hatch(HS_BDIAGONAL),
              Art({".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....", ".#......", "#......."}));
    EXPECT_EQ(Hatch(HS_CROSS),
              Art({"....#...", "....#...", "....#...", "########", "....#...", "....#...", "....#...", "....#..."}));
    EXPECT_EQ(Hatch(HS_DIAGCROSS),
              Art({"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..", ".#....#.", "#......#"}));
}

TEST(Brush, HatchGapsTakeTheBackgroundWhenOpaqueAndAreLeftWhenTransparent) {
    LeakGuard guard;
    Surface s(8, 8, RGB(0, 0, 255));
    SetBkColor(s.dc, RGB(255, 0, 0));
    HBRUSH b = CreateHatchBrush(HS_CROSS, RGB(0, 255, 0));
    RECT left{0, 0, 4, 8}, right{4, 0, 8, 8};
    FillRect(s.dc, &left, b);
    SetBkMode(s.dc, TRANSPARENT);
    FillRect(s.dc, &right, b);
    // a = red background, b = green line, c = the blue left alone
    EXPECT_EQ(s.ascii(), Art({"aaaabccc", "aaaabccc", "aaaabccc", "bbbbbbbb", "aaaabccc", "aaaabccc", "aaaabccc",
                              "aaaabccc"}));
    EXPECT_EQ(s.px(0, 0), 0xFF0000u);
    EXPECT_EQ(s.px(4, 0), 0x00FF00u);
    EXPECT_EQ(s.px(7, 0), 0x0000FFu);
    DeleteObject(b);
}

TEST(Brush, TheBrushOriginShiftsThePattern) {
    LeakGuard guard;
    Surface s(8, 8);
    SetBrushOrgEx(s.dc, 3, 2, nullptr);
    HBRUSH b = CreateHatchBrush(HS_CROSS, RGB(0, 0, 0));
    RECT r{0, 0, 8, 8};
    FillRect(s.dc, &r, b);
    EXPECT_EQ(s.ascii(), Art({".......#", ".......#", ".......#", ".......#", ".......#", "########", ".......#",
                              ".......#"}));
    DeleteObject(b);
}

TEST(Brush, OneBitPatternOnColourUsesTextAndBackgroundColours) {
    LeakGuard guard;
    // Rows of 16 bits, leftmost pixel in the top bit: a diagonal of set bits.
    BYTE rows[16] = {0x80, 0, 0x40, 0, 0x20, 0, 0x10, 0, 0x08, 0, 0x04, 0, 0x02, 0, 0x01, 0};
    HBITMAP bm = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH b = CreatePatternBrush(bm);
    Surface s(8, 8);
    SetTextColor(s.dc, RGB(255, 0, 0));
    SetBkColor(s.dc, RGB(0, 0, 255));
    RECT r{0, 0, 8, 8};
    FillRect(s.dc, &r, b);
    // a = blue (set bits take the background colour), b = red
    EXPECT_EQ(s.ascii(), Art({"abbbbbbb", "babbbbbb", "bbabbbbb", "bbbabbbb", "bbbbabbb", "bbbbbabb", "bbbbbbab",
                              "bbbbbbba"}));
    EXPECT_EQ(s.px(0, 0), 0x0000FFu);

    // On one bit the bits are copied as they are, whatever the colours.
    MonoSurface m(8, 1);
    SetTextColor(m.dc, RGB(255, 255, 255));
    SetBkColor(m.dc, RGB(0, 0, 0));
    BYTE row[2] = {0xA0, 0};
    HBITMAP bm2 = CreateBitmap(8, 1, 1, 1, row);
    HBRUSH b2 = CreatePatternBrush(bm2);
    RECT r2{0, 0, 8, 1};
    FillRect(m.dc, &r2, b2);
    EXPECT_EQ(m.ascii(), Art({".#.#####"}));
    DeleteObject(b2);
    DeleteObject(bm2);
    DeleteObject(b);
    DeleteObject(bm);
}

TEST(Brush, ColourPatternKeepsItsOwnCopyAndTilesFromTheOrigin) {
    LeakGuard guard;
    Surface p(3, 2);
    SetPixel(p.dc, 0, 0, RGB(255, 0, 0));
    SetPixel(p.dc, 1, 0, RGB(0, 255, 0));
    SetPixel(p.dc, 2, 1, RGB(0, 0, 255));
    SelectObject(p.dc, p.old);
    HBRUSH b = CreatePatternBrush(p.bmp);
    SelectObject(p.dc, p.bmp);
    SetPixel(p.dc, 0, 0, RGB(0, 0, 0));  // too late to reach the brush
    Surface s(7, 4);
    SetBrushOrgEx(s.dc, 1, 0, nullptr);
    RECT r{0, 0, 7, 4};
    FillRect(s.dc, &r, b);
    EXPECT_EQ(s.ascii(), Art({".ab.ab.", "c..c..c", ".ab.ab.", "c..c..c"}));
    EXPECT_EQ(s.px(1, 0), 0xFF0000u);
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectA(b, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_PATTERN));
    DeleteObject(b);
}

TEST(Brush, HatchOnOneBit) {
    LeakGuard guard;
    MonoSurface m(8, 8);
    HBRUSH b = CreateHatchBrush(HS_BDIAGONAL, RGB(255, 255, 255));
    SetBkColor(m.dc, RGB(0, 0, 0));
    RECT r{0, 0, 8, 8};
    FillRect(m.dc, &r, b);
    EXPECT_EQ(m.ascii(), Art({"#######.", "######.#", "#####.##", "####.###", "###.####", "##.#####", "#.######",
                              ".#######"}));
    DeleteObject(b);
}

TEST(Brush, CreationResults) {
    LeakGuard guard;
    LOGBRUSH lb{};
    HBRUSH h = CreateHatchBrush(HS_CROSS, RGB(1, 2, 3));
    ASSERT_EQ(GetObjectA(h, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(lb.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));
    EXPECT_EQ(GetObjectA(h, 0, nullptr), static_cast<int>(sizeof lb));
    EXPECT_EQ(GetObjectA(h, 2, &lb), 0);
    DeleteObject(h);

    // An unknown hatch style gives a solid brush, as on the platform.
    HBRUSH odd = CreateHatchBrush(9, RGB(4, 5, 6));
    ASSERT_NE(odd, nullptr);
    GetObjectA(odd, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_SOLID));
    DeleteObject(odd);

    struct Case {
        LOGBRUSH in;
        UINT style;
    };
    for (Case c : {Case{{BS_SOLID, RGB(7, 8, 9), 0}, BS_SOLID}, Case{{BS_HATCHED, 0, HS_VERTICAL}, BS_HATCHED}}) {
        HBRUSH x = CreateBrushIndirect(&c.in);
        ASSERT_NE(x, nullptr);
        GetObjectA(x, sizeof lb, &lb);
        EXPECT_EQ(lb.lbStyle, c.style);
        DeleteObject(x);
    }
    LOGBRUSH hollow{BS_NULL, 0, 0};
    EXPECT_EQ(CreateBrushIndirect(&hollow), GetStockObject(NULL_BRUSH));
    LOGBRUSH dib{BS_DIBPATTERNPT, 0, 0};
    EXPECT_EQ(CreateBrushIndirect(&dib), nullptr);
    EXPECT_EQ(CreateBrushIndirect(nullptr), nullptr);
    LOGBRUSH badPattern{BS_PATTERN, 0, 0x777};
    EXPECT_EQ(CreateBrushIndirect(&badPattern), nullptr);
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
    // A one-bit bitmap of 8 MB would be a 256 MB pattern, a word a pixel: past the largest
    // bitmap, so refused before anything is had (it once asked for gigabytes).
    HBITMAP wide = CreateBitmap(8192, 8193, 1, 1, nullptr);
    ASSERT_NE(wide, nullptr);
    SetLastError(0);
    EXPECT_EQ(CreatePatternBrush(wide), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    DeleteObject(wide);

    EXPECT_TRUE(UnrealizeObject(GetStockObject(BLACK_BRUSH)));
    EXPECT_FALSE(UnrealizeObject(nullptr));
}

TEST(Brush, FillRectHonoursTheClipAndRefusesBadInput) {
    LeakGuard guard;
    Surface s(4, 2);
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 0));
    RECT inverted{3, 2, 1, 0};
    EXPECT_NE(FillRect(s.dc, &inverted, b), 0);
    EXPECT_EQ(s.ascii(), Art({"....", "...."}));
    EXPECT_EQ(FillRect(s.dc, nullptr, b), 0);
    RECT r{0, 0, 4, 2};
    EXPECT_EQ(FillRect(s.dc, &r, nullptr), 0);
    EXPECT_EQ(FillRect(nullptr, &r, b), 0);
    // FillRect uses its brush, not the selected one, and copies whatever the mix mode.
    SetROP2(s.dc, R2_XORPEN);
    RECT part{1, 0, 3, 1};
    EXPECT_NE(FillRect(s.dc, &part, b), 0);
    EXPECT_EQ(s.ascii(), Art({".##.", "...."}));
    DeleteObject(b);
}

}  // namespace
