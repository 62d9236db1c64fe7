// The drawing-surface layer itself: a little program of blits, stretches, regions, clips,
// pens, figures, fonts and text, read from the input, on real surfaces and on handles that
// are stale, null or of another kind.
#include "fuzz_world.h"
#include "harnesses.h"

#include <zefx/gdi_figures.h>
#include <zefx/gdi_text.h>

#include <array>
#include <cstring>
#include <vector>

namespace zefx::fuzz {
namespace gdi_harness {

// The objects the program made, by slot. A deleted object's handle stays in its slot, stale.
struct Slots {
    std::array<HGDIOBJ, 8> handle{};
    std::array<bool, 8> owned{};

    HGDIOBJ pick(FuzzInput &in, const World &world) const {
        const uint8_t v = in.u8();
        if (v >= 0xF8) return nullptr;
        if (v >= 0xF4) return world.staleRegion;
        if (v >= 0xF0) return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(in.u32()));
        return handle[v % 8];
    }
    void put(FuzzInput &in, HGDIOBJ h) {
        const size_t i = in.u8() % 8;
        if (owned[i]) DeleteObject(handle[i]);
        handle[i] = h;
        owned[i] = h != nullptr;
    }
    void releaseAll() {
        for (size_t i = 0; i < handle.size(); i++)
            if (owned[i]) DeleteObject(handle[i]);
        owned.fill(false);
    }
};

bool Real(const World &w, HDC dc) { return w.isReal(dc); }

int32_t Small(FuzzInput &in) { return in.coord(-10, 60); }

std::vector<POINT> Points(FuzzInput &in, size_t maxCount) {
    std::vector<POINT> pts(static_cast<size_t>(in.range(0, static_cast<int64_t>(maxCount))));
    for (auto &p : pts) {
        p.x = Small(in);
        p.y = Small(in);
    }
    KeepPolygonQuick(pts.data(), pts.size());
    return pts;
}

// How many of `points` points each polygon of a poly-polygon takes: up to four polygons of
// up to five points, stopping at an empty one; the points past them are left over.
std::vector<INT> PolygonCounts(FuzzInput &in, size_t points) {
    std::vector<INT> counts;
    size_t left = points;
    while (left > 0 && counts.size() < 4) {
        const size_t c = std::min<size_t>(left, in.u8() % 6);
        counts.push_back(static_cast<INT>(c));
        left -= c;
        if (c == 0) break;
    }
    return counts;
}

// Bitmap sides: small, or so large that no bitmap of any depth can be made.
int32_t BitmapSide(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xE0) return static_cast<int32_t>(mode % 66) - 1;
    if (mode < 0xF0) return -static_cast<int32_t>(in.range(1, INT32_MAX));
    return static_cast<int32_t>(in.range(1 << 20, INT32_MAX));
}

UINT BitCount(FuzzInput &in) {
    static constexpr UINT kDepths[] = {1, 4, 8, 16, 24, 32, 0, 2};
    const uint8_t v = in.u8();
    return v < 0xF8 ? kDepths[v % 8] : in.u32();
}

