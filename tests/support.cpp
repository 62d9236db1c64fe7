#include "support.h"

// Fontconfig keeps a few hundred bytes of its own state where the leak checker cannot see
// them from any root (any pattern made and destroyed shows it); that is not ours to free.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace zefx::test {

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
