// Turned 3D text: angle 0 is the upright call; otherwise the turned text's bounding box is
// aligned in the rectangle and ExtTextOutA draws from the text's own top-left corner, which
// the quadrant of the angle places on the box. The expected pictures are drawn with plain
// ExtTextOutA calls in a turned font at the origins the rules give, so they hold for any
// face. The platform draws a turned font from its reference point the same way
// (tests/platform/probes/text3d_platform.cpp: text 38 x 17 from (60, 60) inks x 62..73, y 23..58 at
// 900, x 23..58, y 46..57 at 1800 and x 46..57, y 61..96 at -900), and the call in
// (10, 10, 150, 150) inked the same boxes there as here (tests/platform/probes/text3d_on_platform.cpp:
// 900 x 13..31, y 11..49; 1800 x 11..49, y 10..28; -900 x 10..28, y 11..49).
#include "support.h"
#include "text3d_calls.h"

#include "gdi/faults.h"

#include <zefx/text3d.h>

#include <climits>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace zefx::test;

constexpr COLORREF kFace = RGB(200, 0, 0);
constexpr COLORREF kShade1 = RGB(0, 150, 0);
constexpr COLORREF kShade2 = RGB(0, 0, 210);
constexpr const char *kText = "Tip3";

HFONT MakeFont(int32_t angle) {
    return CreateFontA(-18, 0, angle, angle, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                       "DejaVu Sans");
}

bool SamePixels(const Surface &a, const Surface &b) {
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++)
            if (a.px(x, y) != b.px(x, y)) return false;
    return true;
}

bool AllWhite(const Surface &s) {
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            if (s.px(x, y) != 0xFFFFFF) return false;
    return true;
}

// One copy of the text: drawn from origin + (dx, dy), clipped to the rectangle moved alike.
struct Stamp {
    int dx, dy;
    COLORREF colour;
};

void DrawStamps(HDC dc, int32_t angle, POINT origin, RECT clip, const std::vector<Stamp> &stamps,
                const char *text = kText) {
    HFONT font = MakeFont(angle);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    for (const Stamp &s : stamps) {
        RECT r = clip;
        OffsetRect(&r, s.dx, s.dy);
        SetTextColor(dc, s.colour);
        ExtTextOutA(dc, origin.x + s.dx, origin.y + s.dy, ETO_CLIPPED, &r, text, UINT(std::strlen(text)), nullptr);
    }
    SelectObject(dc, old);
    DeleteObject(font);
}

class Rotated3dTextTest : public testing::Test {
protected:
    void SetUp() override {
        font_ = MakeFont(0);
        HGDIOBJ old = SelectObject(s_.dc, font_);
        SIZE sz{};
        GetTextExtentPoint32A(s_.dc, kText, int(std::strlen(kText)), &sz);
        cx_ = sz.cx, cy_ = sz.cy;
        SelectObject(s_.dc, old);
    }
    void TearDown() override { DeleteObject(font_); }

    int32_t Draw(const RECT &r, int32_t angle, uint32_t flags, int32_t dx = 0, int32_t dy = 0, HDC texture = nullptr,
                 HFONT font = reinterpret_cast<HFONT>(-1)) {
        if (font == reinterpret_cast<HFONT>(-1)) font = font_;
        auto before = Snapshot(s_.dc);
        int32_t result =
            Z_EfxDrawRotated3dText(s_.dc, kText, &r, angle, flags, dx, dy, kFace, kShade1, kShade2, font, texture);
        EXPECT_TRUE(Snapshot(s_.dc) == before) << "surface state changed";
        return result;
    }
    void ExpectPicture(const Surface &expected, const std::string &what) {
        EXPECT_TRUE(SamePixels(s_, expected)) << what << "\ngot\n" << s_.ascii() << "expected\n" << expected.ascii();
    }

    LeakGuard guard_;
    Surface s_{170, 170};
    HFONT font_ = nullptr;
    int cx_ = 0, cy_ = 0;
};

