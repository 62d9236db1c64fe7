// Putting a laid-out line of text on a surface: glyph coverage blended in the text colour,
// the cell filled in the background colour when asked, turned by the font's escapement about
// the reference point, and clipped to the surface, its clip region and an optional rectangle.
#pragma once

#include "gdi/engine/font_face.h"
#include "gdi/objects.h"

#include <cstdint>
#include <vector>

namespace zefx::gdi {

// Characters of one line with their pen positions, in pixels from the cell's left edge.
struct TextRun {
    std::vector<unsigned char> chars;
    std::vector<int64_t> pen;
    int64_t width = 0;  // the cell's width: where the pen ends
};

struct TextPlacement {
    int64_t refX = 0, refY = 0;    // device reference point, the centre of any rotation
    int64_t cellU = 0, cellV = 0;  // the cell's top-left corner in text space, from the reference point
    int32_t escapement = 0;        // tenths of a degree, anticlockwise on the screen
};

struct TextPaint {
    bool opaqueCell = false;      // fill the cell in the background colour first
    const RECT *clip = nullptr;   // device rectangle the drawing stays inside, or none
};

// Draws the run. The caller holds the surface's lock.
void DrawTextRun(Dc &dc, const Font &font, const FontFace &face, const TextRun &run, const TextPlacement &place,
                 const TextPaint &paint);

// Whether glyphs are drawn with every pixel on or off on this surface in this font.
bool AliasedText(const Dc &dc, const Font &font);

}  // namespace zefx::gdi
