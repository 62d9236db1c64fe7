// A colour-keyed or raster-operation transition composes its source only where the
// destination's clip lets the area change. Every frame must look as it did when the whole
// area was composed: the model below is that path (the composed scratch surface made in
// full, then the plain transition from it), run on a twin destination with the same clip.
#include "support.h"

#include "core/maskcopy.h"

#include <zefx/efx.h>
#include <zefx/kernel.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace zefx::test;

constexpr int kSurfaceW = 32, kSurfaceH = 20;
constexpr COLORREF kKey = RGB(10, 200, 30);

// Pixels that differ everywhere; every fifth pixel of the source is the key colour.
void FillSource(Surface &s) {
    for (int i = 0; i < s.w * s.h; i++) s.bits[i] = i % 5 == 0 ? 0x0AC81E : (i * 2654435761u) & 0xFFFFFF;
}
void FillDestination(Surface &s) {
    for (int i = 0; i < s.w * s.h; i++) s.bits[i] = (i * 40503u + 0x123456u) & 0xFFFFFF;
}

// What the destination looked like at each report, and the percents reported.
struct Frames {
    const Surface *dst = nullptr;
    std::vector<int32_t> percents;
    std::vector<std::vector<uint32_t>> pictures;
    static int32_t WINAPI Record(int32_t nPercent, void *pUserData) {
        auto *self = static_cast<Frames *>(pUserData);
        self->percents.push_back(nPercent);
        const Surface &s = *self->dst;
        self->pictures.emplace_back(s.bits, s.bits + s.w * s.h);
        return 1;
    }
};

struct Area {
    int32_t x, y, w, h;
};

// A clip selected onto the destination before the call.
struct ClipCase {
    const char *name;
    Area area;
    std::vector<RECT> boxes;  // none: no clip; one empty box: an empty clip
};

void ApplyClip(HDC dc, const ClipCase &c) {
    if (c.boxes.empty()) return;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    for (const RECT &b : c.boxes) {
        HRGN box = CreateRectRgnIndirect(&b);
        CombineRgn(rgn, rgn, box, RGN_OR);
        DeleteObject(box);
    }
    SelectClipRgn(dc, rgn);
    DeleteObject(rgn);
}

struct Mode {
    const char *name;
    BOOL key;
    DWORD rop;
};

struct Outcome {
    int32_t result;
    Frames frames;
    std::vector<uint32_t> final;
};

// The transition as composing the whole area drew it: the scratch surface starts as the
// destination's area and takes the source through the key or the raster operation, then the
// plain transition runs from it.
Outcome RunModel(const ClipCase &c, const Mode &m, int32_t code) {
    Surface dst(kSurfaceW, kSurfaceH), src(kSurfaceW, kSurfaceH);
    FillDestination(dst);
    FillSource(src);
    ApplyClip(dst.dc, c);
    const Area a = c.area;
    HDC scratch = CreateCompatibleDC(dst.dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dst.dc, a.w, a.h);
    HGDIOBJ old = SelectObject(scratch, bitmap);
    BitBlt(scratch, 0, 0, a.w, a.h, dst.dc, a.x, a.y, SRCCOPY);
    if (m.key)
        zefx::core::ColorKeyCopy(scratch, 0, 0, a.w, a.h, src.dc, 1, 2, kKey, m.rop);
    else
        BitBlt(scratch, 0, 0, a.w, a.h, src.dc, 1, 2, m.rop);
    Outcome out;
    out.frames.dst = &dst;
    Z_KrnSetStatusCallback(&Frames::Record, &out.frames);
    out.result = Z_EfxEffectBlt(dst.dc, a.x, a.y, a.w, a.h, scratch, 0, 0, code, 3, 0, 1, 1, FALSE, 0, 2,
                                RGB(255, 0, 0), SRCCOPY);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    out.final.assign(dst.bits, dst.bits + dst.w * dst.h);
    SelectObject(scratch, old);
    DeleteObject(bitmap);
    DeleteDC(scratch);
    return out;
}

Outcome RunEntry(const ClipCase &c, const Mode &m, int32_t code) {
    Surface dst(kSurfaceW, kSurfaceH), src(kSurfaceW, kSurfaceH);
    FillDestination(dst);
    FillSource(src);
    ApplyClip(dst.dc, c);
    const Area a = c.area;
    Outcome out;
    out.frames.dst = &dst;
    const DWORD objects = LiveObjects();
    const DcSnapshot dstBefore = Snapshot(dst.dc), srcBefore = Snapshot(src.dc);
    Z_KrnSetStatusCallback(&Frames::Record, &out.frames);
    out.result = Z_EfxEffectBlt(dst.dc, a.x, a.y, a.w, a.h, src.dc, 1, 2, code, 3, 0, 1, 1, m.key, kKey, 2,
                                RGB(255, 0, 0), m.rop);
    Z_KrnSetStatusCallback(nullptr, nullptr);
    EXPECT_EQ(LiveObjects(), objects) << "objects leaked";
    EXPECT_TRUE(Snapshot(dst.dc) == dstBefore) << "destination state changed";
    EXPECT_TRUE(Snapshot(src.dc) == srcBefore) << "source state changed";
    out.final.assign(dst.bits, dst.bits + dst.w * dst.h);
    return out;
}

