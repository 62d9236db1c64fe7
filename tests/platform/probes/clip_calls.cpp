// Clipping on surfaces: result types, the clip box of fresh, memory and display surfaces,
// combining with no clip, rectangles, offsets, and bad handles.
#include "probe_kit.h"
#include <climits>
static HDC g;
static void cb(const char *n, HDC dc) {
    RECT r{-7, -7, -7, -7};
    int k = GetClipBox(dc, &r);
    HRGN q = CreateRectRgn(0, 0, 0, 0);
    int c = GetClipRgn(dc, q);
    RECT qb{-7, -7, -7, -7};
    int qk = GetRgnBox(q, &qb);
    printf("%s: clipbox %d {%ld,%ld,%ld,%ld} getcliprgn %d kind %d {%ld,%ld,%ld,%ld}\n", n, k, r.left, r.top, r.right, r.bottom, c, qk, qb.left, qb.top, qb.right, qb.bottom);
    DeleteObject(q);
}
int main() {
    HDC fresh = CreateCompatibleDC(nullptr);
    cb("fresh memdc", fresh);
    HDC disp = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    cb("display", disp);
    Surface s(20, 10);
    g = s.dc;
    cb("surface", s.dc);
    HRGN r = CreateRectRgn(5, 2, 30, 8);
    printf("select %d\n", SelectClipRgn(s.dc, r));
    cb("clip past bounds", s.dc);
    OffsetRgn(r, 100, 0);
    cb("after moving the source region", s.dc);
    printf("select outside %d\n", SelectClipRgn(s.dc, r));
    cb("clip outside", s.dc);
    printf("select null %d\n", SelectClipRgn(s.dc, nullptr));
    cb("cleared", s.dc);
    printf("select bad %d\n", SelectClipRgn(s.dc, (HRGN)(ULONG_PTR)0x1234));
    printf("select on bad dc %d\n", SelectClipRgn((HDC)(ULONG_PTR)0x1234, r));
    cb("after bad", s.dc);
    // ExtSelectClipRgn with no clip
    HRGN a = CreateRectRgn(2, 2, 6, 6);
    const char *names[] = {"", "and", "or", "xor", "diff", "copy"};
    HRGN b = CreateRectRgn(4, 0, 10, 4);
    // Each mode first onto no clip (with a), then onto clip a (with b).
    struct { const char *with; HRGN start, added; } onto[] = {{"no clip", nullptr, a}, {"clip", a, b}};
    for (const auto &o : onto)
        for (int m = 1; m <= 5; m++) {
            SelectClipRgn(s.dc, o.start);
            int k = ExtSelectClipRgn(s.dc, o.added, m);
            char n[64];
            sprintf(n, "ext %s with %s -> %d", names[m], o.with, k);
            cb(n, s.dc);
        }
    SelectClipRgn(s.dc, a);
    printf("ext copy null %d ", ExtSelectClipRgn(s.dc, nullptr, RGN_COPY)); cb("", s.dc);
    SelectClipRgn(s.dc, a);
    SetLastError(0);
    printf("ext and null %d err %lu ", ExtSelectClipRgn(s.dc, nullptr, RGN_AND), GetLastError()); cb("", s.dc);
    printf("ext bad mode %d ", ExtSelectClipRgn(s.dc, b, 9)); cb("", s.dc);
    printf("ext bad rgn %d ", ExtSelectClipRgn(s.dc, (HRGN)(ULONG_PTR)0x1234, RGN_OR)); cb("", s.dc);
    // rectangles
    SelectClipRgn(s.dc, nullptr);
    printf("intersect %d ", IntersectClipRect(s.dc, 3, 3, 8, 8)); cb("", s.dc);
    printf("intersect inverted %d ", IntersectClipRect(s.dc, 7, 7, 4, 4)); cb("", s.dc);
    SelectClipRgn(s.dc, nullptr);
    printf("intersect inverted fresh %d ", IntersectClipRect(s.dc, 7, 7, 4, 4)); cb("", s.dc);
    SelectClipRgn(s.dc, nullptr);
    printf("exclude %d ", ExcludeClipRect(s.dc, 3, 3, 8, 8)); cb("", s.dc);
    printf("exclude all %d ", ExcludeClipRect(s.dc, -5, -5, 50, 50)); cb("", s.dc);
    SelectClipRgn(s.dc, nullptr);
    printf("exclude inverted %d ", ExcludeClipRect(s.dc, 8, 8, 3, 3)); cb("", s.dc);
    SelectClipRgn(s.dc, nullptr);
    printf("intersect huge %d ", IntersectClipRect(s.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX)); cb("", s.dc);
    SelectClipRgn(s.dc, nullptr);
    printf("offset no clip %d ", OffsetClipRgn(s.dc, 3, 3)); cb("", s.dc);
    IntersectClipRect(s.dc, 0, 0, 5, 5);
    printf("offset clip %d ", OffsetClipRgn(s.dc, 3, 2)); cb("", s.dc);
    printf("offset clip away %d ", OffsetClipRgn(s.dc, 100, 0)); cb("", s.dc);
    printf("offset huge %d ", OffsetClipRgn(s.dc, INT_MAX, 0)); cb("", s.dc);
    printf("bad dc: box %d rgn %d inter %d excl %d off %d\n", GetClipBox((HDC)(ULONG_PTR)0x1234, nullptr), GetClipRgn((HDC)(ULONG_PTR)0x1234, a),
           IntersectClipRect((HDC)(ULONG_PTR)0x1234, 0, 0, 1, 1), ExcludeClipRect((HDC)(ULONG_PTR)0x1234, 0, 0, 1, 1), OffsetClipRgn((HDC)(ULONG_PTR)0x1234, 1, 1));
    printf("getcliprgn bad rgn %d\n", GetClipRgn(s.dc, (HRGN)(ULONG_PTR)0x1234));
    SelectClipRgn(s.dc, a);
    printf("getcliprgn bad rgn with clip %d\n", GetClipRgn(s.dc, (HRGN)(ULONG_PTR)0x1234));
    // display and fresh memdc clip behaviour
    printf("fresh intersect %d ", IntersectClipRect(fresh, 0, 0, 5, 5)); cb("", fresh);
    printf("display intersect %d ", IntersectClipRect(disp, 100, 100, 3000, 200)); cb("", disp);
    printf("display select %d ", SelectClipRgn(disp, b)); cb("", disp);
    // clip survives selecting another bitmap? and SaveDC
    Surface t(8, 8);
    SelectClipRgn(t.dc, nullptr);
    IntersectClipRect(t.dc, 1, 1, 4, 4);
    int sv = SaveDC(t.dc);
    IntersectClipRect(t.dc, 2, 2, 3, 3);
    RestoreDC(t.dc, sv);
    cb("after restore", t.dc);
    HBITMAP big = CreateCompatibleBitmap(t.dc, 30, 30);
    HGDIOBJ o = SelectObject(t.dc, big);
    cb("after selecting another bitmap", t.dc);
    SelectObject(t.dc, o);
    DeleteObject(big);
    // SelectObject with a region
    HGDIOBJ so = SelectObject(t.dc, a);
    printf("selectobject region -> %p ", so); cb("", t.dc);
    HRGN e = CreateRectRgn(0, 0, 0, 0);
    printf("select empty %d ", SelectClipRgn(t.dc, e)); cb("", t.dc);
    // fill with clip: does an empty clip region mean nothing drawn?
    HBRUSH blk = CreateSolidBrush(0);
    RECT all{0, 0, 8, 8};
    FillRect(t.dc, &all, blk);
    printf("fill with empty clip: px %06X\n", t.px(0, 0));
    DeleteObject(blk);
    return 0;
}