TEST_F(Rotated3dTextTest, AngleZeroIsTheUprightCall) {
    struct Case {
        const char *what;
        RECT rect;
        uint32_t flags;
    } cases[] = {
        {"raised, centred", {10, 10, 160, 160}, EFX_TEXT3D_RAISED | EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER},
        {"word break in a narrow rectangle", {10, 10, 50, 160}, EFX_TEXT3D_SHADOW | EFX_TEXT3D_WORDBREAK},
        {"bad horizontal alignment", {10, 10, 160, 160}, 0x30},
        {"bad vertical alignment", {10, 10, 160, 160}, 0x300},
        {"style 12", {10, 10, 160, 160}, 12},
    };
    for (const Case &c : cases) {
        Surface upright(s_.w, s_.h);
        const char *text = "Tip3 and more";
        int32_t expected = Z_EfxDraw3dText(upright.dc, text, &c.rect, c.flags, 3, 2, kFace, kShade1, kShade2, font_,
                                           nullptr);
        s_.fill(RGB(255, 255, 255));
        EXPECT_EQ(Z_EfxDrawRotated3dText(s_.dc, text, &c.rect, 0, c.flags, 3, 2, kFace, kShade1, kShade2, font_,
                                         nullptr),
                  expected)
            << c.what;
        ExpectPicture(upright, c.what);
    }
}

TEST_F(Rotated3dTextTest, RefusesWhatTheUprightCallRefuses) {
    const RECT r{10, 10, 160, 160};
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const Text3dArguments cases[] = {
        {"no surface", nullptr, kText, &r, 0, font_, nullptr},
        {"no text", s_.dc, nullptr, &r, 0, font_, nullptr},
        {"no rectangle", s_.dc, kText, nullptr, 0, font_, nullptr},
        {"style 12", s_.dc, kText, &r, 12, font_, nullptr},
        {"horizontal 0x30", s_.dc, kText, &r, 0x30, font_, nullptr},
        {"vertical 0x400", s_.dc, kText, &r, 0x400, font_, nullptr},
        {"a brush for the font", s_.dc, kText, &r, 0, reinterpret_cast<HFONT>(brush), nullptr},
        {"a brush for the texture", s_.dc, kText, &r, 0, font_, reinterpret_cast<HDC>(brush)},
    };
    for (const Text3dArguments &c : cases) {
        auto before = Snapshot(s_.dc);
        EXPECT_EQ(Z_EfxDrawRotated3dText(c.dc, c.text, c.rect, 900, c.flags, 0, 0, kFace, kShade1, kShade2, c.font,
                                         c.texture),
                  EFX_ERR_PARAMETER)
            << c.what;
        EXPECT_TRUE(Snapshot(s_.dc) == before) << c.what;
        EXPECT_TRUE(AllWhite(s_)) << c.what;
    }
    DeleteObject(brush);
}

// The rectangle's corner and size and the text's upright extent, for the expected origins.
struct Geometry {
    int L, T, W, H, cx, cy;
};

TEST_F(Rotated3dTextTest, TheQuadrantOfTheAnglePlacesTheOrigin) {
    const RECT r{20, 15, 160, 165};
    const Geometry g{r.left, r.top, r.right - r.left, r.bottom - r.top, cx_, cy_};
    struct Case {
        const char *what;
        int32_t angle;
        uint32_t flags;
        std::function<POINT(const Geometry &)> origin;
    } cases[] = {
        // The box of a quarter turn is cy wide and cx high; the text starts at its bottom left.
        {"900, left top", 900, 0, [](const Geometry &g) { return POINT{g.L, g.T + g.cx}; }},
        {"900, centred", 900, EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER,
         [](const Geometry &g) { return POINT{g.L + (g.W - g.cy) / 2, g.T + (g.H - g.cx) / 2 + g.cx}; }},
        {"900, right bottom", 900, EFX_TEXT3D_RIGHT | EFX_TEXT3D_BOTTOM,
         [](const Geometry &g) { return POINT{g.L + g.W - g.cy, g.T + g.H}; }},
        // Upside down, the text starts at the box's bottom right and reads leftward.
        {"1800, left top", 1800, 0, [](const Geometry &g) { return POINT{g.L + g.cx, g.T + g.cy}; }},
        {"1800, right bottom", 1800, EFX_TEXT3D_RIGHT | EFX_TEXT3D_BOTTOM,
         [](const Geometry &g) { return POINT{g.L + g.W, g.T + g.H}; }},
        // A clockwise quarter turn starts at the box's top right and reads downward; 2700
        // takes the other row of the table and lands on the same point.
        {"-900, left top", -900, 0, [](const Geometry &g) { return POINT{g.L + g.cy, g.T}; }},
        {"2700, left top", 2700, 0, [](const Geometry &g) { return POINT{g.L + g.cy, g.T}; }},
        {"-900, centred", -900, EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER,
         [](const Geometry &g) { return POINT{g.L + (g.W - g.cy) / 2 + g.cy, g.T + (g.H - g.cx) / 2}; }},
        // A full turn is not angle 0: it takes the turned path, with an upright box.
        {"3600, left top", 3600, 0, [](const Geometry &g) { return POINT{g.L, g.T}; }},
    };
    for (const Case &c : cases) {
        s_.fill(RGB(255, 255, 255));
        EXPECT_EQ(Draw(r, c.angle, c.flags | EFX_TEXT3D_PLAIN), EFX_SUCCESS) << c.what;
        Surface expected(s_.w, s_.h);
        DrawStamps(expected.dc, c.angle, c.origin(g), r, {{0, 0, kFace}});
        ExpectPicture(expected, c.what);
    }
}

