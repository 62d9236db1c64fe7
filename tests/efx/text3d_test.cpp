// Upright 3D text: the argument checks, the vertical layout, the copies of every style at
// their offsets and in their colours, the textured face, and the surface put back. Fonts
// differ between systems, so the expected pictures are drawn with plain DrawTextA calls at
// the positions the rules give, in a distinct colour for the face and each effect colour.
//
// The same calls on the platform (tests/platform/probes/text3d_on_platform.cpp, 20-pixel bold
// Liberation Sans in (10, 10, 190, 70)) put the colours where zefx's layer puts them, the
// glyphs only a pixel narrower there: style 2 inked the face at x 12..71, y 14..28, crShade1
// at 11..70, 13..27 and crShade2 at 13..72, 15..29; style 6 with depth (3, 1) inked crShade1
// at 12..73, 14..28 (the copies (1..3, 1)); a 15-pixel font centred in (0, 0, 200, 20) inked
// y 5..13 and aligned to the bottom y 8..16, the three rows between top 2 and top 5.
#include "support.h"
#include "text3d_calls.h"

#include "gdi/faults.h"

#include <zefx/text3d.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using namespace zefx::test;

constexpr COLORREF kFace = RGB(200, 0, 0);
constexpr COLORREF kShade1 = RGB(0, 150, 0);
constexpr COLORREF kShade2 = RGB(0, 0, 210);
constexpr UINT kFormat = DT_EXPANDTABS;
constexpr const char *kText = "Hi3dW";

uint32_t Pixel(COLORREF c) { return uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c); }

HFONT MakeFont(int height) {
    return CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                       "DejaVu Sans");
}

// A copy of the text laid out in the working rectangle moved by (dx, dy).
struct Stamp {
    int dx, dy;
    COLORREF colour;
};

void DrawStamps(HDC dc, HFONT font, const char *text, RECT work, UINT format, const std::vector<Stamp> &stamps) {
    HGDIOBJ old = SelectObject(dc, font);
    int mode = SetBkMode(dc, TRANSPARENT);
    COLORREF colour = GetTextColor(dc);
    for (const Stamp &s : stamps) {
        RECT r = work;
        OffsetRect(&r, s.dx, s.dy);
        SetTextColor(dc, s.colour);
        DrawTextA(dc, text, -1, &r, format);
    }
    SetTextColor(dc, colour);
    SetBkMode(dc, mode);
    SelectObject(dc, old);
}

bool SamePixels(const Surface &a, const Surface &b) {
    for (int y = 0; y < a.h; y++)
        for (int x = 0; x < a.w; x++)
            if (a.px(x, y) != b.px(x, y)) return false;
    return true;
}

int Count(const Surface &s, COLORREF c) {
    int n = 0;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) n += s.px(x, y) == Pixel(c);
    return n;
}

class Text3dTest : public testing::Test {
protected:
    void SetUp() override {
        font_ = MakeFont(-20);
        HGDIOBJ old = SelectObject(s_.dc, font_);
        TEXTMETRICA tm{};
        GetTextMetricsA(s_.dc, &tm);
        lineHeight_ = tm.tmHeight;
        SelectObject(s_.dc, old);
    }
    void TearDown() override { DeleteObject(font_); }

    // Draws with the call and checks that the surface was put back.
    int32_t Draw(const RECT &r, uint32_t flags, int32_t dx = 0, int32_t dy = 0, HDC texture = nullptr,
                 HFONT font = reinterpret_cast<HFONT>(-1), const char *text = kText) {
        if (font == reinterpret_cast<HFONT>(-1)) font = font_;
        auto before = Snapshot(s_.dc);
        int32_t result = Z_EfxDraw3dText(s_.dc, text, &r, flags, dx, dy, kFace, kShade1, kShade2, font, texture);
        EXPECT_TRUE(Snapshot(s_.dc) == before) << "surface state changed";
        return result;
    }
    void ExpectPicture(const Surface &expected) {
        EXPECT_TRUE(SamePixels(s_, expected)) << "got\n" << s_.ascii() << "expected\n" << expected.ascii();
    }

