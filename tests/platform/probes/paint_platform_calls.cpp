// The platform calls the bitmap paint leans on: GetClipBox's kinds, IntersectRect of
// disjoint and reversed rectangles, SelectObject of a region as the clip, SaveDC/RestoreDC
// putting the clip back, and SaveDC / GetObjectType on a deleted surface.
#include "probe_kit.h"

static void PrintRect(const char *name, const RECT &r) { printf("%s: %ld,%ld,%ld,%ld\n", name, r.left, r.top, r.right, r.bottom); }

int main() {
    Surface s(60, 10);
    RECT box;
    int kind = GetClipBox(s.dc, &box);
    printf("clip box kind, no clip: %d\n", kind);
    PrintRect("box", box);
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    SelectClipRgn(s.dc, empty);
    kind = GetClipBox(s.dc, &box);
    printf("clip box kind, empty clip region: %d\n", kind);
    PrintRect("box", box);
    SelectClipRgn(s.dc, nullptr);

    RECT a{0, 0, 10, 10}, b{20, 20, 30, 30}, out{1, 2, 3, 4};
    BOOL r = IntersectRect(&out, &a, &b);
    printf("IntersectRect disjoint: %d\n", r);
    PrintRect("out", out);
    RECT rev{10, 0, 0, 10};
    out = {1, 2, 3, 4};
    r = IntersectRect(&out, &rev, &rev);
    printf("IntersectRect reversed with itself: %d\n", r);
    PrintRect("out", out);
    RECT flipped{0, 100, 200, 0};
    out = {1, 2, 3, 4};
    r = IntersectRect(&out, &flipped, &flipped);
    printf("IntersectRect bottom-first with itself: %d\n", r);
    PrintRect("out", out);
    RECT wrong{10, 0, 0, 10};
    printf("IsRectEmpty reversed: %d\n", IsRectEmpty(&wrong));

    // A region selected as the clip, then the state saved before it restored.
    HRGN own = CreateRectRgn(3, 4, 15, 8);
    SelectClipRgn(s.dc, own);
    int saved = SaveDC(s.dc);
    printf("SaveDC: %d\n", saved);
    HRGN inner = CreateRectRgn(0, 0, 5, 5);
    HGDIOBJ prev = SelectObject(s.dc, inner);
    printf("SelectObject(region) returns %p (SIMPLEREGION=%d)\n", (void *)prev, SIMPLEREGION);
    DeleteObject(inner);  // the surface keeps its own copy
    kind = GetClipBox(s.dc, &box);
    printf("after SelectObject region, deleted: kind %d\n", kind);
    PrintRect("box", box);
    BOOL restored = RestoreDC(s.dc, -1);
    printf("RestoreDC(-1): %d\n", restored);
    kind = GetClipBox(s.dc, &box);
    printf("after RestoreDC: kind %d\n", kind);
    PrintRect("box", box);

    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    printf("GetObjectType deleted: %lu\n", GetObjectType(gone));
    printf("SaveDC deleted: %d\n", SaveDC(gone));
    printf("SaveDC null: %d\n", SaveDC(nullptr));
    kind = GetClipBox(gone, &box);
    printf("GetClipBox deleted: %d\n", kind);

    // Narrowing instead of replacing: RGN_AND with no clip yet, and with one.
    Surface t(30, 30);
    HRGN bmpRgn = CreateRectRgn(0, 0, 20, 20);
    kind = ExtSelectClipRgn(t.dc, bmpRgn, RGN_AND);
    GetClipBox(t.dc, &box);
    printf("RGN_AND without a clip: %d\n", kind);
    PrintRect("box", box);
    SelectClipRgn(t.dc, own);
    saved = SaveDC(t.dc);
    kind = ExtSelectClipRgn(t.dc, bmpRgn, RGN_AND);
    GetClipBox(t.dc, &box);
    printf("RGN_AND with clip (3,4,15,8): %d\n", kind);
    PrintRect("box", box);
    RestoreDC(t.dc, saved);
    GetClipBox(t.dc, &box);
    PrintRect("after RestoreDC", box);
    DeleteObject(bmpRgn);
    DeleteObject(own);
    DeleteObject(empty);
    return 0;
}
