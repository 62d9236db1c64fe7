// The band sweep's set operations against pixman's own, box for box: a dense random table of
// elliptic, rectangular and combined regions of many sizes and positions (nested, crossing,
// disjoint, touching, reaching past a surface's edges, empty), every mode, and intersections
// with rectangles. Then the calls built on them, drawn and asked both ways, and the tall thin
// and the huge elliptic regions over a small surface.
#include "support.h"

#include "gdi/engine/ellipse.h"
#include "gdi/engine/reference_paths.h"
#include "gdi/engine/region.h"
#include "gdi/engine/region_ops.h"

#include <climits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zefx::gdi::CombineRegions;
using zefx::gdi::EllipseBand;
using zefx::gdi::EllipseBands;
using zefx::gdi::IntersectWithBox;
using zefx::gdi::ReferencePathsBuiltIn;
using zefx::gdi::ReferencePathsScope;
using zefx::gdi::Rgn;
using zefx::gdi::RgnFromBands;
using namespace zefx::test;

std::string Describe(const Rgn &r) {
    std::ostringstream s;
    const pixman_box32_t &e = r.get()->extents;
    s << "kind " << r.kind() << " extents " << e.x1 << "," << e.y1 << "," << e.x2 << "," << e.y2
      << (r.get()->data ? "" : " (no data)") << " boxes";
    int n = 0;
    const pixman_box32_t *b = pixman_region32_rectangles(r.mut(), &n);
    for (int i = 0; i < n && i < 12; i++) s << " [" << b[i].x1 << "," << b[i].y1 << "," << b[i].x2 << "," << b[i].y2 << ")";
    if (n > 12) s << " ... (" << n << ")";
    return s.str();
}

// The same boxes, the same extents and the same form (one rectangle kept without storage).
::testing::AssertionResult Same(const Rgn &got, const Rgn &want) {
    int ng = 0, nw = 0;
    const pixman_box32_t *g = pixman_region32_rectangles(got.mut(), &ng);
    const pixman_box32_t *w = pixman_region32_rectangles(want.mut(), &nw);
    bool same = ng == nw && got.kind() == want.kind() && (got.get()->data == nullptr) == (want.get()->data == nullptr);
    const pixman_box32_t &eg = got.get()->extents, &ew = want.get()->extents;
    same = same && eg.x1 == ew.x1 && eg.y1 == ew.y1 && eg.x2 == ew.x2 && eg.y2 == ew.y2;
    for (int i = 0; same && i < ng; i++)
        same = g[i].x1 == w[i].x1 && g[i].y1 == w[i].y1 && g[i].x2 == w[i].x2 && g[i].y2 == w[i].y2;
    same = same && pixman_region32_equal(got.mut(), want.mut());
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  got  " << Describe(got) << "\n  want " << Describe(want);
}

Rgn Ellipse(int64_t left, int64_t top, int64_t width, int64_t height) {
    std::vector<EllipseBand> bands;
    EXPECT_TRUE(EllipseBands(left, top, width, height, bands));
    Rgn r;
    RgnFromBands(bands, r);
    return r;
}

// pixman's answer, as the reference paths take it.
Rgn PixmanCombine(const Rgn &a, const Rgn &b, int mode) {
    Rgn out;
    switch (mode) {
    case RGN_AND: pixman_region32_intersect(out.get(), a.mut(), b.mut()); break;
    case RGN_OR: pixman_region32_union(out.get(), a.mut(), b.mut()); break;
    case RGN_DIFF: pixman_region32_subtract(out.get(), a.mut(), b.mut()); break;
    default: {
        Rgn onlyA, onlyB;
        pixman_region32_subtract(onlyA.get(), a.mut(), b.mut());
        pixman_region32_subtract(onlyB.get(), b.mut(), a.mut());
        pixman_region32_union(out.get(), onlyA.get(), onlyB.get());
    }
    }
    return out;
}