    LeakGuard guard_;
    Surface s_{220, 90};
    HFONT font_ = nullptr;
    int lineHeight_ = 0;
};

TEST_F(Text3dTest, RefusesMissingArgumentsAndBadFlagsBeforeTouchingAnything) {
    const RECT r{10, 10, 200, 80};
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    const HDC gone = zefx::test::DeletedSurface();
    const Text3dArguments cases[] = {
        {"no surface", nullptr, kText, &r, 0, font_, nullptr},
        {"no text", s_.dc, nullptr, &r, 0, font_, nullptr},
        {"no rectangle", s_.dc, kText, nullptr, 0, font_, nullptr},
        {"style 12", s_.dc, kText, &r, 12, font_, nullptr},
        {"style 15", s_.dc, kText, &r, 15, font_, nullptr},
        {"horizontal 0x30", s_.dc, kText, &r, 0x30, font_, nullptr},
        {"horizontal 0xF0", s_.dc, kText, &r, 0xF0 | 1, font_, nullptr},
        {"vertical 0x300", s_.dc, kText, &r, 0x300, font_, nullptr},
        {"vertical 0xF00", s_.dc, kText, &r, 0xF00, font_, nullptr},
        {"deleted surface", gone, kText, &r, 0, font_, nullptr},
        {"a brush for the font", s_.dc, kText, &r, 0, reinterpret_cast<HFONT>(brush), nullptr},
        {"a brush for the texture", s_.dc, kText, &r, 0, font_, reinterpret_cast<HDC>(brush)},
        {"a deleted texture", s_.dc, kText, &r, 0, font_, gone},
    };
    for (const Text3dArguments &c : cases) {
        auto before = Snapshot(s_.dc);
        EXPECT_EQ(Z_EfxDraw3dText(c.dc, c.text, c.rect, c.flags, 2, 2, kFace, kShade1, kShade2, c.font, c.texture),
                  EFX_ERR_PARAMETER)
            << c.what;
        EXPECT_TRUE(Snapshot(s_.dc) == before) << c.what;
        EXPECT_EQ(Count(s_, RGB(255, 255, 255)), s_.w * s_.h) << c.what;
    }
    DeleteObject(brush);
}

TEST_F(Text3dTest, BitsAboveTheWordBreakAreIgnored) {
    Surface expected(s_.w, s_.h);
    DrawStamps(expected.dc, font_, kText, {10, 10, 209, 10 + lineHeight_}, kFormat, {{1, 1, kShade2}, {0, 0, kFace}});
    EXPECT_EQ(Draw({10, 10, 210, 80}, 0xFFFFE000u | EFX_TEXT3D_SHADOW), EFX_SUCCESS);
    ExpectPicture(expected);
}