// One code of every class, including those that move source pixels across the area.
constexpr int32_t kCodes[] = {
    EFX_CODE_PLAIN, 2000, 2007, 2022, 2043,  2400,  3000,  4000,  5000,  5100,  6000,  6300,  7000,
    7100,           8000, 8100, 9000, 10000, 11000, 12000, 12005, 13000, 14000, 15000, 16321,
};

const std::vector<ClipCase> &ClipCases() {
    static const std::vector<ClipCase> cases = {
        {"no clip", {3, 2, 24, 14}, {}},
        {"empty clip", {3, 2, 24, 14}, {{0, 0, 0, 0}}},
        {"small box inside", {3, 2, 24, 14}, {{11, 6, 16, 10}}},
        {"box partly outside the area", {3, 2, 24, 14}, {{20, 11, 40, 30}}},
        {"two boxes", {3, 2, 24, 14}, {{4, 3, 8, 6}, {18, 9, 25, 15}}},
        {"area past the surface, no clip", {14, 9, 24, 14}, {}},
        {"clip outside the area", {3, 2, 24, 14}, {{28, 17, 32, 20}}},
    };
    return cases;
}

constexpr Mode kModes[] = {
    {"colour key", TRUE, SRCCOPY},
    {"raster operation", FALSE, SRCINVERT},
    {"colour key and raster operation", TRUE, MERGEPAINT},
};

TEST(ClippedCompose, EveryFrameAndReportMatchComposingTheWholeArea) {
    for (const ClipCase &c : ClipCases()) {
        for (const Mode &m : kModes) {
            for (int32_t code : kCodes) {
                SCOPED_TRACE(std::string(c.name) + ", " + m.name + ", code " + std::to_string(code));
                const Outcome want = RunModel(c, m, code);
                const Outcome got = RunEntry(c, m, code);
                EXPECT_EQ(got.result, want.result);
                EXPECT_EQ(got.frames.percents, want.frames.percents);
                // The first frame that differs, if any; the sizes are compared above with the percents.
                const auto &w = want.frames.pictures, &g = got.frames.pictures;
                const size_t n = std::min(w.size(), g.size());
                const size_t differs = std::mismatch(w.begin(), w.begin() + n, g.begin()).first - w.begin();
                EXPECT_EQ(differs, n) << "frame " << differs << " of " << n << " differs";
                EXPECT_TRUE(got.final == want.final);
            }
        }
    }
}

// Multi-pass: each pass's stipple goes over the same clipped copies.
TEST(ClippedCompose, MultiPassMatchesComposingTheWholeArea) {
    const ClipCase c{"small box inside", {3, 2, 24, 14}, {{11, 6, 16, 10}}};
    for (uint32_t pass = 1; pass <= 3; pass++) {
        SCOPED_TRACE(pass);
        Surface want(kSurfaceW, kSurfaceH), got(kSurfaceW, kSurfaceH), src(kSurfaceW, kSurfaceH);
        FillSource(src);
        for (Surface *d : {&want, &got}) {
            FillDestination(*d);
            ApplyClip(d->dc, c);
        }
        const Area a = c.area;
        HDC scratch = CreateCompatibleDC(want.dc);
        HBITMAP bitmap = CreateCompatibleBitmap(want.dc, a.w, a.h);
        HGDIOBJ old = SelectObject(scratch, bitmap);
        BitBlt(scratch, 0, 0, a.w, a.h, want.dc, a.x, a.y, SRCCOPY);
        zefx::core::ColorKeyCopy(scratch, 0, 0, a.w, a.h, src.dc, 0, 0, kKey, SRCCOPY);
        EXPECT_EQ(
            Z_EfxEffectBlt(want.dc, a.x, a.y, a.w, a.h, scratch, 0, 0, 2000, 2, 0, pass, 3, FALSE, 0, 0, 0, SRCCOPY),
            EFX_SUCCESS);
        SelectObject(scratch, old);
        DeleteObject(bitmap);
        DeleteDC(scratch);
        EXPECT_EQ(
            Z_EfxEffectBlt(got.dc, a.x, a.y, a.w, a.h, src.dc, 0, 0, 2000, 2, 0, pass, 3, TRUE, kKey, 0, 0, SRCCOPY),
            EFX_SUCCESS);
        EXPECT_TRUE(std::equal(got.bits, got.bits + got.w * got.h, want.bits));
    }
}

}  // namespace
