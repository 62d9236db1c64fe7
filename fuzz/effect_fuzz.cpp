// Transitions: Z_EfxEffectBlt with every argument chosen by the input, on small real
// surfaces, with areas and coordinates over the whole 32-bit range.
#include "fuzz_world.h"
#include "harnesses.h"

#include <zefx/efx.h>

#include <cstdio>

namespace zefx::fuzz {
namespace effect_harness {

// Areas up to this side run to their end; larger ones stop at the first report, as a
// transition over millions of pixels a step is slow by design, not by fault.
constexpr int32_t kRunSide = 56;
// Past this a scratch bitmap of the area cannot be made at any depth (the layer holds
// 2^28 bytes at most, 2^31 pixels at one bit a pixel).
constexpr double kLargeArea = double(int64_t{1} << 33);

int32_t PickEffect(FuzzInput &in) {
    // The first and last code of every line of the dispatch table, and the codes around them.
    static constexpr int32_t kEdges[] = {
        EFX_CODE_DEFAULT,           EFX_CODE_PLAIN,               EFX_CODE_NOTHING,
        EFX_RANGE_WIPE_FIRST,       EFX_RANGE_WIPE_LAST,          EFX_RANGE_SYMMETRIC_FIRST,
        EFX_RANGE_SYMMETRIC_LAST,   EFX_RANGE_QUARTER_FIRST,      EFX_RANGE_QUARTER_LAST,
        EFX_RANGE_QUARTER_HIGH_FIRST, EFX_RANGE_QUARTER_HIGH_LAST, EFX_RANGE_FRAME_FIRST,
        EFX_RANGE_FRAME_LAST,       EFX_RANGE_RADIAL_FIRST,       EFX_RANGE_RADIAL_LAST,
        EFX_RANGE_PUSH_FIRST,       EFX_RANGE_PUSH_LAST,          EFX_RANGE_PUSH_DIGITS_FIRST,
        EFX_RANGE_PUSH_DIGITS_LAST, EFX_RANGE_SLIDE_FIRST,        EFX_RANGE_SLIDE_LAST,
        EFX_RANGE_SLIDE_DIGITS_FIRST, EFX_RANGE_SLIDE_DIGITS_LAST, EFX_RANGE_SLIDE_HIGH_FIRST,
        EFX_RANGE_SLIDE_HIGH_LAST,  EFX_RANGE_ROLL_FIRST,         EFX_RANGE_ROLL_LAST,
        EFX_RANGE_ROLL_DIGITS_FIRST, EFX_RANGE_ROLL_DIGITS_LAST,  EFX_RANGE_STRETCH_FIRST,
        EFX_RANGE_STRETCH_LAST,     EFX_RANGE_STRETCH_DIGITS_FIRST, EFX_RANGE_STRETCH_DIGITS_LAST,
        EFX_RANGE_SQUEEZE_FIRST,    EFX_RANGE_SQUEEZE_LAST,       EFX_RANGE_STRIPS_FIRST,
        EFX_RANGE_STRIPS_LAST,      EFX_RANGE_BLINDS_FIRST,       EFX_RANGE_BLINDS_LAST,
        EFX_RANGE_DISSOLVE_FIRST,   EFX_RANGE_DISSOLVE_LAST,      EFX_RANGE_CHECKER_FIRST,
        EFX_RANGE_CHECKER_LAST,     EFX_RANGE_SNAKE_FIRST,        EFX_RANGE_SNAKE_LAST,
        EFX_RANGE_SHAPED_FIRST,     EFX_RANGE_SHAPED_LAST,
    };
    constexpr size_t kCount = sizeof kEdges / sizeof kEdges[0];
    const uint8_t mode = in.u8();
    if (mode >= 0xF8) return in.i32();
    if (mode >= 0xC0) return static_cast<int32_t>(in.range(EFX_RANGE_SHAPED_FIRST, EFX_RANGE_SHAPED_LAST));
    if (mode >= 0x80) return static_cast<int32_t>(in.range(999, 17001));
    return kEdges[mode % kCount] + static_cast<int32_t>(in.u8() % 5) - 2;
}

int32_t PickSide(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xC8) return static_cast<int32_t>(in.range(0, kRunSide));
    if (mode < 0xE0) return -static_cast<int32_t>(in.range(1, 3));
    return in.coord();
}

int32_t PickStep(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xE0) return 1 + mode % 12;
    if (mode < 0xE8) return 0;
    return in.coord(-4, 64);
}