TEST_F(Text3dTest, VerticalLayoutFitsTheRectangleToTheTextHeight) {
    // The face alone shows (style 0's copy lies under it), laid out in the rectangle that
    // the rule gives: as high as the text, at most as high as the rectangle.
    HFONT font15 = MakeFont(15);  // a 15-pixel cell
    HGDIOBJ old = SelectObject(s_.dc, font15);
    TEXTMETRICA tm{};
    GetTextMetricsA(s_.dc, &tm);
    SelectObject(s_.dc, old);
    ASSERT_EQ(tm.tmHeight, 15);
    struct Case {
        const char *what;
        RECT rect;
        uint32_t flags;
        RECT expected;  // where the face is laid out
    } cases[] = {
        {"top", {0, 0, 200, 20}, EFX_TEXT3D_TOP, {0, 0, 200, 15}},
        {"centred: (0 - 15 + 20) / 2 = 2", {0, 0, 200, 20}, EFX_TEXT3D_VCENTER, {0, 2, 200, 17}},
        {"bottom", {0, 0, 200, 20}, EFX_TEXT3D_BOTTOM, {0, 5, 200, 20}},
        {"centred, odd room rounds down", {0, 10, 200, 31}, EFX_TEXT3D_VCENTER, {0, 13, 200, 28}},
        {"centred, negative top truncates toward zero", {0, -10, 200, 10}, EFX_TEXT3D_VCENTER, {0, -7, 200, 8}},
        {"centred horizontally", {0, 0, 200, 20}, EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER, {0, 2, 200, 17}},
        {"right", {0, 0, 200, 20}, EFX_TEXT3D_RIGHT | EFX_TEXT3D_BOTTOM, {0, 5, 200, 20}},
        // Taller text than rectangle: h is the rectangle's height, the text is cut at the
        // bottom whatever the vertical alignment.
        {"too tall, top", {0, 30, 200, 40}, EFX_TEXT3D_TOP, {0, 30, 200, 40}},
        {"too tall, centred", {0, 30, 200, 40}, EFX_TEXT3D_VCENTER, {0, 30, 200, 40}},
        {"too tall, bottom", {0, 30, 200, 40}, EFX_TEXT3D_BOTTOM, {0, 30, 200, 40}},
    };
    for (const Case &c : cases) {
        s_.fill(RGB(255, 255, 255));
        Surface expected(s_.w, s_.h);
        UINT format = kFormat | (c.flags & EFX_TEXT3D_CENTER ? DT_CENTER : 0) |
                      (c.flags & EFX_TEXT3D_RIGHT ? DT_RIGHT : 0);
        DrawStamps(expected.dc, font15, kText, c.expected, format, {{0, 0, kFace}});
        EXPECT_EQ(Draw(c.rect, c.flags | EFX_TEXT3D_PLAIN, 0, 0, nullptr, font15), EFX_SUCCESS) << c.what;
        EXPECT_TRUE(SamePixels(s_, expected)) << c.what << "\n" << s_.ascii() << "expected\n" << expected.ascii();
        EXPECT_EQ(Count(s_, kShade2), 0) << c.what;
    }
    DeleteObject(font15);
}

TEST_F(Text3dTest, WordBreakLaysOutSeveralLines) {
    Surface expected(s_.w, s_.h);
    const char *text = "Hi there";
    RECT measure{10, 5, 70, 85};
    HGDIOBJ old = SelectObject(expected.dc, font_);
    DrawTextA(expected.dc, text, -1, &measure, kFormat | DT_WORDBREAK | DT_CALCRECT);
    SelectObject(expected.dc, old);
    ASSERT_EQ(measure.bottom - measure.top, 2 * lineHeight_);
    DrawStamps(expected.dc, font_, text, {10, 5 + 80 - 2 * lineHeight_, 70, 85}, kFormat | DT_WORDBREAK,
               {{0, 0, kFace}});
    EXPECT_EQ(Draw({10, 5, 70, 85}, EFX_TEXT3D_WORDBREAK | EFX_TEXT3D_BOTTOM, 0, 0, nullptr, font_, text),
              EFX_SUCCESS);
    ExpectPicture(expected);
}

