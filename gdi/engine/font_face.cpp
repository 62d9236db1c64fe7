// Finding installed faces (fontconfig) and rasterizing their glyphs (FreeType).
#include "gdi/engine/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

namespace zefx::gdi {

namespace {

// Heights beyond this are drawn at this size: a glyph image grows with the square of it.
constexpr double kMaxPixels = 1024;
// A height of 0 asks for the default size: a 16-pixel cell.
constexpr double kDefaultCell = 16;
// Tried through fontconfig when the asked family gives no usable face; the file below is then
// opened directly, which needs no working fontconfig.
constexpr const char *kLastResortFamily = "DejaVu Sans";
constexpr const char *kLastResortFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Single-byte text is in the Western code page; its 0x80..0x9F block is not Latin-1.
char32_t CodePointOf(unsigned char ch) {
    // Indexed by ch - 0x80, so 0x80 takes entry 0 and 0x9F entry 31. An entry equal to its own
    // byte value, such as 0x81, passes through unchanged.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    return ch >= 0x80 && ch < 0xA0 ? kHigh[ch - 0x80] : ch;
}

// What MatchFace found, with the two styles that have to be synthesized when the glyphs are drawn.
struct Match {
    std::string file;
    int index = 0;
    std::string family;
    bool embolden = false;  // the face is lighter than asked for
    bool oblique = false;   // the face is upright but italic was asked for
};

// The family bits win over the pitch: a fixed-pitch request marked FF_ROMAN still gets serif.
// Pitch alone decides only when the family is neither roman nor modern.
const char *GenericFamily(const LOGFONTA &lf) {
    int family = lf.lfPitchAndFamily & 0xF0;
    if (family == FF_ROMAN) return "serif";
    if (family == FF_MODERN || (lf.lfPitchAndFamily & 3) == FIXED_PITCH) return "monospace";
    return "sans-serif";
}

// Zero or a negative weight counts as normal, and anything above 1000 is held at 1000.
int RequestedWeight(const LOGFONTA &lf) { return lf.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(lf.lfWeight, 1000); }

// Fontconfig's best face for the request; the family list ends with the generic family, so an
// unknown name still lands on a face of the right kind (after fontconfig's own aliases, which
// map the common platform families to metric-compatible ones).
bool MatchFace(const char *family, const LOGFONTA &lf, Match &out) {
    FcPattern *pat = FcPatternCreate();
    if (!pat) return false;
    // An empty name is left out, so the generic family becomes the first choice.
    if (family && *family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8 *>(GenericFamily(lf)));
    int weight = RequestedWeight(lf);
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pat, FC_SLANT, lf.lfItalic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if ((lf.lfPitchAndFamily & 3) == FIXED_PITCH) FcPatternAddInteger(pat, FC_SPACING, FC_MONO);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configured aliases,
    // the second fills in the properties still unset.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern *m = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!m) return false;
    FcChar8 *file = nullptr, *fam = nullptr;
    int index = 0, gotWeight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcBool embolden = FcFalse;
    // The strings read here belong to `m`, so they are copied into `out` before it is destroyed.
    // Without a file name, `out` stays untouched.
    bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch && file;
    if (ok) {
        out.file = reinterpret_cast<const char *>(file);
        FcPatternGetInteger(m, FC_INDEX, 0, &index);
        out.index = index;
        out.family = FcPatternGetString(m, FC_FAMILY, 0, &fam) == FcResultMatch && fam
                         ? reinterpret_cast<const char *>(fam)
                         : "";
        FcPatternGetInteger(m, FC_WEIGHT, 0, &gotWeight);
        FcPatternGetInteger(m, FC_SLANT, 0, &slant);
        FcPatternGetBool(m, FC_EMBOLDEN, 0, &embolden);
        // The two weights are on different scales: `weight` is the logical font's (semibold is
        // 600), `gotWeight` fontconfig's. Asking for 700 and getting a regular face emboldens it;
        // asking for 500 does so only if fontconfig itself says so.
        out.embolden = embolden || (weight >= FW_SEMIBOLD && gotWeight < FC_WEIGHT_DEMIBOLD);
        // A face that is already slanted, italic or oblique, is not sheared a second time.
        out.oblique = lf.lfItalic && slant == FC_SLANT_ROMAN;
    }
    FcPatternDestroy(m);
    return ok;
}

// Requests that differ only in the case of the name, or in weights that RequestedWeight makes
// equal (0 and 400), share one face. strnlen bounds the name because it may fill its array with no
// terminating zero.
std::string CacheKey(const LOGFONTA &lf) {
    std::string name(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
    for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + '|' + std::to_string(lf.lfHeight) + '|' + std::to_string(lf.lfWidth) + '|' +
           std::to_string(RequestedWeight(lf)) + '|' + std::to_string(lf.lfItalic ? 1 : 0) + '|' +
           std::to_string(lf.lfPitchAndFamily);
}

long Round(double v) { return std::lround(v); }

}  // namespace

// The FreeType side of a face. Each face has a library of its own, so its own mutex is enough to
// guard both.
struct FontFace::Impl {
    std::mutex mutex;  // FreeType's library and face objects are not thread-safe
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    bool embolden = false;
    bool oblique = false;
    FT_Pos emboldenStrength = 0;  // 26.6
    // Held by pointer, so growth of the vector never moves a glyph that `glyphs_` or a caller's
    // reference points to.
    std::vector<std::unique_ptr<Glyph>> owned;
    // Open may give up with either handle still null. The face goes first because it lives inside
    // the library.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// -1 marks an advance not yet measured and null a glyph not yet rendered. Relaxed stores do, as no
// other thread can see the object yet.
FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    for (auto &a : advances_) a.store(-1, std::memory_order_relaxed);
    for (auto &g : glyphs_) g.store(nullptr, std::memory_order_relaxed);
}

FontFace::~FontFace() = default;

std::shared_ptr<const FontFace> FontFace::Open(const std::string &file, int index, const std::string &family,
                                               bool embolden, bool oblique, const LOGFONTA &lf) {
    auto impl = std::make_unique<Impl>();
    if (FT_Init_FreeType(&impl->library) != 0) return nullptr;
    if (FT_New_Face(impl->library, file.c_str(), index, &impl->face) != 0) return nullptr;
    FT_Face face = impl->face;
    // A bitmap-only face cannot be sized freely, and a zero em would be divided by below.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    const double units = face->units_per_EM;
    auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    auto *hhea = static_cast<const TT_HoriHeader *>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    // The platform's cell is the face's Windows ascent and descent.
    double ascent = face->ascender, descent = -face->descender;
    // FreeType reports a missing OS/2 table as version 0xFFFF. In that case, or when both Windows
    // values are zero, the face's general ascender and descender stand.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        ascent = os2->usWinAscent;
        descent = os2->usWinDescent;
    }
    if (ascent + descent <= 0) ascent = units, descent = 0;

