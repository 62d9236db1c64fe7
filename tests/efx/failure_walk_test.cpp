// Every exported call, walked through each of its failure points: the n-th drawing-object
// creation fails (for every n up to what one successful call makes), then the n-th kernel
// allocation. Each time the call must return its resource code, leave no object alive,
// put back every attribute of the caller's surfaces and touch nothing outside its area.
#include "support.h"

#include "gdi/faults.h"
#include "kernel/faults.h"

#include <zefx/efx.h>
#include <zefx/image.h>
#include <zefx/kernel.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace zefx::test;

// Runs a table of calls again and again, each time with a different drawing-object creation or
// kernel allocation made to fail. ReferenceOf first runs a row untroubled and keeps its creation
// count and picture; FailsAt then builds a new World, arms one failure, makes the call and
// compares everything the caller owns with its state before. Creations are walked up to the
// reference's count, while allocations are walked until the armed failure is no longer reached. A
// row must return success only when its own results are right, because the walk knows nothing more
// about the call behind it.
constexpr int kW = 48, kH = 40;
// Every call draws inside this; the band around it must stay as it was.
constexpr RECT kArea{6, 5, 38, 33};
// Neither success nor the resource code, so FailsAt lists it as a wrong result whichever event was
// failing.
constexpr int32_t kBroken = -999;  // a row's own check of its out-arguments failed

// What the calls draw on and with, made before anything is counted.
struct World {
    Surface dst{kW, kH, RGB(250, 240, 230)};
    Surface src{kW, kH};
    Surface picture{8, 8};
    HFONT font = CreateFontA(14, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0,
                             "DejaVu Sans");
    HRGN region = CreateEllipticRgn(0, 0, 20, 16);
    KernelPicture bitmap{24, 20};
    KernelPicture masked{24, 20};
    KernelPicture bottomUp{4, 3, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP};
    // The registered callback holds this member's address, so a World must stay where it is while
    // its callback is in place.
    zefx::test::ReportLog reports;

    World() {
        // Red follows x and green follows y, at most 47 * 5 = 235 and 39 * 6 = 234, so no channel
        // overflows and every source pixel has a colour of its own. A piece copied from the wrong
        // place therefore changes the picture.
        for (int y = 0; y < kH; y++)
            for (int x = 0; x < kW; x++) src.bits[y * kW + x] = uint32_t((x * 5) << 16 | (y * 6) << 8 | 0x80);
        // Three does not divide the row length of 8, so the marked pixels move sideways from row
        // to row and do not form plain columns.
        for (int i = 0; i < 64; i++) picture.bits[i] = (i % 3) ? 0x00C000u : 0x0000C0u;
        HRGN mask = CreateRectRgn(2, 2, 18, 14);
        Z_KrnSetBitmapMask(&masked.rec, mask);
        // The record keeps its own copy of the region, so this one can go at once.
        DeleteObject(mask);
        Z_KrnSetStatusCallback(zefx::test::LogReport, &reports);
    }
    ~World() {
        // Comes before the members are destroyed, so no report can reach a log that no longer
        // exists.
        Z_KrnSetStatusCallback(nullptr, nullptr);
        DeleteObject(font);
        DeleteObject(region);
    }
};

// A copy, not a view, as the surface goes on being drawn to. The rows are taken to lie back to
// back, w pixels each.
std::vector<uint32_t> Pixels(const Surface &s) { return {s.bits, s.bits + s.w * s.h}; }

// Pixels of `after` that differ from `before` outside `area`.
int ChangedOutside(const std::vector<uint32_t> &before, const Surface &after, const RECT &area) {
    // Both pictures must have the same size, since after's width and height also index before.
    int changed = 0;
    for (int y = 0; y < after.h; y++)
        for (int x = 0; x < after.w; x++) {
            // Right and bottom are exclusive, as in any RECT: for kArea column 37 is inside and
            // column 38 already belongs to the band.
            bool inside = x >= area.left && x < area.right && y >= area.top && y < area.bottom;
            if (!inside && before[y * after.w + x] != after.bits[y * after.w + x]) changed++;
        }
    return changed;
}