// Every style: the working rectangle it shrinks to, and its copies in order, then the face.
TEST_F(Text3dTest, EveryStyleDrawsItsCopiesAtTheirOffsetsInOrder) {
    const RECT caller{10, 10, 210, 80};
    struct Case {
        const char *what;
        uint32_t style;
        int dx, dy;
        RECT adjust;  // added to left, top, right, bottom
        std::vector<Stamp> copies;
    } cases[] = {
        {"0 plain", 0, 5, 5, {0, 0, 0, 0}, {{0, 0, kShade2}}},
        {"1 shadow", 1, 5, 5, {0, 0, -1, -1}, {{1, 1, kShade2}}},
        {"2 raised", 2, 0, 0, {1, 1, -1, -1}, {{-1, -1, kShade1}, {1, 1, kShade2}}},
        {"3 upper-left shadow", 3, 0, 0, {1, 1, 0, 0}, {{-1, -1, kShade2}}},
        {"4 sunken", 4, 0, 0, {1, 1, -1, -1}, {{-1, -1, kShade2}, {1, 1, kShade1}}},
        {"5 long shadow (4, 3)", 5, 4, 3, {0, 0, -4, -3}, {{4, 3, kShade1}}},
        {"5 long shadow (-4, 0): the left edge moves right", 5, -4, 0, {4, 0, 0, 0}, {{-4, 0, kShade1}}},
        {"5 long shadow (2, -5)", 5, 2, -5, {0, 5, -2, 0}, {{2, -5, kShade1}}},
        // The walk from (3, 1): straight steps while the error stays below 3, then one
        // diagonal step onto the face.
        {"6 extruded (3, 1)", 6, 3, 1, {0, 0, -3, -1}, {{3, 1, kShade1}, {2, 1, kShade1}, {1, 1, kShade1}}},
        {"6 extruded (-2, -3)", 6, -2, -3, {2, 3, 0, 0}, {{-2, -3, kShade1}, {-2, -2, kShade1}, {-1, -1, kShade1}}},
        {"6 extruded (2, 2)", 6, 2, 2, {0, 0, -2, -2}, {{2, 2, kShade1}, {1, 1, kShade1}}},
        {"6 extruded (5, 0): no copy", 6, 5, 0, {0, 0, -5, 0}, {}},
        {"6 extruded (0, 0): no copy", 6, 0, 0, {0, 0, 0, 0}, {}},
        // Style 7 lengthens the depth by one away from zero, so (0, 0) extrudes once.
        {"7 outlined (0, 0)",
         7,
         0,
         0,
         {1, 1, -1, -1},
         {{1, 1, kShade1}, {-1, 0, kShade2}, {1, 0, kShade2}, {0, -1, kShade2}, {0, 1, kShade2}}},
        {"7 outlined (2, 1)",
         7,
         2,
         1,
         {1, 1, -3, -2},
         {{3, 2, kShade1},
          {2, 2, kShade1},
          {1, 1, kShade1},
          {-1, 0, kShade2},
          {1, 0, kShade2},
          {0, -1, kShade2},
          {0, 1, kShade2}}},
        {"7 outlined (-1, 0)",
         7,
         -1,
         0,
         {2, 1, -1, -1},
         {{-2, 1, kShade1}, {-1, 1, kShade1}, {-1, 0, kShade2}, {1, 0, kShade2}, {0, -1, kShade2}, {0, 1, kShade2}}},
        {"8 deep shadow", 8, 0, 0, {0, 0, -2, -2}, {{2, 2, kShade2}}},
        {"9 deep raised", 9, 0, 0, {2, 2, -2, -2}, {{-2, -2, kShade1}, {2, 2, kShade2}}},
        {"10 deep upper-left shadow", 10, 0, 0, {2, 2, 0, 0}, {{-2, -2, kShade2}}},
        {"11 deep sunken", 11, 0, 0, {2, 2, -2, -2}, {{-2, -2, kShade2}, {2, 2, kShade1}}},
    };
    for (const Case &c : cases) {
        for (uint32_t align : {uint32_t{EFX_TEXT3D_LEFT}, uint32_t{EFX_TEXT3D_RIGHT}}) {
            s_.fill(RGB(255, 255, 255));
            RECT work{caller.left + c.adjust.left, caller.top + c.adjust.top, caller.right + c.adjust.right, 0};
            work.bottom = work.top + lineHeight_;
            std::vector<Stamp> stamps = c.copies;
            stamps.push_back({0, 0, kFace});
            Surface expected(s_.w, s_.h);
            DrawStamps(expected.dc, font_, kText, work, kFormat | (align ? DT_RIGHT : 0), stamps);
            EXPECT_EQ(Draw(caller, c.style | align, c.dx, c.dy), EFX_SUCCESS) << c.what;
            EXPECT_TRUE(SamePixels(s_, expected))
                << c.what << " align " << align << "\n" << s_.ascii() << "expected\n" << expected.ascii();
        }
    }
}

