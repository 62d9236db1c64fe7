// Fills and the frame: pattern and gradient fills, the bevelled frame and the fill revealed
// through a transition, with rectangles over the full 32-bit range.
#include "fuzz_world.h"
#include "harnesses.h"

#include <zefx/fills.h>

namespace zefx::fuzz {
namespace fills_harness {

uint32_t PickGradientStyle(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode >= 0xF0) return in.u32();
    static constexpr uint32_t kBases[] = {1000, 2000, 3000, 4000, 5000, 6000, 0, 7};
    const uint32_t base = kBases[mode % 8];
    return base + in.u8() % 18;
}

bool GradientStyleKnown(uint32_t s) {
    return (s >= 1000 && s <= 1015) || (s >= 2000 && s <= 2007) || s == 3000 || s == 3001 || s == 4000 ||
           s == 4001 || (s >= 5000 && s <= 5007);
}

int32_t PickBands(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xE0) return EFX_GRADIENT_MIN_BANDS + mode % 40;
    if (mode < 0xF0) return static_cast<int32_t>(in.range(0, EFX_GRADIENT_MAX_BANDS + 1));
    return in.i32();
}

int64_t Span(int32_t a, int32_t b) { return b > a ? int64_t{b} - a : int64_t{a} - b; }

void PatternFill(FuzzInput &in, World &world, Faults &faults) {
    const HDC dc = world.pickDc(in);
    RECT r = PickRect(in);
    const bool nullRect = in.u8() >= 0xF0;
    const uint32_t pattern = in.u8() < 0xF0 ? in.u8() % 9 : in.u32();
    const COLORREF back = PickColour(in), fore = PickColour(in);
    const RECT before = r;
    const StateKept state(world, dc);
    MaybeFailCreation(in);
    const int32_t result = Z_EfxPatternFillRect(dc, nullRect ? nullptr : &r, pattern, back, fore);
    DisarmCreationFaults();
    faults.check(EqualRect(&r, &before), "Z_EfxPatternFillRect changed its rectangle");
    state.check(faults, "Z_EfxPatternFillRect");
    CheckResult(faults, "Z_EfxPatternFillRect", result,
                dc == nullptr || nullRect || pattern > EFX_PATTERN_LAST || !world.isReal(dc));
}

void GradientFill(FuzzInput &in, World &world, Faults &faults) {
    const HDC dc = world.pickDc(in);
    RECT r = PickRect(in);
    // The concentric styles draw every band as a figure of up to the rectangle's size.
    KeepBoxQuick(r.left, r.top, r.right, r.bottom);
    const bool nullRect = in.u8() >= 0xF0;
    const uint32_t style = PickGradientStyle(in);
    const COLORREF start = PickColour(in), end = PickColour(in);
    const int32_t bands = PickBands(in);
    const StateKept state(world, dc);
    MaybeFailCreation(in);
    const int32_t result = Z_EfxGradientFillRect(dc, nullRect ? nullptr : &r, style, start, end, bands);
    DisarmCreationFaults();
    state.check(faults, "Z_EfxGradientFillRect");
    const bool bad = dc == nullptr || nullRect || bands < EFX_GRADIENT_MIN_BANDS || bands > EFX_GRADIENT_MAX_BANDS ||
                     !GradientStyleKnown(style);
    // An empty rectangle is done before the style is looked at.
    const bool emptyDone = result == EFX_SUCCESS && !nullRect && dc != nullptr && (r.left == r.right || r.top == r.bottom);
    if (!emptyDone) CheckResult(faults, "Z_EfxGradientFillRect", result, bad);
}

uint32_t PickWidth(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xE0) return mode % 12;
    if (mode < 0xF0) return static_cast<uint32_t>(in.coord());
    return in.u32();
}