uint32_t PickPass(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xF0) return mode % 5;
    return in.u32();
}

void OneCall(FuzzInput &in, World &world, Reporter &reporter, Faults &faults) {
    const HDC hdcDst = world.pickDc(in);
    const HDC hdcSrc = world.pickDc(in);
    const int32_t dstX = in.coord(-16, 56), dstY = in.coord(-16, 56);
    int32_t width = PickSide(in), height = PickSide(in);
    // A large area either runs to its first report or is past what a scratch bitmap may
    // hold: areas between take seconds to compose, by design.
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    if ((width > kRunSide || height > kRunSide) && pixels > kRunSide * kRunSide && pixels <= kLargeArea)
        width |= 1 << 20, height |= 1 << 20;
    const int32_t srcX = in.coord(-16, 56), srcY = in.coord(-16, 56);
    const int32_t effect = PickEffect(in);
    const int32_t step = PickStep(in);
    const uint32_t delay = in.u8() % 5;  // below 5 milliseconds no wait is made
    const uint32_t pass = PickPass(in), passes = PickPass(in);
    const uint8_t keyMode = in.u8();
    const BOOL colorKey = keyMode < 0xD0 ? FALSE : keyMode;
    const COLORREF key = PickColour(in);
    // Edge bars and rolls are small or negative: a bar millions of pixels wide is a bitmap
    // that size, and takes seconds to paint, by design.
    int32_t barWidth = in.coord(-4, 24);
    if (barWidth > 64) barWidth = -barWidth;
    const COLORREF bar = PickColour(in);
    const DWORD rop = in.u8() < 0xA0 ? SRCCOPY : PickRop(in);

    reporter.disarm();
    reporter.arm(in);
    const bool large = width > kRunSide || height > kRunSide;
    if (large) reporter.armStopAtFirst(in.i32());
    MaybeFailCreation(in);

    const StateKept dstState(world, hdcDst), srcState(world, hdcSrc);
    if (TraceOn())
        std::fprintf(stderr,
                     "Z_EfxEffectBlt(dst %p, %d, %d, %d x %d, src %p, %d, %d, effect %d, step %d, delay %u, pass %u/%u, "
                     "key %d %08x, bar %d %08x, rop %08x) callback %d\n",
                     static_cast<void *>(hdcDst), dstX, dstY, width, height, static_cast<void *>(hdcSrc), srcX, srcY,
                     effect, step, delay, pass, passes, colorKey, key, barWidth, bar, rop, reporter.armed());
    reporter.beginCall();
    const int32_t result = Z_EfxEffectBlt(hdcDst, dstX, dstY, width, height, hdcSrc, srcX, srcY, effect, step, delay,
                                          pass, passes, colorKey, key, barWidth, bar, rop);
    DisarmCreationFaults();
    const std::string call = "Z_EfxEffectBlt";
    reporter.checkCall(faults, call.c_str());
    dstState.check(faults, call, "destination");
    srcState.check(faults, call, "source");

    // The argument checks, in the order the entry makes them.
    const uint32_t uEffect = static_cast<uint32_t>(effect == 0 ? EFX_CODE_PLAIN : effect);
    uint32_t last = (passes == 0 ? 1 : passes) - 1, index = pass - 1;
    if (index != 0 && uEffect >= EFX_RANGE_SINGLE_PASS_FIRST && uEffect <= EFX_RANGE_SINGLE_PASS_LAST) last = index = 0;
    const bool badArgs = last < index || width < 0 || height < 0 || hdcDst == nullptr || step == 0;
    CheckResult(faults, call, result, badArgs, &reporter);
}

}  // namespace effect_harness

std::string RunEffectFuzz(const uint8_t *data, size_t size) {
    return RunInWorld(data, size, [](FuzzInput &in, World &world, Faults &faults) {
        Reporter reporter;
        for (int i = 0; i < 3 && !in.empty(); i++) effect_harness::OneCall(in, world, reporter, faults);
    });
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunEffectFuzz)
