// The 3D shapes. The pictures were drawn on the platform by the library's own
// Z_EfxDraw3dShape in tests/platform/probes/shape_3d.cpp; the other tests state rules that hold
// whatever the figures' pixels: what shows through an open fill, which options draw
// anything, what the call refuses, and that it leaves nothing behind.
#include "support.h"

#include "effects/context.h"
#include "gdi/faults.h"
#include "kernel/faults.h"
#include "shapes/layout.h"
#include "shapes/palette.h"
#include "shapes/tile.h"

#include <zefx/shapes.h>

#include <climits>
#include <string>
#include <thread>
#include <vector>

using namespace zefx::effects;

namespace {

using namespace zefx::test;
namespace shapes = zefx::shapes;

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0), kGrey = RGB(128, 128, 128), kNavy = RGB(0, 0, 96);
constexpr COLORREF kPink = RGB(255, 160, 160), kCyan = RGB(0, 255, 255), kBlack = RGB(0, 0, 0);

uint32_t Px(COLORREF c) { return uint32_t{GetRValue(c)} << 16 | uint32_t{GetGValue(c)} << 8 | GetBValue(c); }

// The arguments of one call; the defaults draw a red rectangle with a one-pixel blue
// border on an opaque green background, with no shadow and no bevels.
struct Args {
    uint32_t shape = EFX_SHAPE_RECTANGLE;
    RECT rect{2, 2, 14, 10};
    COLORREF back = kGreen;
    uint32_t backStyle = EFX_BACK_OPAQUE;
    COLORREF fill = kRed;
    uint32_t fillStyle = EFX_FILL_SOLID;
    COLORREF border = kBlue;
    uint32_t borderStyle = EFX_BORDER_SOLID;
    int32_t borderWidth = 1;
    COLORREF innerTL = kYellow, innerBR = kNavy;
    uint32_t innerMode = EFX_BEVEL_NONE;
    int32_t inner = 0;
    COLORREF outerTL = kYellow, outerBR = kNavy;
    uint32_t outerMode = EFX_BEVEL_NONE;
    int32_t outer = 0;
    int32_t shadowX = 0, shadowY = 0;
    COLORREF shadow = kGrey;
};

int32_t Draw(HDC dc, const Args &a, HDC picture = nullptr, const RECT *pictureRect = nullptr,
             const void *source = nullptr, const RECT *rect = nullptr) {
    return Z_EfxDraw3dShape(dc, a.shape, rect ? rect : &a.rect, a.back, picture, pictureRect, a.backStyle, a.fill,
                            a.fillStyle, a.border, a.borderStyle, a.borderWidth, a.innerTL, a.innerBR, a.innerMode,
                            a.inner, a.outerTL, a.outerBR, a.outerMode, a.outer, a.shadowX, a.shadowY, a.shadow,
                            source);
}

// Vertical stripes of pink and cyan, two pixels each.
void Stripes(Surface &s) {
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++) s.bits[y * s.w + x] = Px((x / 2) % 2 ? kCyan : kPink);
}

// Every pixel different from its neighbours, so that any misplaced copy shows.
void Noise(Surface &s, uint32_t seed) {
    for (int i = 0; i < s.w * s.h; i++) s.bits[i] = ((static_cast<uint32_t>(i) + seed) * 2654435761u >> 8) & 0xFFFFFF;
}

// The pictures the platform drew.
enum class Scene { kWhite, kStripes };
enum class Picture { kNone, kRows, kColumns };

struct Pictures {
    Surface rows{4, 4}, columns{3, 2};  // pink over cyan rows; a navy column and two yellow
    RECT rowsRect{0, 0, 4, 4}, columnsRect{0, 0, 3, 2};
    Pictures() {
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 4; x++) SetPixel(rows.dc, x, y, y < 2 ? kPink : kCyan);
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 3; x++) SetPixel(columns.dc, x, y, x == 0 ? kNavy : kYellow);
    }
};

struct PictureCase {
    const char *name;
    Args args;
    Scene scene;
    Picture picture;
    std::string art;
    std::vector<COLORREF> letters;  // the colours of a, b, c, ...
};

