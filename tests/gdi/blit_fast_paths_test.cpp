// The plain colour copy (SRCCOPY between 32-bpp surfaces) takes its own ways through the
// span writer: whole unpadded rows as one block move, narrow boxes as fixed-size moves with
// rows prefetched ahead, wider ones row by row. Each is checked against the general
// combine path and against a copy through a temporary, on many random boxes: widths 0 to
// 70, starts on and off the surfaces, both row orders, clips, and copies within one surface
// that overlap.
#include "support.h"

#include <random>
#include <vector>

namespace {

using zefx::test::LeakGuard;

// A 32-bpp DIB section stored top-down or bottom-up, with its pixels read in picture order.
struct Dib {
    HDC dc = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    uint32_t *bits = nullptr;
    int w, h;
    bool topDown;
    Dib(int width, int height, bool top) : w(width), h(height), topDown(top) {
        dc = CreateCompatibleDC(nullptr);
        bmp = zefx::test::CreateDib32(dc, w, h, top, &bits);
        old = SelectObject(dc, bmp);
    }
    ~Dib() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    Dib(const Dib &) = delete;
    Dib &operator=(const Dib &) = delete;
    uint32_t &at(int x, int y) { return bits[static_cast<size_t>(topDown ? y : h - 1 - y) * w + x]; }
    std::vector<uint32_t> picture() {
        std::vector<uint32_t> out;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) out.push_back(at(x, y));
        return out;
    }
    void scramble(std::mt19937 &rng) {
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) at(x, y) = rng() & 0xFFFFFF;
    }
};

struct Blit {
    int x, y, cx, cy, x1, y1;
};

// A random transfer around a surface: sizes 0 to 70 wide, starts that may lie off either
// surface, as often as not the full width of the destination.
Blit RandomBlit(std::mt19937 &rng, int dstW, int dstH) {
    auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Blit b{};
    b.cx = in(0, 3) == 0 ? dstW : in(0, 70);
    b.cy = in(0, 40);
    b.x = in(0, 3) == 0 ? 0 : in(-8, dstW);
    b.y = in(-6, dstH);
    b.x1 = in(0, 3) == 0 ? b.x : in(-8, dstW);
    b.y1 = in(0, 3) == 0 ? b.y : in(-6, dstH);
    return b;
}

// What a copy through a temporary gives: every destination pixel inside the destination
// rectangle, the destination surface, `clip` (when given) and the source surface, moved
// back, takes the source's pixel as it was before the call.
std::vector<uint32_t> Expected(Dib &dst, std::vector<uint32_t> before, const std::vector<uint32_t> &srcPicture,
                               int srcW, int srcH, const Blit &b, const std::vector<RECT> *clip) {
    for (int y = std::max(b.y, 0); y < std::min(b.y + b.cy, dst.h); y++)
        for (int x = std::max(b.x, 0); x < std::min(b.x + b.cx, dst.w); x++) {
            int sx = x - b.x + b.x1, sy = y - b.y + b.y1;
            if (sx < 0 || sy < 0 || sx >= srcW || sy >= srcH) continue;
            if (clip) {
                bool inside = false;
                for (const RECT &r : *clip) inside |= x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                if (!inside) continue;
            }
            before[static_cast<size_t>(y) * dst.w + x] = srcPicture[static_cast<size_t>(sy) * srcW + sx];
        }
    return before;
}

// Between two surfaces: the copy equals the general path (NOTSRCCOPY of the inverted
// source, which reads, combines and stores pixel by pixel) and the copy through a
// temporary, for every pairing of row orders and widths on and around the narrow limit.
TEST(BlitFastPaths, CopiesBetweenSurfacesMatchTheGeneralPath) {
    LeakGuard guard;
    std::mt19937 rng(2024);
    for (int width : {1, 7, 16, 17, 33, 70}) {
        for (int extra : {0, 3}) {  // a source as wide as the destination or wider
            for (int orders = 0; orders < 4; orders++) {
                const bool srcTop = orders & 1, dstTop = orders & 2;
                Dib src(width + extra, 37, srcTop), inverted(width + extra, 37, srcTop);
                Dib fast(width, 29, dstTop), general(width, 29, dstTop);
                for (int trial = 0; trial < 60; trial++) {
                    src.scramble(rng);
                    for (int y = 0; y < src.h; y++)
                        for (int x = 0; x < src.w; x++) inverted.at(x, y) = ~src.at(x, y) & 0xFFFFFF;
                    fast.scramble(rng);
                    for (int y = 0; y < fast.h; y++)
                        for (int x = 0; x < fast.w; x++) general.at(x, y) = fast.at(x, y);
                    std::vector<uint32_t> before = fast.picture();
                    Blit b = RandomBlit(rng, fast.w, fast.h);
                    ASSERT_TRUE(BitBlt(fast.dc, b.x, b.y, b.cx, b.cy, src.dc, b.x1, b.y1, SRCCOPY));
                    ASSERT_TRUE(BitBlt(general.dc, b.x, b.y, b.cx, b.cy, inverted.dc, b.x1, b.y1, NOTSRCCOPY));
                    std::vector<uint32_t> got = fast.picture();
                    ASSERT_EQ(got, general.picture()) << "width " << width << " blit " << b.x << "," << b.y << " "
                                                      << b.cx << "x" << b.cy << " from " << b.x1 << "," << b.y1;
                    ASSERT_EQ(got, Expected(fast, before, src.picture(), src.w, src.h, b, nullptr));
                }
            }
        }
    }
}