TEST_F(Rotated3dTextTest, ABoxLargerThanTheRectangleIsClippedToIt) {
    // Turned upright in a rectangle lower than the text is long: the centred offset is
    // negative, truncated toward zero, and ETO_CLIPPED keeps the text inside.
    const RECT r{30, 60, 140, 60 + cx_ / 2 + 1};
    const int h = r.bottom - r.top;
    ASSERT_LT(h, cx_);
    ASSERT_EQ(Draw(r, 900, EFX_TEXT3D_VCENTER | EFX_TEXT3D_CENTER), EFX_SUCCESS);
    Surface expected(s_.w, s_.h);
    const POINT origin{r.left + (r.right - r.left - cy_) / 2, r.top + (h - cx_) / 2 + cx_};
    DrawStamps(expected.dc, 900, origin, r, {{0, 0, kFace}});
    ExpectPicture(expected, "clipped");
    for (int y = 0; y < s_.h; y++)
        for (int x = 0; x < s_.w; x++)
            if (x < r.left || x >= r.right || y < r.top || y >= r.bottom) {
                ASSERT_EQ(s_.px(x, y), 0xFFFFFFu) << x << "," << y;
            }
}

TEST_F(Rotated3dTextTest, CopiesKeepTheirScreenOffsets) {
    const RECT caller{20, 15, 160, 165};
    struct Case {
        const char *what;
        uint32_t style;
        int dx, dy;
        RECT adjust;
        std::vector<Stamp> copies;
    } cases[] = {
        {"2 raised", 2, 0, 0, {1, 1, -1, -1}, {{-1, -1, kShade1}, {1, 1, kShade2}}},
        {"5 long shadow (4, -3)", 5, 4, -3, {0, 3, -4, 0}, {{4, -3, kShade1}}},
        {"6 extruded (3, 1)", 6, 3, 1, {0, 0, -3, -1}, {{3, 1, kShade1}, {2, 1, kShade1}, {1, 1, kShade1}}},
        {"7 outlined (0, 0)",
         7,
         0,
         0,
         {1, 1, -1, -1},
         {{1, 1, kShade1}, {-1, 0, kShade2}, {1, 0, kShade2}, {0, -1, kShade2}, {0, 1, kShade2}}},
        {"8 deep shadow", 8, 0, 0, {0, 0, -2, -2}, {{2, 2, kShade2}}},
        {"11 deep sunken", 11, 0, 0, {2, 2, -2, -2}, {{-2, -2, kShade2}, {2, 2, kShade1}}},
    };
    for (const Case &c : cases) {
        s_.fill(RGB(255, 255, 255));
        EXPECT_EQ(Draw(caller, 900, c.style, c.dx, c.dy), EFX_SUCCESS) << c.what;
        const RECT work{caller.left + c.adjust.left, caller.top + c.adjust.top, caller.right + c.adjust.right,
                        caller.bottom + c.adjust.bottom};
        std::vector<Stamp> stamps = c.copies;
        stamps.push_back({0, 0, kFace});
        Surface expected(s_.w, s_.h);
        DrawStamps(expected.dc, 900, {work.left, work.top + cx_}, work, stamps);
        ExpectPicture(expected, c.what);
    }
}