// Random shapes around a 200 x 120 surface: ellipses (tiny to far larger than the surface,
// thin ones too), rectangles, rings, unions of a few and empty ones.
class Shapes {
public:
    explicit Shapes(uint32_t seed) : rng_(seed) {}

    Rgn next() {
        switch (pick(0, 9)) {
        case 0: return Rgn();
        case 1:
        case 2: return rect();
        case 3:
        case 4:
        case 5: return ellipse();
        case 6: {  // a ring: an ellipse less one inside it, as the reveals cut them
            const int64_t l = pick(-150, 150), t = pick(-100, 100), w = pick(4, 500), h = pick(4, 400);
            const int64_t in = pick(1, 12);
            Rgn ring;
            Rgn outer = Ellipse(l, t, w, h), inner = Ellipse(l + in, t + in, std::max<int64_t>(1, w - 2 * in),
                                                           std::max<int64_t>(1, h - 2 * in));
            pixman_region32_subtract(ring.get(), outer.get(), inner.get());
            return ring;
        }
        default: {
            Rgn all = pick(0, 1) ? ellipse() : rect();
            for (int i = pick(1, 3); i > 0; i--) {
                Rgn part = pick(0, 1) ? ellipse() : rect(), joined;
                pixman_region32_union(joined.get(), all.get(), part.get());
                all = joined;
            }
            return all;
        }
        }
    }

    pixman_box32_t box() {
        const int32_t l = pick(-40, 220), t = pick(-40, 150);
        return pixman_box32_t{l, t, l + pick(-2, 260), t + pick(-2, 200)};
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    Rgn rect() {
        const int l = pick(-30, 210), t = pick(-30, 130);
        return Rgn(RECT{l, t, l + pick(0, 240), t + pick(0, 160)});
    }
    Rgn ellipse() {
        const int kind = pick(0, 3);
        const int64_t w = kind == 0 ? pick(1, 6) : kind == 1 ? pick(6, 120) : kind == 2 ? pick(100, 900) : pick(1, 4);
        const int64_t h = kind == 3 ? pick(200, 3000) : kind == 0 ? pick(1, 6) : pick(3, 800);
        return Ellipse(pick(-400, 250) - (kind == 2 ? w / 3 : 0), pick(-300, 150) - (kind == 3 ? h / 2 : 0), w, h);
    }

    std::mt19937 rng_;
};

TEST(RegionOps, EveryModeGivesPixmansBoxes) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "the build takes pixman's operations everywhere";
    Shapes shapes(20270102);
    const int modes[] = {RGN_AND, RGN_OR, RGN_DIFF, RGN_XOR};
    for (int i = 0; i < 3000; i++) {
        const Rgn a = shapes.next();
        const Rgn b = shapes.pick(0, 7) ? shapes.next() : a;  // now and then the same shape twice
        for (int mode : modes) {
            Rgn got;
            CombineRegions(a, b, mode, got);
            ASSERT_TRUE(Same(got, PixmanCombine(a, b, mode))) << "case " << i << " mode " << mode << "\n  a " << Describe(a)
                                                              << "\n  b " << Describe(b);
        }
    }
}

