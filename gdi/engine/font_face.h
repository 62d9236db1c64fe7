// An installed face at one size, found through fontconfig and rasterized by FreeType: the
// metrics a logical font reports and a cache of its glyphs. Faces are shared by every logical
// font that asks for the same face and size (rotation, underline and quality are applied when
// drawing), and are safe to use from several threads at once.
#pragma once

#include <zefx/gdi.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zefx::gdi {

// One rasterized character: coverage 0..255, rows top first.
struct Glyph {
    int32_t left = 0;   // columns from the pen position to the bitmap's first column
    int32_t top = 0;    // rows from the baseline up to the bitmap's first row
    int32_t width = 0;
    int32_t rows = 0;
    std::vector<uint8_t> coverage;
};

// A line drawn with the text (underline, strike-out), in rows relative to the baseline.
struct TextLine {
    int32_t offset = 0;     // first row, positive below the baseline
    int32_t thickness = 1;
};

class FontFace {
public:
    // The face a logical font maps to: the named family, else a metric-compatible one that
    // fontconfig offers, else DejaVu Sans. Null only when no face at all can be loaded.
    static std::shared_ptr<const FontFace> Find(const LOGFONTA &lf);

    ~FontFace();
    FontFace(const FontFace &) = delete;
    FontFace &operator=(const FontFace &) = delete;

    // Metrics of the face at its size; the underline, italic and strike-out bytes are the
    // logical font's business and are left 0 here.
    const TEXTMETRICA &metrics() const { return tm_; }
    const std::string &family() const { return family_; }
    // Layout advance of a character in whole pixels (the same on every kind of surface).
    int32_t advance(unsigned char ch) const;
    // The character's image, antialiased or with every pixel on or off. The reference stays
    // valid as long as the face.
    const Glyph &glyph(unsigned char ch, bool aliased) const;
    TextLine underline() const { return underline_; }
    TextLine strikeOut() const { return strikeOut_; }

    struct Impl;

private:
    explicit FontFace(std::unique_ptr<Impl> impl);
    // Loads a face file and sizes it for the logical font; null when the file does not load.
    static std::shared_ptr<const FontFace> Open(const std::string &file, int index, const std::string &family,
                                                bool embolden, bool oblique, const LOGFONTA &lf);
    const Glyph *render(unsigned char ch, bool aliased) const;

    std::unique_ptr<Impl> impl_;
    TEXTMETRICA tm_{};
    std::string family_;
    TextLine underline_, strikeOut_;
    mutable std::array<std::atomic<int32_t>, 256> advances_;
    mutable std::array<std::atomic<const Glyph *>, 512> glyphs_;  // [aliased * 256 + ch]
};

}  // namespace zefx::gdi
