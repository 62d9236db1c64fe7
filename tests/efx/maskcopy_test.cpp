// The masked and the colour-keyed copy. Expected pictures were drawn on the platform by
// tests/platform/probes/entry_maskcopy.cpp running the same sequence of calls.
#include "support.h"

#include "core/maskcopy.h"
#include "gdi/faults.h"

#include <zefx/efx.h>

#include <functional>

using namespace zefx::core;

namespace {

using namespace zefx::test;
namespace faults = zefx::gdi::faults;

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

// A 6 x 2 mask: rows 1 0 1 0 1 0 and 0 0 1 1 0 0 ('.' one, '#' zero).
struct Mask {
    // In both copies a black (zero) mask pixel lets the source through and a white one keeps the
    // destination. The pictures in the tests are worked out from that polarity.
    MonoSurface m{6, 2};
    Mask() {
        const char *rows[2] = {".#.#.#", "##..##"};
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 6; x++) SetPixel(m.dc, x, y, rows[y][x] == '.' ? RGB(255, 255, 255) : 0);
    }
};

// White with a grey column at x = 2; the source red with a blue column at x = 5.
struct Scene {
    // The source is two columns wider than the destination, so a copy of all six columns can start
    // at source x = 2 and still read real pixels.
    Surface dst{6, 2};
    Surface src{8, 2, kRed};
    explicit Scene(COLORREF dstFill = RGB(255, 255, 255)) {
        dst.fill(dstFill);
        // The grey column tells a kept destination pixel from a freshly painted white one. It is
        // left out on other fills, where the fill colour itself shows what was kept.
        if (dstFill == RGB(255, 255, 255))
            for (int y = 0; y < 2; y++) SetPixel(dst.dc, 2, y, kGrey);
        for (int y = 0; y < 2; y++) SetPixel(src.dc, 5, y, kBlue);
    }
};

// Letters name colours in order of first appearance, and '.' is white. Row 0 of the first case:
// the mask is black at x = 1, 3 and 5, which take source columns 3, 5 and 7 (red, blue, red),
// while x = 2 keeps its grey, giving ".abc.a".
TEST(MaskedCopy, SourceWhereTheMaskIsBlackDestinationWhereWhite) {
    LeakGuard guard;
    struct Case {
        DWORD rop;
        COLORREF dstFill;
        std::string art;
        COLORREF a, b, c;  // the colours the letters stand for
    } cases[] = {
        // probe: "masked copy SRCCOPY, source from x=2"
        {SRCCOPY, RGB(255, 255, 255), Art({".abc.a", "aab.aa"}), kRed, kGrey, kBlue},
        // probe: "masked copy SRCINVERT on green": source XOR old destination inside the mask
        {SRCINVERT, kGreen, Art({"abacab", "bbaabb"}), kGreen, RGB(255, 255, 0), RGB(0, 255, 255)},
    };
    for (const Case &c : cases) {
        Scene s(c.dstFill);
        Mask mask;
        // The destination's snapshot has to match even though its pixels change, so these compare
        // the state of the device contexts and not the picture. The copy must put back whatever it
        // sets on the three of them.
        auto dstBefore = Snapshot(s.dst.dc), srcBefore = Snapshot(s.src.dc), maskBefore = Snapshot(mask.m.dc);
        EXPECT_EQ(MaskedCopy(s.dst.dc, 0, 0, 6, 2, s.src.dc, 2, 0, mask.m.dc, 0, 0, c.rop), EFX_SUCCESS);
        EXPECT_EQ(s.dst.ascii(), c.art) << std::hex << c.rop;
        ExpectLetterColours(s.dst, c.art, {c.a, c.b, c.c});
        EXPECT_TRUE(Snapshot(s.dst.dc) == dstBefore);
        EXPECT_TRUE(Snapshot(s.src.dc) == srcBefore);
        EXPECT_TRUE(Snapshot(mask.m.dc) == maskBefore);
    }
}

