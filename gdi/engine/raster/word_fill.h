// Storing one pixel word along a run. Long runs go to the C library's wide-character fill,
// which picks the widest stores the machine has at run time (the build targets the baseline
// instruction set, whose 16-byte stores keep a full-frame fill a third slower); short runs
// stay inline, where a call costs more than the stores.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>

namespace zefx::gdi {

// From this many pixels the library fill pays for its call (measured on full-frame figures;
// the box fills under PatBlt and FillRgn store through it too, a full frame about a fifth faster).
constexpr size_t kLibraryFillFrom = 64;

inline void StoreWords(uint32_t *dst, size_t n, uint32_t word) {
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
        if (n >= kLibraryFillFrom) {
            std::wmemset(reinterpret_cast<wchar_t *>(dst), static_cast<wchar_t>(word), n);
            return;
        }
    }
    std::fill(dst, dst + n, word);
}

}  // namespace zefx::gdi