int32_t Blt(World &w, int32_t effect, int32_t step, uint32_t pass = 1, uint32_t passes = 1, BOOL key = FALSE,
            int32_t bar = 0, DWORD rop = SRCCOPY) {
    // The area is 32 by 28 and the source starts at (3, 2), so the copy stays within the 48 by 40
    // source. The key is the colour of that very pixel, 3 * 5 = 15 and 2 * 6 = 12, so with a key
    // exactly one pixel is transparent. The delay is 0 to keep the many repeats fast.
    return Z_EfxEffectBlt(w.dst.dc, kArea.left, kArea.top, kArea.right - kArea.left, kArea.bottom - kArea.top,
                          w.src.dc, 3, 2, effect, step, 0, pass, passes, key, RGB(15, 12, 0x80), bar,
                          RGB(255, 0, 255), rop);
}

int32_t Shape(World &w, uint32_t shape, uint32_t back, uint32_t fill, uint32_t border, int32_t borderWidth,
              int32_t inner, int32_t outer, int32_t shadow, const void *source = nullptr) {
    // Local copies, made anew for each call, so nothing written to a rectangle could carry over to
    // the next run.
    RECT r = kArea;
    RECT pic{0, 0, 8, 8};
    return Z_EfxDraw3dShape(w.dst.dc, shape, &r, RGB(0, 90, 0), w.picture.dc, &pic, back, RGB(200, 0, 0), fill,
                            RGB(0, 0, 200), border, borderWidth, RGB(255, 255, 0), RGB(0, 0, 90), 2, inner,
                            RGB(255, 255, 0), RGB(0, 0, 90), 2, outer, shadow, shadow, RGB(90, 90, 90), source);
}

// One picture file of each kind the loader reads, made once.
const std::vector<uint8_t> &PngFile() {
    // Built on first use and then kept. That first use falls into ReferenceOf, where no failure is
    // armed, so in the walk itself saving the file cannot use up the failure meant for the loader.
    static const std::vector<uint8_t> bytes = [] {
        KernelPicture pic(6, 5);
        std::string path = testing::TempDir() + "failure_walk_source.png";
        EXPECT_EQ(Z_KrnSaveBitmapPng(path.c_str(), &pic.rec), EFX_SUCCESS);
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> b{std::istreambuf_iterator<char>(in), {}};
        std::remove(path.c_str());
        return b;
    }();
    return bytes;
}

std::vector<uint8_t> BmpFile() {
    // A 2 x 2 24-bit bottom-up BMP: rows padded to 8 bytes.
    std::vector<uint8_t> b = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0,
                              0, 1, 0, 24, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                              0, 0, 0, 0};
    // Two pixels of three bytes make 6, padded to 8, so the two rows take 16 bytes.
    const uint8_t rows[16] = {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 9, 9, 9, 0, 0};
    b.insert(b.end(), rows, rows + 16);
    return b;
}

// A kernel record the row fills and checks: every failure must leave it empty.
int32_t EmptyOnFailure(int32_t result, const KernelBitmap &rec) {
    // The record comes in by reference, so it is read here, after the call that was the other
    // argument has finished; a copy might have been taken before it. A successful call may leave
    // what it likes in the record.
    if (result == EFX_SUCCESS) return result;
    const auto *p = reinterpret_cast<const uint8_t *>(&rec);
    // Goes over every byte, padding included, so a failing call has to clear the whole record and
    // not just its pointers.
    for (size_t i = 0; i < sizeof rec; i++)
        if (p[i] != 0) return kBroken;
    return result;
}

