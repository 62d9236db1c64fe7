// zefx_web_not_built: run under node, prints one line per feature the WebAssembly build leaves
// out, "NAME RESULT", for tests/web to check that each fails as documented rather than
// pretending to succeed.
#include <zefx/gdi.h>
#include <zefx/gdi_text.h>
#include <zefx/image.h>
#include <zefx/text3d.h>
#include <zefx/transition.h>

#include <cstdio>
#include <cstring>

// The exit status is 1 only when no device context can be made; every other run returns 0 whatever
// the calls report, so the results must be read from the printed lines.
int main() {
    HDC hdc = CreateCompatibleDC(nullptr);
    if (hdc == nullptr) return 1;
    RECT rc{0, 0, 64, 32};
    std::printf("draw3dtext %d\n", Z_EfxDraw3dText(hdc, "zefx", &rc, EFX_TEXT3D_SHADOW, 0, 0, RGB(255, 255, 255),
                                                   RGB(128, 128, 128), RGB(0, 0, 0), nullptr, nullptr));
    std::printf("rotated3dtext %d\n", Z_EfxDrawRotated3dText(hdc, "zefx", &rc, 450, EFX_TEXT3D_SHADOW, 0, 0,
                                                             RGB(255, 255, 255), RGB(128, 128, 128), RGB(0, 0, 0),
                                                             nullptr, nullptr));
    // Stored before printing because the order in which printf's arguments are evaluated is
    // unspecified, so GetLastError could otherwise run before TextOutA.
    const BOOL drawn = TextOutA(hdc, 0, 0, "zefx", 4);
    std::printf("textout %d %lu\n", drawn, static_cast<unsigned long>(GetLastError()));
    DeleteDC(hdc);

    static const unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    KernelBitmap bitmap;
    // A non-zero fill, so that zeros found after the load must have been written by the call.
    std::memset(&bitmap, 0xA5, sizeof bitmap);
    const int32_t loaded = Z_KrnLoadBitmapFromMemory(kPngSignature, sizeof kPngSignature, 0, &bitmap);
    bool cleared = true;
    // Looks at every byte, padding included; a single 0xA5 left over turns the result to "left".
    for (size_t i = 0; i < sizeof bitmap; i++) cleared = cleared && reinterpret_cast<unsigned char *>(&bitmap)[i] == 0;
    std::printf("loadmemory %d %s\n", loaded, cleared ? "cleared" : "left");
    std::printf("loadfile %d\n", Z_KrnLoadBitmap("picture.png", &bitmap));
    // Passes the same struct on, as the two load calls left it.
    std::printf("savepng %d\n", Z_KrnSaveBitmapPng("picture.png", &bitmap));
    std::printf("message %s\n", zefx_result_message(EFX_ERR_NOT_BUILT));
    return 0;
}
