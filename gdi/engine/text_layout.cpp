/*
 * Turns bytes of text into pen positions and line ranges, measured with a face's advances.
 * BreakLines cuts the text at hard breaks and hands each paragraph to BreakWords when word
 * breaking is on; the ranges it returns index the original text, and LayoutLine turns one of them
 * into a run. Measuring and laying out share Advance, so a line that was found to fit has the same
 * width when drawn.
 */
#include "gdi/engine/text_layout.h"

namespace zefx::gdi {

namespace {

// A pen already on a stop moves on to the next: with stops every 8, both 8 and 15 go to 16. `stop`
// must not be zero.
int64_t NextTabStop(int64_t x, int64_t stop) { return (x / stop + 1) * stop; }

// The pen position after character `ch` when the pen is at `x`.
int64_t Advance(const FontFace &face, unsigned char ch, int64_t x, const LineRules &rules) {
    if (ch == '\t' && rules.expandTabs) return NextTabStop(x, rules.tabStop);
    return x + face.advance(ch);
}

bool IsSpace(unsigned char ch) { return ch == ' '; }
bool BreaksAfter(unsigned char ch) { return ch == ' ' || ch == '-'; }

// Splits one paragraph [begin, end) into lines that fit the room.
void BreakWords(const FontFace &face, const unsigned char *s, size_t begin, size_t end, const LineRules &rules,
                std::vector<LineSpan> &out) {
    size_t pos = begin;
    while (true) {
        // The characters that fit, counted from the line's start.
        size_t fit = pos;
        // Starts from zero on each line, as tab stops count from the line's start.
        int64_t x = 0;
        while (fit < end) {
            int64_t next = Advance(face, s[fit], x, rules);
            if (next > rules.width) break;
            x = next;
            fit++;
        }
        if (fit == end) {
            out.push_back({pos, end});
            return;
        }
        // Backs up to just after the last space or hyphen: if four characters of "ab cd" fit, the
        // line is "ab " and the next starts at "c".
        size_t brk = fit;
        while (brk > pos && !BreaksAfter(s[brk - 1])) brk--;
        if (brk > pos) {
            out.push_back({pos, brk});
            pos = brk;
            continue;
        }
        // A word wider than the room: it stands alone, and one space after it goes with it.
        size_t wordEnd = pos;
        while (wordEnd < end && !IsSpace(s[wordEnd])) wordEnd++;
        // A space that does not fit by itself makes an empty word; taking one character keeps the
        // loop moving.
        if (wordEnd == pos) wordEnd = pos + 1;
        out.push_back({pos, wordEnd});
        pos = wordEnd;
        if (pos < end && IsSpace(s[pos])) pos++;
        if (pos >= end) return;
    }
}

}  // namespace

TextRun LayoutRun(const FontFace &face, const unsigned char *s, size_t n, const INT *dx) {
    TextRun run;
    run.chars.assign(s, s + n);
    run.pen.resize(n);
    int64_t x = 0;
    for (size_t i = 0; i < n; i++) {
        // Stored before advancing, so each entry is where its character starts.
        run.pen[i] = x;
        x += dx ? dx[i] : face.advance(s[i]);
    }
    run.width = x;
    return run;
}

std::vector<LineSpan> BreakLines(const FontFace &face, const unsigned char *s, size_t n, const LineRules &rules) {
    std::vector<LineSpan> lines;
    if (rules.singleLine) {
        lines.push_back({0, n});
        return lines;
    }
    size_t start = 0;
    while (start < n) {
        size_t stop = start;
        while (stop < n && s[stop] != '\n' && s[stop] != '\r') stop++;
        if (rules.wordBreak && stop > start)
            BreakWords(face, s, start, stop, rules, lines);
        else
            lines.push_back({start, stop});
        if (stop >= n) break;
        // "\r\n" counts as one break. "a\n\nb" gives [0,1), [2,2) and [3,4), so blank lines are
        // kept.
        start = stop + (s[stop] == '\r' && stop + 1 < n && s[stop + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

TextRun LayoutLine(const FontFace &face, const unsigned char *s, const LineSpan &line, const LineRules &rules) {
    TextRun run;
    int64_t x = 0;
    for (size_t i = line.begin; i < line.end; i++) {
        if (!(s[i] == '\t' && rules.expandTabs)) {
            run.chars.push_back(s[i]);
            run.pen.push_back(x);
        }
        x = Advance(face, s[i], x, rules);
    }
    run.width = x;
    return run;
}

}  // namespace zefx::gdi
