// Bitmaps: creation and its limits, the one-bit row layout, DIB sections in both row
// orders, pixels, and device-independent transfers. Expected values were recorded by
// tests/platform/probes/surface_defaults.cpp and tests/platform/probes/mono_threshold.cpp on the platform.
#include "support.h"

#include <climits>
#include <cstring>
#include <vector>

namespace {

using namespace zefx::test;

// Makes GDI bitmaps through the different creation calls and checks what each one reports about
// its size, row width and pixels. The tests put pixels in by one route (a row buffer, SetPixel,
// the DIB's own memory, SetDIBits) and read them back by another, so a mistake about row order or
// byte order cannot cancel itself out. A bitmap has to be selected into a memory DC before
// GetPixel can see it, and is taken out again before it is deleted or passed to GetDIBits.
BITMAP Describe(HBITMAP b) {
    BITMAP bm{};
    // GetObjectA returns the bytes it stored, so a full BITMAP means success. This is EXPECT
    // because ASSERT cannot be used in a function that returns a value; after a failure the caller
    // goes on with the zeroed struct.
    EXPECT_EQ(GetObjectA(b, sizeof bm, &bm), static_cast<int>(sizeof bm));
    return bm;
}

// The sign of h carries the row order: negative means top-down, positive bottom-up.
BITMAPINFO Dib(int w, int h) { return zefx::test::Dib32Info(w, h); }

TEST(Bitmap, SizesAndRowLayout) {
    LeakGuard guard;
    struct Case {
        int w, h, bpp;
        LONG widthBytes;
    };
    // A row is rounded up to whole 16-bit words: 17 one-bit pixels need two words, 4 bytes, while
    // 3 pixels of 32 bits need 12 bytes. A negative width counts as its absolute value.
    for (Case c : {Case{1, 1, 1, 2}, Case{16, 2, 1, 2}, Case{17, 2, 1, 4}, Case{3, 2, 32, 12}, Case{-3, 5, 32, 12}}) {
        HBITMAP b = CreateBitmap(c.w, c.h, 1, c.bpp, nullptr);
        ASSERT_NE(b, nullptr) << c.w;
        BITMAP bm = Describe(b);
        EXPECT_EQ(bm.bmWidth, std::abs(c.w));
        EXPECT_EQ(bm.bmHeight, c.h);
        EXPECT_EQ(bm.bmBitsPixel, c.bpp);
        EXPECT_EQ(bm.bmWidthBytes, c.widthBytes) << c.w;
        EXPECT_EQ(bm.bmPlanes, 1);
        DeleteObject(b);
    }
    // A zero size gives the 1x1 one-bit bitmap.
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    BITMAP z = Describe(CreateCompatibleBitmap(disp, 0, 5));
    EXPECT_EQ(z.bmWidth, 1);
    EXPECT_EQ(z.bmBitsPixel, 1);
    DeleteDC(disp);
    // The largest accepted: 8192 x 8192 at 32 bits.
    HBITMAP big = CreateBitmap(8192, 8192, 1, 32, nullptr);
    // That is 268,435,456 bytes of pixels; one more column, 8193 x 8192, is refused in the next
    // test.
    EXPECT_NE(big, nullptr);
    DeleteObject(big);
}

TEST(Bitmap, HugeAndInvalidSizesFailWithoutAllocatingShort) {
    LeakGuard guard;
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    struct Case {
        int w, h;
    };
    // Several of these sizes wrap in 32-bit arithmetic: 70000 x 70000 becomes 605,032,704 pixels,
    // which looks plausible, and INT_MAX x 2 becomes -2. INT_MIN has no positive counterpart in an
    // int, so taking its absolute value overflows as well.
    for (Case c : {Case{100000, 100000}, Case{INT_MAX, 2}, Case{INT_MAX, INT_MAX}, Case{2, INT_MAX}, Case{INT_MIN, 2}, Case{70000, 70000}, Case{8193, 8192}}) {
        // Cleared first, so that the error code read below must come from this call and not from
        // an earlier round.
        SetLastError(0);
        EXPECT_EQ(CreateCompatibleBitmap(disp, c.w, c.h), nullptr) << c.w << "x" << c.h;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        EXPECT_EQ(CreateBitmap(c.w, c.h, 1, 32, nullptr), nullptr);
        BITMAPINFO bi = Dib(c.w, c.h);
        // Starts as a non-null value to show that a failed call stores null in it rather than
        // leaving it alone.
        void *bits = reinterpret_cast<void *>(1);
        EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
        EXPECT_EQ(bits, nullptr);
    }
    EXPECT_EQ(CreateBitmap(4, 4, 2, 1, nullptr), nullptr) << "one plane only";
    EXPECT_EQ(CreateBitmap(4, 4, 1, 24, nullptr), nullptr) << "1 and 32 bits a pixel";
    BITMAPINFO bi = Dib(4, 4);
    // Only the depth differs from a header that is otherwise valid, so the refusal must come from
    // the 8 bits.
    bi.bmiHeader.biBitCount = 8;
    EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
    DeleteDC(disp);
}

TEST(Bitmap, OneBitRowsArePaddedTo16BitsWithTheLeftmostPixelInTheTopBit) {
    LeakGuard guard;
    // 10 wide: two bytes a row. Row 0: pixels 0 and 9 set; row 1: pixel 1 set.
    BYTE rows[4] = {0x80, 0x40, 0x40, 0x00};
    // 0x80 sets pixel 0, and 0x40 in the second byte sets pixel 8 + 1 = 9. Row 1 starts at byte 2,
    // where 0x40 sets pixel 1; the last six bits of each row are padding.
    HBITMAP b = CreateBitmap(10, 2, 1, 1, rows);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    std::string got;
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 10; x++) got += GetPixel(dc, x, y) == 0xFFFFFF ? '1' : '0';
        got += '\n';
    }
    EXPECT_EQ(got, "1000000001\n0100000000\n");
    SelectObject(dc, old);
    DeleteObject(b);
    DeleteDC(dc);
}