TEST_F(Rotated3dTextTest, WithoutAFontTheSurfacesOwnIsTurned) {
    const RECT r{20, 15, 160, 165};
    Surface expected(s_.w, s_.h);
    ASSERT_EQ(Z_EfxDrawRotated3dText(expected.dc, kText, &r, 1800, 1, 0, 0, kFace, kShade1, kShade2, font_, nullptr),
              EFX_SUCCESS);
    HGDIOBJ old = SelectObject(s_.dc, font_);
    EXPECT_EQ(Draw(r, 1800, 1, 0, 0, nullptr, nullptr), EFX_SUCCESS);
    EXPECT_EQ(GetCurrentObject(s_.dc, OBJ_FONT), font_);
    SelectObject(s_.dc, old);
    ExpectPicture(expected, "the surface's font");

    // A new surface's own font turns too.
    s_.fill(RGB(255, 255, 255));
    EXPECT_EQ(Draw(r, 900, 0, 0, 0, nullptr, nullptr), EFX_SUCCESS);
    EXPECT_FALSE(AllWhite(s_));
}

TEST_F(Rotated3dTextTest, TexturedFaceShowsTheTextureOnlyInsideTheTurnedLetters) {
    Surface texture(s_.w, s_.h);
    for (int y = 0; y < texture.h; y++)
        for (int x = 0; x < texture.w; x++)
            texture.bits[y * texture.w + x] = uint32_t(x) << 16 | uint32_t(y) << 8 | 0x55;  // says where it is
    const RECT caller{20, 15, 160, 165};
    for (int32_t angle : {900, 1800, -900}) {
        s_.fill(RGB(255, 255, 255));
        ASSERT_EQ(Draw(caller, angle, EFX_TEXT3D_SHADOW | EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER, 0, 0, texture.dc),
                  EFX_SUCCESS);
        // The letters where the face would be drawn in a solid colour.
        // (Style 1 shrinks the rectangle by one at the right and bottom; style 0 does not.)
        Surface solid(s_.w, s_.h);
        const RECT shrunk{caller.left, caller.top, caller.right - 1, caller.bottom - 1};
        ASSERT_EQ(Z_EfxDrawRotated3dText(solid.dc, kText, &shrunk, angle,
                                         EFX_TEXT3D_PLAIN | EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER, 0, 0,
                                         RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), font_, nullptr),
                  EFX_SUCCESS);
        int inside = 0;
        for (int y = 0; y < s_.h; y++)
            for (int x = 0; x < s_.w; x++) {
                const uint32_t got = s_.px(x, y);
                if (solid.px(x, y) == 0) {
                    ASSERT_EQ(got, texture.px(x - caller.left, y - caller.top)) << angle << " at " << x << "," << y;
                    inside++;
                } else {
                    ASSERT_TRUE(got == 0xFFFFFF || got == 0x0000D2) << angle << " at " << x << "," << y;
                }
            }
        EXPECT_GT(inside, 40) << angle;
    }
}

TEST_F(Rotated3dTextTest, EveryFailedCreationIsReportedAndLeavesNothingBehind) {
    Surface texture(8, 8, RGB(90, 30, 160));
    const RECT r{20, 15, 160, 165};
    bool failedOnce = false;
    for (uint32_t n = 1; n < 20; n++) {
        s_.fill(RGB(255, 255, 255));
        zefx::gdi::faults::FailNthCreation(n);
        int32_t result = Draw(r, 900, EFX_TEXT3D_RAISED, 0, 0, texture.dc);
        zefx::gdi::faults::FailNthCreation(0);
        if (result == EFX_SUCCESS) break;
        failedOnce = true;
        EXPECT_EQ(result, EFX_ERR_RESOURCE) << "creation " << n;
        // The turned font, the mask's surface and its bitmap come before any drawing.
        if (n <= 3) {
            EXPECT_TRUE(AllWhite(s_)) << "creation " << n;
        }
    }
    EXPECT_TRUE(failedOnce);
    // Without a texture only the turned font is made: failing it draws nothing at all,
    // rather than upright letters at the turned text's origin.
    s_.fill(RGB(255, 255, 255));
    zefx::gdi::faults::FailNthCreation(1);
    EXPECT_EQ(Draw(r, 900, EFX_TEXT3D_RAISED), EFX_ERR_RESOURCE);
    zefx::gdi::faults::FailNthCreation(0);
    EXPECT_TRUE(AllWhite(s_));
}

