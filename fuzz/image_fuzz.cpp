// Picture files read from memory: PNG, JPEG and BMP through the kernel's reader. The input
// is the file itself.
#include "fuzz_world.h"
#include "harnesses.h"

#include "kernel/faults.h"

#include <zefx/image.h>

#include <cstring>

namespace zefx::fuzz {

// Pictures up to 256 x 256 are decoded; larger ones must be refused from their header.
constexpr uint32_t kImageFuzzMaxPixels = 256 * 256;

std::string RunImageFuzz(const uint8_t *data, size_t size) {
    Faults faults;
    LeakCheck leaks;
    {
        KernelBitmap rec;
        std::memset(&rec, 0xA5, sizeof rec);  // the record's old contents are not to be read
        const int32_t result = Z_KrnLoadBitmapFromMemory(data, size, kImageFuzzMaxPixels, &rec);
        const bool known = result == EFX_SUCCESS || result == EFX_ERR_PARAMETER || result == EFX_ERR_RESOURCE ||
                           (result <= EFX_ERR_FILE_OPEN && result >= EFX_ERR_FILE_WRITE);
        faults.check(known, Describe("Z_KrnLoadBitmapFromMemory", result));
        if (result == EFX_SUCCESS) {
            faults.check((rec.uFlags & KRN_BITMAP_ALLOCATED) && rec.nWidth > 0 && rec.nHeight > 0 &&
                             int64_t{rec.nWidth} * rec.nHeight <= kImageFuzzMaxPixels &&
                             rec.uBottomUp == KRN_ORDER_TOP_DOWN,
                         "Z_KrnLoadBitmapFromMemory succeeded with an unusable record");
            // Every pixel is readable and opaque-free: the top byte is 0.
            uint32_t high = 0;
            for (int32_t y = 0; y < rec.nHeight; y++) {
                const uint32_t *row = Z_KrnBitmapRow(&rec, y);
                faults.check(row != nullptr, "a row of a loaded picture is missing");
                if (!row) break;
                for (int32_t x = 0; x < rec.nWidth; x++) high |= row[x] & 0xFF000000u;
            }
            faults.check(high == 0, "a loaded picture has pixels with a top byte");
        } else {
            const auto *bytes = reinterpret_cast<const uint8_t *>(&rec);
            bool zero = true;
            for (size_t i = 0; i < sizeof rec; i++) zero = zero && bytes[i] == 0;
            faults.check(zero, Describe("Z_KrnLoadBitmapFromMemory left a record that is not empty, returning", result));
        }
        Z_KrnFreeBitmap(&rec);
        // With the opacity kept, a picture the file calls opaque is opaque in every pixel;
        // the refusals are the same.
        KernelPictureInfo info;
        const int32_t kept = Z_KrnLoadPictureFromMemory(data, size, kImageFuzzMaxPixels, KRN_LOAD_KEEP_ALPHA, &rec, &info);
        faults.check(kept == result, Describe("Z_KrnLoadPictureFromMemory differs from Z_KrnLoadBitmapFromMemory", kept));
        if (kept == EFX_SUCCESS && info.bHasAlpha == 0) {
            bool opaque = true;
            for (int32_t y = 0; y < rec.nHeight; y++)
                for (int32_t x = 0; x < rec.nWidth; x++) opaque = opaque && (Z_KrnBitmapRow(&rec, y)[x] >> 24) == 0xFF;
            faults.check(opaque, "a picture read as opaque has pixels that are not");
        }
        faults.check(std::memchr(info.szDetail, 0, sizeof info.szDetail) != nullptr, "the detail is not a string");
        Z_KrnFreeBitmap(&rec);
        // A failed allocation somewhere in the reader must come back as a result, not a crash.
        if (size > 0 && (data[size - 1] & 0x7) == 0x7) {
            KernelBitmap again{};
            zefx::kernel::faults::FailNthAllocation(1 + data[0] % 3);
            const int32_t r2 = Z_KrnLoadBitmapFromMemory(data, size, kImageFuzzMaxPixels, &again);
            DisarmCreationFaults();
            faults.check(r2 != EFX_SUCCESS || (again.uFlags & KRN_BITMAP_ALLOCATED), "a record loaded without pixels");
            Z_KrnFreeBitmap(&again);
        }
    }
    leaks.check(faults);
    return faults.first();
}

}  // namespace zefx::fuzz

ZEFX_FUZZ_ENTRY(zefx::fuzz::RunImageFuzz)
