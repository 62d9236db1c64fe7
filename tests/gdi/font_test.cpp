// Logical fonts: creation, GetObjectA, stock fonts, metrics and the face a name maps to.
// Platform values were shown by tests/platform/probes/text_layout.cpp and text_stock_fonts.cpp.
#include "support.h"

#include <cstring>
#include <string>

namespace {

using zefx::test::LeakGuard;

// Every field but the height and the face stays zero, so a test that wants a width, weight, slope
// or rotation sets it afterwards. Copying at most 31 characters into the zeroed array leaves the
// last byte as the NUL, even for a longer name.
LOGFONTA MakeLogFont(LONG height, const char *face) {
    LOGFONTA lf{};
    lf.lfHeight = height;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

// Keeps a font made from the record selected for one scope. The members are initialised in the
// order they are declared, so the font must stay ahead of old, whose initialiser selects it.
// Scopes may nest on one surface: the inner one puts the outer one's font back.
struct Selected {
    HDC dc;
    HFONT font;
    HGDIOBJ old;
    Selected(HDC d, const LOGFONTA &lf) : dc(d), font(CreateFontIndirectA(&lf)), old(SelectObject(d, font)) {}
    ~Selected() {
        // The former font goes back first, so that the font is no longer selected when it is
        // deleted.
        SelectObject(dc, old);
        DeleteObject(font);
    }
    // Asks the surface, not the font, so the answer describes this font only while no later
    // Selected is alive on the same surface. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    TEXTMETRICA metrics() const {
        TEXTMETRICA tm{};
        EXPECT_TRUE(GetTextMetricsA(dc, &tm));
        return tm;
    }
    std::string face() const {
        char name[LF_FACESIZE] = {};
        GetTextFaceA(dc, sizeof name, name);
        return name;
    }
};

TEST(Font, NewSurfaceStartsWithTheSystemFont) {
    LeakGuard guard;
    HDC dc = CreateCompatibleDC(nullptr);
    // Compares handles: the surface must hold the stock object itself, not a font that looks like
    // it.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    char name[LF_FACESIZE] = {};
    // The six letters without the NUL; the query with a null buffer below counts the NUL too,
    // hence 7.
    EXPECT_EQ(GetTextFaceA(dc, sizeof name, name), 6);
    EXPECT_STREQ(name, "System");
    EXPECT_EQ(GetTextFaceA(dc, 0, nullptr), 7);  // the size of buffer it needs
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    // The platform's system font: a 16-pixel bold cell.
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    DeleteDC(dc);
}

TEST(Font, StockFontsReportThePlatformsLogicalFonts) {
    struct Case {
        int index;
        LONG height, width, weight;
        BYTE pitchAndFamily;
        const char *face;
    };
    const Case cases[] = {
        {SYSTEM_FONT, 16, 7, FW_BOLD, 34, "System"},
        {DEFAULT_GUI_FONT, -11, 0, FW_NORMAL, 34, "MS Shell Dlg"},
        {ANSI_VAR_FONT, 12, 0, FW_NORMAL, 34, "MS Sans Serif"},
        {ANSI_FIXED_FONT, 12, 0, FW_NORMAL, 49, "Courier"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.face);
        LOGFONTA lf{};
        // 60 is the whole record: five 4-byte numbers, eight single bytes and the 32-byte name. A
        // failure here ends the test, since the fields compared below would mean nothing.
        ASSERT_EQ(GetObjectA(GetStockObject(c.index), sizeof lf, &lf), 60);
        EXPECT_EQ(lf.lfHeight, c.height);
        EXPECT_EQ(lf.lfWidth, c.width);
        EXPECT_EQ(lf.lfWeight, c.weight);
        EXPECT_EQ(lf.lfPitchAndFamily, c.pitchAndFamily);
        EXPECT_STREQ(lf.lfFaceName, c.face);
    }
}

TEST(Font, GetObjectReturnsTheLogFontAsCreated) {
    LeakGuard guard;
    // Escapement and orientation differ on purpose, so that swapping the two would show.
    HFONT f = CreateFontA(-13, 5, 900, 450, FW_BOLD, 1, 1, 1, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY,
                          FF_SWISS, "NoSuchFaceXyz");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GetObjectType(f), static_cast<DWORD>(OBJ_FONT));
    LOGFONTA lf{};
    EXPECT_EQ(GetObjectA(f, sizeof lf, &lf), 60);
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfWidth, 5);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfQuality, NONANTIALIASED_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, FF_SWISS);
    EXPECT_STREQ(lf.lfFaceName, "NoSuchFaceXyz");  // the name asked for, not the face used

    // Sizes as on the platform: no buffer gives the size, a short one its first bytes.
    EXPECT_EQ(GetObjectA(f, 0, nullptr), 60);
    LOGFONTA part{};
    // Ten bytes hold the height, the width and the first half of the escapement, which is
    // therefore not checked. The orientation starts at byte 12 and keeps the zero it was given.
    EXPECT_EQ(GetObjectA(f, 10, &part), 10);
    EXPECT_EQ(part.lfHeight, -13);
    EXPECT_EQ(part.lfWidth, 5);
    EXPECT_EQ(part.lfOrientation, 0);  // beyond the 10 bytes
    // The size given is larger than the record behind the pointer, so this relies on the call
    // writing no more than the 60 bytes it reports.
    EXPECT_EQ(GetObjectA(f, 200, &lf), 60);
    DeleteObject(f);
}

