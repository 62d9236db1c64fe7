// Bitmap painting: kernel bitmap records painted through transitions, with source, clip and
// destination rectangles whose sizes and products leave the 32-bit range.
#include "fuzz_world.h"
#include "harnesses.h"

#include "kernel/faults.h"

#include <zefx/gdi_figures.h>
#include <zefx/kernel.h>
#include <zefx/paint.h>

#include <algorithm>
#include <cstdio>

namespace zefx::fuzz {
namespace paint_harness {

RECT PaintRect(FuzzInput &in) {
    if (in.u8() < 0xA0) {
        RECT r;
        r.left = static_cast<int32_t>(in.range(-12, 40));
        r.top = static_cast<int32_t>(in.range(-12, 40));
        r.right = r.left + static_cast<int32_t>(in.range(-8, 60));
        r.bottom = r.top + static_cast<int32_t>(in.range(-8, 60));
        return r;
    }
    return PickRect(in);
}

int64_t Span(const RECT &r) {
    return std::max(r.right > r.left ? int64_t{r.right} - r.left : int64_t{r.left} - r.right,
                    r.bottom > r.top ? int64_t{r.bottom} - r.top : int64_t{r.top} - r.bottom);
}

struct Record {
    KernelBitmap rec{};
    ~Record() { Z_KrnFreeBitmap(&rec); }
};

void MakeRecord(FuzzInput &in, Record &r) {
    const int32_t w = static_cast<int32_t>(1 + in.u8() % 24), h = static_cast<int32_t>(1 + in.u8() % 24);
    const int32_t flags = KRN_ALLOC_MEMORY | (in.flag() ? KRN_ALLOC_BOTTOM_UP : 0);
    if (Z_KrnAllocateBitmap(&r.rec, w, h, flags) != EFX_SUCCESS) return;
    for (int32_t y = 0; y < h; y++) {
        uint32_t *row = Z_KrnBitmapRow(&r.rec, y);
        for (int32_t x = 0; x < w; x++) row[x] = 0x00102030u * static_cast<uint32_t>(x + 1) ^ static_cast<uint32_t>(y << 3);
    }
    if (in.u8() >= 0xC0) {  // a mask: an ellipse or a rectangle of the picture
        int32_t l = in.coord(-4, 24), t = in.coord(-4, 24), rr = in.coord(-4, 24), b = in.coord(-4, 24);
        KeepBoxQuick(l, t, rr, b);
        HRGN mask = in.flag() ? CreateEllipticRgn(l, t, rr, b) : CreateRectRgn(l, t, rr, b);
        const int32_t result = Z_KrnSetBitmapMask(&r.rec, mask);
        (void)result;
        if (mask) DeleteObject(mask);
    }
}

void OneCall(FuzzInput &in, World &world, Reporter &reporter, Faults &faults, const KernelBitmap *bitmap) {
    const HDC dc = world.pickDc(in);
    RECT src = PaintRect(in), srcClip = PaintRect(in), dst = PaintRect(in), dstClip = PaintRect(in);
    const uint8_t nulls = in.u8();
    const RECT *pSrc = nulls & 1 ? nullptr : &src;
    const RECT *pSrcClip = nulls & 2 ? nullptr : &srcClip;
    const RECT *pDst = (nulls & 0xF0) == 0xF0 ? nullptr : &dst;
    const RECT *pDstClip = nulls & 4 ? nullptr : &dstClip;
    const uint8_t which = in.u8() % 3;
    const auto [effect, step, pass, passes, key, cKey, barWidth, bar, rop] = PickTransitionArgs(in);
    // A colour key or a raster operation composes the source on a scratch bitmap the size of
    // the area, pixel by pixel: up to the largest bitmap that takes seconds under the
    // sanitizers, by design. Areas past the largest bitmap are kept: they are refused.
    if (key || rop != SRCCOPY) {
        KeepBoxQuick(dst.left, dst.top, dst.right, dst.bottom);
        KeepBoxQuick(dstClip.left, dstClip.top, dstClip.right, dstClip.bottom);
    }
    reporter.disarm();
    reporter.arm(in);
    if (Span(dst) > 64 || Span(src) > 64) reporter.armStopAtFirst(in.i32());
    const StateKept state(world, dc);
    bool failing = MaybeFailCreation(in);
    if (in.u8() >= 0xF0) {
        zefx::kernel::faults::FailNthAllocation(1 + in.u8() % 4);
        failing = true;
    }
    if (TraceOn())
        std::fprintf(stderr,
                     "paint %d (dc %p, record %p %dx%d mask %p, src %d,%d,%d,%d%s, srcClip %d,%d,%d,%d%s, dst "
                     "%d,%d,%d,%d%s, dstClip %d,%d,%d,%d%s, effect %d, step %d, rop %08x)\n",
                     which, static_cast<void *>(dc), static_cast<const void *>(bitmap), bitmap ? bitmap->nWidth : 0,
                     bitmap ? bitmap->nHeight : 0, bitmap ? static_cast<void *>(bitmap->hMask) : nullptr, src.left,
                     src.top, src.right, src.bottom, pSrc ? "" : " (null)", srcClip.left, srcClip.top, srcClip.right,
                     srcClip.bottom, pSrcClip ? "" : " (null)", dst.left, dst.top, dst.right, dst.bottom,
                     pDst ? "" : " (null)", dstClip.left, dstClip.top, dstClip.right, dstClip.bottom,
                     pDstClip ? "" : " (null)", effect, step, rop);
    reporter.beginCall();
    int32_t result = 0;
    const char *call = "";
    switch (which) {
    case 0:
        call = "Z_EfxPaintBitmap";
        result = Z_EfxPaintBitmap(dc, bitmap, pSrc, pSrcClip, pDst, pDstClip, effect, step, 0, pass, passes, key, cKey,
                                  barWidth, bar, rop);
        break;
    case 1:
        call = "Z_PaintDCEffect";
        result = Z_PaintDCEffect(dc, bitmap, pSrc, pSrcClip, pDst, pDstClip, rop, effect);
        break;
    default:
        call = "Z_PaintRgnDCEffect";
        result = Z_PaintRgnDCEffect(dc, bitmap, pSrc, pSrcClip, pDst, pDstClip, rop, effect);
        break;
    }
    DisarmCreationFaults();
    reporter.checkCall(faults, call);
    state.check(faults, call);
    if (which == 2 && bitmap == nullptr) {
        faults.check(result == EFX_ERR_NO_BITMAP, Describe("Z_PaintRgnDCEffect without a record", result));
    } else if (bitmap == nullptr || dc == nullptr || pDst == nullptr) {
        // The region of the record may be made before the surface is looked at.
        faults.check(result == EFX_ERR_PARAMETER || (failing && which == 2 && result == EFX_ERR_RESOURCE),
                     Describe((std::string(call) + " with bad arguments").c_str(), result));
    } else {
        CheckResult(faults, call, result, false, &reporter);
    }
}

}  // namespace paint_harness

std::string RunPaintFuzz(const uint8_t *data, size_t size) {
    return RunInWorld(data, size, [](FuzzInput &in, World &world, Faults &faults) {
        Reporter reporter;
        paint_harness::Record record, empty;
        paint_harness::MakeRecord(in, record);
        for (int i = 0; i < 3 && !in.empty(); i++) {
            const uint8_t pick = in.u8();
            const KernelBitmap *bitmap = pick < 0xE0 ? &record.rec : pick < 0xF0 ? &empty.rec : nullptr;
            paint_harness::OneCall(in, world, reporter, faults, bitmap);
        }
    });
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunPaintFuzz)
