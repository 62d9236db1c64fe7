#include "testkit.h"

#include <cstring>
#include <map>

namespace zefx::test {

BITMAPINFO Dib32Info(int w, int h) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

HBITMAP CreateDib32(HDC dc, int w, int h, bool topDown, uint32_t **bits) {
    const BITMAPINFO bi = Dib32Info(w, topDown ? -h : h);
    void *p = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &p, nullptr, 0);
    *bits = static_cast<uint32_t *>(p);
    return bmp;
}

HDC DeletedSurface() {
    HDC dc = CreateCompatibleDC(nullptr);
    DeleteDC(dc);
    return dc;
}

Surface::Surface(int width, int height, COLORREF c) : w(width), h(height) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateDib32(dc, w, h, true, &bits);
    old = SelectObject(dc, bmp);
    fill(c);
}

Surface::~Surface() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

void Surface::fill(COLORREF c) {
    uint32_t v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    for (int i = 0; i < w * h; i++) bits[i] = v;
}

std::string Surface::ascii() const {
    std::map<uint32_t, char> names{{0xFFFFFF, '.'}, {0x000000, '#'}};
    char next = 'a';
    std::string out;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            auto it = names.find(px(x, y));
            if (it == names.end()) it = names.emplace(px(x, y), next > 'z' ? '?' : next++).first;
            out += it->second;
        }
        out += '\n';
    }
    return out;
}

MonoSurface::MonoSurface(int width, int height) : w(width), h(height) {
    dc = CreateCompatibleDC(nullptr);
    bmp = CreateBitmap(w, h, 1, 1, nullptr);
    old = SelectObject(dc, bmp);
}

MonoSurface::~MonoSurface() {
    SelectObject(dc, old);
    DeleteObject(bmp);
    DeleteDC(dc);
}

std::string MonoSurface::ascii() const {
    std::string out;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) out += GetPixel(dc, x, y) == 0 ? '#' : '.';
        out += '\n';
    }
    return out;
}

DWORD LiveObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

std::string Art(std::initializer_list<const char *> lines) {
    std::string out;
    for (const char *l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

bool DcSnapshot::operator==(const DcSnapshot &o) const {
    return text == o.text && bk == o.bk && bkMode == o.bkMode && stretchMode == o.stretchMode &&
           polyFill == o.polyFill && rop2 == o.rop2 && align == o.align && brushOrg.x == o.brushOrg.x &&
           brushOrg.y == o.brushOrg.y && bitmap == o.bitmap && brush == o.brush && pen == o.pen &&
           font == o.font && palette == o.palette && clipKind == o.clipKind && EqualRect(&clipBox, &o.clipBox);
}

DcSnapshot Snapshot(HDC dc) {
    DcSnapshot s{};
    s.text = GetTextColor(dc);
    s.bk = GetBkColor(dc);
    s.bkMode = GetBkMode(dc);
    s.stretchMode = GetStretchBltMode(dc);
    s.polyFill = GetPolyFillMode(dc);
    s.rop2 = GetROP2(dc);
    s.align = GetTextAlign(dc);
    GetBrushOrgEx(dc, &s.brushOrg);
    s.bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    s.brush = GetCurrentObject(dc, OBJ_BRUSH);
    s.pen = GetCurrentObject(dc, OBJ_PEN);
    s.font = GetCurrentObject(dc, OBJ_FONT);
    s.palette = GetCurrentObject(dc, OBJ_PAL);
    s.clipKind = GetClipBox(dc, &s.clipBox);
    return s;
}

}  // namespace zefx::test