TEST(Draw3dShape, PicturesAsOnThePlatform) {
    const PictureCase cases[] = {
        {"plain rectangle", {}, Scene::kWhite, Picture::kNone,
         Art({"................", "................", "..aaaaaaaaaaaa..", "..abbbbbbbbbba..", "..abbbbbbbbbba..", "..abbbbbbbbbba..", "..abbbbbbbbbba..", "..abbbbbbbbbba..", "..abbbbbbbbbba..", "..aaaaaaaaaaaa..", "................", "................"}),
         {kBlue, kRed}},
        {"shadow 3, 3 of a rectangle", {.rect = {1, 1, 15, 11}, .borderStyle = 0, .borderWidth = 0, .shadowX = 3, .shadowY = 3}, Scene::kWhite, Picture::kNone,
         Art({"................", ".aaaaaaaaaa.....", ".aaaaaaaaaa.....", ".aaaaaaaaaa.....", ".aaaaaaaaaabbb..", ".aaaaaaaaaabbb..", ".aaaaaaaaaabbb..", "....bbbbbbbbbb..", "....bbbbbbbbbb..", "....bbbbbbbbbb..", "................", "................"}),
         {kRed, kGrey}},
        {"open fill over the old background, with a shadow", {.rect = {1, 1, 15, 11}, .backStyle = 0, .fillStyle = 1, .shadowX = 2, .shadowY = 2, .shadow = kBlack}, Scene::kStripes, Picture::kNone,
         Art({"aabbaabbaabbaabb", "accccccccccccabb", "acbbaabbaabbcabb", "acbbaabbaabbc##b", "acbbaabbaabbc##b", "acbbaabbaabbc##b", "acbbaabbaabbc##b", "acbbaabbaabbc##b", "acccccccccccc##b", "aab############b", "aab############b", "aabbaabbaabbaabb"}),
         {kPink, kCyan, kBlue}},
        {"forward-diagonal hatch over a tiled picture", {.rect = {0, 0, 16, 12}, .backStyle = 3, .fill = kBlue, .fillStyle = 4, .border = kRed}, Scene::kWhite, Picture::kRows,
         Art({"aaaaaaaaaaaaaaaa", "abcccccccbccccca", "acbcccccccbcccca", "addbdddddddbddda", "adddbdddddddbdda", "accccbcccccccbca", "acccccbcccccccba", "addddddbddddddda", "adddddddbdddddda", "abcccccccbccccca", "acbcccccccbcccca", "aaaaaaaaaaaaaaaa"}),
         {kRed, kBlue, kPink, kCyan}},
        {"outer bevel of a rectangle", {.rect = {0, 0, 16, 12}, .outerMode = 2, .outer = 2}, Scene::kWhite, Picture::kNone,
         Art({"aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaab", "aaccccccccccccbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aaccccccccccccbb", "aabbbbbbbbbbbbbb", "abbbbbbbbbbbbbbb"}),
         {kYellow, kNavy, kBlue, kRed}},
        {"outer bevel swapped", {.rect = {0, 0, 16, 12}, .outerMode = 1, .outer = 2}, Scene::kWhite, Picture::kNone,
         Art({"aaaaaaaaaaaaaaaa", "aaaaaaaaaaaaaaab", "aaccccccccccccbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aacddddddddddcbb", "aaccccccccccccbb", "aabbbbbbbbbbbbbb", "abbbbbbbbbbbbbbb"}),
         {kNavy, kYellow, kBlue, kRed}},
        {"outer bevel of a rectangle without a border", {.rect = {0, 0, 16, 12}, .borderStyle = 0, .borderWidth = 0, .outerMode = 2, .outer = 2}, Scene::kWhite, Picture::kNone,
         Art({"aaaaaaaaaaaaaaab", "aaaaaaaaaaaaaabb", "aacccccccccccbbb", "aacccccccccccbbb", "aacccccccccccbbb", "aacccccccccccbb.", "aacccccccccccbb.", "aacccccccccccbb.", "aacccccccccccbb.", "aaabbbbbbbbbbbb.", "aabbbbbbbbbbbbb.", "abbbbb.........."}),
         {kYellow, kNavy, kRed}},
        {"inner bevel of a rectangle", {.rect = {0, 0, 16, 12}, .innerMode = 2, .inner = 2}, Scene::kWhite, Picture::kNone,
         Art({"aaaaaaaaaaaaaaaa", "abbbbbbbbbbbbbba", "abbbbbbbbbbbbbca", "abbddddddddddcca", "abbddddddddddcca", "abbddddddddddcca", "abbddddddddddcca", "abbddddddddddcca", "abbddddddddddcca", "abbcccccccccccca", "abccccccccccccca", "aaaaaaaaaaaaaaaa"}),
         {kBlue, kYellow, kNavy, kRed}},
        {"square with both bevels and a shadow up-left", {.shape = 1000, .rect = {0, 0, 16, 12}, .borderWidth = 2, .innerMode = 2, .inner = 1, .outerMode = 2, .outer = 1, .shadowX = -2, .shadowY = 1}, Scene::kWhite, Picture::kNone,
         Art({"...aaaaaaaaaaa..", ".bbacccccccccd..", ".bbacccccccccd..", ".bbaccaaaaaccd..", ".bbaccaeeedccd..", ".bbaccaeeedccd..", ".bbaccaeeedccd..", ".bbaccaddddccd..", ".bbacccccccccd..", ".bbacccccccccd..", ".bbadddddddddd..", ".bbbbbbbbbbb...."}),
         {kYellow, kGrey, kBlue, kNavy, kRed}},
        {"circle with an outer bevel and a shadow", {.shape = 7000, .rect = {0, 0, 16, 12}, .outerMode = 2, .outer = 1, .shadowX = 2, .shadowY = 2}, Scene::kWhite, Picture::kNone,
         Art({"....aaaa........", "...aabbbb.......", "..aabccccb......", "..abccccccb.....", "..abccccccbd....", "..abccccccbde...", "...bccccccbdee..", "....bccccbddee..", ".....bbbbddeee..", "......ddddeeee..", ".......eeeeee...", "........eeee...."}),
         {kYellow, kBlue, kRed, kNavy, kGrey}},
        {"triangle, open fill over the tinted background", {.shape = 5006, .rect = {0, 0, 16, 12}, .back = kYellow, .backStyle = 2, .fillStyle = 1}, Scene::kStripes, Picture::kNone,
         Art({"aabbaabbcabbaabb", "aabbaabcacbbaabb", "aabbaabcdcbbaabb", "aabbaacdadcbaabb", "aabbacdbdadcaabb", "aabbcdbdadbcaabb", "aabbcadbdadbcabb", "aabcadbdadbdcabb", "aacbdadbdadbdcbb", "acbdadbdadbdadcb", "acdbdadbdadbdacb", "cccccccccccccccc"}),
         {kPink, kCyan, kBlue, kYellow}},
        {"open fill over the picture on half the pixels", {.rect = {0, 0, 16, 12}, .backStyle = 4, .fillStyle = 1, .borderStyle = 2}, Scene::kWhite, Picture::kColumns,
         Art({"aaaaaaaaaaaaaaaa", "ab.c.c.b.c.c.b.a", "a.c.b.c.c.b.c.ca", ".b.c.c.b.c.c.b.a", "..c.b.c.c.b.c.ca", ".b.c.c.b.c.c.b.c", "..c.b.c.c.b.c.c.", ".b.c.c.b.c.c.b.c", "..c.b.c.c.b.c.c.", "ab.c.c.b.c.c.b.c", "a.c.b.c.c.b.c.c.", "aaaaaaaaaaaaaaaa"}),
         {kBlue, kNavy, kYellow}},
        {"region shape, an ellipse region", {.shape = 6005}, Scene::kWhite, Picture::kNone,
         Art({"................", "................", "..aabbbbbbaaa...", "..bbbbbbbbbbba..", "..bbbbbbbbbbba..", "..bbbbbbbbbbba..", "..bbbbbbbbbbba..", "..aabbbbbbaaa...", "....abbbba......", "....aaaaaa......", "................", "................"}),
         {kBlue, kRed}},
        {"arrow, cross hatch on an opaque background, dotted border, shadow", {.shape = 11001, .rect = {0, 0, 16, 12}, .back = kYellow, .fillStyle = 6, .borderStyle = 3, .shadowX = 1, .shadowY = 1}, Scene::kWhite, Picture::kNone,
         Art({"...........a....", "...........ba...", "baaabbbaaabba...", "bccccccccccccb..", "baaacaaaaaaacbd.", "aaaacaaaaaaacab.", "aaaacaaaaaaacadd", "aaaacaaaaaaaca..", "bbbaaabbbaaaad..", ".ddd...ddd.bb...", "...........bdd..", "............d..."}),
         {kYellow, kBlue, kRed, kGrey}},
    };
    Pictures pictures;
    for (const PictureCase &c : cases) {
        SCOPED_TRACE(c.name);
        Surface s(16, 12);
        if (c.scene == Scene::kStripes) Stripes(s);
        HDC picture = c.picture == Picture::kRows ? pictures.rows.dc
                      : c.picture == Picture::kColumns ? pictures.columns.dc
                                                       : nullptr;
        const RECT *pictureRect = c.picture == Picture::kRows ? &pictures.rowsRect
                                  : c.picture == Picture::kColumns ? &pictures.columnsRect
                                                                   : nullptr;
        HRGN region = CreateEllipticRgn(2, 2, 14, 10);  // the source of shape 6005
        {
            LeakGuard guard;
            auto before = Snapshot(s.dc);
            auto pictureBefore = Snapshot(picture ? picture : s.dc);
            EXPECT_EQ(Draw(s.dc, c.args, picture, pictureRect, region), EFX_SUCCESS);
            EXPECT_TRUE(Snapshot(s.dc) == before);
            EXPECT_TRUE(Snapshot(picture ? picture : s.dc) == pictureBefore);
        }
        DeleteObject(region);
        EXPECT_EQ(s.ascii(), c.art);
        ExpectLetterColours(s, c.art, c.letters);
    }
}