TEST(Bitmap, DibSectionsInBothRowOrders) {
    LeakGuard guard;
    for (int sign : {-1, 1}) {
        BITMAPINFO bi = Dib(3, sign * 2);
        void *p = nullptr;
        HBITMAP b = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(p, nullptr);
        BITMAP bm = Describe(b);
        EXPECT_EQ(bm.bmBits, p);
        EXPECT_EQ(bm.bmHeight, 2);
        EXPECT_EQ(bm.bmWidthBytes, 12);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, b);
        SetPixel(dc, 1, 0, RGB(0x11, 0x22, 0x33));  // the top row
        auto *words = static_cast<uint32_t *>(p);
        int topRow = sign < 0 ? 0 : 1;  // bottom-up DIBs store the top row last
        // A COLORREF keeps red in its low byte, but a DIB word is 0x00RRGGBB, so RGB(0x11, 0x22,
        // 0x33) must be stored with its bytes swapped. Bottom-up, the pixel is word 1 * 3 + 1 = 4;
        // top-down, it is word 1.
        EXPECT_EQ(words[topRow * 3 + 1], 0x112233u);
        words[(1 - topRow) * 3 + 2] = 0x445566;  // the caller writes the bottom row directly
        EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0x44, 0x55, 0x66));
        SelectObject(dc, old);
        DeleteObject(b);
        DeleteDC(dc);
    }
}

