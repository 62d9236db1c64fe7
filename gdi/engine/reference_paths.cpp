#include "gdi/engine/reference_paths.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace zefx::gdi {
namespace {

// -1 until the first use reads ZEFX_REFERENCE or a caller sets it; then 0 or 1. Read on
// every drawing call, so a relaxed load: a plain load where it is asked.
std::atomic<int> gReference{-1};

int FromEnvironment() {
    const char *text = std::getenv("ZEFX_REFERENCE");
    return text && std::strcmp(text, "1") == 0 ? 1 : 0;
}

}  // namespace

bool ReferencePathsBuiltIn() {
#if defined(ZEFX_REFERENCE_PATHS)
    return true;
#else
    return false;
#endif
}

bool ReferencePaths() {
    if (ReferencePathsBuiltIn()) return true;
    int v = gReference.load(std::memory_order_relaxed);
    if (v < 0) {
        int unset = -1;
        v = FromEnvironment();
        if (!gReference.compare_exchange_strong(unset, v)) v = unset;  // a caller set it meanwhile
    }
    return v == 1;
}

void SetReferencePaths(bool on) { gReference.store(on ? 1 : 0, std::memory_order_relaxed); }

}  // namespace zefx::gdi