// What the open parts of the fill show, whatever the figures' edges: the middle of an
// open rectangle without a border.
TEST(Draw3dShape, OpenFillShowsTheBackground) {
    Surface picture(3, 2);
    Noise(picture, 7);
    const RECT pictureRect{0, 0, 3, 2};
    for (uint32_t backStyle : {EFX_BACK_OLD, EFX_BACK_TINTED, EFX_BACK_PICTURE, EFX_BACK_PICTURE_HALF}) {
        SCOPED_TRACE(testing::Message() << "background style " << backStyle);
        Surface s(40, 30), old(40, 30);
        Noise(s, 1);
        Noise(old, 1);
        // A shadow stamped first under the shape must not show through it.
        Args a{.rect = {3, 2, 37, 28}, .back = kYellow, .backStyle = backStyle, .fillStyle = EFX_FILL_OPEN,
               .borderStyle = EFX_BORDER_NONE, .borderWidth = 0, .shadowX = 2, .shadowY = 2, .shadow = kBlack};
        ASSERT_EQ(Draw(s.dc, a, picture.dc, &pictureRect), EFX_SUCCESS);
        // rcA is (0, 0, 32, 24) on the work surface; look inside it, away from its edges.
        for (int y = 2; y < 22; y++)
            for (int x = 2; x < 30; x++) {
                int sx = 3 + x, sy = 2 + y;
                // The pass brush of the first of two passes: thresholds below 32, from the
                // work surface's origin.
                bool half = kPassThresholds[(y % 8) * 8 + x % 8] < 32;
                // Tiles start at the work surface's origin: no shadow to the left or top,
                // no bevel and no border.
                uint32_t tile = picture.px(x % 3, y % 2);
                uint32_t expected = old.px(sx, sy);
                if (backStyle == EFX_BACK_TINTED && half) expected = Px(kYellow);
                if (backStyle == EFX_BACK_PICTURE || (backStyle == EFX_BACK_PICTURE_HALF && half)) expected = tile;
                ASSERT_EQ(s.px(sx, sy), expected) << x << "," << y;
            }
    }
}

