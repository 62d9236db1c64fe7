// Zero-filled memory blocks of the kernel services, with checked sizes.
#include <zefx/kernel.h>

#include "kernel/faults.h"

#include <cstdlib>

namespace zefx::kernel::faults {
namespace {
thread_local uint32_t tlsFailCountdown = 0;
}

void FailNthAllocation(uint32_t n) { tlsFailCountdown = n; }

bool AllocationFails() {
    if (tlsFailCountdown == 0) return false;
    return --tlsFailCountdown == 0;
}

}  // namespace zefx::kernel::faults

extern "C" {

void *Z_KrnAllocMemory(uint32_t nBytes, uint32_t uFlags) {
    if ((uFlags & ~KRN_MEM_ZEROED) != 0) return nullptr;
    if (nBytes > KRN_MAX_BLOCK_BYTES) return nullptr;
    if (zefx::kernel::faults::AllocationFails()) return nullptr;
    // A zero-byte request still gets its own block, so null always means failure.
    return std::calloc(nBytes != 0 ? nBytes : 1u, 1);
}

void *Z_KrnAllocArray(uint32_t nCount, uint32_t nSize) {
    uint64_t bytes = static_cast<uint64_t>(nCount) * nSize;
    if (bytes > KRN_MAX_BLOCK_BYTES) return nullptr;
    return Z_KrnAllocMemory(static_cast<uint32_t>(bytes), KRN_MEM_ZEROED);
}

void Z_KrnFreeMemory(void *pBlock) { std::free(pBlock); }

}  // extern "C"
