// 3D text, upright and turned: strings with tabs, line breaks and long runs, every style
// and layout value, fonts and textures that may be stale or of another kind.
#include "fuzz_world.h"
#include "harnesses.h"

#include "core/scoped.h"

#include <zefx/gdi_text.h>
#include <zefx/text3d.h>

#include <cstring>

namespace zefx::fuzz {
namespace text3d_harness {

std::string PickText(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0x20) return std::string();
    if (mode < 0x30) {  // a long run, wrapped or not, that runs far out of the rectangle
        const char c = static_cast<char>(in.u8());
        std::string s(static_cast<size_t>(in.range(200, 3000)), c == 0 ? 'W' : c);
        for (size_t i = 7; i < s.size(); i += 1 + in.u8() % 40) s[i] = in.flag() ? ' ' : '\n';
        return s;
    }
    std::string s = in.bytes(48);
    // Raw bytes, with the characters layout treats specially mixed in.
    static constexpr char kSpecial[] = {'\t', '\n', '\r', ' ', '&', '-'};
    for (char &c : s) {
        if (c == 0) c = kSpecial[static_cast<uint8_t>(in.u8()) % sizeof kSpecial];
    }
    return s;
}

uint32_t PickFlags(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode >= 0xF0) return in.u32();
    const uint32_t style = in.u8() % 13;
    const uint32_t h = (in.u8() % 4) << 4, v = (in.u8() % 4) << 8;
    const uint32_t wrap = in.flag() ? EFX_TEXT3D_WORDBREAK : 0;
    return style | h | v | wrap;
}

int32_t PickDepth(FuzzInput &in) {
    const uint8_t mode = in.u8();
    if (mode < 0xE8) return static_cast<int32_t>(mode % 13) - 6;
    return in.coord();
}

HFONT MakeFont(FuzzInput &in) {
    static constexpr const char *kFaces[] = {"", "Arial", "Times New Roman", "Courier New", "DejaVu Sans", "nosuchface"};
    LOGFONTA lf{};
    const uint8_t mode = in.u8();
    if (mode >= 0xF0) {
        in.fill(&lf, sizeof lf);  // any bytes, the face name unterminated too
        lf.lfHeight = lf.lfHeight % 200;  // the face's size is capped anyway; keep glyphs quick
        lf.lfWidth = lf.lfWidth % 200;
    } else {
        lf.lfHeight = static_cast<LONG>(in.range(-40, 40));
        lf.lfWidth = in.u8() < 0xE0 ? 0 : static_cast<LONG>(in.range(-20, 40));
        lf.lfEscapement = in.u8() < 0xE0 ? 0 : in.coord(-3600, 3600);
        lf.lfWeight = static_cast<LONG>(in.range(0, 1000));
        lf.lfItalic = in.flag();
        lf.lfUnderline = in.flag();
        lf.lfStrikeOut = in.u8() >= 0xF0;
        lf.lfQuality = in.u8() % 6;
        std::strncpy(lf.lfFaceName, kFaces[in.u8() % 6], sizeof lf.lfFaceName - 1);
    }
    return CreateFontIndirectA(&lf);
}

void OneCall(FuzzInput &in, World &world, Faults &faults, HFONT font, HFONT staleFont) {
    const HDC dc = world.pickDc(in);
    const std::string text = PickText(in);
    const bool nullText = in.u8() >= 0xF4;
    RECT r;
    if (in.u8() < 0xD0) {
        r.left = static_cast<int32_t>(in.range(-10, 40));
        r.top = static_cast<int32_t>(in.range(-10, 40));
        r.right = r.left + static_cast<int32_t>(in.range(-4, 60));
        r.bottom = r.top + static_cast<int32_t>(in.range(-4, 60));
    } else {
        r = PickRect(in);
    }
    const bool nullRect = in.u8() >= 0xF4;
    const bool rotated = in.flag();
    const int32_t angle = in.u8() < 0xD0 ? static_cast<int32_t>(in.range(-3600, 3600)) : in.i32();
    const uint32_t flags = PickFlags(in);
    const int32_t dx = PickDepth(in), dy = PickDepth(in);
    const COLORREF cText = PickColour(in), c1 = PickColour(in), c2 = PickColour(in);
    HFONT hFont = nullptr;
    switch (in.u8() % 6) {
    case 0: case 1: hFont = font; break;
    case 2: hFont = staleFont; break;
    case 3: hFont = static_cast<HFONT>(world.brush); break;
    default: break;
    }
    HDC texture = in.u8() < 0xC0 ? nullptr : world.pickDc(in);
    const RECT before = r;
    const StateKept state(world, dc);
    MaybeFailCreation(in);
    const char *s = nullText ? nullptr : text.c_str();
    const RECT *pr = nullRect ? nullptr : &r;
    const int32_t result = rotated ? Z_EfxDrawRotated3dText(dc, s, pr, angle, flags, dx, dy, cText, c1, c2, hFont, texture)
                                   : Z_EfxDraw3dText(dc, s, pr, flags, dx, dy, cText, c1, c2, hFont, texture);
    DisarmCreationFaults();
    const char *call = rotated ? "Z_EfxDrawRotated3dText" : "Z_EfxDraw3dText";
    faults.check(EqualRect(&r, &before), std::string(call) + " changed its rectangle");
    state.check(faults, call);
    const uint32_t style = flags & EFX_TEXT3D_STYLE_MASK;
    const uint32_t h = flags & EFX_TEXT3D_HALIGN_MASK, v = flags & EFX_TEXT3D_VALIGN_MASK;
    const bool badLayout = style > EFX_TEXT3D_LAST_STYLE || h > EFX_TEXT3D_RIGHT || v > EFX_TEXT3D_BOTTOM;
    CheckResult(faults, call, result, dc == nullptr || nullText || nullRect || badLayout || !world.isReal(dc));
}

}  // namespace text3d_harness

std::string RunText3dFuzz(const uint8_t *data, size_t size) {
    return RunInWorld(data, size, [](FuzzInput &in, World &world, Faults &faults) {
        const OwnedFont font(text3d_harness::MakeFont(in));
        HFONT staleFont = CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        DeleteObject(staleFont);
        for (int i = 0; i < 4 && !in.empty(); i++) text3d_harness::OneCall(in, world, faults, font.get(), staleFont);
    });
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunText3dFuzz)