TEST(Draw3dShape, PictureTilesStartInsideTheBorderAndBevelsAndAfterTheShadow) {
    Surface picture(5, 3);
    Noise(picture, 3);
    const RECT pictureRect{1, 1, 4, 3};  // a 3 x 2 tile from (1, 1)
    Surface s(40, 30);
    Args a{.shape = EFX_SHAPE_RECTANGLE, .rect = {0, 0, 40, 30}, .backStyle = EFX_BACK_PICTURE,
           .fillStyle = EFX_FILL_OPEN, .borderWidth = 2, .innerMode = EFX_BEVEL_RAISED, .inner = 1,
           .outerMode = EFX_BEVEL_RAISED, .outer = 3, .shadowX = -4, .shadowY = -1};
    ASSERT_EQ(Draw(s.dc, a, picture.dc, &pictureRect), EFX_SUCCESS);
    // rcP starts at (4 + 3 + 2 + 1, 1 + 3 + 2 + 1) = (10, 7); look well inside the inner bevel.
    for (int y = 12; y < 24; y++)
        for (int x = 14; x < 32; x++) {
            int tx = 1 + ((x - 10) % 3), ty = 1 + ((y - 7) % 2);
            ASSERT_EQ(s.px(x, y), picture.px(tx, ty)) << x << "," << y;
        }
}

// Everything is composed off-screen: outside the rectangle nothing changes, and the
// surface's attributes and the number of live objects are as before.
TEST(Draw3dShape, NothingChangesOutsideTheRectangle) {
    Surface picture(4, 4);
    Noise(picture, 9);
    const RECT pictureRect{0, 0, 4, 4};
    HRGN region = CreateEllipticRgn(0, 0, 30, 20);
    const Args variants[] = {
        {.shape = EFX_SHAPE_SQUARE, .rect = {5, 4, 35, 24}},
        {.shape = EFX_SHAPE_RECTANGLE, .rect = {5, 4, 35, 24}, .backStyle = EFX_BACK_PICTURE_HALF,
         .fillStyle = EFX_FILL_HATCH_CROSS, .borderWidth = 3, .innerMode = EFX_BEVEL_SWAPPED, .inner = 2,
         .outerMode = EFX_BEVEL_RAISED, .outer = 2, .shadowX = 4, .shadowY = -3},
        {.shape = EFX_SHAPE_STAR_16, .rect = {5, 4, 35, 24}, .backStyle = EFX_BACK_TINTED, .fillStyle = EFX_FILL_OPEN,
         .borderStyle = EFX_BORDER_DASHDOT, .borderWidth = 1, .outerMode = 2, .outer = 1, .shadowX = -30,
         .shadowY = 30},
        {.shape = EFX_SHAPE_REGION, .rect = {5, 4, 35, 24}, .backStyle = EFX_BACK_OLD,
         .fillStyle = EFX_FILL_HATCH_BDIAGONAL, .borderWidth = 2, .outerMode = 2, .outer = 2, .shadowX = 2,
         .shadowY = 2},
        {.shape = EFX_SHAPE_ARROW_FOUR_WAY, .rect = {-10, -10, 20, 15}, .backStyle = EFX_BACK_PICTURE,
         .fillStyle = EFX_FILL_HATCH_VERTICAL, .borderStyle = EFX_BORDER_DOT, .shadowX = 3, .shadowY = 3},
        {.shape = 999, .rect = {30, 20, 60, 50}, .backStyle = EFX_BACK_TINTED, .shadowX = 1},
        // Widths and offsets far beyond the rectangle leave no room for the shape.
        {.shape = EFX_SHAPE_ELLIPSE, .rect = {5, 4, 35, 24}, .borderWidth = INT32_MAX, .outerMode = 2,
         .outer = INT32_MAX, .shadowX = INT32_MIN, .shadowY = INT32_MAX},
        {.shape = EFX_SHAPE_RECTANGLE, .rect = {5, 4, 35, 24}, .backStyle = EFX_BACK_PICTURE, .borderWidth = 40,
         .innerMode = 2, .inner = INT32_MAX},
    };
    for (const Args &a : variants) {
        SCOPED_TRACE(testing::Message() << "shape " << a.shape << " at " << a.rect.left << "," << a.rect.top);
        Surface s(40, 30), old(40, 30);
        Noise(s, 5);
        Noise(old, 5);
        {
            LeakGuard guard;
            auto before = Snapshot(s.dc);
            EXPECT_EQ(Draw(s.dc, a, picture.dc, &pictureRect, region), EFX_SUCCESS);
            EXPECT_TRUE(Snapshot(s.dc) == before);
        }
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++) {
                POINT p{x, y};
                if (!PtInRect(&a.rect, p)) {
                    ASSERT_EQ(s.px(x, y), old.px(x, y)) << x << "," << y;
                }
            }
    }
    DeleteObject(region);
}