TEST(Font, EscapementIsKeptAsGiven) {
    LeakGuard guard;
    // Angles are in tenths of a degree. Reduced to one turn, 4500 would come back as 900 and -900
    // as 2700; both must return unchanged.
    for (LONG esc : {4500L, -900L, 3599L}) {
        HFONT f = CreateFontA(-12, 0, esc, esc, 0, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
        LOGFONTA lf{};
        GetObjectA(f, sizeof lf, &lf);
        EXPECT_EQ(lf.lfEscapement, esc);
        DeleteObject(f);
    }
}

TEST(Font, HeightSignChoosesCharacterOrCellHeight) {
    LeakGuard guard;
    // Declared before any Selected, so it is destroyed after them and its dc still exists when
    // they put the old font back.
    zefx::test::Surface s(8, 8);
    {
        // Negative: the character height; the cell adds the internal leading.
        Selected f(s.dc, MakeLogFont(-12, "DejaVu Sans"));
        TEXTMETRICA tm = f.metrics();
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 12);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    }
    for (LONG h : {16L, 9L, 40L}) {
        // Positive: the cell height itself.
        Selected f(s.dc, MakeLogFont(h, "DejaVu Sans"));
        TEXTMETRICA tm = f.metrics();
        EXPECT_EQ(tm.tmHeight, h);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, h);
    }
    {
        // 0: the default, a 16-pixel cell as the platform gives.
        Selected f(s.dc, MakeLogFont(0, "DejaVu Sans"));
        EXPECT_EQ(f.metrics().tmHeight, 16);
    }
}

TEST(Font, WidthAsksForTheAverageCharacterWidth) {
    LeakGuard guard;
    zefx::test::Surface s(8, 8);
    LOGFONTA lf = MakeLogFont(-20, "DejaVu Sans");
    Selected natural(s.dc, lf);
    // Read while the natural font is the selected one; the blocks below select others over it.
    TEXTMETRICA plain = natural.metrics();
    SIZE wide{}, narrow{};
    lf.lfWidth = 20;
    {
        Selected f(s.dc, lf);
        EXPECT_EQ(f.metrics().tmAveCharWidth, 20);  // as on the platform (probe: ave=20)
        EXPECT_EQ(f.metrics().tmHeight, plain.tmHeight);
        GetTextExtentPoint32A(s.dc, "xxxx", 4, &wide);
    }
    lf.lfWidth = 5;
    {
        // The font is made from the record as it stands now, so changing the width between blocks
        // does not touch the earlier fonts.
        Selected f(s.dc, lf);
        EXPECT_EQ(f.metrics().tmAveCharWidth, 5);
        GetTextExtentPoint32A(s.dc, "xxxx", 4, &narrow);
    }
    // The widths asked for are 20 and 5, a ratio of four; asking for more than two leaves room for
    // rounding.
    EXPECT_GT(wide.cx, 2 * narrow.cx);
}

TEST(Font, WeightAndStyleShowInTheMetrics) {
    LeakGuard guard;
    zefx::test::Surface s(8, 8);
    LOGFONTA lf = MakeLogFont(-14, "DejaVu Sans");
    SIZE regular{}, bold{};
    {
        Selected f(s.dc, lf);
        TEXTMETRICA tm = f.metrics();
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);  // weight 0 reads as normal
        EXPECT_EQ(tm.tmItalic, 0);
        GetTextExtentPoint32A(s.dc, "Hello", 5, &regular);
    }
    lf.lfWeight = FW_BOLD;
    lf.lfItalic = 1;
    lf.lfUnderline = 1;
    {
        Selected f(s.dc, lf);
        TEXTMETRICA tm = f.metrics();
        EXPECT_EQ(tm.tmWeight, FW_BOLD);
        // A style asked for with 1 is reported as 255, so these flags must not be compared with
        // the value in the logical font.
        EXPECT_EQ(tm.tmItalic, 255);
        EXPECT_EQ(tm.tmUnderlined, 255);
        EXPECT_EQ(tm.tmStruckOut, 0);
        GetTextExtentPoint32A(s.dc, "Hello", 5, &bold);
    }
    EXPECT_GT(bold.cx, regular.cx);
}