void Frame(FuzzInput &in, World &world, Faults &faults) {
    const HDC dc = world.pickDc(in);
    RECT r = PickRect(in);
    const bool nullRect = in.u8() >= 0xF0;
    const uint8_t flagMode = in.u8();
    const uint32_t uFlags = flagMode < 0xE0 ? ((flagMode & 1) ? EFX_FRAME_SWAP_INNER : 0u) |
                                                 ((flagMode & 2) ? EFX_FRAME_SWAP_OUTER : 0u) |
                                                 ((flagMode & 4) ? EFX_FRAME_WRITE_BACK : 0u)
                                           : in.u32();
    const uint32_t middle = PickWidth(in), inner = PickWidth(in), outer = PickWidth(in);
    const COLORREF cm = PickColour(in), c1 = PickColour(in), c2 = PickColour(in), c3 = PickColour(in),
                   c4 = PickColour(in);
    const RECT before = r;
    const StateKept state(world, dc);
    MaybeFailCreation(in);
    const int32_t result =
        Z_EfxDrawFrame(dc, nullRect ? nullptr : &r, uFlags, middle, cm, inner, c1, c2, outer, c3, c4);
    DisarmCreationFaults();
    state.check(faults, "Z_EfxDrawFrame");
    CheckResult(faults, "Z_EfxDrawFrame", result, nullRect);
    if (result != EFX_SUCCESS || !(uFlags & EFX_FRAME_WRITE_BACK))
        faults.check(EqualRect(&r, &before), Describe("Z_EfxDrawFrame wrote its rectangle back, returning", result));
}

void PaintTransition(FuzzInput &in, World &world, Reporter &reporter, Faults &faults) {
    const HDC dc = world.pickDc(in);
    RECT r = PickRect(in);
    if (in.u8() < 0xC0) {  // mostly a rectangle of the surface's size
        r.left = static_cast<int32_t>(in.range(-8, 48));
        r.top = static_cast<int32_t>(in.range(-8, 48));
        r.right = r.left + static_cast<int32_t>(in.range(-4, 56));
        r.bottom = r.top + static_cast<int32_t>(in.range(-4, 56));
    }
    // Areas that an off-screen surface can hold (up to 2^31 pixels at one bit a pixel) but
    // that take long to fill are left out.
    const double area = static_cast<double>(Span(r.left, r.right)) * static_cast<double>(Span(r.top, r.bottom));
    if (area > 64 * 64 && area <= static_cast<double>(int64_t{1} << 33)) return;
    const bool nullRect = in.u8() >= 0xF0;
    const uint8_t styleMode = in.u8();
    const uint32_t style = styleMode < 0x80 ? styleMode % 8 : PickGradientStyle(in);
    const COLORREF c1 = PickColour(in), c2 = PickColour(in);
    const int32_t bands = PickBands(in);
    const auto [effect, step, pass, passes, key, cKey, barWidth, bar, rop] = PickTransitionArgs(in);
    reporter.disarm();
    reporter.arm(in);
    if (Span(r.left, r.right) > 64 || Span(r.top, r.bottom) > 64) reporter.armStopAtFirst(0);
    const StateKept state(world, dc);
    MaybeFailCreation(in);
    reporter.beginCall();
    const int32_t result = Z_EfxPaintTransition(dc, style, c1, c2, bands, nullRect ? nullptr : &r, effect, step, 0,
                                                pass, passes, key, cKey, barWidth, bar, rop);
    DisarmCreationFaults();
    reporter.checkCall(faults, "Z_EfxPaintTransition");
    state.check(faults, "Z_EfxPaintTransition");
    CheckResult(faults, "Z_EfxPaintTransition", result, dc == nullptr || nullRect, &reporter);
}

}  // namespace fills_harness

std::string RunFillsFuzz(const uint8_t *data, size_t size) {
    return RunInWorld(data, size, [](FuzzInput &in, World &world, Faults &faults) {
        Reporter reporter;
        for (int i = 0; i < 6 && !in.empty(); i++) {
            switch (in.u8() % 4) {
            case 0: fills_harness::PatternFill(in, world, faults); break;
            case 1: fills_harness::GradientFill(in, world, faults); break;
            case 2: fills_harness::Frame(in, world, faults); break;
            default: fills_harness::PaintTransition(in, world, reporter, faults); break;
            }
        }
    });
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunFillsFuzz)