void Run(FuzzInput &in, World &world, Slots &slots, Faults &faults) {
    const uint8_t op = in.u8() % 32;
    const HDC dc = world.pickDc(in);
    const bool real = Real(world, dc);
    switch (op) {
    case 0: {
        const int32_t a = in.coord(), b = in.coord(), c = in.coord(), d = in.coord();
        slots.put(in, CreateRectRgn(a, b, c, d));
        break;
    }
    case 1: {
        int32_t a = Small(in), b = Small(in), c = Small(in), d = Small(in);
        int32_t farLeft = in.coord(), farBottom = in.coord(), right = c, top = b;
        KeepBoxQuick(farLeft, top, right, farBottom);
        KeepBoxQuick(a, b, c, d);
        slots.put(in, in.flag() ? CreateEllipticRgn(a, b, c, d) : CreateEllipticRgn(farLeft, top, right, farBottom));
        break;
    }
    case 2: {
        int32_t a = Small(in), b = Small(in), c = Small(in), d = Small(in);
        const int32_t e = in.coord(-4, 80), f = in.coord(-4, 80);
        KeepBoxQuick(a, b, c, d);
        slots.put(in, CreateRoundRectRgn(a, b, c, d, e, f));
        break;
    }
    case 3: {
        std::vector<POINT> pts = Points(in, 12);
        const int mode = in.u8() % 4;
        if (in.flag()) {
            slots.put(in, CreatePolygonRgn(pts.data(), static_cast<int>(pts.size()) - (in.u8() % 4 == 0), mode));
        } else {
            const std::vector<INT> counts = PolygonCounts(in, pts.size());
            slots.put(in, CreatePolyPolygonRgn(pts.data(), counts.data(), static_cast<int>(counts.size()), mode));
        }
        break;
    }
    case 4: {
        HRGN d = static_cast<HRGN>(slots.pick(in, world)), s1 = static_cast<HRGN>(slots.pick(in, world)),
             s2 = static_cast<HRGN>(slots.pick(in, world));
        const int mode = static_cast<int>(in.u8() % 7);
        CombineRgn(d, s1, s2, mode);
        break;
    }
    case 5: {
        HRGN r = static_cast<HRGN>(slots.pick(in, world)), r2 = static_cast<HRGN>(slots.pick(in, world));
        RECT box = PickRect(in);
        const int32_t x = in.coord(), y = in.coord();
        switch (in.u8() % 6) {
        case 0: OffsetRgn(r, x, y); break;
        case 1: SetRectRgn(r, box.left, box.top, box.right, box.bottom); break;
        case 2: GetRgnBox(r, &box); break;
        case 3: PtInRegion(r, x, y); break;
        case 4: RectInRegion(r, &box); break;
        default: EqualRgn(r, r2); break;
        }
        break;
    }
    case 6: {
        HRGN r = static_cast<HRGN>(slots.pick(in, world));
        const int mode = static_cast<int>(in.u8() % 7);
        const int result = in.flag() ? SelectClipRgn(dc, r) : ExtSelectClipRgn(dc, r, mode);
        if (!real) faults.check(result == ERROR, "clip selection on a bad surface did not fail");
        break;
    }
    case 7: {
        const int32_t a = in.coord(), b = in.coord(), c = in.coord(), d = in.coord();
        switch (in.u8() % 4) {
        case 0: IntersectClipRect(dc, a, b, c, d); break;
        case 1: ExcludeClipRect(dc, a, b, c, d); break;
        case 2: OffsetClipRgn(dc, a, b); break;
        default: GetClipRgn(dc, static_cast<HRGN>(slots.pick(in, world))); break;
        }
        break;
    }
    case 8: {
        HRGN r = static_cast<HRGN>(slots.pick(in, world));
        HBRUSH br = static_cast<HBRUSH>(slots.pick(in, world));
        const int32_t w = in.coord(-2, 12), h = in.coord(-2, 12);
        BOOL ok = FALSE;
        switch (in.u8() % 3) {
        case 0: ok = FillRgn(dc, r, br); break;
        case 1: ok = FrameRgn(dc, r, br, w, h); break;
        default: ok = PaintRgn(dc, r); break;
        }
        if (!real) faults.check(!ok, "region painting on a bad surface did not fail");
        break;
    }
    case 9: {
        const COLORREF c = PickColour(in);
        switch (in.u8() % 4) {
        case 0: slots.put(in, CreateSolidBrush(c)); break;
        case 1: slots.put(in, CreateHatchBrush(in.coord(-1, 7), c)); break;
        case 2: slots.put(in, CreatePatternBrush(static_cast<HBITMAP>(slots.pick(in, world)))); break;
        default: {
            LOGBRUSH lb{};
            lb.lbStyle = in.u8() % 12;
            lb.lbColor = c;
            lb.lbHatch = in.u8() < 0xF0 ? in.u8() % 8 : reinterpret_cast<uintptr_t>(slots.pick(in, world));
            slots.put(in, CreateBrushIndirect(&lb));
            break;
        }
        }
        break;
    }
    case 10: {
        const uint8_t mode = in.u8();
        const int style = mode < 0xE0 ? mode % 9 : in.i32();
        const int width = in.u8() < 0xE0 ? in.u8() % 12 : KeepExtentQuick(in.coord());
        const COLORREF c = PickColour(in);
        if (in.flag()) {
            slots.put(in, CreatePen(style, width, c));
        } else {
            LOGPEN lp{};
            lp.lopnStyle = static_cast<UINT>(style);
            lp.lopnWidth.x = width;
            lp.lopnColor = c;
            slots.put(in, CreatePenIndirect(&lp));
        }
        break;
    }
    case 11: {
        LOGFONTA lf{};
        in.fill(&lf, sizeof lf);
        // Keep glyphs small enough to render quickly: the layer caps the cell size anyway.
        if (in.u8() < 0xF0) {
            lf.lfHeight %= 64;
            lf.lfWidth %= 64;
            static constexpr const char *kFaces[] = {"", "Arial", "DejaVu Sans Mono", "Times New Roman"};
            if (in.u8() < 0xC0) std::strncpy(lf.lfFaceName, kFaces[in.u8() % 4], sizeof lf.lfFaceName);
        }
        slots.put(in, CreateFontIndirectA(&lf));
        break;
    }
    case 12: {
        const int32_t w = BitmapSide(in), h = BitmapSide(in);
        switch (in.u8() % 3) {
        case 0: {
            const UINT planes = in.u8() < 0xF0 ? 1 : in.u8();
            const UINT bits = BitCount(in);
            slots.put(in, CreateBitmap(w, h, planes, bits, nullptr));
            break;
        }
        case 1: slots.put(in, CreateCompatibleBitmap(dc, w, h)); break;
        default: {
            BITMAPINFO bi{};
            bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            bi.bmiHeader.biWidth = w;
            bi.bmiHeader.biHeight = in.flag() ? h : -h;
            bi.bmiHeader.biPlanes = 1;
            bi.bmiHeader.biBitCount = static_cast<WORD>(in.u8() < 0xC0 ? 32 : BitCount(in));
            bi.bmiHeader.biCompression = in.u8() < 0xF0 ? BI_RGB : in.u8() % 4;
            void *bits = nullptr;
            HBITMAP bm = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
            faults.check((bm == nullptr) == (bits == nullptr), "CreateDIBSection: handle and pixels disagree");
            slots.put(in, bm);
            break;
        }
        }
        break;
    }
    case 13: {
        HGDIOBJ h = slots.pick(in, world);
        // A real surface keeps its own bitmap, so that teardown finds every object where it was.
        if (GetObjectType(h) == OBJ_BITMAP && (dc == world.a->dc || dc == world.b->dc || dc == world.mono->dc)) break;
        SelectObject(dc, h);
        break;
    }
    case 14: {
        const size_t i = in.u8() % 8;
        if (slots.owned[i]) {
            DeleteObject(slots.handle[i]);
            slots.owned[i] = false;  // the handle stays, stale
        } else {
            // An object deleted while selected lives on until it is selected out, and deleting
            // it again succeeds then, as on the platform; only a dead handle must fail.
            const bool dead = GetObjectType(slots.handle[i]) == 0;
            const BOOL deleted = DeleteObject(slots.handle[i]);
            if (dead) faults.check(!deleted, "DeleteObject of a stale or null handle succeeded");
        }
        break;
    }
    case 15: {
        std::vector<POINT> pts = Points(in, 10);
        const int32_t x = in.coord(), y = in.coord();
        switch (in.u8() % 4) {
        case 0: MoveToEx(dc, x, y, nullptr); break;
        case 1: {
            const BOOL ok = LineTo(dc, x, y);
            if (!real) faults.check(!ok, "LineTo on a bad surface did not fail");
            break;
        }
        case 2: Polyline(dc, pts.data(), static_cast<int>(pts.size())); break;
        default: PolylineTo(dc, pts.data(), static_cast<DWORD>(pts.size())); break;
        }
        break;
    }
    case 16: {
        int32_t a = in.coord(), b = in.coord(), c = in.coord(), d = in.coord();
        const int32_t e = in.coord(-4, 40), f = in.coord(-4, 40);
        KeepBoxQuick(a, b, c, d);
        BOOL ok = FALSE;
        switch (in.u8() % 3) {
        case 0: ok = Rectangle(dc, a, b, c, d); break;
        case 1: ok = RoundRect(dc, a, b, c, d, e, f); break;
        default: ok = Ellipse(dc, a, b, c, d); break;
        }
        if (!real) faults.check(!ok, "a figure on a bad surface did not fail");
        break;
    }
    case 17: {
        int32_t v[8];
        for (int32_t &x : v) x = in.u8() < 0xE0 ? Small(in) : in.coord();
        KeepBoxQuick(v[0], v[1], v[2], v[3]);
        switch (in.u8() % 3) {
        case 0: Pie(dc, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        case 1: Chord(dc, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        default: Arc(dc, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]); break;
        }
        break;
    }
    case 18: {
        std::vector<POINT> pts = Points(in, 12);
        if (in.flag()) {
            Polygon(dc, pts.data(), static_cast<int>(pts.size()));
        } else {
            const std::vector<INT> counts = PolygonCounts(in, pts.size());
            PolyPolygon(dc, pts.data(), counts.data(), static_cast<int>(counts.size()));
        }
        break;
    }
    case 19: {
        const HDC src = world.pickDc(in);
        const int32_t x = in.coord(), y = in.coord(), w = in.coord(), h = in.coord(), sx = in.coord(), sy = in.coord();
        const DWORD rop = PickRop(in);
        const BOOL ok = BitBlt(dc, x, y, w, h, src, sx, sy, rop);
        if (!real) faults.check(!ok, "BitBlt onto a bad surface did not fail");
        break;
    }
    case 20: {
        const int32_t x = in.coord(), y = in.coord(), w = in.coord(), h = in.coord();
        const BOOL ok = PatBlt(dc, x, y, w, h, PickRop(in));
        if (!real) faults.check(!ok, "PatBlt onto a bad surface did not fail");
        break;
    }
    case 21: {
        const HDC src = world.pickDc(in);
        int32_t v[8];
        for (int32_t &x : v) x = in.u8() < 0xD0 ? Small(in) : in.coord();
        const DWORD rop = PickRop(in);
        const BOOL ok = StretchBlt(dc, v[0], v[1], v[2], v[3], src, v[4], v[5], v[6], v[7], rop);
        if (!real) faults.check(!ok, "StretchBlt onto a bad surface did not fail");
        break;
    }
    case 22: {
        RECT scroll = PickRect(in), clip = PickRect(in), update{};
        const uint8_t nulls = in.u8();
        const int32_t dx = in.coord(), dy = in.coord();
        ScrollDC(dc, dx, dy, nulls & 1 ? nullptr : &scroll, nulls & 2 ? nullptr : &clip,
                 nulls & 4 ? static_cast<HRGN>(slots.pick(in, world)) : nullptr, nulls & 8 ? nullptr : &update);
        break;
    }
    case 23: {
        const int32_t x = in.coord(), y = in.coord();
        if (in.flag()) {
            const COLORREF c = GetPixel(dc, x, y);
            if (!real) faults.check(c == CLR_INVALID, "GetPixel on a bad surface did not fail");
        } else {
            SetPixel(dc, x, y, PickColour(in));
        }
        break;
    }
    case 24: {
        const std::string text = in.bytes(40);
        const int32_t x = in.coord(), y = in.coord();
        if (in.flag()) {
            // Never more characters than the string holds; a negative count is refused.
            const int count = in.u8() < 0xF0 ? static_cast<int>(text.size()) : -static_cast<int>(in.range(1, INT32_MAX));
            const BOOL ok = TextOutA(dc, x, y, text.c_str(), count);
            if (!real) faults.check(!ok, "TextOutA on a bad surface did not fail");
        } else {
            RECT r = PickRect(in);
            const UINT options = in.u32();
            std::vector<INT> dx(text.size());
            for (INT &d : dx) d = in.coord(-20, 20);
            const bool withDx = in.flag();
            ExtTextOutA(dc, x, y, options, in.flag() ? &r : nullptr, text.c_str(), static_cast<UINT>(text.size()),
                        withDx ? dx.data() : nullptr);
        }
        break;
    }
    case 25: {
        const std::string text = in.bytes(80);
        RECT r = in.u8() < 0xC0 ? RECT{Small(in), Small(in), Small(in), Small(in)} : PickRect(in);
        const uint8_t countMode = in.u8();
        const int count = countMode < 0x80   ? -1
                          : countMode < 0xF0 ? static_cast<int>(in.range(0, static_cast<int64_t>(text.size())))
                                             : -static_cast<int>(in.range(2, INT32_MAX));
        DrawTextA(dc, text.c_str(), count, in.u8() < 0xF8 ? &r : nullptr, in.u32() & 0x1FFF);
        break;
    }
    case 26: {
        const std::string text = in.bytes(40);
        SIZE size{};
        TEXTMETRICA tm{};
        char face[LF_FACESIZE + 4];
        switch (in.u8() % 3) {
        case 0: GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size); break;
        case 1: GetTextMetricsA(dc, &tm); break;
        default: GetTextFaceA(dc, static_cast<int>(in.range(0, LF_FACESIZE + 4)), face); break;
        }
        break;
    }
    case 27: {
        const int32_t v = in.u8() < 0xE0 ? static_cast<int32_t>(in.u8() % 20) : in.i32();
        switch (in.u8() % 8) {
        case 0: SetROP2(dc, v); break;
        case 1: SetBkMode(dc, v); break;
        case 2: SetTextAlign(dc, static_cast<UINT>(v)); break;
        case 3: SetStretchBltMode(dc, v); break;
        case 4: SetPolyFillMode(dc, v); break;
        case 5: SetBkColor(dc, PickColour(in)); break;
        case 6: SetTextColor(dc, PickColour(in)); break;
        default: {
            const int32_t x = in.coord(), y = in.coord();
            SetBrushOrgEx(dc, x, y, nullptr);
            break;
        }
        }
        break;
    }
    case 28: {
        if (in.flag()) SaveDC(dc);
        else RestoreDC(dc, in.u8() < 0xE0 ? -1 - static_cast<int>(in.u8() % 3) : in.i32());
        break;
    }
    case 29: {
        HBITMAP bm = static_cast<HBITMAP>(in.flag() ? slots.pick(in, world)
                                                    : static_cast<HGDIOBJ>(world.b->bmp));
        // Room for a palette of 256 colours after the header, and for 64 x 64 pixels of 32 bits.
        std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
        auto *bi = reinterpret_cast<BITMAPINFO *>(info.data());
        bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi->bmiHeader.biWidth = static_cast<LONG>(in.range(-64, 64));
        bi->bmiHeader.biHeight = static_cast<LONG>(in.range(-64, 64));
        bi->bmiHeader.biPlanes = 1;
        bi->bmiHeader.biBitCount = static_cast<WORD>(in.u8() < 0xC0 ? 32 : BitCount(in) % 33);
        bi->bmiHeader.biCompression = in.u8() < 0xF0 ? BI_RGB : in.u8() % 4;
        const UINT start = in.u8() < 0xE0 ? in.u8() % 64 : in.u32();
        const UINT lines = in.u8() < 0xE0 ? in.u8() % 65 : in.u32();
        std::vector<uint32_t> pixels(64 * 64 + 64, 0x00808080u);
        const bool nullBits = in.u8() >= 0xF0;
        if (in.flag())
            GetDIBits(dc, bm, start, lines, nullBits ? nullptr : pixels.data(), bi, in.u8() % 3);
        else
            SetDIBits(dc, bm, start, lines, pixels.data(), bi, in.u8() % 3);
        break;
    }
    case 30: {
        HGDIOBJ h = slots.pick(in, world);
        uint8_t buffer[128];
        GetObjectA(h, static_cast<int>(in.range(-4, 128)), in.flag() ? buffer : nullptr);
        GetObjectType(h);
        GetCurrentObject(dc, in.u8() % 16);
        break;
    }
    default: {
        RECT r = PickRect(in);
        FillRect(dc, &r, static_cast<HBRUSH>(in.flag() ? slots.pick(in, world) : GetStockObject(in.u8() % 20)));
        break;
    }
    }
}

// Puts every real surface back as the world made it, so that the objects the program
// selected are free to delete.
void Unselect(World &world) {
    for (HDC dc : {world.a->dc, world.b->dc, world.mono->dc}) {
        RestoreDC(dc, 1);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(SYSTEM_FONT));
        SelectClipRgn(dc, nullptr);
    }
    SelectObject(world.a->dc, world.a->bmp);
    SelectObject(world.b->dc, world.b->bmp);
    SelectObject(world.mono->dc, world.mono->bmp);
}

}  // namespace gdi_harness

std::string RunGdiFuzz(const uint8_t *data, size_t size) {
    return RunInWorld(data, size, [](FuzzInput &in, World &world, Faults &faults) {
        gdi_harness::Slots slots;
        for (int i = 0; i < 48 && !in.empty(); i++) {
            MaybeFailCreation(in);
            gdi_harness::Run(in, world, slots, faults);
            DisarmCreationFaults();
        }
        gdi_harness::Unselect(world);
        slots.releaseAll();
    });
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunGdiFuzz)