struct Row {
    const char *name;
    // Takes the World by reference, so a row may change it; each run gets a fresh one.
    std::function<int32_t(World &)> call;
    // Draws nothing at all when it fails (where the call promises that).
    bool nothingDrawnOnFailure = false;
    // Every failure is got round, none reported: the step regions of the circle and
    // ellipse reveals, after which the final copy still completes the picture.
    bool getsRoundEveryFailure = false;
};

std::vector<Row> Rows() {
    std::vector<Row> rows = {
        {"Blt plain", [](World &w) { return Blt(w, EFX_CODE_PLAIN, 1); }},
        {"Blt nothing", [](World &w) { return Blt(w, EFX_CODE_NOTHING, 1); }},
        {"Blt wipe", [](World &w) { return Blt(w, 2003, 6); }},
        {"Blt wipe with bar", [](World &w) { return Blt(w, 2000, 7, 1, 1, FALSE, 3); }},
        {"Blt symmetric", [](World &w) { return Blt(w, 2030, 5); }},
        {"Blt quarter", [](World &w) { return Blt(w, 2100, 6); }},
        {"Blt quarter high", [](World &w) { return Blt(w, 2400, 6); }},
        {"Blt frame", [](World &w) { return Blt(w, 3002, 4); }},
        {"Blt radial", [](World &w) { return Blt(w, 4010, 30); }},
        {"Blt push", [](World &w) { return Blt(w, 5001, 8); }},
        {"Blt push digits", [](World &w) { return Blt(w, 5100, 8); }},
        {"Blt slide", [](World &w) { return Blt(w, 6003, 8); }},
        {"Blt slide high", [](World &w) { return Blt(w, 6300, 8); }},
        {"Blt roll", [](World &w) { return Blt(w, 7002, 8); }},
        {"Blt roll digits", [](World &w) { return Blt(w, 7100, 8); }},
        {"Blt stretch", [](World &w) { return Blt(w, 8001, 8); }},
        {"Blt stretch digits", [](World &w) { return Blt(w, 8100, 8); }},
        {"Blt squeeze", [](World &w) { return Blt(w, 9001, 8); }},
        {"Blt strips", [](World &w) { return Blt(w, 10002, 8); }},
        {"Blt blinds", [](World &w) { return Blt(w, 11003, 4); }},
        {"Blt dissolve", [](World &w) { return Blt(w, 12004, 200); }},
        {"Blt checker", [](World &w) { return Blt(w, 13002, 4); }},
        {"Blt snake", [](World &w) { return Blt(w, 14003, 40); }},
        {"Blt shaped", [](World &w) { return Blt(w, 15000, 6); }, false, true},
        {"Blt shaped ellipse", [](World &w) { return Blt(w, 16010, 6); }, false, true},
        {"Blt second of two passes", [](World &w) { return Blt(w, 2003, 8, 2, 2); }},
        {"Blt colour key", [](World &w) { return Blt(w, 2000, 9, 1, 1, TRUE); }},
        {"Blt source rop", [](World &w) { return Blt(w, 4000, 45, 1, 1, FALSE, 0, SRCINVERT); }},
        {"Blt key, rop and passes", [](World &w) { return Blt(w, 12000, 300, 1, 3, TRUE, 0, SRCAND); }},
        {"PatternFillRect hatch",
         [](World &w) { return Z_EfxPatternFillRect(w.dst.dc, &kArea, EFX_PATTERN_DIAGCROSS, 0xFF, 0xFF00); }},
        {"PatternFillRect solid",
         [](World &w) { return Z_EfxPatternFillRect(w.dst.dc, &kArea, EFX_PATTERN_SOLID, 0xFF, 0xFF00); }},
        {"GradientFillRect strips",
         [](World &w) { return Z_EfxGradientFillRect(w.dst.dc, &kArea, EFX_GRADIENT_FROM_TOP, 0xFF, 0xFF00, 5); }},
        {"GradientFillRect ellipses",
         [](World &w) { return Z_EfxGradientFillRect(w.dst.dc, &kArea, EFX_GRADIENT_ELLIPSES, 0xFF, 0xFF00, 4); }},
        {"GradientFillRect sweep",
         [](World &w) {
             return Z_EfxGradientFillRect(w.dst.dc, &kArea, EFX_GRADIENT_SWEEP_FROM_TOP_LEFT, 0xFF, 0xFF00, 4);
         }},
        {"DrawFrame",
         [](World &w) {
             // The write-back flag lets the call change the rectangle, and kArea is a constant, so
             // it works on a copy.
             RECT r = kArea;
             return Z_EfxDrawFrame(w.dst.dc, &r, EFX_FRAME_SWAP_INNER | EFX_FRAME_WRITE_BACK, 2, 0xFF, 1, 0xFF00,
                                   0xFF0000, 2, 0xFFFF, 0xFF00FF);
         }},
        {"PaintTransition pattern",
         [](World &w) {
             return Z_EfxPaintTransition(w.dst.dc, 6, 0xFF, 0xFF00, 0, &kArea, 2000, 8, 0, 1, 1, FALSE, 0, 0, 0,
                                         SRCCOPY);
         }},
        {"PaintTransition gradient",
         [](World &w) {
             // Uses the circle reveal like "Blt shaped", but the row is not marked as getting
             // round every failure, so at least one failure has to be reported.
             return Z_EfxPaintTransition(w.dst.dc, EFX_GRADIENT_RECTANGLES, 0xFF, 0xFF00, 4, &kArea, 15000, 8, 0, 1,
                                         1, FALSE, 0, 0, 0, SRCCOPY);
         }},
        {"Draw3dText extruded",
         [](World &w) {
             return Z_EfxDraw3dText(w.dst.dc, "Ab c", &kArea, EFX_TEXT3D_EXTRUDED_OUTLINED | EFX_TEXT3D_CENTER, 3,
                                    2, 0xFF, 0xFF00, 0xFF0000, w.font, nullptr);
         }},
        {"Draw3dText textured",
         [](World &w) {
             return Z_EfxDraw3dText(w.dst.dc, "Ab c", &kArea, EFX_TEXT3D_RAISED | EFX_TEXT3D_WORDBREAK, 0, 0, 0xFF,
                                    0xFF00, 0xFF0000, w.font, w.picture.dc);
         }},
        {"DrawRotated3dText",
         [](World &w) {
             return Z_EfxDrawRotated3dText(w.dst.dc, "Ab", &kArea, 300, EFX_TEXT3D_LONG_SHADOW | EFX_TEXT3D_VCENTER,
                                           2, 2, 0xFF, 0xFF00, 0xFF0000, w.font, nullptr);
         }},
        {"DrawRotated3dText textured",
         [](World &w) {
             return Z_EfxDrawRotated3dText(w.dst.dc, "Ab", &kArea, 900, EFX_TEXT3D_SHADOW, 0, 0, 0xFF, 0xFF00,
                                           0xFF0000, w.font, w.picture.dc);
         }},
        {"Draw3dShape star", [](World &w) { return Shape(w, EFX_SHAPE_STAR_5, EFX_BACK_PICTURE, 4, 2, 2, 0, 2, 2); },
         true},
        {"Draw3dShape rectangle",
         [](World &w) { return Shape(w, EFX_SHAPE_RECTANGLE, EFX_BACK_TINTED, 6, 1, 3, 2, 1, 0); }, true},
        {"Draw3dShape pie", [](World &w) { return Shape(w, 8009, EFX_BACK_PICTURE_HALF, 1, 3, 1, 0, 0, 3); },
         true},
        {"Draw3dShape region",
         [](World &w) { return Shape(w, EFX_SHAPE_REGION, EFX_BACK_OPAQUE, 0, 1, 2, 0, 2, 1, w.region); }, true},
        {"PaintBitmap",
         [](World &w) {
             // Lies two pixels inside the 24 by 20 picture on every side, so the source offset
             // matters too.
             RECT src{2, 2, 22, 18};
             return Z_EfxPaintBitmap(w.dst.dc, &w.bitmap.rec, &src, nullptr, &kArea, nullptr, 2000, 8, 0, 1, 1,
                                     FALSE, 0, 0, 0, SRCCOPY);
         }},
        {"PaintDCEffect", [](World &w) {
             return Z_PaintDCEffect(w.dst.dc, &w.bitmap.rec, nullptr, nullptr, &kArea, nullptr, SRCCOPY, 1000);
         }},
        {"PaintRgnDCEffect masked", [](World &w) {
             return Z_PaintRgnDCEffect(w.dst.dc, &w.masked.rec, nullptr, nullptr, &kArea, nullptr, SRCCOPY, 1000);
         }},
        {"DisPaintBitmap shrinking",
         [](World &w) {
             // The target of 10 by 9 is smaller than the picture and fills only a corner of kArea,
             // which is passed along as a further rectangle.
             RECT dst{kArea.left, kArea.top, kArea.left + 10, kArea.top + 9};
             return Z_DisPaintBitmap(w.dst.dc, &w.bitmap.rec, nullptr, nullptr, &dst, &kArea, SRCCOPY);
         }},
        {"DisPaintBitmap growing",
         [](World &w) { return Z_DisPaintBitmap(w.dst.dc, &w.masked.rec, nullptr, nullptr, &kArea, nullptr, SRCPAINT); }},
        {"DisBitmapRegion",
         [](World &w) {
             // Both out-arguments start with values no correct call leaves behind, so one that was
             // not written cannot pass for an answer.
             HRGN rgn = reinterpret_cast<HRGN>(1);
             int32_t del = 7;
             int32_t r = Z_DisBitmapRegion(&w.masked.rec, nullptr, &kArea, &rgn, &del);
             // The region now belongs to the row, which has to delete it or the count of live
             // objects would be off. The flag must be 1 with a region, and 0 together with a null
             // handle after a failure.
             if (r == EFX_SUCCESS) return DeleteObject(rgn) && del == 1 ? r : kBroken;
             return rgn == nullptr && del == 0 ? r : kBroken;
         }},
        {"DisRegionFromBitmap",
         [](World &w) {
             DisScale scale{0, 1, 1, 1, 1, 0, 0};
             HRGN rgn = reinterpret_cast<HRGN>(1);
             int32_t r = Z_DisRegionFromBitmap(&w.bitmap.rec, &scale, &rgn);
             // Deleting the region gives it back and at the same time proves that the handle was a
             // real one.
             if (r == EFX_SUCCESS) return DeleteObject(rgn) ? r : kBroken;
             return rgn == nullptr ? r : kBroken;
         }},
        {"DisDrawShapeSource",
         [](World &w) {
             DisScale scale{0, 24, 20, 20, 16, 0, 0};
             return Z_DisDrawShapeSource(&w.bitmap.rec, &scale, w.region, DIS_SOURCE_REGION);
         }},
        {"DisCreateBitmapPalette",
         [](World &w) {
             // A null palette is accepted and the row returns success either way. The walk wants
             // at least one reported failure from a row that has failure points, so this row
             // passes only as long as the call has none.
             HPALETTE pal = Z_DisCreateBitmapPalette(w.dst.dc, &w.bitmap.rec);
             if (pal) DeleteObject(pal);
             return int32_t{EFX_SUCCESS};
         }},
        {"DisSetModeBits",
         [](World &) {
             // The inner call clears the halftone bit and hands back the former bits, which the
             // outer one restores in full; FailsAt then finds the mode as it was.
             Z_DisSetModeBits(0xFFFFFFFFu, Z_DisSetModeBits(DIS_MODE_HALFTONE, 0));
             return int32_t{EFX_SUCCESS};
         }},
        {"KrnSetBitmapMask",
         [](World &w) {
             int32_t r = Z_KrnSetBitmapMask(&w.bitmap.rec, w.region);
             // The record's copy is the caller's to drop; only the call itself is walked.
             int32_t removed = Z_KrnSetBitmapMask(&w.bitmap.rec, nullptr);
             // Taking the mask away again counts only when setting it worked; otherwise the result
             // of the failed set is what the walk needs to see.
             return r == EFX_SUCCESS && removed != EFX_SUCCESS ? kBroken : r;
         }},
        {"KrnAllocateBitmap",
         [](World &) {
             KernelBitmap rec;
             std::memset(&rec, 0x5A, sizeof rec);  // the record's old contents are not read
             // A failure has to overwrite the 0x5A filling with zeros, so a record merely left
             // alone comes out as kBroken.
             int32_t r = EmptyOnFailure(Z_KrnAllocateBitmap(&rec, 9, 7, KRN_ALLOC_MEMORY | KRN_ALLOC_BOTTOM_UP), rec);
             // Runs after a failure too, on the record that should then be empty.
             Z_KrnFreeBitmap(&rec);
             return r;
         }},
        {"KrnAllocMemory and AllocArray",
         [](World &) {
             void *a = Z_KrnAllocMemory(100, KRN_MEM_ZEROED);
             // Made even when the first one failed. With the first allocation failing, this one
             // succeeds and still has to be given back below.
             void *b = Z_KrnAllocArray(10, 12);
             bool ok = a && b;
             Z_KrnFreeMemory(a);
             Z_KrnFreeMemory(b);
             return ok ? int32_t{EFX_SUCCESS} : int32_t{EFX_ERR_RESOURCE};
         }},
        {"Krn record services",
         [](World &w) {
             RECT r{0, 0, 2, 1};
             void *data = nullptr;
             Z_KrnGetStatusCallback(&data);
             // In a bottom-up picture of height 3 the row from 0 to 1 becomes 2 to 3, hence a top
             // of 2. A wrong answer here turns into the resource code, which ReferenceOf rejects
             // because it demands success.
             bool ok = Z_KrnConvertRect(&w.bottomUp.rec, KRN_RECT_TO_PICTURE, &r) == EFX_SUCCESS && r.top == 2 &&
                       Z_KrnBitmapRow(&w.bitmap.rec, 3) != nullptr && data == &w.reports;
             return ok ? int32_t{EFX_SUCCESS} : int32_t{EFX_ERR_RESOURCE};
         }},
        {"KrnLoadBitmapFromMemory png",
         [](World &) {
             KernelBitmap rec;
             const auto &png = PngFile();
             int32_t r = EmptyOnFailure(Z_KrnLoadBitmapFromMemory(png.data(), png.size(), 0, &rec), rec);
             Z_KrnFreeBitmap(&rec);
             return r;
         }},
        {"KrnLoadBitmapFromMemory bmp",
         [](World &) {
             KernelBitmap rec;
             auto bmp = BmpFile();
             int32_t r = EmptyOnFailure(Z_KrnLoadBitmapFromMemory(bmp.data(), bmp.size(), 0, &rec), rec);
             Z_KrnFreeBitmap(&rec);
             return r;
         }},
        {"KrnLoadBitmap and SaveBitmapPng",
         [](World &w) {
             std::string path = testing::TempDir() + "failure_walk_round_trip.png";
             int32_t r = Z_KrnSaveBitmapPng(path.c_str(), &w.bitmap.rec);
             // Saving and loading share one countdown: low values of n fail in the save and end
             // the row here, higher ones get through it and fail in the load.
             if (r != EFX_SUCCESS) return r;
             KernelBitmap rec;
             r = EmptyOnFailure(Z_KrnLoadBitmap(path.c_str(), &rec), rec);
             Z_KrnFreeBitmap(&rec);
             std::remove(path.c_str());
             return r;
         }},
    };
    return rows;
}