// Within one surface the source is read before the copy overwrites it, whichever way the
// pixels move, for whole rows (the block move), narrow and wide boxes, in both row orders.
TEST(BlitFastPaths, OverlappingCopiesWithinOneSurfaceReadTheSourceFirst) {
    LeakGuard guard;
    std::mt19937 rng(77);
    for (int width : {1, 5, 16, 24, 70}) {
        for (bool top : {true, false}) {
            Dib s(width, 31, top);
            for (int trial = 0; trial < 150; trial++) {
                s.scramble(rng);
                std::vector<uint32_t> before = s.picture();
                auto in = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
                Blit b{};
                b.cx = in(0, 1) ? width : in(0, width);
                b.cy = in(0, s.h);
                b.x = b.cx == width && in(0, 1) ? 0 : in(-2, width - 1);
                b.y = in(-2, s.h - 1);
                b.x1 = b.x + in(-4, 4);
                b.y1 = b.y + in(-4, 4);
                ASSERT_TRUE(BitBlt(s.dc, b.x, b.y, b.cx, b.cy, s.dc, b.x1, b.y1, SRCCOPY));
                ASSERT_EQ(s.picture(), Expected(s, before, before, s.w, s.h, b, nullptr))
                    << "width " << width << (top ? " top-down" : " bottom-up") << " blit " << b.x << "," << b.y << " "
                    << b.cx << "x" << b.cy << " from " << b.x1 << "," << b.y1;
            }
        }
    }
}

// A clip of one rectangle and one of several: every box of the clipped area is copied, and
// nothing outside it.
TEST(BlitFastPaths, ClippedCopiesTouchOnlyTheClip) {
    LeakGuard guard;
    std::mt19937 rng(5);
    const std::vector<std::vector<RECT>> clips = {
        {{3, 2, 20, 27}},
        {{0, 4, 40, 25}},
        {{0, 0, 6, 9}, {10, 0, 11, 30}, {4, 12, 40, 15}, {15, 20, 40, 30}},
    };
    for (const std::vector<RECT> &clip : clips) {
        for (int orders = 0; orders < 4; orders++) {
            Dib src(40, 30, orders & 1), dst(40, 30, orders & 2);
            HRGN rgn = CreateRectRgn(0, 0, 0, 0);
            for (const RECT &r : clip) {
                HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
                CombineRgn(rgn, rgn, part, RGN_OR);
                DeleteObject(part);
            }
            SelectClipRgn(dst.dc, rgn);
            DeleteObject(rgn);
            for (int trial = 0; trial < 200; trial++) {
                src.scramble(rng);
                dst.scramble(rng);
                std::vector<uint32_t> before = dst.picture();
                Blit b = RandomBlit(rng, dst.w, dst.h);
                ASSERT_TRUE(BitBlt(dst.dc, b.x, b.y, b.cx, b.cy, src.dc, b.x1, b.y1, SRCCOPY));
                ASSERT_EQ(dst.picture(), Expected(dst, before, src.picture(), src.w, src.h, b, &clip))
                    << "blit " << b.x << "," << b.y << " " << b.cx << "x" << b.cy << " from " << b.x1 << "," << b.y1;
            }
            SelectClipRgn(dst.dc, nullptr);
        }
    }
}

// Tall narrow strips, as the wipes copy them: rows far enough apart that they are fetched
// ahead, with the last rows (where nothing is fetched) copied as well.
TEST(BlitFastPaths, TallNarrowStripsCopyEveryRow) {
    LeakGuard guard;
    std::mt19937 rng(9);
    Dib src(64, 300, true), dst(64, 300, false);
    src.scramble(rng);
    for (int width = 1; width <= 17; width++) {
        for (int rows : {1, 15, 16, 17, 18, 300}) {
            dst.scramble(rng);
            std::vector<uint32_t> before = dst.picture();
            Blit b{width, 300 - rows, width, rows, 63 - width, 0};
            ASSERT_TRUE(BitBlt(dst.dc, b.x, b.y, b.cx, b.cy, src.dc, b.x1, b.y1, SRCCOPY));
            ASSERT_EQ(dst.picture(), Expected(dst, before, src.picture(), src.w, src.h, b, nullptr))
                << width << " x " << rows;
        }
    }
}

}  // namespace