TEST(RegionOps, NestedAndTouchingShapes) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "the build takes pixman's operations everywhere";
    // The reveals' cases: each step's ellipse inside the one before, or the other way round;
    // ellipses meeting edge to edge; a shape and a copy of itself.
    struct Pair {
        Rgn a, b;
    };
    const Pair pairs[] = {
        {Ellipse(-100, -200, 2200, 1480), Ellipse(-92, -192, 2184, 1464)},
        {Ellipse(0, 0, 9, 9), Ellipse(-8, -8, 25, 25)},
        {Ellipse(0, 0, 50, 30), Ellipse(50, 0, 50, 30)},
        {Ellipse(0, 0, 50, 30), Ellipse(0, 30, 50, 30)},
        {Ellipse(10, 10, 3, 20000), Ellipse(10, 10, 3, 20000)},
        {Ellipse(0, 0, 200, 120), Rgn(RECT{0, 0, 200, 120})},
        {Rgn(RECT{0, 0, 200, 120}), Ellipse(-1000, -1000, 2200, 2120)},
    };
    for (size_t i = 0; i < std::size(pairs); i++) {
        for (int mode : {RGN_AND, RGN_OR, RGN_DIFF, RGN_XOR}) {
            Rgn ab, ba;
            CombineRegions(pairs[i].a, pairs[i].b, mode, ab);
            CombineRegions(pairs[i].b, pairs[i].a, mode, ba);
            EXPECT_TRUE(Same(ab, PixmanCombine(pairs[i].a, pairs[i].b, mode))) << "pair " << i << " mode " << mode;
            EXPECT_TRUE(Same(ba, PixmanCombine(pairs[i].b, pairs[i].a, mode))) << "pair " << i << " swapped, mode " << mode;
        }
    }
}

TEST(RegionOps, IntersectionWithARectangleGivesPixmansBoxes) {
    if (ReferencePathsBuiltIn()) GTEST_SKIP() << "the build takes pixman's operations everywhere";
    Shapes shapes(7);
    for (int i = 0; i < 6000; i++) {
        const Rgn r = shapes.next();
        const pixman_box32_t box = shapes.box();
        Rgn got, want;
        IntersectWithBox(r, box, got);
        const Rgn boxRgn(RECT{box.x1, box.y1, box.x2, box.y2});
        pixman_region32_intersect(want.get(), boxRgn.mut(), r.mut());
        ASSERT_TRUE(Same(got, want)) << "case " << i << " box " << box.x1 << "," << box.y1 << "," << box.x2 << ","
                                     << box.y2 << "\n  region " << Describe(r);
    }
}

TEST(RegionOps, AThinEllipseCutToAFewRowsIsPixmansAnswer) {
    // Half a million rows of a thin ellipse cut to 64 of its middle rows: one box.
    const Rgn tall = Ellipse(30, -250000, 3, 500000);
    Rgn got, want;
    const pixman_box32_t box{0, 0, 64, 64};
    IntersectWithBox(tall, box, got);
    const Rgn boxRgn(RECT{0, 0, 64, 64});
    pixman_region32_intersect(want.get(), boxRgn.mut(), tall.mut());
    EXPECT_TRUE(Same(got, want));
    EXPECT_EQ(got.kind(), SIMPLEREGION);
}

// Region calls made with the reference paths on and off give the same answers: combining,
// moving (wrapping at the 32-bit edge too), and asking about the results.
struct Answers {
    std::vector<int> kinds;
    std::vector<RECT> boxes;
    std::vector<int> inside;
};

Answers AskRegionCalls(uint32_t seed) {
    Answers out;
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 400; i++) {
        HRGN a = pick(0, 1) ? CreateEllipticRgn(pick(-50, 100), pick(-50, 100), pick(-50, 300), pick(-50, 300))
                            : CreateRectRgn(pick(-50, 100), pick(-50, 100), pick(-50, 300), pick(-50, 300));
        HRGN b = CreateEllipticRgn(pick(-50, 100), pick(-50, 100), pick(-50, 300), pick(-50, 300));
        const int mode = pick(RGN_AND, RGN_COPY);
        out.kinds.push_back(CombineRgn(a, a, b, mode));
        RECT box{};
        out.kinds.push_back(GetRgnBox(a, &box));
        out.boxes.push_back(box);
        for (int p = 0; p < 20; p++) out.inside.push_back(PtInRegion(a, pick(-50, 300), pick(-50, 300)));
        // Moves that stay inside the 32-bit plane and ones that wrap some boxes around it.
        const int far = pick(0, 3) == 0 ? INT32_MAX - pick(0, 400) : pick(-300, 300);
        out.kinds.push_back(OffsetRgn(a, far, pick(-300, 300)));
        out.kinds.push_back(GetRgnBox(a, &box));
        out.boxes.push_back(box);
        out.kinds.push_back(OffsetRgn(a, -far, pick(-300, 300)));
        HRGN c = CreateRectRgn(0, 0, 0, 0);
        out.kinds.push_back(CombineRgn(c, b, a, RGN_XOR));
        out.inside.push_back(EqualRgn(a, c));
        DeleteObject(a);
        DeleteObject(b);
        DeleteObject(c);
    }
    return out;
}

