// Laying text out in a face: pen positions of a run, and the lines DrawTextA makes of a
// string (hard breaks, word breaks, tab stops).
#pragma once

#include "gdi/engine/font_face.h"
#include "gdi/engine/text_render.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zefx::gdi {

// A run of `n` characters at the face's advances, or at the caller's spacing array when given.
TextRun LayoutRun(const FontFace &face, const unsigned char *s, size_t n, const INT *dx);

struct LineSpan {
    size_t begin = 0, end = 0;  // characters [begin, end) of the text
};

struct LineRules {
    bool singleLine = false;
    bool wordBreak = false;
    bool expandTabs = false;
    int64_t width = 0;     // room for a line when breaking words
    int64_t tabStop = 8;   // distance between tab stops
};

// The lines of a string. Lines end at "\r\n", "\n" or "\r" (a break at the very end starts no
// new line); with word breaks, a line ends after the last space or hyphen that still fits with
// everything before it, and a word wider than the room stands alone on its line.
std::vector<LineSpan> BreakLines(const FontFace &face, const unsigned char *s, size_t n, const LineRules &rules);

// A line as drawn: tabs move the pen to the next stop from the line's start and draw nothing.
TextRun LayoutLine(const FontFace &face, const unsigned char *s, const LineSpan &line, const LineRules &rules);

}  // namespace zefx::gdi