    const int64_t asked = lf.lfHeight;
    const bool cellHeight = asked >= 0;
    const double cell = std::min(kMaxPixels, asked == 0 ? kDefaultCell : static_cast<double>(std::llabs(asked)));
    // A positive height measures the whole cell, a negative one the em. With 1000 units, ascent
    // 900 and descent 300, a height of 24 gives 24 * 1000 / 1200 = 20 pixels per em, and -24 gives
    // 24.
    const double ppem = std::max(1.0, cellHeight ? cell * units / (ascent + descent) : cell);
    const double avgUnits = os2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : units / 2;
    double xppem = ppem;
    if (lf.lfWidth != 0) {
        // A width asks for that average character width: the face is stretched to it.
        double width = std::min(kMaxPixels, static_cast<double>(std::llabs(static_cast<int64_t>(lf.lfWidth))));
        // With 1000 units and an average width of 500, a width of 12 gives 24 horizontal pixels
        // per em; the vertical size is unaffected.
        xppem = std::clamp(width * units / avgUnits, 1.0, 4 * kMaxPixels);
    }
    // Sizes are in 64ths of a point, and at 72 dpi a point is one pixel, so these are pixel sizes.
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(xppem * 64)),
                         static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72) != 0)
        return nullptr;
    impl->embolden = embolden;
    impl->oblique = oblique;
    // A 24th of the em in 64ths of a pixel, at least half a pixel: 24 pixels per em gives 64 (one
    // pixel), while 10 gives 27, raised to 32.
    impl->emboldenStrength = embolden ? std::max<FT_Pos>(32, std::lround(ppem * 64 / 24)) : 0;

    auto made = std::shared_ptr<FontFace>(new FontFace(std::move(impl)));
    TEXTMETRICA &tm = made->tm_;
    const double scale = ppem / units, xscale = xppem / units;
    tm.tmAscent = Round(ascent * scale);
    // For a cell height the descent is what the ascent leaves, so rounding cannot change the asked
    // height: 12.5 and 3.5 in a cell of 16 become 13 and 3, not 13 and 4.
    tm.tmDescent = cellHeight ? std::max<LONG>(0, static_cast<LONG>(Round(cell)) - tm.tmAscent) : Round(descent * scale);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - static_cast<LONG>(Round(ppem)));
    if (hhea) {
        // The line gap less what the cell already adds over the hhea height (`Descender` is
        // negative there): a gap of 100 with cell 1200 and hhea height 1150 leaves 50 units.
        double gap = hhea->Line_Gap - ((ascent + descent) - (hhea->Ascender - hhea->Descender));
        tm.tmExternalLeading = std::max<LONG>(0, Round(gap * scale));
    }
    tm.tmAveCharWidth = std::max<LONG>(1, Round(avgUnits * xscale));
    tm.tmMaxCharWidth = std::max<LONG>(tm.tmAveCharWidth, Round((face->bbox.xMax - face->bbox.xMin) * xscale));
    tm.tmWeight = RequestedWeight(lf);
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 32;
    tm.tmLastChar = 255;
    tm.tmDefaultChar = 32;
    tm.tmBreakChar = 32;
    const bool mono = FT_IS_FIXED_WIDTH(face);
    int familyBits = lf.lfPitchAndFamily & 0xF0;
    if (familyBits == FF_DONTCARE) familyBits = mono ? FF_MODERN : FF_SWISS;
    // The pitch bit is set for variable-pitch faces.
    tm.tmPitchAndFamily = static_cast<BYTE>(familyBits | TMPF_VECTOR | TMPF_TRUETYPE | (mono ? 0 : TMPF_FIXED_PITCH));
    tm.tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : lf.lfCharSet;
    made->family_ = family;

    made->underline_.thickness = std::max<int32_t>(1, Round(face->underline_thickness * scale));
    // The face gives the middle of the stroke, negative below the baseline, so the sign is turned
    // and half the thickness taken off. The clamp keeps the line below the baseline and, where the
    // descent has room, inside the cell.
    made->underline_.offset = std::clamp<int32_t>(Round(-face->underline_position * scale) - made->underline_.thickness / 2,
                                                  1, std::max<int32_t>(1, tm.tmDescent - made->underline_.thickness));
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0) {
        made->strikeOut_.thickness = std::max<int32_t>(1, Round(os2->yStrikeoutSize * scale));
        // The face measures upwards from the baseline, TextLine downwards, hence the sign. Without
        // usable OS/2 values the line sits a third of the ascent up.
        made->strikeOut_.offset = -static_cast<int32_t>(Round(os2->yStrikeoutPosition * scale));
    } else {
        made->strikeOut_.thickness = made->underline_.thickness;
        made->strikeOut_.offset = -tm.tmAscent / 3;
    }
    return made;
}

