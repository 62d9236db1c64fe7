// Logical palettes: palette-index colours name entries of the selected palette. Expected
// values were recorded by tests/platform/probes/palette.cpp on the platform.
#include "support.h"

namespace {

using namespace zefx::test;

// Lays out a LOGPALETTE with room for three entries. The Windows struct declares an array of just
// one, so the tests fill this one and cast its address. The fields must keep this order and these
// types for the cast to hold.
struct ThreeEntries {
    WORD version = 0x300, count = 3;
    PALETTEENTRY e[3] = {{10, 20, 30, 0}, {255, 255, 255, 0}, {200, 0, 0, 0}};
};

TEST(Palette, IndexColoursNameEntriesOfTheSelectedPalette) {
    LeakGuard guard;
    Surface s(4, 1);
    ThreeEntries lp;
    HPALETTE p = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GetObjectType(p), static_cast<DWORD>(OBJ_PAL));
    HPALETTE old = SelectPalette(s.dc, p, FALSE);
    EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
    EXPECT_EQ(RealizePalette(s.dc), 0u);
    SetPixel(s.dc, 0, 0, PALETTEINDEX(0));
    SetPixel(s.dc, 1, 0, PALETTEINDEX(2));
    SetPixel(s.dc, 2, 0, PALETTEINDEX(7));  // past the end: entry 0
    SetPixel(s.dc, 3, 0, PALETTERGB(1, 2, 3));
    // px gives red in the high byte, unlike COLORREF: entry 0, {10, 20, 30}, reads back as
    // 0x0A141E.
    EXPECT_EQ(s.px(0, 0), 0x0A141Eu);
    EXPECT_EQ(s.px(1, 0), 0xC80000u);
    EXPECT_EQ(s.px(2, 0), 0x0A141Eu);
    EXPECT_EQ(s.px(3, 0), 0x010203u);
    EXPECT_EQ(GetNearestColor(s.dc, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetNearestColor(s.dc, PALETTEINDEX(2)), RGB(200, 0, 0));
    EXPECT_EQ(GetNearestPaletteIndex(p, RGB(190, 10, 0)), 2u);

    PALETTEENTRY e[4] = {};
    EXPECT_EQ(GetPaletteEntries(p, 0, 0, nullptr), 3u);
    // Five entries are asked for from index 1, but just entries 1 and 2 remain, so two are copied
    // and e[0] is the white one.
    EXPECT_EQ(GetPaletteEntries(p, 1, 5, e), 2u);
    EXPECT_EQ(e[0].peRed, 255);
    WORD count = 0;
    // For a palette GetObject writes a two-byte entry count, not a structure.
    EXPECT_EQ(GetObjectA(p, sizeof count, &count), 2);
    EXPECT_EQ(count, 3);

    // A handle that names no palette is refused and p stays selected, which the deletion check
    // below relies on.
    EXPECT_EQ(SelectPalette(s.dc, reinterpret_cast<HPALETTE>(static_cast<uintptr_t>(0x1234)), FALSE), nullptr);
    EXPECT_EQ(SelectObject(s.dc, GetStockObject(DEFAULT_PALETTE)), nullptr) << "palettes go through SelectPalette";
    // Deleted while selected: it lives until it is selected out.
    EXPECT_TRUE(DeleteObject(p));
    EXPECT_EQ(GetObjectType(p), static_cast<DWORD>(OBJ_PAL));
    SelectPalette(s.dc, old, FALSE);
    EXPECT_EQ(GetObjectType(p), 0u);
}

TEST(Palette, OneBitSurfacesAndBadInput) {
    LeakGuard guard;
    MonoSurface m(2, 1);
    EXPECT_EQ(GetNearestColor(m.dc, RGB(200, 200, 200)), RGB(255, 255, 255));
    EXPECT_EQ(GetNearestColor(nullptr, 0), CLR_INVALID);
    EXPECT_EQ(CreatePalette(nullptr), nullptr);
    ThreeEntries bad;
    bad.version = 0x200;
    EXPECT_EQ(CreatePalette(reinterpret_cast<LOGPALETTE *>(&bad)), nullptr);
    ThreeEntries none;
    // Zero entries still make a palette, but there is no nearest entry to return, hence
    // CLR_INVALID.
    none.count = 0;
    HPALETTE empty = CreatePalette(reinterpret_cast<LOGPALETTE *>(&none));
    EXPECT_NE(empty, nullptr);
    EXPECT_EQ(GetNearestPaletteIndex(empty, 0), CLR_INVALID);
    DeleteObject(empty);
}

}  // namespace
