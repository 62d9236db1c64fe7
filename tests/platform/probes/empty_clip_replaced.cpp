// How a surface whose clip region is empty behaves: what GetClipBox answers, whether a copy
// reaches it, and whether selecting another clip region replaces the empty one (so a
// transition that selects its own clip draws there after all).
#include "probe_kit.h"

#include <cstdio>

int main() {
    Surface dst(8, 4), src(8, 4, RGB(0, 0, 255));
    HRGN empty = CreateRectRgn(0, 0, 0, 0);
    SelectClipRgn(dst.dc, empty);
    RECT box{};
    int kind = GetClipBox(dst.dc, &box);
    std::printf("empty clip: GetClipBox %d box %ld,%ld,%ld,%ld\n", kind, box.left, box.top, box.right, box.bottom);
    BitBlt(dst.dc, 0, 0, 8, 4, src.dc, 0, 0, SRCCOPY);
    GdiFlush();
    std::printf("after a copy through the empty clip:\n");
    dst.dumpAscii();
    int saved = SaveDC(dst.dc);
    HRGN left = CreateRectRgn(0, 0, 3, 4);
    SelectClipRgn(dst.dc, left);
    kind = GetClipBox(dst.dc, &box);
    std::printf("clip selected over it: GetClipBox %d box %ld,%ld,%ld,%ld\n", kind, box.left, box.top, box.right,
                box.bottom);
    BitBlt(dst.dc, 0, 0, 8, 4, src.dc, 0, 0, SRCCOPY);
    GdiFlush();
    std::printf("after a copy through the selected clip:\n");
    dst.dumpAscii();
    RestoreDC(dst.dc, saved);
    kind = GetClipBox(dst.dc, &box);
    std::printf("restored: GetClipBox %d\n", kind);
    DeleteObject(left);
    DeleteObject(empty);
    return 0;
}