TEST(Font, FaceNamesMapToInstalledFaces) {
    LeakGuard guard;
    zefx::test::Surface s(8, 8);
    {
        Selected f(s.dc, MakeLogFont(-12, "DejaVu Sans"));
        EXPECT_EQ(f.face(), "DejaVu Sans");
    }
    {
        // The name is matched without regard to case, and the face reports its installed spelling.
        Selected f(s.dc, MakeLogFont(-12, "dejavu sans mono"));
        EXPECT_EQ(f.face(), "DejaVu Sans Mono");
        EXPECT_EQ(f.metrics().tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit marks variable pitch
    }
    for (const char *missing : {"NoSuchFaceXyz", "", "System"}) {
        // A face that is not installed still gives a usable font that reports what it uses.
        SCOPED_TRACE(missing);
        Selected f(s.dc, MakeLogFont(-13, missing));
        EXPECT_FALSE(f.face().empty());
        TEXTMETRICA tm = f.metrics();
        // The 13 asked for is the character height, so a cell above it means the substitute has
        // internal leading.
        EXPECT_GT(tm.tmHeight, 13);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
        SIZE sz{};
        EXPECT_TRUE(GetTextExtentPoint32A(s.dc, "abc", 3, &sz));
        EXPECT_GT(sz.cx, 0);
    }
}

TEST(Font, RotationLeavesMetricsAndExtentsAlone) {
    LeakGuard guard;
    zefx::test::Surface s(8, 8);
    LOGFONTA lf = MakeLogFont(-12, "DejaVu Sans");
    Selected upright(s.dc, lf);
    TEXTMETRICA tm0 = upright.metrics();
    SIZE e0{};
    GetTextExtentPoint32A(s.dc, "Hello", 5, &e0);
    for (LONG esc : {900L, 1800L, 450L, -900L}) {
        lf.lfEscapement = lf.lfOrientation = esc;
        Selected turned(s.dc, lf);
        TEXTMETRICA tm = turned.metrics();
        EXPECT_EQ(tm.tmHeight, tm0.tmHeight);
        EXPECT_EQ(tm.tmAveCharWidth, tm0.tmAveCharWidth);
        SIZE e{};
        GetTextExtentPoint32A(s.dc, "Hello", 5, &e);
        // The extent is measured along the text: at 900, where the line runs vertically, cx is
        // still the length of the word and does not trade places with cy.
        EXPECT_EQ(e.cx, e0.cx);
        EXPECT_EQ(e.cy, e0.cy);
    }
}

TEST(Font, BadInputFailsCleanly) {
    LeakGuard guard;
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    TEXTMETRICA tm{};
    char name[8];
    EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
    EXPECT_EQ(GetTextFaceA(nullptr, sizeof name, name), 0);
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_FALSE(GetTextMetricsA(dc, nullptr));
    // A zero size with a real buffer yields 0, unlike the null buffer, which asks for the length
    // needed.
    EXPECT_EQ(GetTextFaceA(dc, 0, name), 0);
    // A short buffer gets as much of the name as fits, NUL-terminated.
    EXPECT_EQ(GetTextFaceA(dc, 4, name), 3);
    EXPECT_STREQ(name, "Sys");
    DeleteDC(dc);
    EXPECT_FALSE(GetTextMetricsA(dc, &tm));  // deleted

    // Sizes far beyond any screen still give a font, drawn at the largest size kept.
    HFONT huge = CreateFontA(INT32_MIN, INT32_MAX, 0, 0, INT32_MAX, 0, 0, 0, 0, 0, 0, 0, 0, "DejaVu Sans");
    ASSERT_NE(huge, nullptr);
    zefx::test::Surface s(16, 16);
    HGDIOBJ old = SelectObject(s.dc, huge);
    EXPECT_TRUE(GetTextMetricsA(s.dc, &tm));
    // The height asked for, INT32_MIN, has no positive counterpart in 32 bits, so a positive cell
    // shows that its magnitude did not wrap.
    EXPECT_GT(tm.tmHeight, 0);
    EXPECT_TRUE(TextOutA(s.dc, 0, 0, "W", 1));
    SelectObject(s.dc, old);
    DeleteObject(huge);

    // A face name without its NUL is cut at the record's end.
    LOGFONTA lf{};
    // Fills all 32 bytes, leaving no terminator; the name read back keeps 31 of them and ends in a
    // NUL.
    std::memset(lf.lfFaceName, 'x', sizeof lf.lfFaceName);
    HFONT f = CreateFontIndirectA(&lf);
    LOGFONTA back{};
    GetObjectA(f, sizeof back, &back);
    EXPECT_EQ(std::strlen(back.lfFaceName), 31u);
    DeleteObject(f);
}

}  // namespace