TEST_F(Text3dTest, LongShadowToTheLeftLiesFourPixelsLeftOfTheFace) {
    // The shadow's pixels and the face's together span the face's box widened by 4 to the
    // left; the shadow reaches the caller's left edge, the face starts 4 pixels in.
    ASSERT_EQ(Draw({10, 10, 210, 80}, EFX_TEXT3D_LONG_SHADOW, -4, 0), EFX_SUCCESS);
    int faceLeft = INT_MAX, shadowLeft = INT_MAX, faceRight = -1, shadowRight = -1;
    for (int y = 0; y < s_.h; y++)
        for (int x = 0; x < s_.w; x++) {
            if (s_.px(x, y) == Pixel(kFace)) faceLeft = std::min(faceLeft, x), faceRight = std::max(faceRight, x);
            if (s_.px(x, y) == Pixel(kShade1))
                shadowLeft = std::min(shadowLeft, x), shadowRight = std::max(shadowRight, x);
        }
    EXPECT_EQ(shadowLeft, faceLeft - 4);
    EXPECT_LT(shadowRight, faceRight);
    EXPECT_GE(shadowLeft, 10);
}

TEST_F(Text3dTest, AnEmptyTextOrARectangleWithNoRoomDrawsNothing) {
    struct Case {
        const char *what;
        const char *text;
        RECT rect;
        uint32_t flags;
        int dx, dy;
    } cases[] = {
        {"empty text", "", {10, 10, 210, 80}, EFX_TEXT3D_RAISED, 0, 0},
        {"depth wider than the rectangle", kText, {10, 10, 60, 80}, EFX_TEXT3D_LONG_SHADOW, 50, 0},
        {"two-pixel bevel in a three-pixel rectangle", kText, {10, 10, 210, 13}, EFX_TEXT3D_RAISED_2, 0, 0},
        {"inverted rectangle", kText, {210, 80, 10, 10}, EFX_TEXT3D_PLAIN, 0, 0},
        {"inverted vertically", kText, {10, 80, 210, 10}, EFX_TEXT3D_VCENTER, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Draw(c.rect, c.flags, c.dx, c.dy, nullptr, font_, c.text), EFX_SUCCESS) << c.what;
        EXPECT_EQ(Count(s_, RGB(255, 255, 255)), s_.w * s_.h) << c.what;
    }
}

// A texture whose every pixel says where it came from.
void PaintCoordinates(Surface &t) {
    for (int y = 0; y < t.h; y++)
        for (int x = 0; x < t.w; x++) t.bits[y * t.w + x] = uint32_t(x) << 16 | uint32_t(y) << 8 | 0x55;
}

// The letters of the face, black on white, laid out in `work`.
void DrawLetters(Surface &m, HFONT font, const char *text, RECT work, UINT format) {
    DrawStamps(m.dc, font, text, work, format, {{0, 0, RGB(0, 0, 0)}});
}

