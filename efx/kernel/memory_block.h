// A block of the kernel's memory owned by one call and freed on every path.
#pragma once

#include <zefx/kernel.h>

#include <cstdint>

namespace zefx::kernel {

// A block of kernel memory, freed when it goes out of scope.
class MemoryBlock {
public:
    MemoryBlock() = default;
    MemoryBlock(const MemoryBlock &) = delete;
    MemoryBlock &operator=(const MemoryBlock &) = delete;
    ~MemoryBlock() { Z_KrnFreeMemory(p_); }
    // count elements of T; false when they cannot be had.
    template <typename T>
    bool Allocate(uint32_t count) {
        Z_KrnFreeMemory(p_);
        p_ = Z_KrnAllocArray(count, sizeof(T));
        return p_ != nullptr;
    }
    template <typename T>
    T *As() const {
        return static_cast<T *>(p_);
    }

private:
    void *p_ = nullptr;
};

}  // namespace zefx::kernel
