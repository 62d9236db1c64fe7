// The fault seam: a chosen creation fails, the others go on.
#include "support.h"

#include "gdi/faults.h"

namespace {

TEST(Faults, TheChosenCreationFailsAndNothingLeaks) {
    zefx::test::LeakGuard guard;
    // Creations count from this call: the DC is the first, the brush after it the second, and the
    // third goes through again.
    zefx::gdi::faults::FailNthCreation(2);
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(CreateSolidBrush(0), nullptr);
    HBRUSH b = CreateSolidBrush(0);
    EXPECT_NE(b, nullptr) << "only the chosen one fails";
    DeleteObject(b);
    DeleteDC(dc);
    zefx::gdi::faults::FailNthCreation(1);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 2, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    // Starts non-null so that the check below proves the failing call cleared it.
    void *bits = reinterpret_cast<void *>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
}

}  // namespace