// The n-th failure of one kind: the drawing layer's creations or the kernel's allocations.
struct Seam {
    const char *name;
    void (*arm)(uint32_t);
};
// The order matters: the tests pick a seam by its index, and FailsAt knows the allocation seam by
// comparing with element 1.
const Seam kSeams[] = {{"creation", zefx::gdi::faults::FailNthCreation},
                       {"allocation", zefx::kernel::faults::FailNthAllocation}};

void Disarm() {
    // Arming with 0 means that nothing fails. Both seams are reset, so the caller need not know
    // which one was armed.
    zefx::gdi::faults::FailNthCreation(0);
    zefx::kernel::faults::FailNthAllocation(0);
}

// True when the allocation armed to fail n allocations from the start of the call was not
// reached: the countdown still runs, so it ends within n further allocations.
bool AllocationFaultStillArmed(uint32_t n) {
    // Each question counts as an allocation and moves the countdown on. Armed with 5 after a call
    // that made 3, the second question answers true; had the call made 5 or more, the failure
    // would be spent and all five answer false. Ask before Disarm, or the answer is false in any
    // case.
    for (uint32_t i = 0; i < n; i++)
        if (zefx::kernel::faults::AllocationFails()) return true;
    return false;
}

// What one successful call makes and draws.
struct Reference {
    uint32_t creations;
    std::vector<uint32_t> picture;
};
Reference ReferenceOf(const Row &row) {
    World w;
    // The World already exists, so its surfaces, font and regions are not counted as the call's.
    zefx::gdi::faults::ResetCreationCount();
    EXPECT_EQ(row.call(w), EFX_SUCCESS) << row.name;
    // Values in braces are evaluated from left to right, so the count is read before the pixels
    // are copied.
    return {zefx::gdi::faults::CreationCount(), Pixels(w.dst)};
}