TEST_F(Text3dTest, TexturedFaceShowsTheTextureOnlyInsideTheLetters) {
    Surface texture(300, 120);
    PaintCoordinates(texture);
    const RECT none{0, 0, 0, 0};
    struct Case {
        const char *what;
        RECT caller;
        bool callerSelectsFont;  // the font is the surface's own, hFont null
        uint32_t flags;
        RECT clip;  // the caller's clip rectangle, if any
    } cases[] = {
        {"font passed, style 1", {12, 7, 212, 87}, false, EFX_TEXT3D_SHADOW, none},
        // The letters of the mask are those of the surface's font too.
        {"font of the surface, style 1", {12, 7, 212, 87}, true, EFX_TEXT3D_SHADOW, none},
        {"centred, style 0", {12, 7, 212, 87}, false, EFX_TEXT3D_PLAIN | EFX_TEXT3D_CENTER | EFX_TEXT3D_VCENTER, none},
        // Only the part of the face on the surface is masked; the texture stays aligned
        // with the caller's corner off the surface.
        {"rectangle starting off the surface", {-30, -6, 190, 80}, false, EFX_TEXT3D_PLAIN, none},
        {"inside the caller's clip", {12, 7, 212, 87}, false, EFX_TEXT3D_SHADOW, {30, 10, 60, 22}},
    };
    for (const Case &c : cases) {
        s_.fill(RGB(255, 255, 255));
        HRGN clip = nullptr;
        if (!IsRectEmpty(&c.clip)) {
            clip = CreateRectRgnIndirect(&c.clip);
            SelectClipRgn(s_.dc, clip);
        }
        HGDIOBJ old = c.callerSelectsFont ? SelectObject(s_.dc, font_) : nullptr;
        ASSERT_EQ(Draw(c.caller, c.flags, 0, 0, texture.dc, c.callerSelectsFont ? nullptr : font_), EFX_SUCCESS);
        if (old) SelectObject(s_.dc, old);
        if (clip) {
            SelectClipRgn(s_.dc, nullptr);
            DeleteObject(clip);
        }

        // The face's letters as the layout places them.
        const bool centred = c.flags & EFX_TEXT3D_CENTER;
        RECT work = c.caller;
        if (c.flags & 0xF) work.right -= 1, work.bottom -= 1;
        work.top = centred ? (work.top - lineHeight_ + work.bottom) / 2 : work.top;
        work.bottom = work.top + lineHeight_;
        Surface letters(s_.w, s_.h);
        DrawLetters(letters, font_, kText, work, kFormat | (centred ? DT_CENTER : 0));
        int inside = 0;
        for (int y = 0; y < s_.h; y++)
            for (int x = 0; x < s_.w; x++) {
                const uint32_t got = s_.px(x, y);
                const POINT p{x, y};
                const bool clipped = clip != nullptr && !PtInRect(&c.clip, p);
                if (letters.px(x, y) == 0 && !clipped) {
                    // The texture's (0, 0) sits at the caller's top-left corner.
                    ASSERT_EQ(got, texture.px(x - c.caller.left, y - c.caller.top))
                        << c.what << " at " << x << "," << y;
                    inside++;
                } else if (clipped) {
                    ASSERT_EQ(got, 0xFFFFFFu) << c.what << " at " << x << "," << y;
                } else {
                    ASSERT_TRUE(got == 0xFFFFFF || got == Pixel(kShade2)) << c.what << " at " << x << "," << y;
                }
            }
        EXPECT_GT(inside, 20) << c.what;
        EXPECT_EQ(Count(s_, kFace), 0) << c.what;
    }
}

TEST_F(Text3dTest, TexturedFaceOfAHugeRectangleNeedsOnlyTheVisiblePart) {
    // Two billion columns wide: a mask of the whole rectangle could not be made, one of the
    // part on the surface can.
    Surface texture(s_.w, s_.h);
    PaintCoordinates(texture);
    const RECT caller{0, 20, INT_MAX, 60};
    ASSERT_EQ(Draw(caller, EFX_TEXT3D_PLAIN, 0, 0, texture.dc), EFX_SUCCESS);
    Surface letters(s_.w, s_.h);
    DrawLetters(letters, font_, kText, {0, 20, INT_MAX, 20 + lineHeight_}, kFormat);
    int inside = 0;
    for (int y = 0; y < s_.h; y++)
        for (int x = 0; x < s_.w; x++) {
            const bool letter = letters.px(x, y) == 0;
            inside += letter;
            ASSERT_EQ(s_.px(x, y), letter ? texture.px(x, y - 20) : 0xFFFFFFu) << x << "," << y;
        }
    EXPECT_GT(inside, 50);
}

TEST_F(Text3dTest, ExtremeDepthsAndCoordinatesFinishAndStayInside) {
    struct Case {
        const char *what;
        RECT rect;
        uint32_t flags;
        int32_t dx, dy;
    } cases[] = {
        {"extrusion across the plane", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 6, INT_MAX, INT_MAX},
        {"extrusion from the most negative depth", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 7, INT_MIN, INT_MIN},
        {"deep extrusion onto the surface", {-2000000000, 0, 200, 80}, 6, -2000000000, 3},
        {"centred near the limits", {INT_MAX - 40, INT_MAX - 40, INT_MAX, INT_MAX}, 0x111, 0, 0},
        {"rectangle at the bottom limit", {INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 5}, 9, 0, 0},
        {"long shadow past the limit", {0, 0, 200, 80}, 5, INT_MIN, INT_MAX},
    };
    for (const Case &c : cases) {
        Surface texture(4, 4, RGB(10, 200, 10));
        EXPECT_EQ(Draw(c.rect, c.flags, c.dx, c.dy), EFX_SUCCESS) << c.what;
        EXPECT_EQ(Draw(c.rect, c.flags, c.dx, c.dy, texture.dc), EFX_SUCCESS) << c.what;
    }
}

