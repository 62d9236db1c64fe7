// What the probes share: a memory surface to draw on, its pixels as text, and the few
// set-ups many probes repeat. A probe builds two ways from the same source (scripts/probe):
// for the platform, with the i686 mingw-w64 compiler against its own drawing library and run
// under Wine, and natively against zefx's layer; its printout is the same kind of text either
// way, so the two can be compared line by line.
#pragma once

#include <zefx/platform.h>

#include <cstdio>
#include <map>
#include <vector>

// A memory surface and the bitmap selected into it, released together.
struct MemorySurface {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;  // the surface's first bitmap, for probes that deselect theirs
    int w, h;

    MemorySurface(int width, int height) : w(width), h(height) {}
    ~MemorySurface() {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    MemorySurface(const MemorySurface &) = delete;
    MemorySurface &operator=(const MemorySurface &) = delete;

protected:
    void Hold(HBITMAP bitmap) {
        bmp = bitmap;
        old = SelectObject(dc, bmp);
    }
};

// A memory surface with a 32-bpp top-down DIB section selected, filled with `fill`.
struct Surface : MemorySurface {
    unsigned *bits = nullptr;

    Surface(int width, int height, COLORREF fill = RGB(255, 255, 255)) : MemorySurface(width, height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;  // top-down: row 0 first in memory
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void *memory = nullptr;
        Hold(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &memory, nullptr, 0));
        bits = static_cast<unsigned *>(memory);
        Fill(fill);
    }

    void Fill(COLORREF c) {
        HBRUSH brush = CreateSolidBrush(c);
        RECT all{0, 0, w, h};
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        GdiFlush();
    }

    // Every pixel set to v straight in memory, whatever clip region is selected.
    void SetBits(unsigned v) {
        GdiFlush();
        for (int i = 0; i < w * h; i++) bits[i] = v;
    }

    // The label padded to `label` columns, then the first n pixels of row 0, " RRGGBB" each.
    void PrintFirstRow(const char *what, int n, int label = 34) const {
        printf("%-*s", label, what);
        for (int i = 0; i < n; i++) printf(" %06X", px(i, 0));
        printf("\n");
    }

    // Every pixel numbered by where it stands, y * 16 + x, so a moved one tells where it came
    // from (surfaces up to 16 pixels wide).
    void NumberPixels() {
        GdiFlush();
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) bits[y * w + x] = static_cast<unsigned>(y * 16 + x);
    }

    // A pattern brush of the surface's picture, which the brush copies: the bitmap is taken
    // out of the surface while the brush is made, as the platform asks.
    HBRUSH PatternBrush() const {
        SelectObject(dc, old);
        HBRUSH brush = CreatePatternBrush(bmp);
        SelectObject(dc, bmp);
        return brush;
    }

    // 0x00RRGGBB of one pixel, after any batched drawing has landed.
    unsigned px(int x, int y) const {
        GdiFlush();
        return bits[y * w + x] & 0xFFFFFF;
    }

    // One character a pixel, one line a row: '.' white, '#' black, 'a'..'z' for the other
    // colours in the order they first appear ('?' once the letters run out); then one line
    // naming those colours, "a=RRGGBB " each, in the order of their values.
    void dumpAscii() const {
        std::map<unsigned, char> letter{{0xFFFFFF, '.'}, {0x000000, '#'}};
        char unused = 'a';
        for (int y = 0; y < h; y++) {
            for (int x = 0; x < w; x++) {
                auto [at, added] = letter.try_emplace(px(x, y), unused);
                if (added && unused <= 'z') unused++;
                if (added && at->second > 'z') at->second = '?';
                putchar(at->second);
            }
            putchar('\n');
        }
        for (const auto &[colour, c] : letter)
            if (c != '.' && c != '#') printf("%c=%06X ", c, colour);
        putchar('\n');
    }
};

// A memory surface with a one-bit bitmap selected (all 0, black, after creation).
struct MonoSurface : MemorySurface {
    MonoSurface(int width, int height, const void *rows = nullptr) : MemorySurface(width, height) {
        Hold(CreateBitmap(w, h, 1, 1, rows));
    }

    // '.' for a set bit (white), '#' for a clear one, one line a row.
    void dumpAscii() const { DumpMono(dc, w, h); }

    // The label padded to `label` columns, then the first n bits of row 0 as '.' or '#'.
    void PrintFirstRow(const char *what, int n, int label = 34) const {
        printf("%-*s", label, what);
        for (int i = 0; i < n; i++) putchar(GetPixel(dc, i, 0) == 0 ? '#' : '.');
        printf("\n");
    }

    static void DumpMono(HDC mono, int width, int height) {
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) putchar(GetPixel(mono, x, y) ? '.' : '#');
            putchar('\n');
        }
    }
};

// A one-bit surface filled black or white, its first row printed after a 34-column label.
struct FilledMono : MonoSurface {
    FilledMono(int width, int height, bool white = false) : MonoSurface(width, height) {
        PatBlt(dc, 0, 0, w, h, white ? WHITENESS : BLACKNESS);
    }
    void dump(const char *what, int n) const { PrintFirstRow(what, n); }
};

