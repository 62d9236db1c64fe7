#include "gdi/faults.h"

namespace zefx::gdi::faults {
namespace {
thread_local uint32_t failAt = 0;  // creations left until the failing one; 0 = none
thread_local uint32_t created = 0;
}  // namespace

void FailNthCreation(uint32_t n) { failAt = n; }
uint32_t CreationCount() { return created; }
void ResetCreationCount() { created = 0; }

bool CreationFails() {
    ++created;
    if (failAt == 0) return false;
    return --failAt == 0;
}

}  // namespace zefx::gdi::faults