TEST_F(Text3dTest, ADeepExtrusionOntoTheSurfaceDrawsTheVisibleCopies) {
    // Depth (-2e9, 3): two billion copies. Copy k of the walk lies at (-2e9 + k,
    // 3 - floor(3k / 2e9)), so the last few hundred, the only ones near the surface, are at
    // (-j, 1) for j falling to 1; the call draws just those, in that order.
    const RECT caller{-2000000000, 10, 210, 80};
    ASSERT_EQ(Draw(caller, EFX_TEXT3D_EXTRUDED | EFX_TEXT3D_RIGHT, -2000000000, 3), EFX_SUCCESS);
    std::vector<Stamp> stamps;
    for (int j = 400; j >= 1; j--) stamps.push_back({-j, 1, kShade1});
    stamps.push_back({0, 0, kFace});
    Surface expected(s_.w, s_.h);
    DrawStamps(expected.dc, font_, kText, {0, 10, 210, 10 + lineHeight_}, kFormat | DT_RIGHT, stamps);
    ExpectPicture(expected);
}

TEST_F(Text3dTest, EveryFailedCreationIsReportedAndLeavesNothingBehind) {
    Surface texture(8, 8, RGB(90, 30, 160));
    bool failedOnce = false;
    for (uint32_t n = 1; n < 20; n++) {
        s_.fill(RGB(255, 255, 255));
        zefx::gdi::faults::FailNthCreation(n);
        int32_t result = Draw({10, 10, 210, 80}, EFX_TEXT3D_PLAIN, 0, 0, texture.dc);
        zefx::gdi::faults::FailNthCreation(0);
        if (result == EFX_SUCCESS) break;
        failedOnce = true;
        EXPECT_EQ(result, EFX_ERR_RESOURCE) << "creation " << n;
        // The mask's surface and bitmap come first, before anything is drawn; the masked
        // copy makes its scratch objects after the copies and touches the surface only once
        // it has them all, so the face never shows.
        if (n <= 2) {
            EXPECT_EQ(Count(s_, RGB(255, 255, 255)), s_.w * s_.h) << "creation " << n;
        }
        EXPECT_EQ(Count(s_, RGB(90, 30, 160)), 0) << "creation " << n;
    }
    EXPECT_TRUE(failedOnce);
}

TEST_F(Text3dTest, SurfaceAttributesComeBack) {
    // The caller's font, colours, background mode and alignment, set to unusual values.
    HFONT other = MakeFont(-9);
    HGDIOBJ old = SelectObject(s_.dc, other);
    SetTextColor(s_.dc, RGB(1, 2, 3));
    SetBkMode(s_.dc, OPAQUE);
    SetBkColor(s_.dc, RGB(4, 5, 6));
    SetTextAlign(s_.dc, TA_BASELINE | TA_CENTER);
    Surface texture(8, 8, RGB(90, 30, 160));
    for (uint32_t style = 0; style <= EFX_TEXT3D_LAST_STYLE; style++) {
        EXPECT_EQ(Draw({10, 10, 210, 80}, style | EFX_TEXT3D_VCENTER, 3, 2), EFX_SUCCESS);
        EXPECT_EQ(Draw({10, 10, 210, 80}, style, -3, 2, texture.dc, nullptr), EFX_SUCCESS);
    }
    EXPECT_EQ(GetCurrentObject(s_.dc, OBJ_FONT), other);
    EXPECT_EQ(GetTextColor(s_.dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(s_.dc), OPAQUE);
    EXPECT_EQ(GetTextAlign(s_.dc), UINT(TA_BASELINE | TA_CENTER));
    SelectObject(s_.dc, old);
    DeleteObject(other);
}

}  // namespace