TEST(Draw3dShape, RefusesBadArgumentsBeforeMakingAnything) {
    Surface s(20, 12), picture(4, 4);
    HRGN region = CreateRectRgn(0, 0, 4, 4);
    HBRUSH brush = CreateSolidBrush(kRed);
    const HDC gone = zefx::test::DeletedSurface();
    const RECT emptyPicture{2, 2, 2, 6}, upsideDown{0, 4, 4, 0}, picture4{0, 0, 4, 4};
    const RECT tooWide{INT32_MIN, 0, INT32_MAX, 10};
    const Args base{.rect = {2, 2, 14, 10}};
    struct Case {
        const char *name;
        Args args;
        HDC dc;
        HDC picture;
        const RECT *pictureRect;
        const void *source;
        const RECT *rect;
        bool noRect;
    };
    auto with = [&](auto change) {
        Args a = base;
        change(a);
        return a;
    };
    const Case cases[] = {
        {"no surface", base, nullptr, nullptr, nullptr, nullptr, nullptr, false},
        {"a deleted surface", base, gone, nullptr, nullptr, nullptr, nullptr, false},
        {"no rectangle", base, s.dc, nullptr, nullptr, nullptr, nullptr, true},
        {"a rectangle wider than 32 bits", base, s.dc, nullptr, nullptr, nullptr, &tooWide, false},
        {"background style 5", with([](Args &a) { a.backStyle = 5; }), s.dc, nullptr, nullptr, nullptr, nullptr, false},
        {"fill style 8", with([](Args &a) { a.fillStyle = 8; }), s.dc, nullptr, nullptr, nullptr, nullptr, false},
        {"border style 6", with([](Args &a) { a.borderStyle = 6; }), s.dc, nullptr, nullptr, nullptr, nullptr, false},
        {"a negative border", with([](Args &a) { a.borderWidth = -1; }), s.dc, nullptr, nullptr, nullptr, nullptr, false},
        {"a negative inner bevel", with([](Args &a) { a.inner = -2; }), s.dc, nullptr, nullptr, nullptr, nullptr, false},
        {"a negative outer bevel", with([](Args &a) { a.outer = -2; }), s.dc, nullptr, nullptr, nullptr, nullptr, false},
        {"an empty picture rectangle", with([](Args &a) { a.backStyle = EFX_BACK_PICTURE; }), s.dc, picture.dc,
         &emptyPicture, nullptr, nullptr, false},
        {"an upside-down picture rectangle", with([](Args &a) { a.backStyle = EFX_BACK_PICTURE_HALF; }), s.dc,
         picture.dc, &upsideDown, nullptr, nullptr, false},
        {"no picture rectangle", with([](Args &a) { a.backStyle = EFX_BACK_PICTURE; }), s.dc, picture.dc, nullptr,
         nullptr, nullptr, false},
        {"no picture", with([](Args &a) { a.backStyle = EFX_BACK_PICTURE_HALF; }), s.dc, nullptr, &picture4, nullptr,
         nullptr, false},
        {"the region shape without a region", with([](Args &a) { a.shape = EFX_SHAPE_REGION; }), s.dc, nullptr,
         nullptr, nullptr, nullptr, false},
        {"the region shape with a brush", with([](Args &a) { a.shape = EFX_SHAPE_REGION; }), s.dc, nullptr, nullptr,
         brush, nullptr, false},
    };
    Noise(s, 2);
    std::string before = s.ascii();
    for (const Case &c : cases) {
        LeakGuard guard;
        int32_t r = c.noRect ? Z_EfxDraw3dShape(c.dc, c.args.shape, nullptr, 0, nullptr, nullptr, 1, 0, 0, 0, 1, 1, 0,
                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr)
                             : Draw(c.dc, c.args, c.picture, c.pictureRect, c.source, c.rect);
        EXPECT_EQ(r, EFX_ERR_PARAMETER) << c.name;
        EXPECT_EQ(s.ascii(), before) << c.name;
    }
    // Styles 3 and 4 need no picture when another background is asked for.
    EXPECT_EQ(Draw(s.dc, with([](Args &a) { a.backStyle = EFX_BACK_TINTED; }), nullptr, &emptyPicture), EFX_SUCCESS);
    DeleteObject(brush);
    DeleteObject(region);
}

TEST(Draw3dShape, AnEmptyRectangleDrawsNothing) {
    Surface s(20, 12);
    Noise(s, 4);
    std::string before = s.ascii();
    for (RECT r : {RECT{5, 5, 5, 9}, RECT{5, 5, 9, 5}, RECT{9, 5, 5, 9}, RECT{5, 9, 9, 5}}) {
        LeakGuard guard;
        Args a{.rect = r, .shadowX = 2, .shadowY = 2};
        EXPECT_EQ(Draw(s.dc, a), EFX_SUCCESS);
    }
    EXPECT_EQ(s.ascii(), before);
}

