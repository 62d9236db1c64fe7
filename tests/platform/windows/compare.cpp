// Calls the effect library's exported functions on a fixed set of cases and prints, for
// each, the result and a hash of what was drawn. Built once against the platform's drawing
// library (the DLL, run under Wine) and once natively against zefx's own layer: the two
// printouts must be the same.
#include "paint_cases.h"
#include "seeded_surface.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// A test surface filled with a varied picture, and a hash of its pixels.
struct Surface : SeededSurface {
    using SeededSurface::SeededSurface;
};

// At every report: the percent, and a hash of the destination as it then stands, so the
// steps are compared and not only the end.
std::vector<int32_t> reports;
uint32_t stepsHash = 0;
int32_t WINAPI Record(int32_t percent, void *pUserData) {
    reports.push_back(percent);
    const auto *dst = static_cast<const Surface *>(pUserData);
    stepsHash = (stepsHash ^ dst->hash()) * 16777619u;
    return 1;
}

struct Case {
    const char *name;
    int32_t effect, step, pass, passes;
    BOOL key;
    DWORD srcRop;
};

}  // namespace

int main() {
    const Case cases[] = {
        {"plain copy", 1000, 1, 1, 1, FALSE, SRCCOPY},
        {"code 0", 0, 3, 1, 1, FALSE, SRCCOPY},
        {"nothing", 1001, 1, 1, 1, FALSE, SRCCOPY},
        {"unclaimed code", 99999, 2, 1, 1, FALSE, SRCCOPY},
        {"colour key", 1000, 1, 1, 1, TRUE, SRCCOPY},
        {"source rop", 1000, 1, 1, 1, FALSE, SRCINVERT},
        {"key and rop", 1000, 1, 1, 1, TRUE, SRCAND},
        {"pass 1 of 4", 1000, 1, 1, 4, FALSE, SRCCOPY},
        {"pass 3 of 4", 1000, 1, 3, 4, FALSE, SRCCOPY},
        {"pass 5 of 4", 1000, 1, 5, 4, FALSE, SRCCOPY},
        {"zero step", 1000, 0, 1, 1, FALSE, SRCCOPY},
        {"negative step", 1000, -1, 1, 1, FALSE, SRCCOPY},
        // One or two codes of every class.
        {"wipe 2000", 2000, 3, 1, 1, FALSE, SRCCOPY},
        {"blocks 2004", 2004, 4, 1, 1, FALSE, SRCCOPY},
        {"interlaced 2012", 2012, 3, 1, 1, FALSE, SRCCOPY},
        {"symmetric 2022", 2022, 3, 1, 1, FALSE, SRCCOPY},
        {"symmetric 2038", 2038, 2, 1, 1, FALSE, SRCCOPY},
        {"quarters 2070", 2070, 3, 1, 1, FALSE, SRCCOPY},
        {"quarters 2326", 2326, 4, 1, 1, FALSE, SRCCOPY},
        {"frame 3000", 3000, 2, 1, 1, FALSE, SRCCOPY},
        {"frame 3005", 3005, 3, 1, 1, FALSE, SRCCOPY},
        {"radial 4000", 4000, 4, 1, 1, FALSE, SRCCOPY},
        {"radial 4022", 4022, 3, 1, 1, FALSE, SRCCOPY},
        {"push 5000", 5000, 4, 1, 1, FALSE, SRCCOPY},
        {"push 5035", 5035, 3, 1, 1, FALSE, SRCCOPY},
        {"push pass 1 of 2", 5100, 3, 1, 2, FALSE, SRCCOPY},
        {"slide 6004", 6004, 3, 1, 1, FALSE, SRCCOPY},
        {"slide 6297", 6297, 3, 1, 1, FALSE, SRCCOPY},
        {"roll 7000", 7000, 2, 1, 1, FALSE, SRCCOPY},
        {"roll 7035", 7035, 3, 1, 1, FALSE, SRCCOPY},
        {"stretch 8000", 8000, 4, 1, 1, FALSE, SRCCOPY},
        {"stretch 8031", 8031, 3, 1, 1, FALSE, SRCCOPY},
        {"squeeze 9000", 9000, 3, 1, 1, FALSE, SRCCOPY},
        {"zoom 9001", 9001, 3, 1, 1, FALSE, SRCCOPY},
        {"strips 10000", 10000, 4, 1, 1, FALSE, SRCCOPY},
        {"blinds 11002", 11002, 4, 1, 1, FALSE, SRCCOPY},
        {"checker 13004", 13004, 4, 1, 1, FALSE, SRCCOPY},
        {"spiral 14005", 14005, 2, 1, 1, FALSE, SRCCOPY},
        {"dissolve 12000", 12000, 3, 1, 1, FALSE, SRCCOPY},
        {"dissolve 12005", 12005, 2, 1, 1, FALSE, SRCCOPY},
        {"dissolve 12007", 12007, 3, 1, 1, FALSE, SRCCOPY},
        {"circle 15000", 15000, 3, 1, 1, FALSE, SRCCOPY},
        {"ellipse 16000", 16000, 3, 1, 1, FALSE, SRCCOPY},
        {"ellipse 16010", 16010, 2, 1, 1, FALSE, SRCCOPY},
        {"ellipse 16030", 16030, 4, 1, 1, FALSE, SRCCOPY},
        {"refused 15500", 15500, 3, 1, 1, FALSE, SRCCOPY},
        {"wipe, key, 2 passes", 2001, 5, 2, 2, TRUE, SRCCOPY},
    };
    for (const Case &c : cases) {
        Surface dst(41, 23, 1), src(50, 30, 7);
        Z_KrnSetStatusCallback(Record, &dst);
        stepsHash = 2166136261u;
        // A key colour that occurs inside the copied area of the source.
        uint32_t keyed = src.bits[(5 + 2) * 50 + 4 + 3];
        COLORREF key = RGB((keyed >> 16) & 0xFF, (keyed >> 8) & 0xFF, keyed & 0xFF);
        reports.clear();
        int32_t r = Z_EfxEffectBlt(dst.dc, 3, 2, 30, 17, src.dc, 4, 5, c.effect, c.step, 0, c.pass, c.passes, c.key, key,
                                   0, 0, c.srcRop);
        std::printf("%-20s result %d dst %08X src %08X steps %08X reports", c.name, r, dst.hash(), src.hash(), stepsHash);
        for (int32_t p : reports) std::printf(" %d", p);
        std::printf("\n");
    }
    Z_KrnSetStatusCallback(nullptr, nullptr);

    // A kernel bitmap record painted scaled inside a clip.
    KernelBitmap kb{};
    int32_t a = Z_KrnAllocateBitmap(&kb, 7, 5, 1);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 7; x++) Z_KrnBitmapRow(&kb, y)[x] = static_cast<uint32_t>(x * 30 << 16 | y * 50);
    Surface out(32, 24, 3);
    RECT dstRect{2, 3, 30, 23}, clip{4, 4, 26, 20};
    int32_t p = Z_DisPaintBitmap(out.dc, &kb, nullptr, nullptr, &dstRect, &clip, SRCCOPY);
    std::printf("paint bitmap alloc %d result %d dst %08X\n", a, p, out.hash());
    Z_KrnFreeBitmap(&kb);

    // Kernel bitmap records painted through transitions, on the surface and inside the
    // bitmap's region, on a surface with a clip region of its own.
    {
        KernelBitmap pb{};
        AllocatePaintBitmap(pb);
        for (const PaintCase &c : kPaintCases) {
            Surface ps(41, 23, 9);
            RunPaintCase(c, pb, ps.dc, Record, &ps, reports, stepsHash, [&ps] { return ps.hash(); });
        }
        Z_KrnSetStatusCallback(nullptr, nullptr);
        Z_KrnFreeBitmap(&pb);
    }

    // Fills and frames: every pattern, every gradient style, a frame and a few paint
    // transitions, each with its result and a hash of what it drew.
    {
        const RECT fillRect{3, 2, 37, 20};
        for (uint32_t p = 0; p <= 8; p++) {
            Surface f(41, 23, 5);
            int32_t res = Z_EfxPatternFillRect(f.dc, &fillRect, p, RGB(200, 30, 40), RGB(10, 220, 90));
            std::printf("pattern %u result %d dst %08X\n", p, res, f.hash());
        }
        const uint32_t gradientStyles[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                                           1012, 1013, 1014, 1015, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007,
                                           3000, 3001, 4000, 4001, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007};
        for (uint32_t style : gradientStyles) {
            Surface g(41, 23, 5);
            int32_t res = Z_EfxGradientFillRect(g.dc, &fillRect, style, RGB(250, 10, 0), RGB(0, 40, 250), 7);
            std::printf("gradient %u result %d dst %08X\n", style, res, g.hash());
        }
        Surface fr(41, 23, 5);
        RECT frameRect{1, 1, 40, 22};
        int32_t res = Z_EfxDrawFrame(fr.dc, &frameRect, 0x111, 2, RGB(90, 90, 200), 3, RGB(255, 255, 255),
                                     RGB(60, 60, 60), 4, RGB(250, 200, 0), RGB(0, 0, 0));
        std::printf("frame result %d rect %d %d %d %d dst %08X\n", res, static_cast<int>(frameRect.left),
                    static_cast<int>(frameRect.top), static_cast<int>(frameRect.right),
                    static_cast<int>(frameRect.bottom), fr.hash());
        for (uint32_t style : {0u, 3u, 1000u, 3000u, 4001u, 5004u}) {
            Surface pt(41, 23, 1);
            Z_KrnSetStatusCallback(Record, &pt);
            reports.clear();
            stepsHash = 2166136261u;
            int32_t r = Z_EfxPaintTransition(pt.dc, style, RGB(200, 30, 40), RGB(10, 220, 90), 9, &fillRect, 2000, 5,
                                             0, 1, 1, FALSE, 0, 0, 0, SRCCOPY);
            std::printf("paint transition %u result %d dst %08X steps %08X reports", style, r, pt.hash(), stepsHash);
            for (int32_t p : reports) std::printf(" %d", p);
            std::printf("\n");
        }
        Z_KrnSetStatusCallback(nullptr, nullptr);
    }

    // 3D shapes: every kind of figure, each background and fill style, both bevels, shadows.
    struct ShapeCase {
        uint32_t shape, backStyle, fillStyle, borderStyle;
        int32_t borderWidth;
        uint32_t innerMode;
        int32_t inner;
        uint32_t outerMode;
        int32_t outer, shadowX, shadowY;
    };
    const ShapeCase shapeCases[] = {
        {1000, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0},      {2000, 0, 1, 1, 2, 2, 2, 2, 2, 3, 3},
        {1000, 2, 2, 1, 3, 1, 1, 1, 1, -2, 2},     {2000, 1, 5, 0, 0, 2, 2, 2, 3, 0, 0},
        {1001, 3, 4, 2, 1, 0, 0, 2, 2, 2, -2},     {2001, 4, 7, 3, 1, 0, 0, 0, 0, 1, 1},
        {3001, 0, 3, 4, 1, 0, 0, 2, 1, 2, 2},      {4002, 2, 6, 5, 1, 0, 0, 0, 0, -3, 0},
        {5000, 1, 0, 1, 2, 0, 0, 2, 2, 0, 3},      {5003, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0},
        {6000, 4, 2, 1, 4, 0, 0, 2, 1, 2, 2},      {6002, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0},
        {6004, 1, 0, 1, 3, 0, 0, 0, 0, 2, 2},      {7000, 1, 0, 1, 2, 0, 0, 2, 2, 2, 2},
        {7010, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0},      {8000, 3, 5, 1, 1, 0, 0, 2, 1, 0, 0},
        {8005, 1, 0, 1, 1, 0, 0, 0, 0, 2, 2},      {9000, 0, 1, 1, 1, 0, 0, 2, 2, 3, 3},
        {9001, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0},      {9005, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0},
        {10001, 1, 4, 1, 1, 0, 0, 2, 1, 0, 0},     {11006, 0, 1, 1, 2, 0, 0, 0, 0, 2, 2},
        {11014, 4, 0, 1, 1, 0, 0, 2, 1, -1, -1},   {999, 2, 1, 1, 1, 0, 0, 2, 2, 2, 2},
    };
    for (const ShapeCase &c : shapeCases) {
        Surface dst(41, 23, 11), picture(5, 4, 13);
        RECT rect{3, 2, 37, 21}, pictureRect{1, 0, 4, 3};
        int32_t r = Z_EfxDraw3dShape(dst.dc, c.shape, &rect, RGB(0, 160, 0), picture.dc, &pictureRect, c.backStyle,
                                     RGB(255, 0, 0), c.fillStyle, RGB(0, 0, 255), c.borderStyle, c.borderWidth,
                                     RGB(255, 255, 0), RGB(0, 0, 96), c.innerMode, c.inner, RGB(255, 255, 255),
                                     RGB(64, 64, 64), c.outerMode, c.outer, c.shadowX, c.shadowY,
                                     RGB(128, 128, 128), nullptr);
        std::printf("3d shape %-5u back %u fill %u border %u result %d dst %08X\n", c.shape, c.backStyle,
                    c.fillStyle, c.borderStyle, r, dst.hash());
    }
    {
        Surface dst(41, 23, 17);
        RECT rect{3, 2, 37, 21};
        HRGN source = CreateEllipticRgn(3, 2, 37, 21);
        int32_t r = Z_EfxDraw3dShape(dst.dc, 6005, &rect, 0, nullptr, nullptr, 1, RGB(255, 0, 0), 0, RGB(0, 0, 255), 1,
                                     2, 0, 0, 0, 0, RGB(255, 255, 255), RGB(64, 64, 64), 2, 2, 2, 2,
                                     RGB(128, 128, 128), source);
        DeleteObject(source);
        std::printf("3d shape 6005 region result %d dst %08X\n", r, dst.hash());
    }
    return 0;
}
