// The stated limits: bitmaps past the largest size are refused before anything is had,
// areas and rectangles near the ends of the 32-bit range are computed wide, so that they
// either draw the right pixels or are refused, never wrap into a wrong rectangle.
#include "support.h"

#include <zefx/efx.h>
#include <zefx/image.h>
#include <zefx/kernel.h>

#include <cstring>
#include <vector>

namespace {

using namespace zefx::test;

constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Pixels that are no longer white.
int Painted(const Surface &s) {
    int n = 0;
    for (int i = 0; i < s.w * s.h; i++) n += (s.bits[i] & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// ---- the drawing layer's bitmaps ----

// The largest bitmap holds 2^28 bytes (8192 x 8192 at 32 bits); any size past it, or one
// whose byte count would not even fit 64 bits, is refused with nothing made.
TEST(Limits, BitmapsPastTheLargestSizeAreRefused) {
    LeakGuard guard;
    Surface s(4, 4);
    struct Case {
        int32_t w, h;
    } cases[] = {{8193, 8192}, {8192, 8193}, {1 << 26, 2}, {kMax, 1}, {1, kMax}, {kMax, kMax}, {65536, 65536},
                 {5, kMin}};
    for (const Case &c : cases) {
        EXPECT_EQ(CreateCompatibleBitmap(s.dc, c.w, c.h), nullptr) << c.w << " x " << c.h;
        EXPECT_EQ(CreateBitmap(c.w, c.h, 1, 32, nullptr), nullptr) << c.w << " x " << c.h;
        BITMAPINFO bi{};
        bi.bmiHeader = {sizeof(BITMAPINFOHEADER), c.w, c.h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void *bits = reinterpret_cast<void *>(1);
        EXPECT_EQ(CreateDIBSection(s.dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.w << " x " << c.h;
        EXPECT_EQ(bits, nullptr);
        // A negative height asks for rows top-down; its size is that of the positive one.
        bi.bmiHeader.biHeight = c.h == kMin ? kMin : -c.h;
        EXPECT_EQ(CreateDIBSection(s.dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << c.w << " x " << -c.h;
    }
    // One-bit rows are padded to 16 bits: one row of 2^31 - 1 pixels is exactly the limit,
    // two are past it.
    EXPECT_EQ(CreateBitmap(kMax, 2, 1, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(1 << 20, 4096, 1, 1, nullptr), nullptr);
}

// ---- transitions ----

const int32_t kClassHeads[] = {1000, 2000, 2022, 2043, 2299, 3000, 4000, 6000, 6014, 6270, 7000,
                               7008, 8000, 8004, 9000, 9001, 10000, 12000, 13000, 14000, 15000, 16000};

// An area whose far edge would pass 2^31 - 1 on either surface is refused before anything
// is drawn or made.
TEST(Limits, TransitionAreasPastTheEndOfTheRangeAreRefused) {
    LeakGuard guard;
    Surface src(32, 24, RGB(0, 0, 0)), dst(32, 24);
    struct Case {
        int32_t x, y, w, h, sx, sy;
    } cases[] = {
        {kMax - 10, 0, 11, 5, 0, 0}, {0, kMax - 4, 5, 6, 0, 0},   {0, 0, 20, 20, kMax - 19, 0},
        {0, 0, 20, 20, 0, kMax},     {kMax, kMax, kMax, kMax, 0, 0}, {1, 0, kMax, 1, 0, 0},
        {0, 0, 8, kMax, 0, 1},
    };
    for (const Case &c : cases) {
        for (int32_t code : {1000, 2000, 12000, 15000}) {
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, c.x, c.y, c.w, c.h, src.dc, c.sx, c.sy, code, 4, 0, 1, 1, TRUE, 0, 2,
                                     0xFF, SRCAND),
                      EFX_ERR_PARAMETER)
                << code << " at " << c.x << ", " << c.y << " size " << c.w << " x " << c.h;
        }
    }
    EXPECT_EQ(Painted(dst), 0);
}

// An area that ends exactly at 2^31 - 1 is valid: every routine runs it through without
// wrapping a coordinate back onto the surface.
TEST(Limits, TransitionAreasEndingAtTheEndOfTheRangeDrawNothingOnTheSurface) {
    LeakGuard guard;
    Surface src(32, 24, RGB(0, 0, 0)), dst(32, 24);
    for (int32_t code : kClassHeads) {
        for (int32_t at : {kMax - 20, kMin}) {
            EXPECT_EQ(Z_EfxEffectBlt(dst.dc, at, at, 20, 20, src.dc, at, at, code, 3, 0, 1, 1, FALSE, 0, 2, 0xFF,
                                     SRCCOPY),
                      EFX_SUCCESS)
                << code << " at " << at;
        }
    }
    EXPECT_EQ(Painted(dst), 0);
}

// The widest area there is, with a step that keeps the step count small: the part on the
// surface ends as the source. (The pushes are left out: what they push in from beyond the
// surface's edge never reaches it, as on the platform, whose scroll cannot move pixels
// that are not there. The blinds copy every one of the 2^31 lines, which is slow, not wrong.)
TEST(Limits, TheWidestAreaRevealsTheSurfaceUnderIt) {
    LeakGuard guard;
    for (int32_t code : kClassHeads) {
        Surface src(32, 24, RGB(0, 0, 0)), dst(32, 24);
        EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, kMax, kMax, src.dc, 0, 0, code, 1 << 28, 0, 1, 1, FALSE, 0, 0, 0,
                                 SRCCOPY),
                  EFX_SUCCESS)
            << code;
        EXPECT_EQ(Painted(dst), 32 * 24) << code;
    }
}

// A scratch surface the size of the area cannot be had past the largest bitmap: the
// composed source (colour key, raster operation) of a huge area fails as a resource.
TEST(Limits, AComposedSourceLargerThanTheLargestBitmapIsAResourceFailure) {
    LeakGuard guard;
    Surface src(32, 24, RGB(0, 0, 0)), dst(32, 24);
    const auto before = Snapshot(dst.dc);
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, 0, 0, 8193, 8192, src.dc, 0, 0, 2000, 1 << 20, 0, 1, 1, TRUE, 0, 0, 0, SRCCOPY),
              EFX_ERR_RESOURCE);
    EXPECT_EQ(Z_EfxEffectBlt(dst.dc, -kMax, 0, kMax, 100, src.dc, 0, 0, 2000, 1 << 20, 0, 1, 1, FALSE, 0, 0, 0,
                             SRCINVERT),
              EFX_ERR_RESOURCE);
    EXPECT_EQ(Painted(dst), 0);
    EXPECT_TRUE(Snapshot(dst.dc) == before);
}

// ---- fills, frames, shapes, painting ----

const RECT kWhole{kMin, kMin, kMax, kMax};      // 2^32 - 1 wide: no 32-bit width holds it
const RECT kFarEnd{kMax - 10, kMax - 10, kMax, kMax};
const RECT kFarStart{kMin, kMin, kMin + 10, kMin + 10};

TEST(Limits, FillsOfRectanglesAtTheEndsOfTheRangePaintWhatLiesOnTheSurface) {
    LeakGuard guard;
    Surface s(32, 24);
    struct Case {
        const char *name;
        RECT rect;
        int painted;
        bool writeBack = true;
    } cases[] = {{"whole range", kWhole, 32 * 24}, {"far end", kFarEnd, 0}, {"far start", kFarStart, 0},
                 {"two billion wide", {-1000000000, -1000000000, 1000000000, 1000000000}, 32 * 24}};
    for (const Case &c : cases) {
        s.fill(kWhite);
        EXPECT_EQ(Z_EfxPatternFillRect(s.dc, &c.rect, EFX_PATTERN_SOLID, RGB(0, 0, 0), 0), EFX_SUCCESS) << c.name;
        EXPECT_EQ(Painted(s), c.painted) << "pattern, " << c.name;
        for (uint32_t style : {EFX_GRADIENT_FROM_LEFT, EFX_GRADIENT_FROM_TOP_LEFT, EFX_GRADIENT_TO_TOP_LEFT,
                               EFX_GRADIENT_RECTANGLES, EFX_GRADIENT_SWEEP_FROM_LEFT}) {
            s.fill(kWhite);
            EXPECT_EQ(Z_EfxGradientFillRect(s.dc, &c.rect, style, RGB(0, 0, 0), RGB(0, 0, 255), 256), EFX_SUCCESS)
                << style << ", " << c.name;
            EXPECT_EQ(Painted(s), c.painted) << style << ", " << c.name;
        }
    }
    // The surface lies in the middle of the whole range: the middle band of a left-to-right
    // gradient from black to red.
    RECT wide{kMin, 0, kMax, 24};
    EXPECT_EQ(Z_EfxGradientFillRect(s.dc, &wide, EFX_GRADIENT_FROM_LEFT, RGB(0, 0, 0), RGB(255, 0, 0), 256),
              EFX_SUCCESS);
    EXPECT_EQ(s.px(0, 0), 0x800000u);
    EXPECT_EQ(s.px(31, 23), 0x800000u);
}

// The rectangle left inside each band is computed wide: while it stays in the 32-bit range
// it is what the platform's rectangle arithmetic gives (inverted past the centre, and one
// grown outwards by a width of 2^31 and more, which reads as a negative inset). Once an
// edge would pass the range, the bands inside draw nothing, rather than on a rectangle
// wrapped somewhere else, and a write-back is refused before anything is drawn.
// The platform's InflateRect wraps (probe limits_rect_wrap): the whole range grown by one
// gives (2^31 - 1, 2^31 - 1, -2^31, -2^31), and (4, 4, 28, 20) inset by 2^31 - 2 and then
// by 2^31 - 1 lands back on (1, 1, 31, 23), where a third band would draw.
TEST(Limits, FrameInsetsAreComputedWide) {
    LeakGuard guard;
    Surface s(32, 24);
    const RECT twoBillion{-1000000000, -1000000000, 1000000000, 1000000000};
    const RECT inner{4, 4, 28, 20};
    struct Case {
        const char *name;
        RECT rect;
        uint32_t outer, middle, inside;
        int32_t result;
        RECT left;  // the rectangle written back
        int painted;
        bool writeBack = true;
    } cases[] = {
        {"whole range, one ring each", kWhole, 1, 1, 1, EFX_SUCCESS, {kMin + 3, kMin + 3, kMax - 3, kMax - 3}, 0},
        {"whole range grown by one", kWhole, 0, 0xFFFFFFFFu, 0, EFX_ERR_PARAMETER, kWhole, 0},
        {"two billion grown by one", twoBillion, 0, 0xFFFFFFFFu, 0, EFX_SUCCESS,
         {-1000000001, -1000000001, 1000000001, 1000000001}, 32 * 24},
        {"inverted past the centre", inner, 20, 0, 0, EFX_SUCCESS, {24, 24, 8, 0}, 24 * 16},
        {"grown by two", inner, 0xFFFFFFFEu, 0, 0, EFX_SUCCESS, {2, 2, 30, 22}, 24 * 16},
        {"insets past the range", inner, 0x7FFFFFFEu, 0x7FFFFFFFu, 0x40000000u, EFX_ERR_PARAMETER, inner, 0},
        {"insets that would wrap back", inner, 0x7FFFFFFEu, 0x7FFFFFFFu, 1, EFX_ERR_PARAMETER, inner, 0},
        // Not written back, the bands inside the rectangle that passed the range draw nothing.
        {"insets past the range, drawn only", inner, 0x7FFFFFFEu, 0x7FFFFFFFu, 1, EFX_SUCCESS, inner, 24 * 16, false},
    };
    for (const Case &c : cases) {
        s.fill(kWhite);
        RECT r = c.rect;
        const uint32_t flags = c.writeBack ? EFX_FRAME_WRITE_BACK : 0;
        EXPECT_EQ(Z_EfxDrawFrame(s.dc, &r, flags, c.middle, RGB(0, 0, 0), c.inside, 0xFF, 0xFF,
                                 c.outer, 0xFF00, 0xFF00),
                  c.result)
            << c.name;
        EXPECT_TRUE(EqualRect(&r, &c.left))
            << c.name << ": " << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom;
        EXPECT_EQ(Painted(s), c.painted) << c.name;
        // Without a surface the same rectangle is computed.
        r = c.rect;
        EXPECT_EQ(Z_EfxDrawFrame(nullptr, &r, flags, c.middle, 0, c.inside, 0, 0, c.outer, 0, 0),
                  c.result)
            << c.name;
        EXPECT_TRUE(EqualRect(&r, &c.left)) << c.name;
    }
}

// What is composed off-screen is as large as its rectangle: past the largest bitmap it is
// refused, with nothing drawn.
TEST(Limits, OffScreenCompositionsPastTheLargestBitmapDrawNothing) {
    LeakGuard guard;
    Surface s(32, 24), picture(4, 4, RGB(0, 0, 255));
    const auto before = Snapshot(s.dc);
    const RECT twoBillion{-1000000000, -1000000000, 1000000000, 1000000000};
    EXPECT_EQ(Z_EfxPaintTransition(s.dc, 0, 0, 0, 4, &kWhole, 2000, 1 << 28, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
              EFX_ERR_RESOURCE);
    EXPECT_EQ(Z_EfxPaintTransition(s.dc, 0, 0, 0, 4, &twoBillion, 2000, 1 << 28, 0, 1, 1, FALSE, 0, 0, 0, SRCCOPY),
              EFX_ERR_RESOURCE);
    RECT pictureRect{0, 0, 4, 4};
    auto shape = [&](const RECT &r) {
        return Z_EfxDraw3dShape(s.dc, EFX_SHAPE_STAR_5, &r, 0xFF, picture.dc, &pictureRect, EFX_BACK_PICTURE, 0, 4,
                                0xFF00, 1, 3, 0, 0, 2, 2, 0, 0, 2, 3, 4, 4, 0x808080, nullptr);
    };
    // A width that does not fit 32 bits is not a usable rectangle; a merely huge one fails
    // for want of its scratch surface.
    EXPECT_EQ(shape(kWhole), EFX_ERR_PARAMETER);
    EXPECT_EQ(shape(twoBillion), EFX_ERR_RESOURCE);
    EXPECT_EQ(shape(kFarEnd), EFX_SUCCESS);
    EXPECT_EQ(shape(kFarStart), EFX_SUCCESS);
    EXPECT_EQ(Painted(s), 0);
    EXPECT_TRUE(Snapshot(s.dc) == before);
}

// Widths, offsets and depths at the ends of the range: the calls finish, quickly, and draw
// only inside their rectangle.
TEST(Limits, ExtremeWidthsAndDepthsStayInsideTheRectangle) {
    LeakGuard guard;
    Surface s(32, 24), picture(4, 4, RGB(0, 0, 255));
    const RECT inner{4, 4, 28, 20};
    auto outside = [&] {
        int n = 0;
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++)
                if (x < inner.left || x >= inner.right || y < inner.top || y >= inner.bottom)
                    n += s.px(x, y) != 0xFFFFFF;
        return n;
    };
    for (int32_t depth : {kMax, kMin, kMax / 2 + 1}) {
        EXPECT_EQ(Z_EfxDraw3dText(s.dc, "Hi", &inner, EFX_TEXT3D_EXTRUDED_OUTLINED, depth, -depth - 1, 0, 0xFF,
                                  0xFF00, nullptr, nullptr),
                  EFX_SUCCESS);
        EXPECT_EQ(Z_EfxDraw3dText(s.dc, "Hi", &inner, EFX_TEXT3D_LONG_SHADOW | EFX_TEXT3D_CENTER, depth, depth, 0,
                                  0xFF, 0xFF00, nullptr, picture.dc),
                  EFX_SUCCESS);
        EXPECT_EQ(Z_EfxDrawRotated3dText(s.dc, "Hi", &inner, depth, EFX_TEXT3D_EXTRUDED, depth, 3, 0, 0xFF, 0xFF00,
                                         nullptr, nullptr),
                  EFX_SUCCESS);
        RECT pictureRect{0, 0, 4, 4};
        EXPECT_EQ(Z_EfxDraw3dShape(s.dc, EFX_SHAPE_RECTANGLE, &inner, 0xFF, picture.dc, &pictureRect, 1, 0, 0,
                                   0xFF00, 1, kMax, 0, 0, 2, kMax, 0, 0, 2, kMax, depth, -depth - 1, 0x808080,
                                   nullptr),
                  EFX_SUCCESS);
    }
    EXPECT_EQ(outside(), 0);
    // A pass of 2^32 - 1 passes, the largest step and bar: a stipple with almost no cells.
    EXPECT_EQ(Z_EfxEffectBlt(s.dc, 4, 4, 24, 16, picture.dc, 0, 0, 2000, kMax, 0, UINT32_MAX, UINT32_MAX, TRUE, 0,
                             kMax, 0xFF, SRCAND),
              EFX_SUCCESS);
    EXPECT_EQ(outside(), 0);
}

TEST(Limits, BitmapPaintsOfTheWholeRangeCoverTheSurface) {
    LeakGuard guard;
    Surface s(32, 24);
    KernelPicture bitmap(5, 4);
    // The surface lies under the middle of the picture: pixel (2, 2) of 5 x 4.
    EXPECT_EQ(Z_DisPaintBitmap(s.dc, &bitmap.rec, nullptr, nullptr, &kWhole, nullptr, SRCCOPY), EFX_SUCCESS);
    EXPECT_EQ(s.px(0, 0), KernelPicture::Colour(2, 2));
    EXPECT_EQ(s.px(31, 23), KernelPicture::Colour(2, 2));
    s.fill(kWhite);
    EXPECT_EQ(Z_EfxPaintBitmap(s.dc, &bitmap.rec, nullptr, nullptr, &kWhole, nullptr, 2000, 1 << 28, 0, 1, 1, FALSE,
                               0, 0, 0, SRCCOPY),
              EFX_SUCCESS);
    EXPECT_EQ(Painted(s), 32 * 24);
    s.fill(kWhite);
    EXPECT_EQ(Z_PaintRgnDCEffect(s.dc, &bitmap.rec, nullptr, nullptr, &kFarEnd, nullptr, SRCCOPY, 1000), EFX_SUCCESS);
    EXPECT_EQ(Painted(s), 0);
    HRGN region = nullptr;
    int32_t del = 0;
    ASSERT_EQ(Z_DisBitmapRegion(&bitmap.rec, nullptr, &kWhole, &region, &del), EFX_SUCCESS);
    RECT box;
    GetRgnBox(region, &box);
    EXPECT_TRUE(EqualRect(&box, &kWhole));
    DeleteObject(region);
}

// ---- the kernel's records and pictures ----

TEST(Limits, KernelBitmapsPastTheLargestBlockAreRefused) {
    struct Case {
        int32_t w, h;
    } cases[] = {{kMax, kMax}, {23171, 23171}, {kMax, 1}, {1 << 29, 1}, {0, 1}, {1, kMin}};
    for (const Case &c : cases) {
        KernelBitmap rec;
        std::memset(&rec, 0x5A, sizeof rec);
        EXPECT_EQ(Z_KrnAllocateBitmap(&rec, c.w, c.h, KRN_ALLOC_MEMORY), EFX_ERR_PARAMETER) << c.w << " x " << c.h;
        KernelBitmap empty{};
        EXPECT_EQ(std::memcmp(&rec, &empty, sizeof rec), 0) << "left empty";
    }
    EXPECT_EQ(Z_KrnAllocMemory(0x80000000u, KRN_MEM_ZEROED), nullptr);
    EXPECT_EQ(Z_KrnAllocArray(0x10000u, 0x10000u), nullptr) << "the product overflows 32 bits";
    EXPECT_EQ(Z_KrnAllocArray(0x80000000u, 1), nullptr);
}

TEST(Limits, RectangleConversionClampsToTheRange) {
    KernelPicture up(5, 4, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP);
    RECT r = kWhole;
    ASSERT_EQ(Z_KrnConvertRect(&up.rec, KRN_RECT_TO_PICTURE, &r), EFX_SUCCESS);
    // (l, H - b, r, H - t): 4 - (2^31 - 1) and 4 + 2^31, the second clamped.
    EXPECT_EQ(r.left, kMin);
    EXPECT_EQ(r.top, kMin + 5);
    EXPECT_EQ(r.right, kMax);
    EXPECT_EQ(r.bottom, kMax);
}

// A BMP header of the given size and nothing after it: a picture too large is refused from
// the header, before the missing pixels are even looked for.
std::vector<uint8_t> BmpHeader(int32_t w, int32_t h) {
    std::vector<uint8_t> b(54, 0);
    auto put = [&b](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    b[0] = 'B', b[1] = 'M';
    put(2, 54 + 4 * uint32_t(w) * uint32_t(h));
    put(10, 54);
    put(14, 40);
    put(18, uint32_t(w));
    put(22, uint32_t(h));
    b[26] = 1, b[28] = 24;
    return b;
}

TEST(Limits, PicturesPastTheLargestAreRefusedFromTheirHeader) {
    struct Case {
        int32_t w, h;
        uint32_t maxPixels;
        int32_t result;
    } cases[] = {{KRN_IMAGE_MAX_SIDE + 1, 1, 0, EFX_ERR_IMAGE_TOO_LARGE},
                 {1, KRN_IMAGE_MAX_SIDE + 1, 0, EFX_ERR_IMAGE_TOO_LARGE},
                 {8193, 8192, 0, EFX_ERR_IMAGE_TOO_LARGE},
                 {8192, 8193, 0xFFFFFFFFu, EFX_ERR_IMAGE_TOO_LARGE},
                 {2, 2, 3, EFX_ERR_IMAGE_TOO_LARGE},
                 {2, 2, 4, EFX_ERR_FILE_TRUNCATED},
                 {8192, 8192, 0, EFX_ERR_FILE_TRUNCATED}};
    for (const Case &c : cases) {
        auto file = BmpHeader(c.w, c.h);
        KernelBitmap rec;
        EXPECT_EQ(Z_KrnLoadBitmapFromMemory(file.data(), file.size(), c.maxPixels, &rec), c.result)
            << c.w << " x " << c.h << " at most " << c.maxPixels;
        Z_KrnFreeBitmap(&rec);
    }
}

}  // namespace

// Curved figures and elliptic regions up to the layer's limits are drawn whole, however small
// the surface: the middle of a pie or ellipse far larger than the surface covers all of it.
// Past the limits figures draw nothing and elliptic regions are refused.
TEST(Limits, CurvedFiguresUpToTheirLimitCoverASmallSurface) {
    LeakGuard guard;
    Surface s(16, 16, RGB(255, 255, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(s.dc, red);
    HGDIOBJ oldPen = SelectObject(s.dc, GetStockObject(NULL_PEN));
    auto covered = [&] {
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 16; x++)
                if (s.px(x, y) != 0xFF0000u) return false;
        return true;
    };
    constexpr int32_t kHalf = 1 << 19;  // boxes 2^20 across: the largest drawn
    EXPECT_TRUE(Ellipse(s.dc, -kHalf, -kHalf, kHalf, kHalf));
    EXPECT_TRUE(covered());
    s.fill(RGB(255, 255, 255));
    // The same radial twice sweeps the whole ellipse.
    EXPECT_TRUE(Pie(s.dc, -kHalf / 2, -kHalf / 2, kHalf / 2, kHalf / 2, 1, 0, 1, 0));
    EXPECT_TRUE(covered());
    s.fill(RGB(255, 255, 255));
    EXPECT_TRUE(Ellipse(s.dc, -kHalf, -kHalf, kHalf + 1, kHalf));
    EXPECT_EQ(s.px(8, 8), 0xFFFFFFu);
    SelectObject(s.dc, oldPen);
    SelectObject(s.dc, oldBrush);
    DeleteObject(red);

    HRGN tall = CreateEllipticRgn(0, -(1 << 24), 16, 1 << 24);
    ASSERT_NE(tall, nullptr);
    EXPECT_TRUE(PtInRegion(tall, 8, 0));
    DeleteObject(tall);
    EXPECT_EQ(CreateEllipticRgn(0, 0, (1 << 20) + 2, (1 << 20) + 2), nullptr);
    EXPECT_EQ(CreateEllipticRgn(0, 0, 16, (1 << 25) + 2), nullptr);
}