// The inner bevel belongs to squares and rectangles with a border: everywhere else its
// arguments change nothing.
TEST(Draw3dShape, InnerBevelOnlyInsideTheBorderOfSquaresAndRectangles) {
    struct Case {
        uint32_t shape, borderStyle, innerMode;
        bool bevel;
    };
    const Case cases[] = {
        {EFX_SHAPE_SQUARE, EFX_BORDER_SOLID, EFX_BEVEL_RAISED, true},
        {EFX_SHAPE_RECTANGLE, EFX_BORDER_DASH, EFX_BEVEL_SWAPPED, true},
        {EFX_SHAPE_RECTANGLE, EFX_BORDER_NONE, EFX_BEVEL_RAISED, false},
        {EFX_SHAPE_SQUARE, EFX_BORDER_SOLID, EFX_BEVEL_NONE, false},
        {EFX_SHAPE_ROUNDED_RECTANGLE, EFX_BORDER_SOLID, EFX_BEVEL_RAISED, false},
        {EFX_SHAPE_ROUNDED_SQUARE, EFX_BORDER_SOLID, EFX_BEVEL_RAISED, false},
        {EFX_SHAPE_CIRCLE, EFX_BORDER_SOLID, EFX_BEVEL_RAISED, false},
        {EFX_SHAPE_ELLIPSE, EFX_BORDER_SOLID, EFX_BEVEL_RAISED, false},
        {EFX_SHAPE_OCTAGON, EFX_BORDER_SOLID, EFX_BEVEL_RAISED, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << c.shape << " border " << c.borderStyle);
        Surface with(30, 24), without(30, 24);
        Args a{.shape = c.shape, .rect = {0, 0, 30, 24}, .backStyle = EFX_BACK_OLD, .borderStyle = c.borderStyle,
               .borderWidth = 2, .innerMode = c.innerMode, .inner = 3};
        ASSERT_EQ(Draw(with.dc, a), EFX_SUCCESS);
        a.inner = 0;
        ASSERT_EQ(Draw(without.dc, a), EFX_SUCCESS);
        EXPECT_EQ(with.ascii() != without.ascii(), c.bevel);
    }
}