TEST(Bitmap, PixelsOutsideOrClippedAreInvalid) {
    LeakGuard guard;
    Surface s(3, 2);
    EXPECT_EQ(SetPixel(s.dc, 1, 1, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(s.dc, 1, 1), RGB(10, 20, 30));
    // 3 and 2 are the first column and row past the edge; the last point checks that extreme
    // values are rejected too.
    for (POINT p : {POINT{-1, 0}, POINT{3, 0}, POINT{0, 2}, POINT{INT_MIN, INT_MAX}}) {
        EXPECT_EQ(GetPixel(s.dc, p.x, p.y), CLR_INVALID);
        EXPECT_EQ(SetPixel(s.dc, p.x, p.y, 0), CLR_INVALID);
        EXPECT_FALSE(SetPixelV(s.dc, p.x, p.y, 0));
    }
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(GetPixel(disp, 0, 0), CLR_INVALID);
    DeleteDC(disp);
}

TEST(Bitmap, ColoursOnOneBitTakeTheNearerOfBlackAndWhite) {
    LeakGuard guard;
    MonoSurface m(1, 1);
    struct Case {
        COLORREF in;
        COLORREF out;
    };
    // The platform's rule: white when the components sum to 383 or more.
    for (Case c : {Case{RGB(0, 255, 0), 0}, Case{RGB(255, 0, 0), 0}, Case{RGB(255, 255, 0), 0xFFFFFF},
                   Case{RGB(127, 128, 128), 0xFFFFFF}, Case{RGB(127, 127, 128), 0}, Case{RGB(127, 127, 127), 0},
                   Case{RGB(255, 128, 0), 0xFFFFFF}, Case{RGB(255, 127, 0), 0}}) {
        // SetPixel returns the colour actually stored, not the one asked for. Pure green gives
        // black, so the components are summed unweighted: a brightness formula that favours green
        // would give white.
        EXPECT_EQ(SetPixel(m.dc, 0, 0, c.in), c.out) << std::hex << c.in;
        EXPECT_EQ(GetPixel(m.dc, 0, 0), c.out) << std::hex << c.in;
    }
}

TEST(Bitmap, DibTransfersBothWays) {
    LeakGuard guard;
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP b = CreateCompatibleBitmap(disp, 3, 2);
    // Bottom-up buffer: the first row given is the bottom row.
    uint32_t in[6] = {0x010101, 0x020202, 0x030303, 0x0A0B0C, 0x0D0E0F, 0x101112};
    BITMAPINFO bi = Dib(3, 2);
    EXPECT_EQ(SetDIBits(disp, b, 0, 2, in, &bi, DIB_RGB_COLORS), 2);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0x0A, 0x0B, 0x0C));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0x03, 0x03, 0x03));
    // GetDIBits requires that the bitmap is not selected into a DC.
    SelectObject(dc, old);

    uint32_t out[6] = {};
    BITMAPINFO top = Dib(3, -2);
    // Reading with a negative height turns the rows over: out[0] is in[3], the top left pixel, and
    // out[5] is in[2], the bottom right one.
    EXPECT_EQ(GetDIBits(disp, b, 0, 2, out, &top, DIB_RGB_COLORS), 2);
    EXPECT_EQ(out[0], 0x0A0B0Cu);
    EXPECT_EQ(out[5], 0x030303u);
    // Only the lines asked for, and never more than there are.
    uint32_t one[3] = {};
    EXPECT_EQ(GetDIBits(disp, b, 1, 5, one, &top, DIB_RGB_COLORS), 1);
    EXPECT_EQ(one[0], 0x010101u);
    // A query fills in the header.
    BITMAPINFO q{};
    // With biBitCount left at 0 and no buffer, the call only describes the bitmap; biSize must be
    // set so that the header is recognised.
    q.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_NE(GetDIBits(disp, b, 0, 0, nullptr, &q, DIB_RGB_COLORS), 0);
    EXPECT_EQ(q.bmiHeader.biWidth, 3);
    EXPECT_EQ(q.bmiHeader.biHeight, 2);
    EXPECT_EQ(q.bmiHeader.biBitCount, 32);
    EXPECT_EQ(GetDIBits(disp, nullptr, 0, 2, out, &top, DIB_RGB_COLORS), 0);
    bi.bmiHeader.biBitCount = 24;
    EXPECT_EQ(SetDIBits(disp, b, 0, 2, in, &bi, DIB_RGB_COLORS), 0);
    DeleteObject(b);

    // A one-bit bitmap reads as black and white, and takes the nearer of them.
    HBITMAP m = CreateBitmap(2, 1, 1, 1, nullptr);
    // The component sums are 576 and 192, on either side of the limit of 383, so the first pixel
    // becomes white and the second black.
    uint32_t grey[2] = {0xC0C0C0, 0x404040};
    BITMAPINFO row = Dib(2, 1);
    EXPECT_EQ(SetDIBits(disp, m, 0, 1, grey, &row, DIB_RGB_COLORS), 1);
    uint32_t back[2] = {};
    EXPECT_EQ(GetDIBits(disp, m, 0, 1, back, &row, DIB_RGB_COLORS), 1);
    EXPECT_EQ(back[0], 0xFFFFFFu);
    EXPECT_EQ(back[1], 0u);
    DeleteObject(m);
    DeleteDC(dc);
    DeleteDC(disp);
}

}  // namespace