enum class Outcome { kNotReached, kGotRound, kReported };

// Runs the call once with the n-th event of the seam failing; kNotReached once n is past
// what the call uses (for allocations, told by the countdown left over). A call may also get round
// a failure (a probe it can do without, a step that opens nothing before the final copy):
// then it must succeed with exactly the picture of an untroubled call.
Outcome FailsAt(const Row &row, const Reference &ref, const Seam &seam, uint32_t n, bool pastLastCreation) {
    // Rows draw, set masks and change rectangles, so every run starts from a new World, the same
    // as the reference had.
    World w;
    const auto dstBefore = Pixels(w.dst);
    const auto snapDst = Snapshot(w.dst.dc), snapSrc = Snapshot(w.src.dc), snapPic = Snapshot(w.picture.dc);
    // Counted once the World stands, so its own objects are on both sides of the comparison.
    const DWORD live = LiveObjects();
    const uint32_t mode = Z_DisSetModeBits(0, 0);
    // Armed last of all, so the n counts from the start of the call and none of the set-up can use
    // it up.
    seam.arm(n);
    const int32_t result = row.call(w);
    const bool isAllocation = seam.arm == kSeams[1].arm;
    // Must follow the call directly, as any further allocation would move the countdown. Creations
    // need no such question: the caller knows their number and says when n lies past it.
    const bool reached = isAllocation ? !AllocationFaultStillArmed(n) : !pastLastCreation;
    // The checks below may themselves create or allocate, and a failure left armed would strike
    // there.
    Disarm();
    std::string faults;
    // Collects every broken rule in one text, so a single message names the row, the seam and n
    // with all that went wrong.
    auto check = [&faults](bool ok, const std::string &what) {
        if (!ok) faults += "; " + what;
    };
    check(LiveObjects() == live, "objects leaked: " + std::to_string(LiveObjects() - live));
    check(Snapshot(w.dst.dc) == snapDst, "destination attributes changed");
    check(Snapshot(w.src.dc) == snapSrc, "source attributes changed");
    check(Snapshot(w.picture.dc) == snapPic, "picture attributes changed");
    check(Z_DisSetModeBits(0, 0) == mode, "display mode changed");
    void *data = nullptr;
    // Function and user data must both match, since a call that put back only one of them would
    // send later reports astray.
    check(Z_KrnGetStatusCallback(&data) == zefx::test::LogReport && data == &w.reports, "status callback changed");
    check(ChangedOutside(dstBefore, w.dst, kArea) == 0, "drawn outside the area");
    // Covers two cases under one rule: the failure was not reached, or the call got round it. In
    // both the result has to be success and the picture the same, pixel for pixel, as the
    // reference.
    if (!reached || result == EFX_SUCCESS) {
        check(result == EFX_SUCCESS, "result " + std::to_string(result) + " where nothing failed");
        check(Pixels(w.dst) == ref.picture, "succeeded with a different picture");
    } else {
        // A row's kBroken ends up here as well and is listed with its number.
        check(result == EFX_ERR_RESOURCE, "result " + std::to_string(result) + ", not -1");
        // Only for rows that promise it; the others may stop halfway, provided they stayed inside
        // the area.
        if (row.nothingDrawnOnFailure) check(Pixels(w.dst) == dstBefore, "drawn although it failed");
    }
    EXPECT_TRUE(faults.empty()) << row.name << ", " << seam.name << " " << n << faults;
    // Asked first, because a run that did not reach its failure also returns success and would
    // otherwise count as got round, and the allocation walk would not end.
    if (!reached) return Outcome::kNotReached;
    return result == EFX_SUCCESS ? Outcome::kGotRound : Outcome::kReported;
}