TEST(MaskedCopy, AllBlackIsAPlainCopyAllWhiteKeepsTheDestination) {
    LeakGuard guard;
    Scene a, b, plain;
    MonoSurface black(6, 2), white(6, 2);
    PatBlt(white.dc, 0, 0, 6, 2, WHITENESS);
    // The reference picture comes from a plain BitBlt with the same raster operation. SRCINVERT
    // depends on the old destination, so a masked copy that lost those pixels on the way would
    // differ here.
    BitBlt(plain.dst.dc, 1, 0, 4, 2, plain.src.dc, 3, 0, SRCINVERT);
    EXPECT_EQ(MaskedCopy(a.dst.dc, 1, 0, 4, 2, a.src.dc, 3, 0, black.dc, 1, 0, SRCINVERT), EFX_SUCCESS);
    EXPECT_EQ(a.dst.ascii(), plain.dst.ascii());
    std::string before = b.dst.ascii();
    EXPECT_EQ(MaskedCopy(b.dst.dc, 1, 0, 4, 2, b.src.dc, 3, 0, white.dc, 0, 0, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(b.dst.ascii(), before);
}

// The three corners differ on purpose: area column 2 is destination column 1 + 2 = 3, source
// column 0 + 2 = 2 and mask column 3 + 2 = 5. Reading the mask from the destination's or the
// source's corner would meet only white pixels, and nothing would be drawn.
TEST(MaskedCopy, TheMaskCornerIsItsOwn) {
    LeakGuard guard;
    Scene s;
    MonoSurface mask(8, 2);
    PatBlt(mask.dc, 0, 0, 8, 2, WHITENESS);
    SetPixel(mask.dc, 5, 1, 0);  // the only black pixel: area pixel (2, 1) with the mask from (3, 0)
    EXPECT_EQ(MaskedCopy(s.dst.dc, 1, 0, 4, 2, s.src.dc, 0, 0, mask.dc, 3, 0, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.dst.ascii(), Art({"..a...", "..ab.."}));  // a grey, b the red source at (2, 1)
}

TEST(ColorKeyCopy, KeyColouredSourcePixelsAreTransparent) {
    LeakGuard guard;
    // Source: (10, 20, 30) with the key (200, 0, 0) at x = 1 and 4 (probe: "mono from colour").
    constexpr COLORREF kBase = RGB(10, 20, 30), kKey = RGB(200, 0, 0);
    Surface src(8, 1, kBase);
    SetPixel(src.dc, 1, 0, kKey);
    SetPixel(src.dc, 4, 0, kKey);
    struct Case {
        int sx;
        COLORREF key;
        DWORD rop;
        std::string art;
    } cases[] = {
        {0, kKey, SRCCOPY, Art({"a.aa.a"})},
        // From x = 1 the key pixels land at 0 and 3: the mask follows the source corner.
        {1, kKey, SRCCOPY, Art({".aa.aa"})},
        {0, RGB(1, 2, 3), SRCCOPY, Art({"abaaba"})},  // no pixel has the key: a plain copy
        {0, kKey, NOTSRCCOPY, Art({"a.aa.a"})},       // inverted source outside the key
    };
    for (const Case &c : cases) {
        Surface dst(6, 1);
        auto dstBefore = Snapshot(dst.dc), srcBefore = Snapshot(src.dc);
        EXPECT_EQ(ColorKeyCopy(dst.dc, 0, 0, 6, 1, src.dc, c.sx, 0, c.key, c.rop), EFX_SUCCESS);
        EXPECT_EQ(dst.ascii(), c.art) << c.sx << " " << std::hex << c.key;
        // px() gives red in the high byte, unlike a COLORREF: (10, 20, 30) is 0x0A141E, and its
        // inverse (245, 235, 225) is 0xF5EBE1.
        uint32_t want = c.rop == NOTSRCCOPY ? 0xF5EBE1u : 0x0A141Eu;
        // With the source taken from x = 1, column 0 is a transparent key pixel, so the colour is
        // read from column 1 instead.
        EXPECT_EQ(dst.px(c.sx == 1 ? 1 : 0, 0), want);
        EXPECT_TRUE(Snapshot(dst.dc) == dstBefore);
        EXPECT_TRUE(Snapshot(src.dc) == srcBefore);
    }
}

TEST(ColorKeyCopy, APaletteIndexKeyNamesAnEntryOfTheSourcePalette) {
    LeakGuard guard;
    Surface src(6, 1, RGB(10, 20, 30)), dst(6, 1);
    SetPixel(src.dc, 1, 0, RGB(200, 0, 0));
    SetPixel(src.dc, 4, 0, RGB(200, 0, 0));
    // Laid out like a LOGPALETTE, whose own declaration has room for one entry only; the cast
    // below relies on the members matching in order and size.
    struct {
        WORD v = 0x300, n = 2;
        PALETTEENTRY e[2] = {{10, 20, 30, 0}, {200, 0, 0, 0}};
    } lp;
    HPALETTE pal = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
    // PALETTEINDEX(1) has a meaning only through the palette selected into the source. Entry 1 is
    // (200, 0, 0), the colour of the pixels at x = 1 and 4.
    HPALETTE old = SelectPalette(src.dc, pal, FALSE);
    auto srcBefore = Snapshot(src.dc);
    // probe: "mono from copy, bk = PALETTEINDEX(1)" gives #.##.# as the key RGB does.
    EXPECT_EQ(ColorKeyCopy(dst.dc, 0, 0, 6, 1, src.dc, 0, 0, PALETTEINDEX(1), SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(dst.ascii(), Art({"a.aa.a"}));
    EXPECT_TRUE(Snapshot(src.dc) == srcBefore) << "the source's palette is selected back";
    // The old palette goes back first, because a palette should not be deleted while a device
    // context still has it selected.
    SelectPalette(src.dc, old, FALSE);
    DeleteObject(pal);
}

TEST(MaskCopies, BadSurfacesAndSizesAreRefusedBeforeAnythingIsMade) {
    LeakGuard guard;
    Surface a(4, 4), b(4, 4);
    MonoSurface m(4, 4);
    const HDC gone = zefx::test::DeletedSurface();
    std::string before = a.ascii();
    // Reset after the fixtures are made, so that the zero expected at the end counts just the
    // refused calls. Arguments must therefore be checked before the first surface, bitmap or
    // palette is created.
    faults::ResetCreationCount();
    EXPECT_EQ(MaskedCopy(nullptr, 0, 0, 4, 4, b.dc, 0, 0, m.dc, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(MaskedCopy(a.dc, 0, 0, 4, 4, nullptr, 0, 0, m.dc, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(MaskedCopy(a.dc, 0, 0, 4, 4, b.dc, 0, 0, nullptr, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(MaskedCopy(a.dc, 0, 0, 4, 4, b.dc, 0, 0, gone, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    // A negative size is an error, whereas a zero size succeeds without drawing, as the next test
    // shows.
    EXPECT_EQ(MaskedCopy(a.dc, 0, 0, -1, 4, b.dc, 0, 0, m.dc, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(ColorKeyCopy(nullptr, 0, 0, 4, 4, b.dc, 0, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(ColorKeyCopy(a.dc, 0, 0, 4, 4, nullptr, 0, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(ColorKeyCopy(a.dc, 0, 0, 4, 4, gone, 0, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(ColorKeyCopy(a.dc, 0, 0, 4, -4, b.dc, 0, 0, 0, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(faults::CreationCount(), 0u);
    EXPECT_EQ(a.ascii(), before);
}

TEST(MaskCopies, AreasPastTheSurfacesAndNearTheCoordinateLimitsStayInside) {
    LeakGuard guard;
    Surface dst(4, 4), src(4, 4, kBlue);
    MonoSurface m(4, 4);
    std::string before = dst.ascii();
    // INT32_MAX - 2 + 3 is one past the 32-bit range, so a right edge computed in 32 bits would
    // wrap. The call has to succeed and leave the destination untouched.
    EXPECT_EQ(MaskedCopy(dst.dc, INT32_MAX - 2, INT32_MIN + 1, 3, 3, src.dc, INT32_MIN, INT32_MAX, m.dc, 0, 0,
                         SRCCOPY),
              EFX_SUCCESS);
    EXPECT_EQ(ColorKeyCopy(dst.dc, INT32_MAX - 1, 0, 2, 2, src.dc, 0, 0, kRed, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(dst.ascii(), before);
    // Partly outside: only the part on the destination changes.
    EXPECT_EQ(ColorKeyCopy(dst.dc, 2, 2, 4, 4, src.dc, 0, 0, kRed, SRCCOPY), EFX_SUCCESS);
    // The source is all blue and the key is red, so no pixel is transparent. Of the 4 x 4 area at
    // (2, 2), only the 2 x 2 corner lies on the surface.
    EXPECT_EQ(dst.ascii(), Art({"....", "....", "..aa", "..aa"}));
    // An empty area makes and draws nothing visible.
    EXPECT_EQ(ColorKeyCopy(dst.dc, 0, 0, 0, 0, src.dc, 0, 0, kRed, SRCCOPY), EFX_SUCCESS);
}

// Each call first runs without a fault to confirm how many objects it makes, then once for every
// one of those creations with that one failing. Since even the last failure must leave the
// destination white, a copy has to finish all its creations before it draws there.
TEST(MaskCopies, EveryFailedCreationReleasesWhatWasMadeAndDrawsNothing) {
    Surface dst(6, 2), src(8, 2, kRed);
    Mask mask;
    // Blue is the key of both keyed cases, directly and as palette entry 1, so the two take the
    // same pixel as transparent.
    SetPixel(src.dc, 1, 0, kBlue);
    struct {
        WORD v = 0x300, n = 2;
        PALETTEENTRY e[2] = {{255, 0, 0, 0}, {0, 0, 255, 0}};
    } lp;
    HPALETTE pal = CreatePalette(reinterpret_cast<LOGPALETTE *>(&lp));
    HPALETTE old = SelectPalette(src.dc, pal, FALSE);
    const std::string white = dst.ascii();
    struct Case {
        const char *name;
        std::function<int32_t()> call;
        // These counts also bound the fault loop below. A change in how many objects a copy makes
        // has to be matched here.
        uint32_t creations;  // surfaces, bitmaps and palettes the call makes
    } cases[] = {
        {"masked", [&] { return MaskedCopy(dst.dc, 0, 0, 6, 2, src.dc, 0, 0, mask.m.dc, 0, 0, SRCINVERT); }, 4},
        {"keyed", [&] { return ColorKeyCopy(dst.dc, 0, 0, 6, 2, src.dc, 0, 0, kBlue, SRCCOPY); }, 9},
        {"keyed by index", [&] { return ColorKeyCopy(dst.dc, 0, 0, 6, 2, src.dc, 0, 0, PALETTEINDEX(1), SRCCOPY); },
         10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        faults::ResetCreationCount();
        // Refilled before every run, since SRCINVERT works on what the previous run left behind.
        dst.fill(RGB(255, 255, 255));
        ASSERT_EQ(c.call(), EFX_SUCCESS);
        EXPECT_EQ(faults::CreationCount(), c.creations);
        for (uint32_t i = 1; i <= c.creations; i++) {
            // Made anew for each failing call, after the shared surfaces and palette exist, so it
            // spans that one call and its checks.
            LeakGuard guard;
            dst.fill(RGB(255, 255, 255));
            auto dstBefore = Snapshot(dst.dc), srcBefore = Snapshot(src.dc);
            faults::FailNthCreation(i);
            EXPECT_EQ(c.call(), EFX_ERR_RESOURCE) << "creation " << i;
            // Disarmed before the picture and the states are read back, so a fault that did not
            // fire cannot strike the checks themselves.
            faults::FailNthCreation(0);
            EXPECT_EQ(dst.ascii(), white) << "creation " << i;
            EXPECT_TRUE(Snapshot(dst.dc) == dstBefore) << "creation " << i;
            EXPECT_TRUE(Snapshot(src.dc) == srcBefore) << "creation " << i;
        }
    }
    SelectPalette(src.dc, old, FALSE);
    DeleteObject(pal);
}

}  // namespace