// Selects a drawing object into a surface for one scope, then puts the previous one back and
// deletes this one (stock objects are not deleted, as the platform ignores that anyway).
struct Selected {
    HDC dc;
    HGDIOBJ object, previous;
    Selected(HDC surface, HGDIOBJ obj) : dc(surface), object(obj), previous(SelectObject(surface, obj)) {}
    ~Selected() {
        SelectObject(dc, previous);
        DeleteObject(object);
    }
    Selected(const Selected &) = delete;
    Selected &operator=(const Selected &) = delete;
};

// FNV-1a over a surface's colours, for probes that print a picture as one number.
inline unsigned SurfaceHash(const Surface &s) {
    GdiFlush();
    unsigned v = 2166136261u;
    for (int i = 0; i < s.w * s.h; i++) v = (v ^ (s.bits[i] & 0xFFFFFF)) * 16777619u;
    return v;
}

// Each row's runs of pixels that are not white, "y first last" a line, moved by (ox, oy).
inline void PrintRowSpans(const Surface &s, int ox = 0, int oy = 0) {
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w;) {
            if (s.px(x, y) == 0xFFFFFF) {
                x++;
                continue;
            }
            int first = x;
            while (x < s.w && s.px(x, y) != 0xFFFFFF) x++;
            printf("%d %d %d\n", y + oy, first + ox, x - 1 + ox);
        }
}

// A line with the tag, then the picture: '.' white, '#' black, 'a' any other colour.
inline void PrintMarks(const Surface &s, const char *tag) {
    printf("%s\n", tag);
    for (int y = 0; y < s.h; y++) {
        for (int x = 0; x < s.w; x++) {
            unsigned v = s.px(x, y);
            putchar(v == 0xFFFFFF ? '.' : v == 0 ? '#' : 'a');
        }
        putchar('\n');
    }
}

// "what: ink x X0..X1 y Y0..Y1", the box of the pixels that are not white, or "what: no ink".
inline void PrintInk(const Surface &s, const char *what) {
    int x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            if (s.px(x, y) != 0xFFFFFF) {
                x0 = x < x0 ? x : x0, x1 = x > x1 ? x : x1;
                y0 = y < y0 ? y : y0, y1 = y > y1 ? y : y1;
            }
    if (x1 < 0) printf("%s: no ink\n", what);
    else printf("%s: ink x %d..%d y %d..%d\n", what, x0, x1, y0, y1);
}

// Each row's pixels in hex (" %02X"), then the region's cover of the
// row and two columns either side, '#' inside and '.' outside.
inline void PrintPixelsAndRegion(const Surface &s, HRGN region) {
    for (int y = 0; y < s.h; y++) {
        for (int x = 0; x < s.w; x++) printf(" %02X", s.px(x, y));
        printf("   ");
        for (int x = -2; x < s.w + 2; x++) putchar(PtInRegion(region, x, y) ? '#' : '.');
        printf("\n");
    }
}

// The random cases' numbers: a 64-bit linear congruential sequence, so a seed names a case
// list on every system.
struct Lcg {
    unsigned long long state;
    int operator()(int lo, int hi) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + static_cast<int>((state >> 33) % static_cast<unsigned>(hi - lo + 1));
    }
};

#if defined(_WIN32)  // zefx's layer does not hand out a region's rectangles (GetRegionData)
// The rectangles a region is made of, in the order the platform keeps them.
inline std::vector<RECT> RegionRects(HRGN region) {
    DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0) return {};
    std::vector<unsigned char> data(size);
    auto *header = reinterpret_cast<RGNDATA *>(data.data());
    if (GetRegionData(region, size, header) == 0) return {};
    const auto *rects = reinterpret_cast<const RECT *>(header->Buffer);
    return std::vector<RECT>(rects, rects + header->rdh.nCount);
}

// A rectangle of an elliptic region that the platform counts but never fills: it holds
// leftover memory, so it lies outside the region's box or off its middle.
inline bool LeftoverRect(const RECT &r, const RECT &box) {
    bool inside = r.left < r.right && r.top < r.bottom && r.left >= box.left && r.right <= box.right &&
                  r.top >= box.top && r.bottom <= box.bottom;
    return !inside || r.left - box.left != box.right - r.right;
}
// A segment from (c, c) by (dx, dy) on a white size x size surface, with a wide pen: the
// round-capped one CreatePen makes, or the same geometric pen with flat ends. Prints
// "C round|flat WIDTH c c x y", then the row spans.
inline void PrintWideSegment(int size, int c, int width, bool flat, int dx, int dy) {
    Surface s(size, size);
    LOGBRUSH black{BS_SOLID, 0, 0};
    HPEN pen = flat ? ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_ROUND, width, &black, 0, nullptr)
                    : CreatePen(PS_SOLID, width, 0);
    {
        Selected use(s.dc, pen);
        MoveToEx(s.dc, c, c, nullptr);
        LineTo(s.dc, c + dx, c + dy);
    }
    printf("C %s %d %d %d %d %d\n", flat ? "flat" : "round", width, c, c, c + dx, c + dy);
    PrintRowSpans(s);
}
#endif