// The work rectangles of the option rules.
TEST(Draw3dShape, LayoutOfShadowBevelsAndBorder) {
    struct Case {
        const char *name;
        shapes::ShapeRequest q;
        shapes::Box shape, box, inside, tiles;
        int64_t dx, dy;
    };
    using B = shapes::Box;
    const Case cases[] = {
        {"a shadow 5, 5 of a rectangle", {2000, 100, 60, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 5},
         B{0, 0, 95, 55}, B{0, 0, 95, 55}, B{0, 0, 95, 55}, B{0, 0, 100, 60}, 5, 5},
        {"a shadow up-left takes room there", {3000, 100, 60, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, -5, -3},
         B{7, 5, 98, 58}, B{5, 3, 100, 60}, B{7, 5, 98, 58}, B{9, 7, 109, 67}, -5, -3},
        {"an outer bevel round a star", {9000, 100, 60, 1, 3, 1, 4, 0, 0, 2, 6, 0, 0, 2, 0},
         B{7, 7, 91, 53}, B{6, 6, 92, 54}, B{7, 7, 91, 53}, B{9, 9, 109, 69}, 8, 0},
        {"no outer bevel without its mode", {9000, 100, 60, 1, 2, 0, 0, 0, 0, 0, 6, 0, 0, 0, -2},
         B{1, 3, 99, 59}, B{0, 2, 100, 60}, B{1, 3, 99, 59}, B{2, 4, 102, 64}, 0, -2},
        {"both bevels of a square", {1000, 100, 60, 1, 3, 2, 4, 0, 0, 1, 2, 0, 0, 0, 0},
         B{2, 2, 98, 58}, B{2, 2, 98, 58}, B{6, 6, 94, 54}, B{9, 9, 109, 69}, 0, 0},
        {"no inner bevel without a border", {1000, 100, 60, 0, 3, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0},
         B{0, 0, 100, 60}, B{0, 0, 100, 60}, B{0, 0, 100, 60}, B{3, 3, 103, 63}, 0, 0},
        {"no inner bevel round a circle", {7000, 100, 60, 1, 3, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0},
         B{0, 0, 100, 60}, B{0, 0, 100, 60}, B{0, 0, 100, 60}, B{3, 3, 103, 63}, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        shapes::ShapeLayout l = shapes::LayOutShape(c.q);
        EXPECT_TRUE(l.shape == c.shape);
        EXPECT_TRUE(l.box == c.box);
        EXPECT_TRUE(l.inside == c.inside);
        EXPECT_TRUE(l.tiles == c.tiles);
        EXPECT_EQ(l.shadowDx, c.dx);
        EXPECT_EQ(l.shadowDy, c.dy);
    }
}

TEST(Draw3dShape, BevelModeOneSwapsTheColours) {
    shapes::ShapeRequest q{2000, 50, 40, 1, 1, 1, 2, kRed, kBlue, 1, 3, kYellow, kNavy, 0, 0};
    shapes::ShapeLayout swapped = shapes::LayOutShape(q);
    EXPECT_EQ(swapped.innerTopLeft, kBlue);
    EXPECT_EQ(swapped.innerBottomRight, kRed);
    EXPECT_EQ(swapped.outerTopLeft, kNavy);
    EXPECT_EQ(swapped.outerBottomRight, kYellow);
    q.uInnerBevel = q.uOuterBevel = 7;
    shapes::ShapeLayout passed = shapes::LayOutShape(q);
    EXPECT_EQ(passed.innerTopLeft, kRed);
    EXPECT_EQ(passed.outerTopLeft, kYellow);
    EXPECT_EQ(passed.inner, 2);
    EXPECT_EQ(passed.outer, 3);
}

// Every object the call makes can fail to be made: the call then says so, draws nothing
// and leaves nothing behind.
TEST(Draw3dShape, EveryFailureToMakeAnObjectIsReported) {
    Surface picture(4, 4);
    Noise(picture, 6);
    const RECT pictureRect{0, 0, 4, 4};
    HRGN region = CreateEllipticRgn(0, 0, 12, 8);
    const Args variants[] = {
        {.shape = EFX_SHAPE_RECTANGLE, .rect = {2, 2, 18, 14}, .backStyle = EFX_BACK_PICTURE_HALF,
         .fillStyle = EFX_FILL_HATCH_CROSS, .borderWidth = 2, .innerMode = 1, .inner = 1, .outerMode = 2,
         .outer = 1, .shadowX = 2, .shadowY = 1},
        {.shape = EFX_SHAPE_REGION, .rect = {2, 2, 18, 14}, .backStyle = EFX_BACK_TINTED, .fillStyle = EFX_FILL_OPEN,
         .outerMode = 2, .outer = 1, .shadowX = -1, .shadowY = 1},
    };
    for (const Args &a : variants) {
        bool failedOnce = false;
        for (uint32_t n = 1; n < 200; n++) {
            Surface s(20, 16);
            Noise(s, 8);
            std::string before = s.ascii();
            LeakGuard guard;
            auto state = Snapshot(s.dc);
            zefx::gdi::faults::FailNthCreation(n);
            int32_t r = Draw(s.dc, a, picture.dc, &pictureRect, region);
            zefx::gdi::faults::FailNthCreation(0);
            EXPECT_TRUE(Snapshot(s.dc) == state) << n;
            if (r == EFX_ERR_RESOURCE) {
                failedOnce = true;
                EXPECT_EQ(s.ascii(), before) << "creation " << n;
            } else {
                EXPECT_EQ(r, EFX_SUCCESS) << "creation " << n;
            }
        }
        EXPECT_TRUE(failedOnce);
    }
    // The region shape's kernel bitmap.
    for (uint32_t n = 1; n <= 3; n++) {
        Surface s(20, 16);
        Noise(s, 8);
        std::string before = s.ascii();
        LeakGuard guard;
        zefx::kernel::faults::FailNthAllocation(n);
        int32_t r = Draw(s.dc, variants[1], nullptr, nullptr, region);
        zefx::kernel::faults::FailNthAllocation(0);
        if (r != EFX_SUCCESS) {
            EXPECT_EQ(r, EFX_ERR_RESOURCE) << n;
            EXPECT_EQ(s.ascii(), before) << n;
        }
    }
    DeleteObject(region);
}

// Calls on different surfaces share nothing.
TEST(Draw3dShape, CallsOnDifferentSurfacesRunAtOnce) {
    const Args a{.shape = EFX_SHAPE_STAR_8, .rect = {0, 0, 48, 40}, .backStyle = EFX_BACK_TINTED,
                 .fillStyle = EFX_FILL_HATCH_DIAGCROSS, .borderWidth = 2, .outerMode = 2, .outer = 2, .shadowX = 3,
                 .shadowY = 3};
    Surface reference(48, 40);
    ASSERT_EQ(Draw(reference.dc, a), EFX_SUCCESS);
    std::string expected = reference.ascii();
    std::vector<std::string> results(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++) {
        threads.emplace_back([&, t] {
            Surface s(48, 40);
            for (int i = 0; i < 20; i++) {
                s.fill(RGB(255, 255, 255));
                Draw(s.dc, a);
            }
            results[t] = s.ascii();
        });
    }
    for (std::thread &t : threads) t.join();
    for (const std::string &r : results) EXPECT_EQ(r, expected);
}

// Rectangles near the ends of the 32-bit range: only what lies on the surface is drawn,
// nothing wraps.
TEST(Draw3dShape, RectanglesNearTheLimits) {
    struct Case {
        RECT rect;
        int32_t expected;
    };
    const Case cases[] = {
        {{INT32_MAX - 8, INT32_MAX - 8, INT32_MAX, INT32_MAX}, EFX_SUCCESS},
        {{INT32_MIN, INT32_MIN, INT32_MIN + 8, INT32_MIN + 8}, EFX_SUCCESS},
        {{-4, -4, 8, 8}, EFX_SUCCESS},
        {{0, 0, INT32_MAX, 8}, EFX_ERR_RESOURCE},  // a work surface of 2^31 - 1 columns cannot be had
    };
    for (const Case &c : cases) {
        Surface s(12, 10);
        Noise(s, 3);
        Surface old(12, 10);
        Noise(old, 3);
        LeakGuard guard;
        Args a{.shape = EFX_SHAPE_ARROW_LEFT, .rect = c.rect, .outerMode = 2, .outer = 1, .shadowX = INT32_MIN,
               .shadowY = 1};
        int32_t r = Draw(s.dc, a);
        EXPECT_EQ(r, c.expected) << c.rect.left;
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++) {
                POINT p{x, y};
                if (!PtInRect(&c.rect, p) || r != EFX_SUCCESS) {
                    ASSERT_EQ(s.px(x, y), old.px(x, y));
                }
            }
    }
}