// Looks in the cache, then tries the asked family, the last-resort family through fontconfig, and
// finally the last-resort file.
std::shared_ptr<const FontFace> FontFace::Find(const LOGFONTA &lf) {
    // Fontconfig is asked under one lock; faces already made are shared.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const FontFace>> faces;
    static bool initialised = false;
    // A threshold for sweeping, not a hard limit: if every cached face is in use, the map grows
    // past it.
    constexpr size_t kKeep = 256;

    // Held through the loading too, so two threads asking for the same new face do not both make
    // it.
    std::lock_guard lock(mutex);
    const std::string key = CacheKey(lf);
    if (auto it = faces.find(key); it != faces.end()) return it->second;
    if (!initialised) initialised = FcInit() == FcTrue;

    std::string name(lf.lfFaceName, strnlen(lf.lfFaceName, sizeof lf.lfFaceName));
    std::shared_ptr<const FontFace> face;
    Match m;
    if (initialised && MatchFace(name.c_str(), lf, m)) face = Open(m.file, m.index, m.family, m.embolden, m.oblique, lf);
    if (!face && initialised && MatchFace(kLastResortFamily, lf, m))
        face = Open(m.file, m.index, m.family, m.embolden, m.oblique, lf);
    // No match describes this file, so bold and italic are synthesized from the request alone.
    if (!face) face = Open(kLastResortFile, 0, kLastResortFamily, RequestedWeight(lf) >= FW_SEMIBOLD, lf.lfItalic != 0, lf);
    // Failure is not cached; the next request tries again.
    if (!face) return nullptr;
    if (faces.size() >= kKeep) {
        // Forget the faces no logical font holds any more.
        for (auto it = faces.begin(); it != faces.end();) it = it->second.use_count() == 1 ? faces.erase(it) : std::next(it);
    }
    faces.emplace(key, face);
    return face;
}

