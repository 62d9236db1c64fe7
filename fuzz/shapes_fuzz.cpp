// 3D shapes: every shape code and style, widths and offsets over the full range, picture
// backgrounds and shape regions that may be missing, stale or of another kind.
#include "fuzz_world.h"
#include "harnesses.h"

#include "core/scoped.h"

#include <zefx/gdi_figures.h>
#include <zefx/shapes.h>

#include <cmath>
#include <cstdio>

namespace zefx::fuzz {
namespace shapes_harness {

uint32_t PickShape(FuzzInput &in) {
    static constexpr uint32_t kFamilies[][2] = {{1000, 1001}, {2000, 2001}, {3000, 3003}, {4000, 4003},
                                                {5000, 5011}, {6000, 6005}, {7000, 7012}, {8000, 8012},
                                                {9000, 9005}, {10000, 10002}, {11000, 11014}};
    const uint8_t mode = in.u8();
    if (mode >= 0xF4) return in.u32();
    if (mode >= 0xE0) return EFX_SHAPE_REGION;
    const auto &f = kFamilies[mode % 11];
    return static_cast<uint32_t>(in.range(f[0], f[1] + 1));  // one past the end now and then
}

uint32_t PickStyle(FuzzInput &in, uint32_t last) {
    const uint8_t mode = in.u8();
    if (mode < 0xF0) return mode % (last + 2);
    return in.u32();
}

int32_t PickWidth(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xE0) return mode % 8;
    if (mode < 0xE8) return -static_cast<int32_t>(1 + mode % 3);
    return KeepExtentQuick(in.coord());
}

RECT SmallRect(FuzzInput &in) {
    RECT r;
    r.left = static_cast<int32_t>(in.range(-10, 40));
    r.top = static_cast<int32_t>(in.range(-10, 40));
    r.right = r.left + static_cast<int32_t>(in.range(-4, 60));
    r.bottom = r.top + static_cast<int32_t>(in.range(-4, 60));
    return r;
}

HRGN MakeRegion(FuzzInput &in) {
    switch (in.u8() % 4) {
    case 0: {
        const int32_t l = in.coord(), t = in.coord(), r = in.coord(), b = in.coord();
        return CreateRectRgn(l, t, r, b);
    }
    case 1: {
        POINT pts[6];
        const int n = 1 + in.u8() % 6;
        for (int i = 0; i < n; i++) {
            pts[i].x = in.coord(-10, 60);
            pts[i].y = in.coord(-10, 60);
        }
        KeepPolygonQuick(pts, static_cast<size_t>(n));
        return CreatePolygonRgn(pts, n, 1 + in.u8() % 2);
    }
    case 2: {
        int32_t l = in.coord(-10, 60), t = in.coord(-10, 60), r = in.coord(-10, 60), b = in.coord(-10, 60);
        KeepBoxQuick(l, t, r, b);
        return CreateEllipticRgn(l, t, r, b);
    }
    default: return CreateRectRgn(0, 0, 0, 0);
    }
}

void OneCall(FuzzInput &in, World &world, Faults &faults, HRGN region) {
    const HDC dc = world.pickDc(in);
    const uint32_t shape = PickShape(in);
    RECT r = in.u8() < 0xD0 ? SmallRect(in) : PickRect(in);
    const bool nullRect = in.u8() >= 0xF4;
    // The shape is composed off-screen at the rectangle's size: one between 64 x 64 pixels
    // and what no bitmap can hold takes seconds, by design.
    const double area = std::fabs(double(r.right) - r.left) * std::fabs(double(r.bottom) - r.top);
    if (area > 64 * 64 && area <= double(int64_t{1} << 33)) return;
    const COLORREF back = PickColour(in);
    const HDC picture = in.u8() < 0x80 ? world.pickRealDc(in) : world.pickDc(in);
    RECT pictureRect = in.u8() < 0xD0 ? SmallRect(in) : PickRect(in);
    const bool nullPictureRect = in.u8() >= 0xF0;
    const uint32_t backStyle = PickStyle(in, EFX_BACK_LAST);
    const COLORREF fill = PickColour(in);
    const uint32_t fillStyle = PickStyle(in, EFX_FILL_LAST);
    const COLORREF border = PickColour(in);
    const uint32_t borderStyle = PickStyle(in, EFX_BORDER_LAST);
    const int32_t borderWidth = PickWidth(in);
    const COLORREF in1 = PickColour(in), in2 = PickColour(in);
    const uint32_t innerBevel = PickStyle(in, 2);
    const int32_t innerWidth = PickWidth(in);
    const COLORREF out1 = PickColour(in), out2 = PickColour(in);
    const uint32_t outerBevel = PickStyle(in, 2);
    const int32_t outerWidth = PickWidth(in);
    const int32_t shadowX = in.u8() < 0xE0 ? static_cast<int32_t>(in.range(-6, 6)) : KeepExtentQuick(in.coord());
    const int32_t shadowY = in.u8() < 0xE0 ? static_cast<int32_t>(in.range(-6, 6)) : KeepExtentQuick(in.coord());
    const COLORREF shadow = PickColour(in);
    const void *source = nullptr;
    switch (in.u8() % 5) {
    case 0: case 1: source = region; break;
    case 2: source = world.staleRegion; break;
    case 3: source = world.brush; break;
    default: break;
    }
    const RECT before = r, pictureBefore = pictureRect;
    const StateKept state(world, dc);
    MaybeFailCreation(in);
    if (TraceOn())
        std::fprintf(stderr,
                     "Z_EfxDraw3dShape(dc %p, shape %u, rect %d,%d,%d,%d%s, picture %p rect %d,%d,%d,%d%s, back %u, "
                     "fill %u, border %u width %d, inner %u width %d, outer %u width %d, shadow %d,%d, source %p)\n",
                     static_cast<void *>(dc), shape, r.left, r.top, r.right, r.bottom, nullRect ? " (null)" : "",
                     static_cast<void *>(picture), pictureRect.left, pictureRect.top, pictureRect.right,
                     pictureRect.bottom, nullPictureRect ? " (null)" : "", backStyle, fillStyle, borderStyle,
                     borderWidth, innerBevel, innerWidth, outerBevel, outerWidth, shadowX, shadowY, source);
    const int32_t result = Z_EfxDraw3dShape(dc, shape, nullRect ? nullptr : &r, back, picture,
                                            nullPictureRect ? nullptr : &pictureRect, backStyle, fill, fillStyle,
                                            border, borderStyle, borderWidth, in1, in2, innerBevel, innerWidth, out1,
                                            out2, outerBevel, outerWidth, shadowX, shadowY, shadow, source);
    DisarmCreationFaults();
    faults.check(EqualRect(&r, &before) && EqualRect(&pictureRect, &pictureBefore),
                 "Z_EfxDraw3dShape changed a rectangle it was given");
    state.check(faults, "Z_EfxDraw3dShape");
    const bool badStyle = backStyle > EFX_BACK_LAST || fillStyle > EFX_FILL_LAST || borderStyle > EFX_BORDER_LAST;
    // An empty rectangle may be done before the handles are looked at.
    const bool emptyDone = result == EFX_SUCCESS && !nullRect && IsRectEmpty(&r);
    if (!emptyDone)
        CheckResult(faults, "Z_EfxDraw3dShape", result, dc == nullptr || nullRect || !world.isReal(dc) || badStyle);
}

}  // namespace shapes_harness

std::string RunShapesFuzz(const uint8_t *data, size_t size) {
    return RunInWorld(data, size, [](FuzzInput &in, World &world, Faults &faults) {
        const OwnedRegion region(shapes_harness::MakeRegion(in));
        for (int i = 0; i < 3 && !in.empty(); i++) shapes_harness::OneCall(in, world, faults, region.get());
    });
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunShapesFuzz)