TEST(GetCurrentPalette, TheSurfacesOwnPaletteAndTheSurfaceUnchanged) {
    Surface s(4, 4);
    LeakGuard guard;
    auto before = Snapshot(s.dc);
    EXPECT_EQ(GetCurrentPalette(s.dc), GetStockObject(DEFAULT_PALETTE));
    EXPECT_TRUE(Snapshot(s.dc) == before);
    LOGPALETTE lp{0x300, 1, {{10, 20, 30, 0}}};
    HPALETTE mine = CreatePalette(&lp);
    HPALETTE old = SelectPalette(s.dc, mine, FALSE);
    EXPECT_EQ(GetCurrentPalette(s.dc), mine);
    SelectPalette(s.dc, old, FALSE);
    DeleteObject(mine);
}

TEST(TilePicture, TilesFromTheTopLeftCutAtTheEdges) {
    // The picture: a red column at x = 1, blue elsewhere on the last row, green elsewhere.
    Surface picture(4, 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) SetPixel(picture.dc, x, y, x == 1 ? kRed : y == 2 ? kBlue : kGreen);
    struct Case {
        RECT dst, src;
        std::string art;  // 'a' red, 'b' green, 'c' blue
    };
    const Case cases[] = {
        {{1, 1, 8, 6}, {1, 1, 3, 3},
         Art({".........", ".abababa.", ".acacaca.", ".abababa.", ".acacaca.", ".abababa.", "........."})},
        {{0, 0, 9, 7}, {1, 1, 4, 3},
         Art({"abbabbabb", "accaccacc", "abbabbabb", "accaccacc", "abbabbabb", "accaccacc", "abbabbabb"})},
    };
    for (const Case &c : cases) {
        Surface s(9, 7);
        LeakGuard guard;
        EXPECT_EQ(TilePicture(s.dc, &c.dst, picture.dc, &c.src, SRCCOPY), EFX_SUCCESS);
        EXPECT_EQ(s.ascii(), c.art);
    }
}

// Small tiles over a large area, through the raster operation of the half-picture
// background: every pixel still takes its own tile pixel where the brush is set.
TEST(TilePicture, SmallTilesOverALargeArea) {
    Surface picture(5, 4);
    Noise(picture, 21);
    struct Case {
        RECT src;
        DWORD rop;
    };
    const Case cases[] = {{{0, 0, 1, 1}, SRCCOPY}, {{1, 1, 4, 3}, SRCCOPY}, {{2, 0, 5, 4}, EFX_ROP_PASS}};
    for (const Case &c : cases) {
        Surface s(700, 500), old(700, 500);
        Noise(s, 2);
        Noise(old, 2);
        HBRUSH half = CreatePassBrush(0, 1);
        HGDIOBJ oldBrush = SelectObject(s.dc, half);
        const RECT dst{-3, 5, 690, 520};
        {
            LeakGuard guard;
            EXPECT_EQ(TilePicture(s.dc, &dst, picture.dc, &c.src, c.rop), EFX_SUCCESS);
        }
        SelectObject(s.dc, oldBrush);
        DeleteObject(half);
        int tw = c.src.right - c.src.left, th = c.src.bottom - c.src.top;
        for (int y = 0; y < s.h; y++)
            for (int x = 0; x < s.w; x++) {
                uint32_t expected = old.px(x, y);
                bool inside = x >= dst.left && x < dst.right && y >= dst.top && y < dst.bottom;
                bool brush = c.rop == SRCCOPY || kPassThresholds[(y % 8) * 8 + x % 8] < 32;
                if (inside && brush)
                    expected = picture.px(c.src.left + (x - dst.left) % tw, c.src.top + (y - dst.top) % th);
                ASSERT_EQ(s.px(x, y), expected) << x << "," << y;
            }
    }
}

TEST(TilePicture, RefusesATileOfNoSize) {
    Surface s(8, 8), picture(4, 4);
    const RECT dst{0, 0, 8, 8}, flat{0, 0, 4, 0}, narrow{2, 0, 2, 4}, reversed{3, 0, 1, 4}, tile{0, 0, 2, 2};
    for (const RECT *src : {&flat, &narrow, &reversed})
        EXPECT_EQ(TilePicture(s.dc, &dst, picture.dc, src, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(TilePicture(nullptr, &dst, picture.dc, &tile, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(TilePicture(s.dc, nullptr, picture.dc, &tile, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(TilePicture(s.dc, &dst, nullptr, &tile, SRCCOPY), EFX_ERR_PARAMETER);
    EXPECT_EQ(TilePicture(s.dc, &dst, picture.dc, nullptr, SRCCOPY), EFX_ERR_PARAMETER);
}

}  // namespace
