// A seam for tests: make a chosen memory allocation of the kernel services fail, as when
// the system runs out of memory, to walk every failure path of a caller.
#pragma once

#include <cstdint>

namespace zefx::kernel::faults {

// The n-th allocation on this thread from now fails (1 = the next one); 0 disarms.
void FailNthAllocation(uint32_t n);
// Called by the allocator for every allocation: true when this one is to fail.
bool AllocationFails();

}  // namespace zefx::kernel::faults