// A call that makes objects reports at least one of their failures, unless it is known
// to get round them all: a walk where every failure passed unnoticed would prove nothing.
void ExpectSomeReported(const Row &row, const char *seam, uint32_t points, uint32_t reported) {
    // A call that makes nothing has nothing to report, so its row passes without proof.
    if (points == 0) return;
    if (row.getsRoundEveryFailure)
        EXPECT_EQ(reported, 0u) << row.name << ", " << seam;
    else
        EXPECT_GT(reported, 0u) << row.name << ", " << seam << ": no failure of " << points << " was reported";
}

TEST(FailureWalk, EveryCallFailsCleanlyAtEveryCreation) {
    for (const Row &row : Rows()) {
        const Reference ref = ReferenceOf(row);
        uint32_t reported = 0;
        // Starts at 1, as arming with 0 would mean no failure at all.
        for (uint32_t n = 1; n <= ref.creations; n++)
            reported += FailsAt(row, ref, kSeams[0], n, false) == Outcome::kReported;
        ExpectSomeReported(row, "creations", ref.creations, reported);
        // One past the last creation the call goes through untouched.
        FailsAt(row, ref, kSeams[0], ref.creations + 1, true);
    }
}

TEST(FailureWalk, EveryCallFailsCleanlyAtEveryKernelAllocation) {
    for (const Row &row : Rows()) {
        const Reference ref = ReferenceOf(row);
        uint32_t points = 0, reported = 0;
        // The number of allocations is not known beforehand, so the walk tries the next n until it
        // is not reached. With 3 allocations, n = 1 to 3 each add a point, n = 4 ends the loop and
        // points stays 3.
        for (Outcome o; (o = FailsAt(row, ref, kSeams[1], points + 1, false)) != Outcome::kNotReached;) {
            points++;
            reported += o == Outcome::kReported;
            // Keeps a call whose failure is reached for every n from looping for ever; the
            // assertion ends the whole test, so the remaining rows are not run.
            ASSERT_LT(points, 200u) << row.name << " never got through";
        }
        ExpectSomeReported(row, "allocations", points, reported);
    }
}

}  // namespace