// Measured on first use. The first load takes no lock; the second, under the mutex, catches a
// thread that measured the character while this one waited.
int32_t FontFace::advance(unsigned char ch) const {
    int32_t a = advances_[ch].load(std::memory_order_acquire);
    if (a >= 0) return a;
    std::lock_guard lock(impl_->mutex);
    a = advances_[ch].load(std::memory_order_relaxed);
    if (a >= 0) return a;
    FT_Face face = impl_->face;
    FT_UInt index = FT_Get_Char_Index(face, CodePointOf(ch));
    FT_Pos adv = 0;
    // The emboldening widens the outline, so the advance grows with it. A glyph that fails to load
    // keeps an advance of 0.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_NORMAL | FT_LOAD_NO_BITMAP) == 0)
        adv = face->glyph->advance.x + impl_->emboldenStrength;
    // Rounds 64ths to the nearest pixel: 480 (7.5 pixels) gives 8, 479 gives 7. The floor of 0
    // also keeps results apart from the -1 that means unmeasured.
    a = static_cast<int32_t>(std::max<FT_Pos>(0, (adv + 32) >> 6));
    advances_[ch].store(a, std::memory_order_release);
    return a;
}

const Glyph &FontFace::glyph(unsigned char ch, bool aliased) const {
    const Glyph *g = glyphs_[(aliased ? 256 : 0) + ch].load(std::memory_order_acquire);
    return g ? *g : *render(ch, aliased);
}

// The slow path of glyph(): renders under the mutex, after checking again that no other thread has
// just done so.
const Glyph *FontFace::render(unsigned char ch, bool aliased) const {
    std::lock_guard lock(impl_->mutex);
    auto &slotRef = glyphs_[(aliased ? 256 : 0) + ch];
    if (const Glyph *g = slotRef.load(std::memory_order_relaxed)) return g;
    auto made = std::make_unique<Glyph>();
    FT_Face face = impl_->face;
    FT_UInt index = FT_Get_Char_Index(face, CodePointOf(ch));
    FT_Int32 flags = FT_LOAD_NO_BITMAP | (aliased ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    // On failure the glyph stays 0 by 0 but is still stored below, so callers get a valid empty
    // image and the load is not repeated.
    if (FT_Load_Glyph(face, index, flags) == 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_GlyphSlot slot = face->glyph;
        // Widened horizontally only, so rows stay as they were, and before the shear.
        if (impl_->embolden) FT_Outline_EmboldenXY(&slot->outline, impl_->emboldenStrength, 0);
        if (impl_->oblique) {
            // 0x3333 / 0x10000 is about 0.2: a point 10 pixels above the baseline moves 2 to the
            // right, and the baseline stays put.
            FT_Matrix shear{0x10000, 0x3333, 0, 0x10000};  // about 11 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (FT_Render_Glyph(slot, aliased ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap &bm = slot->bitmap;
            made->left = slot->bitmap_left;
            made->top = slot->bitmap_top;
            made->width = static_cast<int32_t>(bm.width);
            made->rows = static_cast<int32_t>(bm.rows);
            // Copied out because the face's one glyph slot is overwritten by the next load.
            made->coverage.resize(static_cast<size_t>(made->width) * made->rows);
            const int pitch = bm.pitch;
            for (int32_t y = 0; y < made->rows; y++) {
                // With a negative pitch the rows lie bottom first: for 5 rows and a pitch of -4,
                // the top row is read at offset 16.
                const unsigned char *src = pitch >= 0 ? bm.buffer + static_cast<ptrdiff_t>(y) * pitch
                                                      : bm.buffer + static_cast<ptrdiff_t>(made->rows - 1 - y) * -pitch;
                uint8_t *dst = made->coverage.data() + static_cast<size_t>(y) * made->width;
                for (int32_t x = 0; x < made->width; x++) {
                    // One-bit images pack eight pixels a byte, leftmost in the high bit: x = 10 is
                    // byte 1, shifted by 5. Grey images with fewer than 256 levels are stretched
                    // to 0..255.
                    if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                        dst[x] = (src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0;
                    else
                        dst[x] = bm.num_grays == 256 || bm.num_grays <= 1
                                     ? src[x]
                                     : static_cast<uint8_t>(src[x] * 255 / (bm.num_grays - 1));
                }
            }
        }
    }
    const Glyph *g = made.get();
    impl_->owned.push_back(std::move(made));
    // Published last: the release pairs with the acquire in glyph(), so a thread that sees the
    // pointer without locking also sees the finished image.
    slotRef.store(g, std::memory_order_release);
    return g;
}

}  // namespace zefx::gdi