TEST_F(Rotated3dTextTest, SurfaceAttributesComeBackAndTheTurnedFontIsDeleted) {
    HFONT other = MakeFont(0);
    HGDIOBJ old = SelectObject(s_.dc, other);
    SetTextColor(s_.dc, RGB(1, 2, 3));
    SetBkMode(s_.dc, OPAQUE);
    SetTextAlign(s_.dc, TA_BASELINE | TA_RIGHT);
    Surface texture(8, 8, RGB(90, 30, 160));
    const RECT r{20, 15, 160, 165};
    for (uint32_t style = 0; style <= EFX_TEXT3D_LAST_STYLE; style++) {
        EXPECT_EQ(Draw(r, 450, style | EFX_TEXT3D_CENTER, 3, -2), EFX_SUCCESS);
        EXPECT_EQ(Draw(r, -1350, style, -3, 2, texture.dc, nullptr), EFX_SUCCESS);
    }
    EXPECT_EQ(GetCurrentObject(s_.dc, OBJ_FONT), other);
    EXPECT_EQ(GetTextColor(s_.dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(s_.dc), OPAQUE);
    EXPECT_EQ(GetTextAlign(s_.dc), UINT(TA_BASELINE | TA_RIGHT));
    SelectObject(s_.dc, old);
    DeleteObject(other);
}

TEST_F(Rotated3dTextTest, ExtremeAnglesAndCoordinatesFinish) {
    struct Case {
        const char *what;
        RECT rect;
        int32_t angle;
        uint32_t flags;
        int32_t dx, dy;
    } cases[] = {
        {"largest angle", {0, 0, 170, 170}, INT_MAX, 0x111, 0, 0},
        {"smallest angle", {0, 0, 170, 170}, INT_MIN, 0x227, 2, 2},
        {"the whole plane, centred", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 900, 0x116, INT_MAX, INT_MIN},
        {"near the top limit", {INT_MAX - 30, INT_MAX - 30, INT_MAX, INT_MAX}, 1800, 0x221, 0, 0},
        {"box far larger than a tiny rectangle", {INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN + 3}, -900, 0x112, 0, 0},
    };
    for (const Case &c : cases) {
        Surface texture(4, 4, RGB(10, 200, 10));
        EXPECT_EQ(Draw(c.rect, c.angle, c.flags, c.dx, c.dy), EFX_SUCCESS) << c.what;
        EXPECT_EQ(Draw(c.rect, c.angle, c.flags, c.dx, c.dy, texture.dc), EFX_SUCCESS) << c.what;
    }
}

TEST_F(Rotated3dTextTest, CallsOnDifferentSurfacesRunTogether) {
    const RECT r{20, 15, 160, 165};
    Surface texture(s_.w, s_.h, RGB(90, 30, 160));
    ASSERT_EQ(Draw(r, 300, EFX_TEXT3D_EXTRUDED_OUTLINED | EFX_TEXT3D_CENTER, 4, 3, texture.dc), EFX_SUCCESS);
    std::vector<std::thread> threads;
    std::vector<int> same(4, 0);
    for (int t = 0; t < 4; t++)
        threads.emplace_back([&, t] {
            Surface own(s_.w, s_.h);
            Surface ownTexture(s_.w, s_.h, RGB(90, 30, 160));
            bool ok = true;
            for (int i = 0; i < 10; i++) {
                own.fill(RGB(255, 255, 255));
                ok &= Z_EfxDrawRotated3dText(own.dc, kText, &r, 300, EFX_TEXT3D_EXTRUDED_OUTLINED | EFX_TEXT3D_CENTER,
                                             4, 3, kFace, kShade1, kShade2, font_, ownTexture.dc) == EFX_SUCCESS;
                ok &= SamePixels(own, s_);
            }
            same[t] = ok;
        });
    for (auto &t : threads) t.join();
    for (int t = 0; t < 4; t++) EXPECT_TRUE(same[t]) << "thread " << t;
}

}  // namespace
