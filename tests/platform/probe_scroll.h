// ScrollDC on a small surface of numbered pixels (Surface::NumberPixels), for the scroll
// probes: the call's result, the update rectangle and region it reports, and the pixels.
#pragma once

#include "probe_kit.h"

// With `withError`, the last error after the call (and the region's box) is printed too.
inline void PrintScroll(const char *name, int dx, int dy, const RECT *scroll, const RECT *clip, const RECT *dcClip,
                        bool withError) {
    Surface s(8, 6);
    s.NumberPixels();
    if (dcClip) IntersectClipRect(s.dc, dcClip->left, dcClip->top, dcClip->right, dcClip->bottom);
    HRGN update = CreateRectRgn(100, 100, 101, 101);  // away from the surface: shows what the call sets
    RECT ur = {-7, -7, -7, -7};
    if (withError) SetLastError(0);
    BOOL r = ScrollDC(s.dc, dx, dy, scroll, clip, update, &ur);
    RECT box;
    int kind = GetRgnBox(update, &box);
    printf("%s: r=%d", name, r);
    if (withError) printf(" err=%lu", static_cast<unsigned long>(GetLastError()));
    auto l = [](LONG v) { return static_cast<long>(v); };  // LONG is int on zefx's layer
    printf(" update rect (%ld,%ld,%ld,%ld) rgn kind %d box (%ld,%ld,%ld,%ld)\n", l(ur.left), l(ur.top), l(ur.right),
           l(ur.bottom), kind, l(box.left), l(box.top), l(box.right), l(box.bottom));
    PrintPixelsAndRegion(s, update);
    DeleteObject(update);
}