TEST(RegionOps, RegionCallsAnswerAsOnTheReferencePaths) {
    LeakGuard guard;
    Answers fast, reference;
    {
        ReferencePathsScope scope(false);
        fast = AskRegionCalls(99);
    }
    {
        ReferencePathsScope scope(true);
        reference = AskRegionCalls(99);
    }
    EXPECT_EQ(fast.kinds, reference.kinds);
    EXPECT_EQ(fast.inside, reference.inside);
    ASSERT_EQ(fast.boxes.size(), reference.boxes.size());
    for (size_t i = 0; i < fast.boxes.size(); i++) EXPECT_TRUE(EqualRect(&fast.boxes[i], &reference.boxes[i])) << i;
}

// Pixels drawn through a large or a tall thin elliptic region on a 64 x 64 surface, and the
// clip box, as on the reference paths.
struct Drawn {
    std::vector<uint32_t> pixels;
    RECT clipBox{};
    int clipKind = 0;
};

Drawn DrawThroughBigEllipses() {
    Drawn out;
    HDC dc = CreateCompatibleDC(nullptr), src = CreateCompatibleDC(nullptr);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = 64;
    bi.bmiHeader.biHeight = -64;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr, *srcBits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HBITMAP srcBmp = CreateDIBSection(src, &bi, DIB_RGB_COLORS, &srcBits, nullptr, 0);
    for (int i = 0; i < 64 * 64; i++) static_cast<uint32_t *>(srcBits)[i] = 0x010203u * static_cast<uint32_t>(i % 251);
    HGDIOBJ oldBmp = SelectObject(dc, bmp), oldSrc = SelectObject(src, srcBmp);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HRGN thin = CreateEllipticRgn(30, -9968, 33, 10032);        // 3 x 20000 across the surface
    HRGN huge = CreateEllipticRgn(-60000, -20, 60040, 100000);  // its top arc crosses the surface
    FillRgn(dc, thin, red);
    SelectClipRgn(dc, huge);
    out.clipKind = GetClipBox(dc, &out.clipBox);
    BitBlt(dc, 0, 0, 64, 64, src, 0, 0, SRCCOPY);
    FillRgn(dc, thin, red);
    SelectClipRgn(dc, thin);
    BitBlt(dc, 0, 0, 64, 64, src, 8, 8, SRCINVERT);
    out.pixels.assign(static_cast<uint32_t *>(bits), static_cast<uint32_t *>(bits) + 64 * 64);
    SelectClipRgn(dc, nullptr);
    DeleteObject(thin);
    DeleteObject(huge);
    DeleteObject(red);
    SelectObject(dc, oldBmp);
    SelectObject(src, oldSrc);
    DeleteObject(bmp);
    DeleteObject(srcBmp);
    DeleteDC(dc);
    DeleteDC(src);
    return out;
}

TEST(RegionOps, BigEllipsesOverASmallSurfaceDrawAsOnTheReferencePaths) {
    LeakGuard guard;
    Drawn fast, reference;
    {
        ReferencePathsScope scope(false);
        fast = DrawThroughBigEllipses();
    }
    {
        ReferencePathsScope scope(true);
        reference = DrawThroughBigEllipses();
    }
    EXPECT_EQ(fast.clipKind, reference.clipKind);
    EXPECT_TRUE(EqualRect(&fast.clipBox, &reference.clipBox));
    EXPECT_EQ(fast.pixels, reference.pixels);
    EXPECT_NE(reference.pixels, std::vector<uint32_t>(64 * 64, 0));  // something was drawn
}

}  // namespace
