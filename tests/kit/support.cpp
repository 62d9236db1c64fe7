#include "support.h"

// Fontconfig keeps a few hundred bytes of its own state where the leak checker cannot see
// them from any root (any pattern made and destroyed shows it); that is not ours to free.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace zefx::test {

int32_t WINAPI LogReport(int32_t nPercent, void *pUserData) {
    auto *log = static_cast<ReportLog *>(pUserData);
    log->percents.push_back(nPercent);
    return nPercent >= log->stopAt ? log->stopWith : 1;
}

KernelPicture::KernelPicture(int32_t w, int32_t h, int32_t flags) {
    EXPECT_EQ(Z_KrnAllocateBitmap(&rec, w, h, flags), EFX_SUCCESS);
    for (int32_t y = 0; y < h; y++)
        for (int32_t x = 0; x < w; x++) Z_KrnBitmapRow(&rec, y)[x] = Colour(x, y);
}

}  // namespace zefx::test
