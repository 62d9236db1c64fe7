// What the kernel and display services rely on from the platform: the version word's top
// bit, the tick count's pace, whether true-colour surfaces have a palette, the clip box of a
// memory surface and of a deleted one, and a HALFTONE shrink of black+white to one pixel.
// scripts/probe hides: step=[0-9]+
#include "probe_kit.h"

int main() {
    DWORD version = GetVersion();
    printf("GetVersion=%08lX nt=%d\n", (unsigned long)version, version < 0x80000000u ? 1 : 0);

    // Smallest step of the tick count seen over a short busy loop.
    DWORD t0 = GetTickCount(), last = t0, minStep = 0xFFFFFFFFu;
    while (GetTickCount() - t0 < 100) {
        DWORD t = GetTickCount();
        if (t != last) {
            if (t - last < minStep) minStep = t - last;
            last = t;
        }
    }
    printf("tick min step=%lu\n", (unsigned long)minStep);

    HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    int capsDisplay = GetDeviceCaps(display, RASTERCAPS);
    printf("DISPLAY rastercaps=%X palette=%d bits=%d\n", capsDisplay, (capsDisplay & RC_PALETTE) ? 1 : 0,
           GetDeviceCaps(display, BITSPIXEL));
    DeleteDC(display);

    Surface s(6, 4);
    int capsMem = GetDeviceCaps(s.dc, RASTERCAPS);
    printf("memory rastercaps=%X palette=%d\n", capsMem, (capsMem & RC_PALETTE) ? 1 : 0);
    RECT box{};
    int kind = GetClipBox(s.dc, &box);
    printf("memory clip kind=%d box=%ld,%ld,%ld,%ld\n", kind, box.left, box.top, box.right, box.bottom);

    HDC gone = CreateCompatibleDC(nullptr);
    DeleteDC(gone);
    RECT box2{1, 2, 3, 4};
    int kind2 = GetClipBox(gone, &box2);
    printf("deleted clip kind=%d\n", kind2);

    // Black and white side by side, shrunk to one pixel in HALFTONE mode.
    Surface src(2, 1);
    SetPixel(src.dc, 0, 0, RGB(0, 0, 0));
    Surface one(1, 1);
    SetStretchBltMode(one.dc, HALFTONE);
    StretchBlt(one.dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    printf("halftone 2->1 of black,white=%06X\n", one.px(0, 0));
    SetStretchBltMode(one.dc, COLORONCOLOR);
    StretchBlt(one.dc, 0, 0, 1, 1, src.dc, 0, 0, 2, 1, SRCCOPY);
    printf("coloroncolor 2->1 of black,white=%06X\n", one.px(0, 0));

    // SRCAND of black and white onto red.
    Surface red(2, 1, RGB(255, 0, 0));
    BitBlt(red.dc, 0, 0, 2, 1, src.dc, 0, 0, SRCAND);
    printf("srcand onto red: %06X %06X\n", red.px(0, 0), red.px(1, 0));
    return 0;
}
